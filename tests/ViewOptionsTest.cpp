// Tests of the main window's view options: panels, splitter, font and colours.
#include "app/ViewOptions.h"

#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "platform/ChoiceDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

bool hasPicture(QAction *a, int index)
{
    return picture(a->icon()) == picture(app::pictures::command(index));
}

void mouse(QWidget *w, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(x, 5), w->mapToGlobal(QPointF(x, 5)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Answers the font and colour dialogs at once and records what they were given.
class DialogAnswers {
public:
    DialogAnswers()
    {
        m_color = platform::setColorHandler([this](QWidget *, const QColor &initial) {
            colorGiven.append(initial);
            return colorAnswer;
        });
        m_font = platform::setFontHandler([this](QWidget *, const platform::FontChoice &initial) {
            fontGiven.append(initial);
            return fontAnswer;
        });
    }
    ~DialogAnswers()
    {
        platform::setColorHandler(m_color);
        platform::setFontHandler(m_font);
    }
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    std::optional<QColor> colorAnswer;
    std::optional<platform::FontChoice> fontAnswer;
    QList<QColor> colorGiven;
    QList<platform::FontChoice> fontGiven;

private:
    platform::ColorHandler m_color;
    platform::FontHandler m_font;
};

class ViewOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    TForm1 f;
};

} // namespace

TEST_F(ViewOptions, panelTogglesFromEveryCaller)
{
    struct Case {
        const char *caller;
        QAction *trigger;
        QAction *command;
        QWidget *panel;
    };
    const Case cases[] = {
        {"N6", f.N6, f.N6, f.TreeView1},   {"ToolButton18", f.ToolButton18, f.N6, f.TreeView1},
        {"N31", f.N31, f.N6, f.TreeView1}, {"N40", f.N40, f.N40, f.ToolBar1},
        {"N41", f.N41, f.N40, f.ToolBar1}, {"N47", f.N47, f.N47, f.ToolBar3},
        {"N48", f.N48, f.N47, f.ToolBar3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller);
        ASSERT_TRUE(c.command->isChecked());
        c.trigger->trigger();
        EXPECT_FALSE(c.command->isChecked());
        EXPECT_TRUE(c.panel->isHidden());
        EXPECT_TRUE(hasPicture(c.command, 14));
        c.trigger->trigger();
        EXPECT_TRUE(c.command->isChecked());
        EXPECT_FALSE(c.panel->isHidden());
        EXPECT_TRUE(hasPicture(c.command, 13));
    }
}

TEST_F(ViewOptions, catalogueToggleMovesSplitterAndNamesButtonPicture)
{
    f.ToolButton18->trigger();
    EXPECT_TRUE(f.Panel2->isHidden());
    EXPECT_TRUE(hasPicture(f.ToolButton18, 16));
    f.ToolButton18->trigger();
    EXPECT_FALSE(f.Panel2->isHidden());
    EXPECT_TRUE(hasPicture(f.ToolButton18, 11));
}

TEST_F(ViewOptions, searchBarPopupHidesTheBar)
{
    f.N15Click();
    ASSERT_FALSE(f.ToolBar2->isHidden());
    f.N30->trigger();
    EXPECT_TRUE(f.ToolBar2->isHidden());
    EXPECT_FALSE(f.N15->isChecked());
}

TEST_F(ViewOptions, eachPanelHasItsPopupMenu)
{
    f.N15Click();
    const struct {
        QWidget *where;
        QMenu *menu;
    } cases[] = {
        {f.TreeView1->viewport(), f.PopupMenu3},
        {f.ToolBar1, f.PopupMenu5},
        {f.ToolBar2, f.PopupMenu2},
        {f.ToolBar3, f.PopupMenu6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu->objectName().toStdString());
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), c.where->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(c.where, &e);
        EXPECT_TRUE(c.menu->isVisible());
        c.menu->close();
    }
}

