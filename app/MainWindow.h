// The main window TForm1: its components and the handlers of every subsystem.
#pragma once

#include "app/HintPanel.h"
#include "app/SecondaryWindows.h"
#include "app/Selection.h"
#include "catalogue/Catalogue.h"
#include "platform/Captions.h"
#include "settings/MainWindowLook.h"
#include "settings/SettingsFile.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QFrame;
class QStatusBar;

class TCatalogueView;
namespace app {
class ViewOptions;
}
namespace numerology {
class NumberCommands;
}
namespace search {
class SearchBar;
}
namespace shell {
class ShellCommands;
}

// The main window: catalogue, text view, toolbars, menus and status bar.
// Each subsystem is a part of its own, made here; the designer-named handlers hand over to it.
class TForm1 : public QMainWindow, public CatalogueSelection, public settings::MainWindowLook {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    // With another catalogue than the built-in one (tests).
    explicit TForm1(catalogue::Catalogue catalogue, QWidget *parent = nullptr);
    // With the settings file decided at start; an empty path: no settings file.
    TForm1(catalogue::Catalogue catalogue, QString settingsFile, QWidget *parent = nullptr);
    ~TForm1() override;

    void setSecondaryWindows(const SecondaryWindows &windows) { m_windows = windows; }
    // The windows built so far; the ones below also build theirs when it is missing.
    const SecondaryWindows &secondaryWindows() const { return m_windows; }
    TForm3 *form3() { return SecondaryWindows::built(m_windows.form3, m_windows.makeForm3); }
    TForm4 *form4() { return SecondaryWindows::built(m_windows.form4, m_windows.makeForm4); }
    TForm5 *form5() { return SecondaryWindows::built(m_windows.form5, m_windows.makeForm5); }
    TAboutBox *aboutBox() { return SecondaryWindows::built(m_windows.aboutBox, m_windows.makeAboutBox); }
    TForm2 *form2() { return SecondaryWindows::built(m_windows.form2, m_windows.makeForm2); }
    TLetterBox *letterBox() { return SecondaryWindows::built(m_windows.letterBox, m_windows.makeLetterBox); }

    const catalogue::Catalogue &catalogue() const override { return m_catalogue; }
    const catalogue::CatalogueNode *selectedNode() const override;
    // Every selection from code comes here.
    void select(const catalogue::CatalogueNode *node, SelectionCause cause) override;
    // Selects a node as the saved selection is: the selection change runs, the click action not.
    void selectNode(const catalogue::CatalogueNode *node) { select(node, SelectionCause::SavedSelection); }

    QString statusPanel(int index) const;
    void setStatusPanel(int index, const QString &text);
    void setStatusPanelWidth(int index, int width);
    void setHintPanelWidth(int width) override;

    // Runs a menu item's command, only while the item is enabled.
    static void clickMenuItem(QAction *item);

    // ---- Components (designer names) ----
    // Catalogue and text
    TCatalogueView *TreeView1 = nullptr;
    QPlainTextEdit *RichEdit1 = nullptr;
    QWidget *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Main toolbar and its buttons; gaps are actions of spacer widgets.
    QToolBar *ToolBar1 = nullptr;
    QAction *ToolButton1 = nullptr;  // Назад
    QAction *ToolButton2 = nullptr;  // Далее
    QAction *ToolButton3 = nullptr;  // gap 8
    QAction *ToolButton4 = nullptr;  // В начало
    QAction *ToolButton5 = nullptr;  // gap 15
    QAction *ToolButton6 = nullptr;  // Копировать
    QAction *ToolButton14 = nullptr; // Выделить
    QAction *ToolButton17 = nullptr; // gap 8
    QAction *ToolButton19 = nullptr; // Печать
    QAction *ToolButton25 = nullptr; // gap 15
    QAction *ToolButton18 = nullptr; // Имена
    QAction *ToolButton7 = nullptr;  // Поиск
    QAction *ToolButton16 = nullptr; // gap 15
    QAction *ToolButton15 = nullptr; // Настройки
    QAction *ToolButton8 = nullptr;  // gap 15
    QAction *ToolButton23 = nullptr; // В интернет
    QAction *ToolButton11 = nullptr; // Справка
    QAction *ToolButton12 = nullptr; // gap 15
    QAction *ToolButton9 = nullptr;  // Выход

