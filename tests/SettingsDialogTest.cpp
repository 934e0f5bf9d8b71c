// Tests of the settings dialog TForm3 on the real main window.
#include "settings/SettingsDialog.h"

#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "platform/ChoiceDialogs.h"
#include "shell/HelpTopics.h"
#include "tests/SettingsSupport.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::cp;
using testing_support::FixedDesktop;
using testing_support::MessageRecorder;
using testing_support::ProgramFolder;
using testing_support::startIn;

namespace {

const QString kSizeMessage = u"Недопустимое значение! Cюда разрешено вводить\r\nтолько цифры от 1 до 3"_s;

// The width the main window's hint panel may take.
int hintPanelWidth(const TForm1 &f)
{
    return f.StatusBar1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).at(2)->maximumWidth();
}

// Answers the colour dialog at once and counts its calls.
class ColorAnswer {
public:
    explicit ColorAnswer(std::optional<QColor> answer)
    {
        m_previous = platform::setColorHandler([this, answer](QWidget *, const QColor &initial) {
            m_initial.append(initial);
            return answer;
        });
    }
    ~ColorAnswer() { platform::setColorHandler(m_previous); }
    const QList<QColor> &initial() const { return m_initial; }

private:
    platform::ColorHandler m_previous;
    QList<QColor> m_initial;
};

void userTicks(TForm3 &d, int item, bool checked)
{
    d.CheckListBox1->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void typeSize(TForm3 &d, const QString &text)
{
    QLineEdit *edit = d.ComboBox1->lineEdit();
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, text);
    }
}

} // namespace

