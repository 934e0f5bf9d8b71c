// Tests of printing the text view: the PDF printer's output is read back with pdftotext.
#include "shell/Printing.h"

#include "app/MainWindow.h"
#include "platform/PrintDialog.h"
#include "platform/PrintQueue.h"
#include "tests/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cups/cups.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using testing_support::MessageRecorder;
using testing_support::node;

namespace {

// Answers the print dialog with a PDF printer writing to a file of its own.
class PdfPrinterChoice {
public:
    PdfPrinterChoice()
    {
        m_previous = platform::setPrintDialogHandler([this](QWidget *, QPrinter &printer) {
            ++asked;
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (choose) {
                choose(printer);
            }
            return accept;
        });
    }
    ~PdfPrinterChoice() { platform::setPrintDialogHandler(m_previous); }
    PdfPrinterChoice(const PdfPrinterChoice &) = delete;
    PdfPrinterChoice &operator=(const PdfPrinterChoice &) = delete;

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("out.pdf"));
    bool accept = true;
    int asked = 0;
    QString docName;
    std::function<void(QPrinter &)> choose; // what else the user chose in the dialog

private:
    platform::PrintDialogHandler m_previous;
};

// Limits the size of files this process writes while alive.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// The PDF as pdftotext lays it out; pages end with a form feed.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral(VORNEL_PDFTOTEXT), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Non-empty lines with their spacing made single, as the two sides can be compared.
QStringList normalized(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const QString s = line.simplified();
        if (!s.isEmpty()) {
            out.append(s);
        }
    }
    return out;
}

// The words of a text, in order.
QStringList words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The height of the smallest word pdftotext finds, in points: the type size, near enough.
double smallestWordHeight(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral(VORNEL_PDFTOTEXT), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished());
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\""));
    double smallest = 1e9;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        smallest = std::min(smallest, m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    return smallest;
}

QStringList printedLines(const QString &pdf)
{
    QString text = pdf;
    text.replace(u'\f', u'\n');
    return normalized(text.split(u'\n'));
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }

    // Prints at the window's current width; the lines the view shows and the printed ones.
    std::pair<QStringList, QStringList> printNow()
    {
        QApplication::processEvents();
        const QStringList shown = shell::DisplayedLines(f.RichEdit1);
        QFile::remove(choice.path);
        f.N29->trigger();
        return {shown, printedLines(pdfText(choice.path))};
    }

    PdfPrinterChoice choice;
    TForm1 f;
};

} // namespace

TEST_F(Printing, printsTheLinesOfTheViewInOrder)
{
    const auto [shown, printed] = printNow();
    EXPECT_EQ(choice.asked, 1);
    ASSERT_GT(shown.size(), 10);
    EXPECT_EQ(printed, normalized(shown));
    EXPECT_EQ(printed.value(0), QStringLiteral("Анна"));
}

TEST_F(Printing, displayedLinesFollowTheViewsWrapping)
{
    const QStringList lines = shell::DisplayedLines(f.RichEdit1);
    // Every line is a piece of the text in order, and wrapping splits paragraphs.
    EXPECT_GT(lines.size(), f.RichEdit1->document()->blockCount());
    EXPECT_EQ(lines.join(QString()), f.RichEdit1->toPlainText().remove(u'\n').remove(QChar::ParagraphSeparator));
}

TEST_F(Printing, twoWindowWidthsGiveDifferentLineBreaks)
{
    f.resize(730, f.height());
    const auto [narrowShown, narrow] = printNow();
    f.resize(1150, f.height());
    const auto [wideShown, wide] = printNow();
    EXPECT_EQ(narrow, normalized(narrowShown));
    EXPECT_EQ(wide, normalized(wideShown));
    EXPECT_GT(narrow.size(), wide.size());
    // The same words either way.
    EXPECT_EQ(narrow.join(u' ').simplified(), wide.join(u' ').simplified());
}

TEST_F(Printing, longTextBreaksIntoPages)
{
    QStringList text;
    for (int i = 1; i <= 150; ++i) {
        text.append(QStringLiteral("Строка номер %1").arg(i));
    }
    f.RichEdit1->setPlainText(text.join(u'\n'));
    const auto [shown, printed] = printNow();
    const QString pdf = pdfText(choice.path);
    EXPECT_GE(pdf.count(u'\f'), 2);
    EXPECT_EQ(printed, text);
    // A page ends with a full page of lines, not after each line.
    EXPECT_GT(pdf.section(u'\f', 0, 0).count(QStringLiteral("Строка")), 30);
}