    // Search bar
    QToolBar *ToolBar2 = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;

    // Number panel
    QToolBar *ToolBar3 = nullptr;
    QAction *ToolButton10 = nullptr; // Об именах и числах
    QAction *ToolButton21 = nullptr; // Узнать число имени
    QAction *ToolButton24 = nullptr; // Число дня рождения
    QAction *ToolButton27 = nullptr; // Анализ букв имени

    // Main menu
    QMenu *N1 = nullptr, *N22 = nullptr, *N39 = nullptr, *N7 = nullptr, *N11 = nullptr;
    QMenu *N36 = nullptr, *N55 = nullptr;
    QAction *N29 = nullptr, *N4 = nullptr;                                  // Файл
    QAction *N2 = nullptr, *N16 = nullptr, *N15 = nullptr;                  // Правка
    QAction *N6 = nullptr, *N40 = nullptr, *N47 = nullptr;                  // Показать
    QAction *N8 = nullptr, *N9 = nullptr, *N14 = nullptr, *N27 = nullptr;   // Настройки
    QAction *N26 = nullptr, *N13 = nullptr, *N23 = nullptr, *N54 = nullptr; // Справка
    QAction *N12 = nullptr;
    QAction *N35 = nullptr; // Домой, never shown

    // Pop-up menus
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    QMenu *PopupMenu4 = nullptr, *PopupMenu5 = nullptr, *PopupMenu6 = nullptr;
    QAction *N18 = nullptr, *N19 = nullptr, *N20 = nullptr, *N17 = nullptr, *N24 = nullptr, *N25 = nullptr,
            *N5 = nullptr, *N21 = nullptr;                  // PopupMenu1
    QAction *N30 = nullptr;                                 // PopupMenu2
    QAction *N31 = nullptr, *N42 = nullptr, *N45 = nullptr; // PopupMenu3
    QAction *N32 = nullptr, *N34 = nullptr, *N51 = nullptr, *N49 = nullptr, *N33 = nullptr, *N46 = nullptr,
            *N52 = nullptr, *N50 = nullptr;                 // PopupMenu4
    QAction *N41 = nullptr, *N43 = nullptr, *N44 = nullptr; // PopupMenu5
    QAction *N48 = nullptr;                                 // PopupMenu6

    // ---- Selection and navigation (app/) ----
    void TreeView1Change(const catalogue::CatalogueNode *node);
    int TreeView1GetImageIndex(const catalogue::CatalogueNode *node, bool expanded) const;
    void TreeView1KeyUp();
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton4Click();
    void N35Click();

    // ---- Start-up (app/) ----
    void FormCreate();
    // The keyboard layout seen when the window was built, which the windows built later follow.
    const QString &keyboardLayoutAtStart() const { return m_keyboardLayoutAtStart; }
    // The captions the keyboard-layout rule assigns again, with their designed differences.
    platform::CaptionTable layoutRuleCaptions() const;

    // ---- Numerology (numerology/NumberCommands.h) ----
    void TreeView1Click();
    void ToolButton10Click();
    void ToolButton21Click();
    void N45Click();
    void N46Click();
    void ToolButton24Click();
    void N52Click();
    void ToolButton27Click();
    void N50Click();

    // ---- Search bar (search/SearchBar.h) ----
    search::SearchBar &search() const { return *m_search; }
    void N15Click();
    void Edit1Change();
    void Edit1KeyPress(QChar key);
    void Edit1Click();
    void RadioButton1Click();
    void Button1Click();
    void N49Click();
    void searchName();
    void searchWord();

    // ---- Text view: clipboard and pop-up (app/TextViewCommands.cpp) ----
    void N2Click();
    void N16Click();
    void N34Click();
    void PopupMenu4Popup();
    void RichEdit1ContextMenu(const QPoint &pos);
    // The text view's pop-up for its current selection; sets "Найти это слово" enabled.
    QMenu *RichEdit1PopupMenu();

