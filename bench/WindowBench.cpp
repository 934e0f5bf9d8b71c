// What the user waits for in the shown main window: each command timed until
// its result is painted on the X server (xcb platform; run under Xvfb).
//
// "Painted" means: after the command, events are processed until the window
// received at least one paint event (a counter on the application's events
// sees every QEvent::Paint of the window's widgets), then the remaining posted
// events are processed, so the whole repaint is flushed to the window, and a
// round trip to the X server waits until the server has drawn it.
#include "SameContentWindow.h"
#include "app/CatalogueView.h"
#include "app/MainWindow.h"
#include "app/ProgramBody.h"
#include "catalogue/DocumentStore.h"
#include "numerology/BirthdayWindow.h"
#include "numerology/LetterWindow.h"
#include "numerology/NameNumberWindow.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "search/SearchBar.h"
#include "search/SearchRules.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

using catalogue::CatalogueNode;

namespace {

// Counts the paint events of each top-level window.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_trace && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::MetaCall ||
                        event->type() == QEvent::Timer || event->type() == QEvent::LayoutRequest)) {
            std::fprintf(stderr, "event %d to %s %s\n", int(event->type()), watched->metaObject()->className(),
                         qPrintable(watched->objectName()));
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            ++m_counts[widget->window()];
            if (m_trace) {
                const QRegion &region = static_cast<QPaintEvent *>(event)->region();
                const QRect r = region.boundingRect();
                long area = 0;
                for (const QRect &part : region) {
                    area += long(part.width()) * part.height();
                }
                std::fprintf(stderr, "paint %s %s %dx%d+%d+%d (%d rectangles, %ld pixels)\n",
                             widget->metaObject()->className(), qPrintable(widget->objectName()), r.width(), r.height(),
                             r.x(), r.y(), int(region.rectCount()), area);
            }
        }
        return false;
    }
    long count(QWidget *window) const { return m_counts.value(window); }
    bool tracing() const { return m_trace; }

private:
    QHash<QWidget *, long> m_counts;
    // VORNEL_TRACE_PAINTS=1 lists every paint event, to see what a command repaints.
    const bool m_trace = qEnvironmentVariableIntValue("VORNEL_TRACE_PAINTS") != 0;
};

PaintCounter *g_paints = nullptr;

void serverRoundTrip()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    xcb_connection_t *c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Processes events until the window has painted, then lets the server draw it.
// Returns the number of paint events the window received.
long untilPainted(QWidget *window)
{
    const long before = g_paints->count(window);
    const QDeadlineTimer deadline(2000);
    while (g_paints->count(window) == before && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    serverRoundTrip();
    return g_paints->count(window) - before;
}

// One timed step: the command, then until the window is painted. Under
// valgrind --tool=callgrind --collect-atstart=no only these steps are collected.
template <typename Command, typename Window> [[gnu::noinline]] long timedStep(Command command, Window window)
{
    if (g_paints->tracing()) {
        std::fprintf(stderr, "timed step\n");
    }
    CALLGRIND_TOGGLE_COLLECT;
    command();
    const long paints = untilPainted(window());
    CALLGRIND_TOGGLE_COLLECT;
    if (g_paints->tracing()) {
        std::fprintf(stderr, "timed step done\n");
    }
    return paints;
}

// VORNEL_CHECK_PAINTS=1: after each step, what the X server shows must be what a
// full repaint of the window gives, so painting less never leaves stale pixels.
void checkShown(benchmark::State &state, QWidget *window)
{
    static const bool check = qEnvironmentVariableIntValue("VORNEL_CHECK_PAINTS") != 0;
    if (!check) {
        return;
    }
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown != full) {
        shown.save(QStringLiteral("/tmp/vornel-shown.png"));
        full.save(QStringLiteral("/tmp/vornel-full.png"));
        state.SkipWithError("the window shows other pixels than a full repaint gives (see /tmp/vornel-*.png)");
    }
}

// Between timed steps: whatever the last step left is processed and drawn.
void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    serverRoundTrip();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The main window with its secondary windows as the program makes them, shown once.
struct Program {
    std::unique_ptr<TForm1> form;
    const CatalogueNode *largest = nullptr;   // the name with the largest document
    const CatalogueNode *neighbour = nullptr; // the name before it in the catalogue
    QString frequentWord;                     // the commonest long word of the largest document

