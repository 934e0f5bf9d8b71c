// Tests of start-up: screen fitting, layout rule, stale files.
#include "app/AdjustResolution.h"
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "platform/Desktop.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The desktop as a test wants it: screen width and keyboard layout.
class Desktop {
public:
    Desktop(int screenWidth, const QString &layout)
    {
        m_width = platform::setScreenWidthHandler([screenWidth] { return screenWidth; });
        m_layout = platform::setKeyboardLayoutHandler([layout] { return layout; });
    }
    ~Desktop()
    {
        platform::setScreenWidthHandler(m_width);
        platform::setKeyboardLayoutHandler(m_layout);
    }
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

private:
    platform::ScreenWidthHandler m_width;
    platform::LayoutNameHandler m_layout;
};

const QString kRussian = QStringLiteral("00000419");
const QString kUsEnglish = QStringLiteral("00000409");

// Runs in another current folder and comes back.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString m_previous;
};

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("[Main]\r\n");
}

} // namespace

TEST(FitToScreenWidth, scaleForEveryScreenWidth)
{
    const struct {
        int width;
        std::optional<int> percent;
    } cases[] = {
        {640, 80},   {700, 88},   {720, 90},   {796, 100},  {800, 100},  {801, std::nullopt}, {1024, std::nullopt},
        {1025, 100}, {1152, 112}, {1280, 125}, {1366, 133}, {1600, 156}, {1920, 188},         {2560, 250},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(app::AdjustResolution::ScalePercent(c.width), c.percent) << c.width;
    }
}

TEST(FitToScreenWidth, smallScreenSetsTheMinimumWidth)
{
    for (int width : {640, 800}) {
        QWidget window;
        window.resize(400, 300);
        const app::AdjustResolution::Fit fit = app::AdjustResolution::FitToScreenWidth(&window, width);
        EXPECT_TRUE(fit.SmallScreen) << width;
        EXPECT_EQ(window.minimumWidth(), 720) << width;
    }
    QWidget wide;
    EXPECT_FALSE(app::AdjustResolution::FitToScreenWidth(&wide, 801).SmallScreen);
    EXPECT_LT(wide.minimumWidth(), 720);
}

TEST(FitToScreenWidth, scalesSizesAndFontsOnce)
{
    QWidget window;
    window.move(40, 30);
    window.resize(722, 626);
    auto *fixed = new QWidget(&window);
    fixed->setFixedSize(113, 21);
    QFont pixels = fixed->font();
    pixels.setPixelSize(11);
    fixed->setFont(pixels);
    // A child of a scaled control, with a font of its own that names only the face.
    auto *inner = new QWidget(fixed);
    QFont face;
    face.setFamily(QStringLiteral("Verdana"));
    face.setPixelSize(11);
    inner->setFont(face);

    app::AdjustResolution::ScaleBy(&window, 125);
    EXPECT_EQ(window.size(), QSize(902, 782)); // 902.5 and 782.5 go to the even neighbour
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_EQ(fixed->size(), QSize(141, 26));
    EXPECT_EQ(fixed->font().pixelSize(), 14);
    EXPECT_EQ(inner->font().pixelSize(), 14);
}

TEST(FitToScreenWidth, aFontMadeFittedIsTheOneTheFitGivesAndIsNotScaledAgain)
{
    for (const int width : {640, 1280, 1600, 1920}) {
        QWidget window;
        auto *scaled = new QWidget(&window);
        auto *fitted = new QWidget(&window);
        QFont points(QStringLiteral("Palatino Linotype"));
        points.setPointSize(10);
        QFont pixels(QStringLiteral("MS Sans Serif"));
        pixels.setPixelSize(11);
        scaled->setFont(points);
        fitted->setFont(app::AdjustResolution::FittedFont(points, width));
        auto *scaledPixels = new QWidget(&window);
        scaledPixels->setFont(pixels);

        app::AdjustResolution::FitToScreenWidth(&window, width, {fitted});
        EXPECT_EQ(fitted->font().pointSize(), scaled->font().pointSize()) << width;
        EXPECT_NE(fitted->font().pointSize(), 10) << width;
        EXPECT_EQ(app::AdjustResolution::FittedFont(pixels, width).pixelSize(), scaledPixels->font().pixelSize())
            << width;
    }
    // Between 801 and 1024 pixels nothing is scaled.
    QFont points;
    points.setPointSize(10);
    EXPECT_EQ(app::AdjustResolution::FittedFont(points, 1024).pointSize(), 10);
}