TEST(SettingsDialog, designStateWithoutFile)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm3 &d = *started.form3;
    EXPECT_EQ(d.windowTitle(), u"Настройки"_s);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_TRUE(d.RadioButton1->isChecked());
    for (QWidget *w : std::initializer_list<QWidget *>{d.ComboBox1, d.lblSize, d.lblColor, d.TreeColor, d.lblOforma,
                                                       d.RadioButton1, d.RadioButton4}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_EQ(d.CheckBox2->toolTip(), u"Вы можете скрывать или показывать\r\nподсказки в строке статуса"_s);
    EXPECT_EQ(d.CheckBox3->toolTip(), u"Позволяет настроить внешний вид\r\nдерева имен"_s);
    EXPECT_EQ(d.CheckBox1->toolTip(),
              u"По желанию, Вы можете отключить\r\nсохранение настроек программы, при\r\nвыходе из нее"_s);
    EXPECT_EQ(d.TreeColor->text(), u"Изменить..."_s);
    EXPECT_EQ(d.GroupBox1->title(), u"Основные"_s);
    EXPECT_EQ(d.ComboBox1->currentText(), u"2"_s);
    EXPECT_EQ(d.ComboBox1->count(), 3);
    QStringList items;
    for (int i = 0; i < d.CheckListBox1->count(); ++i) {
        items << d.CheckListBox1->item(i)->text();
        EXPECT_EQ(d.CheckListBox1->item(i)->checkState() == Qt::Checked, i != 3 && i != 4) << i;
    }
    EXPECT_EQ(items, (QStringList{u"Назад"_s, u"Вперед"_s, u"В начало"_s, u"Копировать"_s, u"Выделить"_s, u"Печать"_s,
                                  u"Имена"_s, u"Поиск"_s, u"Настройки"_s, u"В интернет"_s, u"Справка"_s, u"Выход"_s}));
    EXPECT_TRUE(d.CheckBox4->isChecked());
    EXPECT_EQ(hintPanelWidth(*started.form1), 275);
    for (QWidget *w : d.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

TEST(SettingsDialog, keyboardLayoutRuleDropsTheDotsAndTheGroupCaptions)
{
    FixedDesktop desktop(u"00000409"_s);
    ProgramFolder folder;
    auto started = startIn(folder);
    EXPECT_EQ(started.form3->TreeColor->text(), u"Изменить"_s);
    EXPECT_TRUE(started.form3->GroupBox1->title().isEmpty());
    EXPECT_TRUE(started.form3->GroupBox3->title().isEmpty());
    EXPECT_EQ(started.form3->PageControl1->tabText(1), u"Панель инструментов"_s);
}

TEST(SettingsDialog, storedSwitchesRunTheirHandlersAtStart)
{
    const struct {
        const char *what;
        QString file;
        std::function<void(TForm1 &, TForm3 &)> check;
    } cases[] = {
        {"hints off hide the hint panel", u"[Check]\r\nChecked2=0\r\n"_s,
         [](TForm1 &f, TForm3 &d) {
             EXPECT_FALSE(d.CheckBox2->isChecked());
             EXPECT_EQ(hintPanelWidth(f), 0);
         }},
        {"tree settings allowed enable their controls", u"[Check]\r\nChecked3=1\r\n"_s,
         [](TForm1 &, TForm3 &d) {
             EXPECT_TRUE(d.ComboBox1->isEnabled());
             EXPECT_TRUE(d.TreeColor->isEnabled());
             EXPECT_TRUE(d.RadioButton3->isEnabled());
         }},
        {"a stored picture set is checked and applied", u"[Img]\r\nStyle=Зеленое\r\n"_s,
         [](TForm1 &f, TForm3 &d) {
             EXPECT_TRUE(d.RadioButton4->isChecked());
             EXPECT_FALSE(d.RadioButton1->isChecked());
             EXPECT_EQ(f.pictureSet(), 3);
         }},
        {"a small first letter selects no set", u"[Img]\r\nStyle=серое\r\n"_s,
         [](TForm1 &f, TForm3 &d) {
             EXPECT_TRUE(d.RadioButton1->isChecked());
             EXPECT_EQ(f.pictureSet(), 0);
         }},
        {"saving off: the other switches keep their design",
         u"[Check]\r\nChecked1=0\r\nChecked2=0\r\nChecked3=1\r\n[Img]\r\nStyle=Синее\r\n[Me]\r\nTB=0\r\n"_s,
         [](TForm1 &f, TForm3 &d) {
             EXPECT_FALSE(d.CheckBox1->isChecked());
             EXPECT_EQ(d.CheckBox1->toolTip(),
                       u"По желанию, Вы можете включить\r\nсохранение настроек программы, при\r\nвыходе из нее"_s);
             EXPECT_TRUE(d.CheckBox2->isChecked());
             EXPECT_FALSE(d.CheckBox3->isChecked());
             EXPECT_TRUE(d.RadioButton1->isChecked());
             EXPECT_EQ(f.pictureSet(), 0);
             EXPECT_TRUE(d.CheckBox4->isChecked());
         }},
        {"captions off at start narrow the buttons", u"[Me]\r\nTB=0\r\n"_s,
         [](TForm1 &f, TForm3 &d) {
             EXPECT_FALSE(d.CheckBox4->isChecked());
             EXPECT_EQ(f.ToolBar1->widgetForAction(f.ToolButton1)->width(), 47);
         }},
        {"a catalogue font of 12 points leaves the size box empty", u"[Me]\r\nTreeFS=12\r\n"_s,
         [](TForm1 &, TForm3 &d) { EXPECT_TRUE(d.ComboBox1->currentText().isEmpty()); }},
        {"the check list follows the buttons, not the separators", u"[Tool]\r\nBtn1=0\r\nBtn3=1\r\nBtn6=1\r\n"_s,
         [](TForm1 &, TForm3 &d) {
             EXPECT_EQ(d.CheckListBox1->item(0)->checkState(), Qt::Unchecked);
             EXPECT_EQ(d.CheckListBox1->item(3)->checkState(), Qt::Checked);
         }},
    };
    FixedDesktop desktop;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeSettings(cp(c.file));
        auto started = startIn(folder);
        c.check(*started.form1, *started.form3);
    }
}

TEST(SettingsDialog, theStartAppliesItsSwitchesWithoutBuildingIt)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings(cp(u"[Check]\r\nChecked2=0\r\nChecked3=1\r\n[Img]\r\nStyle=Синее\r\n[Me]\r\nTB=0\r\n"_s));
    TForm1 f(catalogue::Catalogue(), folder.settingsFile());
    app::ProgramBody::CreateSecondaryWindows(f, folder.settingsFile(), folder.path());
    EXPECT_EQ(f.secondaryWindows().form3, nullptr);
    EXPECT_EQ(hintPanelWidth(f), 0);
    EXPECT_EQ(f.pictureSet(), 2);
    EXPECT_EQ(f.ToolBar1->widgetForAction(f.ToolButton1)->width(), 47);
    // Built at its first use, the dialog shows the switches of the start.
    TForm3 *d = f.form3();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->CheckBox2->isChecked());
    EXPECT_TRUE(d->CheckBox3->isChecked());
    EXPECT_TRUE(d->ComboBox1->isEnabled());
    EXPECT_TRUE(d->RadioButton3->isChecked());
    EXPECT_FALSE(d->CheckBox4->isChecked());
    EXPECT_EQ(d->parentWidget(), &f);
}

