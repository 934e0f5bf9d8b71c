// Tests of printing the text view: the PDF printer's output is read back with pdftotext.
#include "app/MainWindow.h"
#include "platform/PrintDialog.h"
#include "shell/Printing.h"
#include "tests/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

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
        const QStringList shown = vornel::DisplayedLines(f.RichEdit1);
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
    const QStringList lines = vornel::DisplayedLines(f.RichEdit1);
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
        const vornel::CatalogueNode *node;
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