TEST_F(Printing, selectionDoesNotLimitWhatIsPrinted)
{
    QTextCursor cursor = f.RichEdit1->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(40, QTextCursor::KeepAnchor);
    f.RichEdit1->setTextCursor(cursor);
    const auto [shown, printed] = printNow();
    EXPECT_EQ(printed, normalized(shown));
    EXPECT_EQ(f.RichEdit1->textCursor().selectionStart(), 5);
    EXPECT_EQ(f.RichEdit1->textCursor().selectionEnd(), 40);
}

TEST_F(Printing, cancellingTheDialogPrintsNothing)
{
    MessageRecorder messages;
    choice.accept = false;
    f.ToolButton19->trigger();
    EXPECT_EQ(choice.asked, 1);
    EXPECT_FALSE(QFile::exists(choice.path));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Printing, printerThatCannotBeOpenedIsReported)
{
    MessageRecorder messages;
    choice.path = choice.dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    f.N29->trigger();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Нет доступа к принтеру."));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Ошибка печати"));
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Warning);
}

TEST_F(Printing, failureWhileWritingIsReportedAsAPrintingError)
{
    MessageRecorder messages;
    {
        // Files may not grow past 2000 bytes now, as on a full disk: the job
        // starts, and its end cannot be written.
        FileSizeLimit limit(2000);
        f.N29->trigger();
    }
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Error Printing text."));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(QFile::exists(choice.path));
}

TEST_F(Printing, jobIsNamedAfterTheNodeWithoutAFalseExtension)
{
    // The dialog offers "<title>.pdf", taking whatever follows a full stop for an extension.
    const struct {
        const catalogue::CatalogueNode *node;
        QString title;
    } cases[] = {
        {node(f.catalogue(), QStringLiteral("Женские")), QStringLiteral("Vornel - Женские")},
        {testing_support::maleGroup(f.catalogue(), QStringLiteral("А")), QStringLiteral("Vornel - Мужские, А")},
        {node(f.catalogue(), QStringLiteral("Анна")), QStringLiteral("Vornel - Анна")},
    };
    choice.accept = false;
    for (const auto &c : cases) {
        f.selectNode(c.node);
        f.N29->trigger();
        EXPECT_EQ(choice.docName, c.title);
        EXPECT_FALSE(choice.docName.contains(u'.')) << choice.docName.toStdString();
    }
}

TEST_F(Printing, aWideWindowLosesNoWordAndKeepsAReadableSize)
{
    // At 1916 pixels the view's lines are too long for the page even in small type.
    f.selectNode(node(f.catalogue(), QStringLiteral("Мария")));
    f.resize(1916, f.height());
    const auto [shown, printed] = printNow();
    // Every word, in order; a row may end after a hyphen inside a word ("Марья-|искусница").
    const QStringList all = words(f.RichEdit1->toPlainText());
    ASSERT_GT(all.size(), 400);
    const QString got = words(printed.join(u' ')).join(QString());
    const QString want = all.join(QString());
    const auto [mismatch, _] = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
    const qsizetype at = mismatch - want.begin();
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(at, want.size()) << "printed: " << got.mid(at, 40).toStdString()
                               << "\nshown:   " << want.mid(at, 40).toStdString();
    EXPECT_GT(printed.size(), normalized(shown).size()); // long lines were wrapped
    EXPECT_GE(smallestWordHeight(choice.path), 8.0);
}

