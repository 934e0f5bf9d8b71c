// The settings dialog TForm3.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QShortcut;
class QTabWidget;

namespace settings {
class MainWindowLook;
struct Settings;
} // namespace settings

// The settings dialog: status hints, the saving switch, the catalogue's font
// size, colour and picture set, and the main toolbar's items and captions.
// Most controls act on the main window at once; "Сохранить" stores the
// dialog's own switches and the picture set. Created the first time it is
// opened; closing only hides it.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // settingsFile: vornel.ini as decided at start; empty: no settings file.
    // atStart: what the file held at start, which the main window has applied.
    // keyboardLayout: the layout seen at the start, which the keyboard-layout
    // rule follows; empty: the one active now.
    TForm3(settings::MainWindowLook &mainWindow, QWidget *parent, QString settingsFile,
           const settings::Settings &atStart, const QString &keyboardLayout = {});

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr; // Общие
    QWidget *TabSheet2 = nullptr; // Панель инструментов
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // Сохранять настройки программы
    QCheckBox *CheckBox2 = nullptr; // Подсказки в строке статуса
    QCheckBox *CheckBox3 = nullptr; // Разрешить настройку дерева имен
    QGroupBox *GroupBox3 = nullptr;
    QLabel *lblColor = nullptr;
    QLabel *TreeColor = nullptr; // the link "Изменить..."
    QLabel *lblSize = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *lblOforma = nullptr;
    QRadioButton *RadioButton1 = nullptr; // Серое
    QRadioButton *RadioButton2 = nullptr; // Желтое
    QRadioButton *RadioButton3 = nullptr; // Синее
    QRadioButton *RadioButton4 = nullptr; // Зеленое
    QListWidget *CheckListBox1 = nullptr;
    QCheckBox *CheckBox4 = nullptr; // Показывать подписи к кнопкам
    QPushButton *Button1 = nullptr; // Сохранить
    QPushButton *Button2 = nullptr; // Выход
    QShortcut *HelpKey = nullptr;   // F1

    void FormCreate(const settings::Settings &atStart, const QString &keyboardLayout);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void ComboBox1Change();
    void TreeColorClick();
    void RadioButtonClick(int pictureSet);
    void CheckListBox1ClickCheck();
    void CheckBox4Click();
    void Button1Click();
    void Button2Click();
    void HelpKeyPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createComponents();
    void connectHandlers();
    QRadioButton *pictureSetButton(int set) const;

    settings::MainWindowLook &m_main;
    QString m_settingsFile;
};