class MainWindowStart : public ::testing::Test {
protected:
    // The window as created on a screen of this width.
    std::unique_ptr<TForm1> create(int screenWidth, const QString &layout = kUsEnglish)
    {
        Desktop desktop(screenWidth, layout);
        return std::make_unique<TForm1>();
    }
};

TEST_F(MainWindowStart, theFontsAreMadeFittedAndTheTextFontIsTheSettings)
{
    // 1280 pixels: 125 %; 10 points become 12 (12.5 to the even neighbour).
    for (const auto &[width, catalogue] : {std::pair{1280, 12}, {1024, 10}, {640, 8}}) {
        auto f = create(width);
        EXPECT_EQ(f->TreeView1->font().pointSize(), catalogue) << width;
        EXPECT_TRUE(f->TreeView1->font().bold()) << width;
        EXPECT_EQ(f->RichEdit1->font().pointSize(), 10) << width;
    }
    // Pixel sizes of the bars: 11 and 13 pixels of the design at 125 %.
    auto f = create(1280);
    EXPECT_EQ(f->ToolBar1->font().pixelSize(), 14);
    EXPECT_EQ(f->ToolBar2->font().pixelSize(), 14);
    EXPECT_EQ(f->Edit1->font().pixelSize(), 16);
    EXPECT_EQ(f->ToolBar3->font().pixelSize(), 14);
    EXPECT_EQ(f->ToolBar3->widgetForAction(f->ToolButton21)->font().pixelSize(), 14);
}

