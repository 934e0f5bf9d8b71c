// Tests that no control cuts its text in the fonts the desktop has: run in
// the suite with the machine's fonts, and once more with DejaVu alone (a
// fontconfig configuration of the test's own, FONTCONFIG_FILE).
#include "app/MainWindow.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "platform/Desktop.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ScreenWidth {
public:
    explicit ScreenWidth(int width) : m_previous(platform::setScreenWidthHandler([width] { return width; })) {}
    ~ScreenWidth() { platform::setScreenWidthHandler(m_previous); }

private:
    platform::ScreenWidthHandler m_previous;
};

// The controls of a toolbar narrower or lower than their text needs.
QStringList cutButtons(QToolBar *bar)
{
    QStringList cut;
    for (QAction *a : bar->actions()) {
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a));
        if (button &&
            (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height())) {
            cut << a->text();
        }
    }
    return cut;
}

// Room a label gives its text: its contents less its indent.
int textRoom(const QLabel *label)
{
    return label->contentsRect().width() - 2 * std::max(0, label->indent());
}

} // namespace

TEST(FontSet, theFontsAreTheOnesOfTheConfiguration)
{
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        GTEST_SKIP() << "the machine's own fonts";
    }
    // Qt's generic names ("Sans Serif") stand for one of them too.
    for (const QString &family : QFontDatabase::families()) {
        EXPECT_TRUE(QFontInfo(QFont(family)).family().startsWith(QLatin1String("DejaVu"))) << family.toStdString();
    }
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family().startsWith(QLatin1String("DejaVu")));
}

TEST(FontSet, noMainWindowTextIsCut)
{
    for (int screen : {1024, 1280, 1920}) {
        ScreenWidth width(screen);
        TForm1 f;
        f.show();
        EXPECT_EQ(cutButtons(f.ToolBar1), QStringList()) << screen;
        EXPECT_EQ(cutButtons(f.ToolBar3), QStringList()) << screen;
        EXPECT_GE(f.ToolBar3->height(), f.ToolBar3->widgetForAction(f.ToolButton10)->height()) << screen;
        const QList<QLabel *> panels = f.StatusBar1->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        for (int i : {0, 1}) {
            const QLabel *panel = panels.value(i);
            ASSERT_NE(panel, nullptr);
            EXPECT_GE(textRoom(panel), panel->fontMetrics().horizontalAdvance(panel->text()))
                << screen << ' ' << panel->text().toStdString();
        }
    }
}

TEST(FontSet, theLetterWindowsPanelsHoldTheirTexts)
{
    TLetterBox box(QFont(QStringLiteral("Verdana"), 10), QString());
    const QList<QLabel *> panels = box.StatusBar1->findChildren<QLabel *>();
    ASSERT_EQ(panels.size(), 2);
    const QString texts[] = {QStringLiteral("Количество букв в имени: 12"),
                             QStringLiteral("Нажмите, чтобы увидеть расшифровку")};
    for (int i : {0, 1}) {
        EXPECT_GE(textRoom(panels[i]), panels[i]->fontMetrics().horizontalAdvance(texts[i])) << i;
        EXPECT_LE(panels[i]->mapTo(&box, panels[i]->rect().bottomRight()).x(), box.width()) << i;
    }
}

TEST(FontSet, theBirthdaySentenceIsWhole)
{
    TForm2 form(nullptr, QDate(2026, 12, 15));
    const QFontMetrics metrics(form.Label1->font());
    for (const char *tail : {"больше числа дня рождения", "меньше числа дня рождения", "равно числу дня рождения"}) {
        const QString text = QStringLiteral("Число имени (8) ") + QString::fromUtf8(tail);
        EXPECT_GE(form.Label1->contentsRect().width(), metrics.horizontalAdvance(text)) << tail;
    }
    // Still inside its group and the window, with the help button on the group's right.
    EXPECT_LE(form.Label1->geometry().right(), form.GroupBox2->width());
    EXPECT_LE(form.GroupBox2->geometry().right(), form.width());
    EXPECT_LE(form.Help2->geometry().right(), form.GroupBox2->width());
    EXPECT_GE(form.Help2->x(), form.GroupBox2->width() - 30);
}