TEST(SettingsDialog, sizeBoxSetsTheCatalogueFontAndRejectsOtherText)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings("[Me]\r\nTreeFS=12\r\n");
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    TForm3 &d = *started.form3;
    d.CheckBox3->setChecked(true);
    MessageRecorder messages;
    typeSize(d, u"2"_s);
    EXPECT_EQ(f.catalogueFontSize(), 10);
    typeSize(d, u"3"_s);
    EXPECT_EQ(f.catalogueFontSize(), 11);
    EXPECT_TRUE(messages.messages().isEmpty());
    for (const QString &bad : {QString(), u"0"_s, u"7"_s, u"a"_s}) {
        SCOPED_TRACE(bad.toStdString());
        messages.clear();
        f.setCatalogueFontSize(11);
        typeSize(d, bad);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, kSizeMessage);
        EXPECT_EQ(messages.messages()[0].text.at(23), u'C'); // Latin, as the message has always read
        EXPECT_EQ(d.ComboBox1->currentText(), u"1"_s);
        EXPECT_EQ(d.ComboBox1->lineEdit()->selectedText(), u"1"_s);
        EXPECT_EQ(f.catalogueFontSize(), 9);
    }
}

TEST(SettingsDialog, colourLinkWorksOnlyWhileAllowed)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    TForm3 &d = *started.form3;
    {
        ColorAnswer answer(QColor(255, 0, 0));
        QTest::mouseClick(d.TreeColor, Qt::LeftButton);
        EXPECT_TRUE(answer.initial().isEmpty());
        EXPECT_EQ(f.catalogueFontColor(), QColor(192, 192, 192));
        d.CheckBox3->setChecked(true);
        QTest::mouseClick(d.TreeColor, Qt::LeftButton);
        ASSERT_EQ(answer.initial().size(), 1);
        EXPECT_EQ(answer.initial()[0], QColor(192, 192, 192));
        EXPECT_EQ(f.catalogueFontColor(), QColor(255, 0, 0));
    }
    ColorAnswer cancel(std::nullopt);
    QTest::mouseClick(d.TreeColor, Qt::LeftButton);
    EXPECT_EQ(cancel.initial().size(), 1);
    EXPECT_EQ(f.catalogueFontColor(), QColor(255, 0, 0));
}