TEST_F(ViewOptions, hiddenCatalogueKeepsItsWidthAcrossAResize)
{
    mouse(f.Panel2, QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::LeftButton);
    mouse(f.Panel2, QEvent::MouseMove, 21, Qt::NoButton, Qt::LeftButton);
    mouse(f.Panel2, QEvent::MouseButtonRelease, 21, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(f.TreeView1->width(), 216);

    f.N6Click();
    f.resize(f.width() + 120, f.height());
    QApplication::processEvents();
    f.N6Click();
    QApplication::processEvents();
    EXPECT_EQ(f.TreeView1->width(), 216);
    // The text view fills the rest of the body.
    EXPECT_EQ(f.Panel1->geometry().left(), f.TreeView1->geometry().right() + 1);
    EXPECT_EQ(f.Panel1->geometry().right(), f.centralWidget()->width() - 1);
}

TEST_F(ViewOptions, splitterHoldsTheCatalogueBetween150And250)
{
    const int start = f.TreeView1->width();
    ASSERT_EQ(start, 195);
    // Without a press the pointer only passes by.
    mouse(f.Panel2, QEvent::MouseMove, 30, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f.TreeView1->width(), 195);

    mouse(f.Panel2, QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(f.viewOptions().splitterDragging());
    mouse(f.Panel2, QEvent::MouseMove, 30, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.TreeView1->width(), 225);
    // The splitter followed: a position measured from its new place.
    EXPECT_EQ(f.Panel2->mapTo(&f, QPoint(0, 0)).x(), f.TreeView1->mapTo(&f, QPoint(0, 0)).x() + 225);
    mouse(f.Panel2, QEvent::MouseMove, 400, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.TreeView1->width(), 250);
    mouse(f.Panel2, QEvent::MouseMove, -60, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.TreeView1->width(), 190);
    mouse(f.Panel2, QEvent::MouseMove, -500, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.TreeView1->width(), 150);
    mouse(f.Panel2, QEvent::MouseButtonRelease, -500, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(f.viewOptions().splitterDragging());

    mouse(f.Panel2, QEvent::MouseMove, 40, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f.TreeView1->width(), 150);
}

TEST_F(ViewOptions, cancellingEachDialogChangesNothing)
{
    DialogAnswers answers;
    const QFont font = f.RichEdit1->font();
    const QColor text = f.textViewTextColor();
    const QColor ground = f.textViewBackground();
    for (QAction *a : {f.N8, f.N17, f.N9, f.N24, f.N14, f.N25}) {
        SCOPED_TRACE(a->objectName().toStdString());
        a->trigger();
        EXPECT_EQ(f.RichEdit1->font(), font);
        EXPECT_EQ(f.textViewTextColor(), text);
        EXPECT_EQ(f.textViewBackground(), ground);
    }
    // Every one of them did ask.
    EXPECT_EQ(answers.fontGiven.size(), 2);
    EXPECT_EQ(answers.colorGiven.size(), 4);
}

TEST_F(ViewOptions, fontDialogGetsTheViewFontAndGivesItWhole)
{
    DialogAnswers answers;
    f.setTextViewColors(QColor(255, 255, 255), QColor(0, 128, 192));
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(14);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    answers.fontAnswer = platform::FontChoice{chosen, QColor(128, 0, 0)};
    const QFont before = f.RichEdit1->font();

    f.N17->trigger();
    ASSERT_EQ(answers.fontGiven.size(), 1);
    EXPECT_EQ(answers.fontGiven[0].font, before);
    EXPECT_EQ(answers.fontGiven[0].color, QColor(255, 255, 255));
    EXPECT_EQ(f.RichEdit1->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(f.RichEdit1->font().pointSize(), 14);
    EXPECT_TRUE(f.RichEdit1->font().italic());
    EXPECT_TRUE(f.RichEdit1->font().underline());
    EXPECT_TRUE(f.RichEdit1->font().strikeOut());
    EXPECT_EQ(f.textViewTextColor(), QColor(128, 0, 0));
    EXPECT_EQ(f.textViewBackground(), QColor(0, 128, 192));

    // The next time the dialog starts from the new font.
    f.N8->trigger();
    ASSERT_EQ(answers.fontGiven.size(), 2);
    EXPECT_TRUE(answers.fontGiven[1].font.strikeOut());
    EXPECT_EQ(answers.fontGiven[1].font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(answers.fontGiven[1].color, QColor(128, 0, 0));
}

TEST_F(ViewOptions, colourDialogsStartFromAndSetTheirOwnColour)
{
    DialogAnswers answers;
    f.setTextViewColors(QColor(255, 255, 255), QColor(0, 128, 192));
    answers.colorAnswer = QColor(10, 20, 30);
    f.N9->trigger();
    EXPECT_EQ(answers.colorGiven.value(0), QColor(255, 255, 255));
    EXPECT_EQ(f.textViewTextColor(), QColor(10, 20, 30));
    EXPECT_EQ(f.textViewBackground(), QColor(0, 128, 192));

    answers.colorAnswer = QColor(200, 210, 220);
    f.N25->trigger();
    EXPECT_EQ(answers.colorGiven.value(1), QColor(0, 128, 192));
    EXPECT_EQ(f.textViewBackground(), QColor(200, 210, 220));
    EXPECT_EQ(f.textViewTextColor(), QColor(10, 20, 30));
}

TEST_F(ViewOptions, functionKeysOpenTheDialogs)
{
    DialogAnswers answers;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F2);
    QTest::keyClick(&f, Qt::Key_F3);
    QTest::keyClick(&f, Qt::Key_F4);
    EXPECT_EQ(answers.fontGiven.size(), 1);
    EXPECT_EQ(answers.colorGiven.size(), 2);
}

TEST(FontColorDialog, offersEffectsAndColourAndReturnsThem)
{
    QFont initial(QStringLiteral("DejaVu Sans"));
    initial.setPointSize(12);
    platform::FontColorDialog dialog(nullptr, platform::FontChoice{initial, QColor(255, 255, 255)});
    EXPECT_EQ(dialog.choice().color, QColor(255, 255, 255));
    EXPECT_EQ(dialog.choice().font.pointSize(), 12);
    EXPECT_FALSE(dialog.choice().font.underline());
    // The regular face stays regular, whatever its style is called.
    EXPECT_FALSE(dialog.choice().font.italic());
    EXPECT_FALSE(dialog.choice().font.bold());
    EXPECT_TRUE(dialog.choice().font.styleName().isEmpty());

    // Qt's own effects: the two check boxes of underline and strike-out.
    const QList<QCheckBox *> effects = dialog.fonts()->findChildren<QCheckBox *>();
    ASSERT_EQ(effects.size(), 2);
    for (QCheckBox *box : effects) {
        box->click();
    }
    EXPECT_TRUE(dialog.choice().font.underline());
    EXPECT_TRUE(dialog.choice().font.strikeOut());

    dialog.colors()->setCurrentIndex(dialog.colors()->findText(QStringLiteral("Красный")));
    EXPECT_EQ(dialog.choice().color, QColor(255, 0, 0));

    // A colour outside the sixteen becomes an entry of its own.
    const int before = dialog.colors()->count();
    dialog.setColor(QColor(1, 2, 3));
    EXPECT_EQ(dialog.colors()->count(), before + 1);
    EXPECT_EQ(dialog.choice().color, QColor(1, 2, 3));
    dialog.setColor(QColor(0, 0, 255));
    EXPECT_EQ(dialog.colors()->count(), before + 1);
    EXPECT_EQ(dialog.choice().color, QColor(0, 0, 255));
}

TEST(FontColorDialog, escapeInTheFontPartClosesTheWholeDialog)
{
    platform::FontColorDialog dialog(nullptr, platform::FontChoice{QFont(), QColor(Qt::black)});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.fonts(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.fonts()->isVisibleTo(&dialog));
}