TEST_F(MainWindowStart, smallScreenDropsCaptionsAndShrinks)
{
    auto f = create(800);
    EXPECT_EQ(f->size(), QSize(757, 500));
    EXPECT_EQ(f->minimumWidth(), 720);
    EXPECT_EQ(f->ToolBar1->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(MainWindowStart, designScreenKeepsCaptionsAndTakes730)
{
    auto f = create(1024);
    EXPECT_EQ(f->width(), 730);
    EXPECT_EQ(f->minimumWidth(), 425);
    EXPECT_EQ(f->ToolBar1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(f->TreeView1->width(), 195);
}

TEST_F(MainWindowStart, wideScreenScalesHeightAndContentsButNotWidth)
{
    const int designHeight = create(1024)->height();
    auto f = create(1280);
    EXPECT_EQ(f->width(), 730);
    EXPECT_EQ(f->height(), static_cast<int>(std::nearbyint(designHeight * 1.25)));
    EXPECT_EQ(f->TreeView1->width(), 244);
    // The design's 67 scaled, or what the longest caption needs in this desktop's font.
    QWidget *button = f->ToolBar1->widgetForAction(f->ToolButton1);
    EXPECT_GE(button->width(), 84);
    EXPECT_GE(button->width(), f->ToolBar1->widgetForAction(f->ToolButton23)->sizeHint().width());
    // The text view's font is set again after the scaling.
    EXPECT_EQ(f->RichEdit1->font().pointSize(), 10);
}

TEST_F(MainWindowStart, otherLayoutAssignsTheTextsAgain)
{
    const struct {
        QString layout;
        QString copyHint;
    } cases[] = {{kRussian, QStringLiteral("Копировать текст")}, {kUsEnglish, QStringLiteral("Копировать")}};
    for (const auto &c : cases) {
        auto f = create(1024, c.layout);
        EXPECT_EQ(f->ToolButton6->toolTip(), c.copyHint) << c.layout.toStdString();
        // The same texts either way; a pop-up item keeps its shortcut reminder.
        EXPECT_EQ(f->ToolButton4->toolTip(), QStringLiteral("В начало раздела"));
        EXPECT_EQ(f->N39->title(), QStringLiteral("П&оказать"));
        EXPECT_EQ(f->N55->title(), QStringLiteral("Статьи об именах"));
        EXPECT_EQ(f->N29->text(), QStringLiteral("&Печать"));
        EXPECT_TRUE(f->N18->text().startsWith(QStringLiteral("Копировать\t"))) << f->N18->text().toStdString();
        EXPECT_TRUE(f->N31->text().startsWith(QStringLiteral("Скрыть\t")));
        EXPECT_EQ(f->RadioButton2->text(), QStringLiteral("Поиск по документу"));
        EXPECT_EQ(f->ToolButton27->text(), QStringLiteral("Анализ букв имени"));
        EXPECT_EQ(f->N35->text(), QStringLiteral("Домой"));
        // Assigned whatever the layout.
        EXPECT_EQ(f->ToolButton23->toolTip(), QStringLiteral("Посетить домашнюю страницу\n\rи проверить обновления"));
        EXPECT_EQ(f->RadioButton1->toolTip(),
                  QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск имени в списке"));
        EXPECT_EQ(f->RadioButton2->toolTip(),
                  QStringLiteral("Задействуйте эту опцию, чтобы\r\nначать поиск слова по документу"));
    }
}

TEST(KeyboardLayoutName, russianLanguageGivesTheRussianLayout)
{
    const struct {
        QLocale locale;
        QString name;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("00000419")},
        {QLocale(QLocale::Russian, QLocale::Ukraine), QStringLiteral("00000419")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("00000409")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("00000809")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("00000407")},
        {QLocale(QLocale::French, QLocale::Canada), QStringLiteral("00000C0C")},
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("00000422")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::layoutNameForLocale(c.locale), c.name) << c.locale.name().toStdString();
    }
}

TEST_F(MainWindowStart, letterAnalysisNeedsTheLibraryInTheCurrentFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CurrentFolder current(folder.path());
    {
        auto f = create(1024);
        EXPECT_EQ(f->ToolBar3->widgetForAction(f->ToolButton27), nullptr);
        EXPECT_FALSE(f->N50->isEnabled());
        // Its enabled state still follows the selection.
        f->selectNode(testing_support::node(f->catalogue(), QStringLiteral("Анна")));
        EXPECT_TRUE(f->ToolButton27->isEnabled());
    }
    touch(folder.filePath(QStringLiteral("letters.dll")));
    auto f = create(1024);
    ASSERT_NE(f->ToolBar3->widgetForAction(f->ToolButton27), nullptr);
    EXPECT_FALSE(f->ToolBar3->widgetForAction(f->ToolButton27)->isHidden());
    EXPECT_TRUE(f->N50->isEnabled());
}

TEST_F(MainWindowStart, textViewMarginsAreFilledWithTheBackground)
{
    auto f = create(1024);
    f->show();
    QPlainTextEdit *view = f->RichEdit1;
    const QRect text = view->viewport()->geometry();
    const int scrollBar = view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->width() : 0;
    EXPECT_EQ(text.left(), 15);
    EXPECT_EQ(text.top(), 5);
    EXPECT_EQ(view->width() - scrollBar - text.right() - 1, 35);
    EXPECT_EQ(view->height() - text.bottom() - 1, 12);

    // Regular 10-point white text on the designed background, the margins included.
    EXPECT_FALSE(view->font().bold());
    EXPECT_FALSE(view->font().italic());
    EXPECT_EQ(view->font().pointSize(), 10);
    EXPECT_EQ(f->textViewTextColor(), QColor(Qt::white));
    const QImage shot = view->grab().toImage();
    const QColor ground(0, 128, 192);
    EXPECT_EQ(QColor(shot.pixel(5, 2)), ground);
    EXPECT_EQ(QColor(shot.pixel(text.right() + 10, text.center().y())), ground);
}

TEST_F(MainWindowStart, statusTextsAndPanels)
{
    auto f = create(1024);
    EXPECT_TRUE(f->statusPanel(0).startsWith(QStringLiteral("Дата: ")));
    if (QLocale::system().language() == QLocale::C) {
        // The untranslated C locale would show "15 Dec 2026".
        EXPECT_EQ(f->statusPanel(0), QStringLiteral("Дата: ") + QDate::currentDate().toString(u"dd.MM.yyyy"));
    }
    EXPECT_EQ(f->statusPanel(1), QStringLiteral("Всего имен в базе: 900"));
    EXPECT_FALSE(f->TreeView1->isHidden());
    EXPECT_FALSE(f->ToolBar3->isHidden());
}

TEST(StaleFiles, deletedInTheProgramFolderOnly)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(program.isValid() && elsewhere.isValid());
    for (const QString &name :
         {QStringLiteral("settings.ini"), QStringLiteral("setting.ini"), QStringLiteral("vornel.ini")}) {
        touch(program.filePath(name));
        touch(elsewhere.filePath(name));
    }
    CurrentFolder current(elsewhere.path());
    app::ProgramBody::DeleteStaleFiles(program.path());
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("settings.ini"))));
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("setting.ini"))));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("vornel.ini"))));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("settings.ini"))));
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("setting.ini"))));
}

TEST(StaleFiles, oneThatCannotBeDeletedDoesNotStopTheOther)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // A folder of that name cannot be removed as a file.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("settings.ini")));
    touch(program.filePath(QStringLiteral("setting.ini")));
    app::ProgramBody::DeleteStaleFiles(program.path());
    EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("settings.ini"))).isDir());
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("setting.ini"))));
}