TEST(SettingsDialog, checkListShowsButtonsAndTheSeparatorsOfTheirGroups)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    TForm3 &d = *started.form3;
    userTicks(d, 0, false);
    EXPECT_TRUE(f.ToolButton3->isVisible());
    userTicks(d, 1, false);
    EXPECT_FALSE(f.ToolButton1->isVisible());
    EXPECT_FALSE(f.ToolButton2->isVisible());
    EXPECT_FALSE(f.ToolButton3->isVisible());
    userTicks(d, 1, true);
    EXPECT_TRUE(f.ToolButton2->isVisible());
    EXPECT_TRUE(f.ToolButton3->isVisible());
    EXPECT_FALSE(f.ToolButton1->isVisible());
    userTicks(d, 3, true);
    EXPECT_TRUE(f.ToolButton6->isVisible());
    EXPECT_TRUE(f.ToolButton17->isVisible());
    EXPECT_FALSE(f.ToolButton14->isVisible());

    for (int i = 0; i < d.CheckListBox1->count(); ++i) {
        userTicks(d, i, false);
    }
    for (QAction *a : f.ToolBar1->actions()) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    }
    // Each single item brings back its button and its group's separator only.
    const struct {
        int item;
        QAction *TForm1::*button;
        QAction *TForm1::*separator;
    } singles[] = {
        {2, &TForm1::ToolButton4, &TForm1::ToolButton5},
        {4, &TForm1::ToolButton14, &TForm1::ToolButton17},
        {5, &TForm1::ToolButton19, &TForm1::ToolButton25},
        {7, &TForm1::ToolButton7, &TForm1::ToolButton16},
        {8, &TForm1::ToolButton15, &TForm1::ToolButton8},
        {10, &TForm1::ToolButton11, &TForm1::ToolButton12},
        {11, &TForm1::ToolButton9, nullptr},
    };
    for (const auto &s : singles) {
        SCOPED_TRACE(s.item);
        userTicks(d, s.item, true);
        int visible = 0;
        for (QAction *a : f.ToolBar1->actions()) {
            visible += a->isVisible() ? 1 : 0;
        }
        EXPECT_TRUE((f.*s.button)->isVisible());
        if (s.separator) {
            EXPECT_TRUE((f.*s.separator)->isVisible());
        }
        EXPECT_EQ(visible, s.separator ? 2 : 1);
        userTicks(d, s.item, false);
    }
}

TEST(SettingsDialog, captionsSwitchNarrowsTheButtonsAndCaptionsWidenThemAgain)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    TForm3 &d = *started.form3;
    QWidget *button = f.ToolBar1->widgetForAction(f.ToolButton7);
    // The design's 67, or what the longest caption needs in this desktop's font.
    const int captioned = std::max(67, f.ToolBar1->widgetForAction(f.ToolButton15)->sizeHint().width());
    EXPECT_GE(button->width(), captioned);
    d.CheckBox4->setChecked(false);
    EXPECT_FALSE(f.toolBarCaptions());
    EXPECT_EQ(button->width(), 47);
    // Captions back on: the buttons grow again as far as the captions need,
    // since at 47 pixels "Настройки" would be cut.
    d.CheckBox4->setChecked(true);
    EXPECT_TRUE(f.toolBarCaptions());
    EXPECT_GE(button->width(), f.ToolBar1->widgetForAction(f.ToolButton15)->sizeHint().width());
}

TEST(SettingsDialog, hintsSwitchComesBackAt200Pixels)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    started.form3->CheckBox2->setChecked(false);
    EXPECT_EQ(hintPanelWidth(*started.form1), 0);
    started.form3->CheckBox2->setChecked(true);
    EXPECT_EQ(hintPanelWidth(*started.form1), 200);
}