    Program()
    {
        form = std::make_unique<TForm1>();
        // As the program makes them: the later windows are built when first opened.
        app::ProgramBody::CreateSecondaryWindows(*form, QString(), QDir::currentPath());
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get())) {
            std::fprintf(stderr, "the main window was not shown\n");
            std::abort();
        }
        untilPainted(form.get());

        const catalogue::Catalogue &c = form->catalogue();
        qsizetype size = -1;
        QString text;
        for (int i = 0; i < c.size(); ++i) {
            const CatalogueNode *node = c.node(i);
            if (catalogue::Catalogue::HasChildren(node)) {
                continue;
            }
            const QByteArray document = catalogue::LoadDocument(node->text());
            if (document.size() > size) {
                size = document.size();
                largest = node;
                text = platform::cp1251::decode(document);
            }
        }
        neighbour = c.PreviousNode(largest);
        QHash<QString, int> words;
        static const QRegularExpression word(QStringLiteral("\\w{6,}"), QRegularExpression::UseUnicodePropertiesOption);
        for (const auto &m : word.globalMatch(text)) {
            ++words[m.captured()];
        }
        int most = 0;
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            if (it.value() > most || (it.value() == most && it.key() < frequentWord)) {
                most = it.value();
                frequentWord = it.key();
            }
        }
    }

    void select(const CatalogueNode *node)
    {
        form->selectNode(node);
        settle();
    }
};

std::unique_ptr<Program> g_program;

Program &program()
{
    if (!g_program) {
        g_program = std::make_unique<Program>();
    }
    return *g_program;
}

void showSearchBar(TForm1 &f, bool shown)
{
    if (f.ToolBar2->isHidden() == shown) {
        f.N15Click();
    }
}

void reportPaints(benchmark::State &state, long paints)
{
    state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}

// A selection change to the largest document, from the name before it.
void BM_SelectionChangeLargest(benchmark::State &state)
{
    Program &p = program();
    state.SetLabel(p.largest->displayText().toStdString());
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkShown(state, p.form.get());
        p.select(p.neighbour);
        state.ResumeTiming();
        paints += timedStep([&] { p.form->selectNode(p.largest); }, [&] { return p.form.get(); });
    }
    reportPaints(state, paints);
}

// One click of "Найти" searching the name of the largest document in the
// list, from the first node.
void BM_NameSearch(benchmark::State &state)
{
    Program &p = program();
    TForm1 &f = *p.form;
    showSearchBar(f, true);
    f.RadioButton1->setChecked(true);
    f.Edit1->setText(p.largest->displayText());
    settle();
    state.SetLabel(p.largest->displayText().toStdString());
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkShown(state, &f);
        p.select(f.catalogue().FirstNode());
        state.ResumeTiming();
        paints += timedStep([&] { f.Button1->click(); }, [&] { return &f; });
    }
    if (f.selectedNode() != p.largest) {
        state.SkipWithError("the name was not found");
    }
    reportPaints(state, paints);
    showSearchBar(f, false);
}

// One click of "Найти" finding the next place of a word in the largest document.
void BM_WordSearchClick(benchmark::State &state)
{
    Program &p = program();
    TForm1 &f = *p.form;
    p.select(p.largest);
    showSearchBar(f, true);
    f.RadioButton2->setChecked(true);
    f.Edit1->setText(p.frequentWord);
    f.search().restartWordSearch();
    settle();
    state.SetLabel(p.frequentWord.toStdString());
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkShown(state, &f);
        // After the last place the next click would say so in a message: start over.
        if (search::findText(f.RichEdit1->document()->toPlainText(), p.frequentWord, f.search().wordFindPos()) < 0) {
            f.search().restartWordSearch();
            f.RichEdit1->verticalScrollBar()->setValue(0);
            settle();
        }
        state.ResumeTiming();
        paints += timedStep([&] { f.Button1->click(); }, [&] { return &f; });
    }
    reportPaints(state, paints);
    f.RadioButton1->setChecked(true);
    showSearchBar(f, false);
}

// Opening a numerology window for the selected name, until the window is painted.
template <typename Open, typename Window> void openWindow(benchmark::State &state, Open open, Window window)
{
    Program &p = program();
    p.select(p.largest);
    // The first opening also builds the window: timed once, the same way.
    static double firstOpening = -1; // one for each window
    if (firstOpening < 0) {
        QElapsedTimer timer;
        timer.start();
        open(*p.form);
        untilPainted(window(*p.form));
        firstOpening = double(timer.nsecsElapsed()) / 1e6;
        window(*p.form)->hide();
        p.form->activateWindow();
        settle();
    }
    state.counters["first_ms"] = firstOpening;
    long paints = 0;
    for (auto _ : state) {
        paints += timedStep([&] { open(*p.form); }, [&] { return window(*p.form); });
        QWidget *w = window(*p.form);
        state.PauseTiming();
        w->hide();
        p.form->activateWindow();
        settle();
        state.ResumeTiming();
    }
    reportPaints(state, paints);
}

void BM_OpenNameNumberWindow(benchmark::State &state)
{
    openWindow(
        state, [](TForm1 &f) { f.ToolButton21Click(); }, [](TForm1 &f) -> QWidget * { return f.form5(); });
}