    // ---- View options (app/ViewOptions.h) ----
    app::ViewOptions &viewOptions() const { return *m_view; }
    void N6Click();
    void N40Click();
    void N47Click();
    void N8Click();
    void N9Click();
    void N14Click();
    void N27Click();
    // The splitter Panel2 between the catalogue and the text, and the window's resize.
    void Panel2MouseDown(Qt::MouseButton button);
    void Panel2MouseMove(int x);
    void Panel2MouseUp();
    void FormResize();

    // ---- Shell (shell/ShellCommands.h) ----
    void N29Click();
    void N4Click();
    void N26Click();
    void N13Click();
    void N23Click();
    void N54Click();
    void N12Click();
    void StatusBar1DblClick();
    void nameForScreenReaders();

    // Status hints: pointer moves over controls and commands show a text in the hint panel.
    HintPanel &hints() { return m_hints; }

    // Text view colours and font (settings read them, view options change them).
    void setTextViewColors(const QColor &text, const QColor &background);
    QColor textViewTextColor() const;
    QColor textViewBackground() const;

    // Picture set of the catalogue (0 grey, 1 yellow, 2 blue, 3 green).
    int pictureSet() const { return m_pictureSet; }
    void setPictureSet(int set) override;

    // ---- Settings file (app/MainWindowSettings.cpp) ----
    const QString &settingsFile() const { return m_settingsFile; }
    // FormCreate step 6: reads the settings file and applies it when it keeps
    // its settings; the values read, or the defaults.
    const settings::Settings &SettingsStep();
    // What the settings file held at start (the defaults without one).
    const settings::Settings &startSettings() const { return m_startSettings; }
    // The settings dialog's switches at start, as the dialog would apply them.
    void applyDialogSettings(const settings::Settings &stored);
    // The main window's current values of its keys.
    settings::Settings collectSettings() const;
    // Writes every setting of the main window; runs when the window is destroyed.
    void FormDestroy();
    // Catalogue view: width (kept within the view's limits), font size and colour.
    int catalogueWidth() const;
    void setCatalogueWidth(int width);
    int catalogueFontSize() const override;
    void setCatalogueFontSize(int points) override;
    QColor catalogueFontColor() const override;
    void setCatalogueFontColor(const QColor &color) override;
    // The main toolbar's items, in the order of settings::kToolItems.
    settings::ToolItems toolItems() const override;
    void setToolItems(const settings::ToolItems &shown) override;
    // Captions under the main toolbar's pictures, and the width of its buttons.
    // Sizes are the design's at the window's scale, grown where a caption needs more.
    bool toolBarCaptions() const override;
    void setToolBarCaptions(bool shown) override;
    void setToolBarButtonWidth(int designWidth) override;
    // The scale the window was fitted to the screen with, in per cent.
    int scalePercent() const { return m_scalePercent; }
    // The settings file gave the window its size at start.
    bool sizeStored() const { return m_sizeStored; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fitted with a guessed frame at the first showing: fits again once the
    // window manager's frame is known.
    void centreWithTheRealFrame();
    void keepOnTheScreen();
    bool m_frameGuessed = false;
    // Widens the window, within the screen, when the toolbar needs more room.
    void widenForToolBar();
    int m_scalePercent = 100;
    bool m_sizeStored = false;
    settings::Settings m_startSettings;
    QString m_keyboardLayoutAtStart;
    void applySettings(const settings::Settings &stored);
    QAction *toolItem(int index) const;

    void createComponents();
    void createCommands();
    void createSearchBar();
    void createNumberPanel();
    void applyDesignedLook();
    void installStatusHints();
    void stepSelection(bool forward);

    catalogue::Catalogue m_catalogue;
    SecondaryWindows m_windows;
    QList<QLabel *> m_statusPanels;
    HintPanel m_hints;
    search::SearchBar *m_search = nullptr;           // a child of the window
    numerology::NumberCommands *m_numbers = nullptr; // a child of the window
    shell::ShellCommands *m_shell = nullptr;         // a child of the window
    app::ViewOptions *m_view = nullptr;              // a child of the window
    int m_pictureSet = 0;
    bool m_shownOnce = false;
    QString m_settingsFile; // vornel.ini, decided at start; empty in tests that need none
};