TEST(SettingsDialog, saveWritesTheSwitchesAndThePictureSetAndCloses)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings(cp(u"[Check]\r\nchecked2=1\r\n[Зачем]\r\nx=1\r\n"_s));
    {
        auto started = startIn(folder);
        TForm3 &d = *started.form3;
        d.show();
        d.CheckBox1->setChecked(false);
        d.CheckBox2->setChecked(false);
        d.CheckBox3->setChecked(true);
        d.RadioButton3->setChecked(true);
        EXPECT_EQ(started.form1->pictureSet(), 2);
        d.Button1->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(
            folder.settings(),
            cp(u"[Check]\r\nchecked2=0\r\nChecked1=0\r\nChecked3=1\r\n[Зачем]\r\nx=1\r\n\r\n[Img]\r\nStyle=Синее\r\n"_s));
        started.form1.reset();
    }
    // Saving was switched off: the next start applies nothing but that.
    auto again = startIn(folder);
    EXPECT_FALSE(again.form3->CheckBox1->isChecked());
    EXPECT_TRUE(again.form3->CheckBox2->isChecked());
    EXPECT_TRUE(again.form3->RadioButton1->isChecked());
    EXPECT_EQ(again.form1->pictureSet(), 0);
}

TEST(SettingsDialog, exitKeepsTheChangesOfTheRunButWritesNothing)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    folder.writeSettings(cp(u"[Img]\r\nStyle=Желтое\r\n"_s));
    auto started = startIn(folder);
    TForm3 &d = *started.form3;
    d.show();
    d.CheckBox3->setChecked(true);
    d.RadioButton3->setChecked(true);
    d.Button2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(started.form1->pictureSet(), 2);
    EXPECT_EQ(folder.settings(), cp(u"[Img]\r\nStyle=Желтое\r\n"_s));
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST(SettingsDialog, saveInAReadOnlyFolderShowsTheErrorAndStaysOpen)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    const QByteArray old = "[Check]\r\nChecked1=1\r\n";
    folder.writeSettings(old);
    auto started = startIn(folder);
    TForm3 &d = *started.form3;
    d.show();
    d.CheckBox1->setChecked(false);
    MessageRecorder messages;
    {
        testing_support::ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.active()) {
            GTEST_SKIP() << "cannot give up the rights over the folder";
        }
        d.Button1->click();
    }
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"Unable to write to "_s + folder.settingsFile() + u'.');
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(folder.settings(), old);
}

TEST(SettingsDialog, threeCommandsOpenItModallyOnTheTabItClosedOn)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm1 &f = *started.form1;
    QList<QDialog *> opened;
    QList<int> tabs;
    const platform::ModalHandler previous = platform::setModalHandler([&](QDialog *dialog) {
        opened.append(dialog);
        tabs.append(static_cast<TForm3 *>(dialog)->PageControl1->currentIndex());
        static_cast<TForm3 *>(dialog)->PageControl1->setCurrentIndex(1);
        return int(QDialog::Rejected);
    });
    f.N27->trigger();
    f.ToolButton15->trigger();
    f.N44->trigger();
    platform::setModalHandler(previous);
    EXPECT_EQ(opened, (QList<QDialog *>{started.form3, started.form3, started.form3}));
    EXPECT_EQ(tabs, (QList<int>{0, 1, 1}));
    EXPECT_EQ(started.form3->parentWidget(), &f);
}

TEST(SettingsDialog, f1AsksForTheSettingsTopic)
{
    FixedDesktop desktop;
    ProgramFolder folder;
    auto started = startIn(folder);
    TForm3 &d = *started.form3;
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    {
        QFile help(u"help.chm"_s);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }
    QStringList targets;
    const shell::help::ViewerHandler previous =
        shell::help::setViewerHandler([&](QWidget *owner, const QString &target) {
            EXPECT_EQ(owner, &d);
            targets << target;
            return true;
        });
    d.show();
    EXPECT_EQ(d.HelpKey->key(), QKeySequence(Qt::Key_F1));
    emit d.HelpKey->activated();
    shell::help::setViewerHandler(previous);
    QDir::setCurrent(previousFolder);
    EXPECT_EQ(targets, QStringList{u"help.chm::/opt.htm"_s});
    EXPECT_TRUE(d.isVisible());
}