void BM_OpenBirthdayWindow(benchmark::State &state)
{
    openWindow(
        state, [](TForm1 &f) { f.ToolButton24Click(); }, [](TForm1 &f) -> QWidget * { return f.form2(); });
}

void BM_OpenLetterWindow(benchmark::State &state)
{
    // The window is modal; shown here without its own event loop, as exec() shows it.
    platform::setModalHandler([](QDialog *dialog) {
        dialog->show();
        return 0;
    });
    openWindow(
        state, [](TForm1 &f) { f.ToolButton27Click(); }, [](TForm1 &f) -> QWidget * { return f.letterBox(); });
    platform::setModalHandler({});
}

// The same steps in the yardstick: a plain Qt window with the same first
// screen, whose tree selection loads the same document into a QPlainTextEdit.
struct Yardstick {
    std::unique_ptr<SameContentWindow> window;
    QTreeWidgetItem *largest = nullptr;
    QTreeWidgetItem *neighbour = nullptr;

    Yardstick()
    {
        Program &p = program();
        const QSize size = p.form->size();
        window = std::make_unique<SameContentWindow>(size.width(), size.height(),
                                                     QStringLiteral(VORNEL_DATA_DIR "/catalogue.txt"),
                                                     QStringLiteral(VORNEL_DATA_DIR "/documents"));
        largest = window->itemOf(p.largest->displayText());
        if (!largest) {
            std::fprintf(stderr, "the yardstick has no item %s\n", qPrintable(p.largest->displayText()));
            std::abort();
        }
        QTreeWidgetItemIterator it(window->tree());
        for (; *it && *it != largest; ++it) {
            neighbour = *it;
        }
    }

    // Shown in the main window's place while its steps are timed.
    void show()
    {
        program().form->hide();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the yardstick was not shown\n");
            std::abort();
        }
        untilPainted(window.get());
    }

    void hide()
    {
        window->hide();
        TForm1 &f = *program().form;
        f.show();
        f.activateWindow();
        if (!QTest::qWaitForWindowExposed(&f)) {
            std::fprintf(stderr, "the main window was not shown again\n");
            std::abort();
        }
        settle();
    }

    void select(QTreeWidgetItem *item)
    {
        window->tree()->setCurrentItem(item);
        settle();
    }
};

Yardstick &yardstick()
{
    static Yardstick y;
    return y;
}

void BM_YardstickSelectionChangeLargest(benchmark::State &state)
{
    Yardstick &y = yardstick();
    y.show();
    state.SetLabel(y.largest->text(0).toStdString());
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        y.select(y.neighbour);
        state.ResumeTiming();
        paints += timedStep([&] { y.window->tree()->setCurrentItem(y.largest); }, [&] { return y.window.get(); });
    }
    reportPaints(state, paints);
    y.hide();
}

void BM_YardstickNameSearch(benchmark::State &state)
{
    Yardstick &y = yardstick();
    y.show();
    y.window->showSearchBar();
    y.window->searchEdit()->setText(y.largest->text(0));
    settle();
    state.SetLabel(y.largest->text(0).toStdString());
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // From the first node, its branch the only one open, as the main window's search starts.
        y.window->tree()->collapseAll();
        y.window->tree()->topLevelItem(0)->setExpanded(true);
        y.select(y.window->tree()->topLevelItem(0));
        state.ResumeTiming();
        paints += timedStep([&] { y.window->findButton()->click(); }, [&] { return y.window.get(); });
    }
    if (y.window->tree()->currentItem() != y.largest) {
        state.SkipWithError("the yardstick did not find the name");
    }
    reportPaints(state, paints);
    y.hide();
}

void timed(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SelectionChangeLargest)->Apply(timed);
BENCHMARK(BM_NameSearch)->Apply(timed);
BENCHMARK(BM_WordSearchClick)->Apply(timed);
BENCHMARK(BM_OpenNameNumberWindow)->Apply(timed);
BENCHMARK(BM_OpenBirthdayWindow)->Apply(timed);
BENCHMARK(BM_OpenLetterWindow)->Apply(timed);
BENCHMARK(BM_YardstickSelectionChangeLargest)->Apply(timed);
BENCHMARK(BM_YardstickNameSearch)->Apply(timed);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // letters.dll and the help file are looked up in the program's folder.
    if (!QDir::setCurrent(QStringLiteral(VORNEL_STAGE_DIR))) {
        std::fprintf(stderr, "no program folder at %s\n", VORNEL_STAGE_DIR);
        return 2;
    }
    QApplication app(argc, argv);
    PaintCounter paints;
    g_paints = &paints;
    app.installEventFilter(&paints);
    // Messages never wait for a click here.
    platform::setMessageHandler([](const platform::MessageRequest &) {});
    benchmark::Initialize(&argc, argv);
    program(); // shown before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_program.reset();
    return 0;
}