TEST_F(Printing, pageRangeAndOrderOfTheDialogAreHonoured)
{
    QStringList text;
    for (int i = 1; i <= 300; ++i) {
        text.append(QStringLiteral("Строка номер %1").arg(i));
    }
    f.RichEdit1->setPlainText(text.join(u'\n'));
    printNow();
    const QStringList whole = pdfText(choice.path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(whole.size(), 4);
    const auto firstLine = [](const QString &page) { return printedLines(page).value(0); };

    const struct {
        const char *what;
        int from, to;
        bool reverse;
        QList<int> pages; // 1-based pages of the whole print, in the printed order
    } cases[] = {
        {"pages 2 to 3", 2, 3, false, {2, 3}},
        {"all, last page first", 0, 0, true, {}},
        {"pages 2 to 3, last first", 2, 3, true, {3, 2}},
        {"one page", 4, 4, false, {4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        choice.choose = [&c](QPrinter &printer) {
            if (c.from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
            printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        };
        QList<int> expected = c.pages;
        if (expected.isEmpty()) {
            for (int page = int(whole.size()); page >= 1; --page) {
                expected.append(page);
            }
        }
        printNow();
        const QStringList got = pdfText(choice.path).split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(firstLine(got[i]), firstLine(whole[expected[i] - 1])) << "printed page " << i + 1;
        }
    }
}

TEST_F(Printing, aRangePastTheLastPagePrintsNothing)
{
    MessageRecorder messages;
    choice.choose = [](QPrinter &printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(50, 60);
    };
    f.N29->trigger();
    EXPECT_FALSE(QFile::exists(choice.path));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Printing, theRealDialogOffersTheRangeAndTheOrderAndTheyArePrinted)
{
    QStringList text;
    for (int i = 1; i <= 300; ++i) {
        text.append(QStringLiteral("Строка номер %1").arg(i));
    }
    f.RichEdit1->setPlainText(text.join(u'\n'));
    const platform::PrintDialogHandler recorder = platform::setPrintDialogHandler({});
    bool answered = false;
    // The dialog runs modally; it is filled in as a user would once it shows.
    std::function<void()> answer = [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, answer);
            return;
        }
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *range = dialog->findChild<QAbstractButton *>(QStringLiteral("printRange"));
        auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
        auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
        auto *reverse = dialog->findChild<QAbstractButton *>(QStringLiteral("reverse"));
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        // The free-form page list, which Qt 6.4 turns down whatever it holds, is not offered.
        auto *pages = dialog->findChild<QWidget *>(QStringLiteral("pagesRadioButton"));
        EXPECT_TRUE(!pages || (pages->testAttribute(Qt::WA_WState_ExplicitShowHide) && pages->isHidden()));
        if (printers && range && from && to && reverse && file) {
            printers->setCurrentIndex(printers->count() - 1); // the PDF printer
            file->setText(choice.path);
            EXPECT_TRUE(range->isEnabled());
            range->setChecked(true);
            from->setValue(2);
            to->setValue(3);
            reverse->setChecked(true);
            answered = true;
        }
        dialog->accept();
    };
    QTimer::singleShot(0, answer);
    f.N29->trigger();
    platform::setPrintDialogHandler(recorder);
    ASSERT_TRUE(answered);
    const QStringList pages = pdfText(choice.path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    const int perPage = int(printedLines(pages[1]).size()); // page 2, a full one
    ASSERT_GT(perPage, 10);
    // Page 3 first, then page 2.
    EXPECT_EQ(printedLines(pages[0]).value(0), text.value(2 * perPage));
    EXPECT_EQ(printedLines(pages[1]).value(0), text.value(perPage));
}

TEST_F(Printing, aDeviceThatFailsEveryWriteIsAPrintingError)
{
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    MessageRecorder messages;
    choice.path = QStringLiteral("/dev/full");
    f.N29->trigger();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Error Printing text."));
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
}

namespace {

// A CUPS server of the test's own, with its folders and socket in a temporary
// folder; the printer support of this process talks to it while it is alive.
class PrivateCups {
public:
    PrivateCups()
    {
        const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")};
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin);
        m_lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), sbin);
        m_reject = QStandardPaths::findExecutable(QStringLiteral("cupsreject"), sbin);
        if (cupsd.isEmpty() || m_lpadmin.isEmpty() || m_reject.isEmpty()) {
            reason = QStringLiteral("cupsd, lpadmin or cupsreject is not installed");
            return;
        }
        // Filters run as another user when cupsd runs as root; they must reach the spool.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QDir dir(m_dir.path());
        for (const char *sub : {"spool", "tmp", "cache", "state", "log"}) {
            dir.mkpath(QString::fromLatin1(sub));
        }
        m_socket = dir.filePath(QStringLiteral("cups.sock"));
        const group *own = getgrgid(getegid());
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup %2\n")
                  .arg(m_dir.path(), QString::fromLocal8Bit(own ? own->gr_name : "root")));
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(m_socket));
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                               QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_server.waitForStarted(5000)) {
            reason = QStringLiteral("cupsd does not start: ") + m_server.errorString();
            return;
        }
        for (int i = 0; i < 100 && !QFile::exists(m_socket) && m_server.state() == QProcess::Running; ++i) {
            QTest::qWait(50);
        }
        if (!QFile::exists(m_socket)) {
            reason = QStringLiteral("cupsd does not run here: ") + QString::fromLocal8Bit(m_server.readAll());
            return;
        }
        cupsSetServer(m_socket.toLocal8Bit().constData());
        if (!addQueue(QStringLiteral("vornel-test"))) {
            reason = QStringLiteral("lpadmin cannot make a queue: ") + m_lastError;
        }
    }
    ~PrivateCups()
    {
        cupsSetServer(nullptr);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    bool ready() const { return reason.isEmpty(); }

    // A queue that writes to nothing, enabled and taking jobs.
    bool addQueue(const QString &name)
    {
        return run(m_lpadmin, {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                               QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")});
    }
    bool makeDefault(const QString &name) { return run(m_lpadmin, {QStringLiteral("-d"), name}); }
    bool removeQueue(const QString &name) { return run(m_lpadmin, {QStringLiteral("-x"), name}); }
    bool reject(const QString &name) { return run(m_reject, {name}); }

    // Every job the queue was given, finished ones included.
    int jobs(const QString &name) const
    {
        cups_job_t *list = nullptr;
        const int n = cupsGetJobs(&list, name.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(std::max(n, 0), list);
        return std::max(n, 0);
    }

    QString reason;

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
        }
    }

    bool run(const QString &tool, const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m_lastError = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/vornel-cups-XXXXXX")}; // a socket path must be short
    QString m_socket;
    QString m_lpadmin;
    QString m_reject;
    QString m_lastError;
    QProcess m_server;
};

} // namespace

TEST(PrintingToAQueue, aQueueThatRefusesOrVanishesIsNoAccessToThePrinter)
{
    PrivateCups cups;
    if (!cups.ready()) {
        GTEST_SKIP() << cups.reason.toStdString();
    }
    const QString queue = QStringLiteral("vornel-test");
    const QString other = QStringLiteral("vornel-other"); // the default, which must get nothing
    const struct {
        const char *what;
        std::function<bool()> before;   // before the print command
        std::function<bool()> inDialog; // while the dialog is open
        bool refused;
    } cases[] = {
        {"a queue that takes the job", [] { return true; }, [] { return true; }, false},
        {"a queue that refuses jobs", [&] { return cups.reject(queue); }, [] { return true; }, true},
        {"a queue removed while the dialog is open", [] { return true; }, [&] { return cups.removeQueue(queue); },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(cups.addQueue(queue));
        ASSERT_TRUE(cups.addQueue(other));
        ASSERT_TRUE(cups.makeDefault(other));
        ASSERT_TRUE(c.before());
        const int jobsBefore = cups.jobs(queue);
        const int otherBefore = cups.jobs(other);

        TForm1 f;
        f.selectNode(node(f.catalogue(), QStringLiteral("Анна")));
        const platform::PrintDialogHandler previous =
            platform::setPrintDialogHandler([&](QWidget *, QPrinter &printer) {
                printer.setOutputFormat(QPrinter::NativeFormat);
                printer.setPrinterName(queue);
                EXPECT_EQ(printer.printerName(), queue);
                EXPECT_TRUE(c.inDialog());
                return true;
            });
        MessageRecorder messages;
        f.N29->trigger();
        platform::setPrintDialogHandler(previous);

        if (c.refused) {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Нет доступа к принтеру."));
            EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Ошибка печати"));
            EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Warning);
            EXPECT_LE(cups.jobs(queue), jobsBefore); // a removed queue takes its jobs along
        } else {
            EXPECT_TRUE(messages.messages().isEmpty());
            EXPECT_EQ(cups.jobs(queue), jobsBefore + 1);
        }
        EXPECT_EQ(cups.jobs(other), otherBefore);
    }
}

TEST(PrintingToAQueue, theQueueIsAskedBeforeTheJobAndItsAnswerReadAfter)
{
    PrivateCups cups;
    if (!cups.ready()) {
        GTEST_SKIP() << cups.reason.toStdString();
    }
    const QString queue = QStringLiteral("vornel-test");
    const auto printOnePage = [&queue] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        painter.drawText(QPointF(100, 100), QStringLiteral("Анна"));
        ASSERT_TRUE(painter.end());
    };
    EXPECT_TRUE(platform::printQueueTakesJobs(queue));
    EXPECT_FALSE(platform::printQueueTakesJobs(QStringLiteral("vornel-none")));
    printOnePage();
    EXPECT_FALSE(platform::lastPrintJobRefused());

    ASSERT_TRUE(cups.reject(queue));
    EXPECT_FALSE(platform::printQueueTakesJobs(queue));
    printOnePage(); // Qt's printer ends without a word of the refusal
    EXPECT_TRUE(platform::lastPrintJobRefused());
}
