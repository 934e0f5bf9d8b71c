// Tests of the letter window and letters.dll.
#include "numerology/Numerology.h"
#include "numerology/LetterWindow.h"
#include "platform/Cp1251.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::MessageRecorder;

namespace {

const QString kMissingText = QStringLiteral("Для продолжения необходима библиотека letters.dll! На данный момент\r\n"
                                            "она не найдена или повреждена. Попробуйте переустановить программу.");

// Runs with the current directory in a folder of its own, so no letters.dll is found there by chance.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Packs texts, named by their letters, into a bundle with rcc.
bool packBundle(const QString &dir, const QList<std::pair<QString, QByteArray>> &texts)
{
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    int n = 0;
    for (const auto &[letter, bytes] : texts) {
        const QString file = QStringLiteral("t%1.txt").arg(n++);
        QFile out(dir + u'/' + file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            return false;
        }
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>").arg(letter, file);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile list(dir + QStringLiteral("/bundle.qrc"));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc.toUtf8()) < 0) {
        return false;
    }
    list.close();
    return QProcess::execute(QStringLiteral(VORNEL_RCC),
                             {QStringLiteral("--binary"), list.fileName(), QStringLiteral("-o"),
                              dir + QStringLiteral("/letters.dll")}) == 0;
}

class LetterBox : public ::testing::Test {
protected:
    QTemporaryDir programDir;
    QTemporaryDir otherDir;
    CurrentDirectory cwd{otherDir.path()};
    std::unique_ptr<TLetterBox> box;

    void create() { box = std::make_unique<TLetterBox>(QFont(QStringLiteral("Verdana"), 12), programDir.path()); }

    QPushButton *letter(const QString &text) const
    {
        for (QPushButton *b : box->LetterButtons) {
            if (b->text() == text) {
                return b;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QString enabledLetters() const
    {
        QString s;
        for (const QPushButton *b : box->LetterButtons) {
            if (b->isEnabled()) {
                s += b->text();
            }
        }
        return s;
    }

    void openFor(const QString &caption)
    {
        box->setWindowTitle(caption);
        box->show();
    }

    void analyse(const QString &caption)
    {
        openFor(caption);
        QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
    }
};

} // namespace

TEST_F(LetterBox, createsTheGridOfThirtyThreeDisabledLetters)
{
    create();
    EXPECT_EQ(box->size(), QSize(440, 303));
    ASSERT_EQ(box->LetterButtons.size(), 33);
    const QString alphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    for (int i = 0; i < 33; ++i) {
        const QPushButton *b = box->LetterButtons[i];
        EXPECT_EQ(b->text(), alphabet.mid(i, 1));
        EXPECT_EQ(b->geometry(), QRect(5 + 35 * (i % 9), 5 + 35 * (i / 9), 35, 35)) << i;
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->parentWidget(), box->Panel2);
    }
    EXPECT_EQ(box->BitBtn1->text(), QStringLiteral("Анализ"));
    EXPECT_EQ(box->BitBtn2->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(box->Button1->text(), QStringLiteral("Справка"));
    EXPECT_TRUE(box->Memo1->isReadOnly());
    EXPECT_TRUE(box->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(box->Memo1->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(box->Memo1->font().pointSize(), 12);
}

TEST_F(LetterBox, captionsIgnoreTheKeyboardLayout)
{
    testing_support::LayoutOverride layout(testing_support::kUsLayout);
    create();
    EXPECT_EQ(box->BitBtn1->text(), QStringLiteral("Анализ"));
    EXPECT_EQ(box->BitBtn2->text(), QStringLiteral("Отмена"));
}

TEST_F(LetterBox, analysisEnablesTheLettersOfTheNameAndCountsItsCharacters)
{
    create();
    const struct {
        QString caption, letters, count;
    } cases[] = {
        {QStringLiteral("Анна"), QStringLiteral("АН"), QStringLiteral("4")},
        {QStringLiteral("Вильгельмина"), QStringLiteral("АВГЕИЛМНЬ"), QStringLiteral("12")},
        {QStringLiteral("Пётр"), QStringLiteral("ЁПРТ"), QStringLiteral("4")},
    };
    for (const auto &c : cases) {
        analyse(c.caption);
        EXPECT_EQ(enabledLetters(), c.letters) << c.caption.toStdString();
        EXPECT_EQ(box->statusPanel(0), QStringLiteral("Количество букв в имени: ") + c.count);
        EXPECT_FALSE(box->BitBtn1->isEnabled());
        EXPECT_EQ(box->BitBtn2->text(), QStringLiteral("Выход"));
        box->close();
    }
}

TEST_F(LetterBox, closingResetsTheWindow)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_LETTERS_DLL), programDir.filePath(QStringLiteral("letters.dll"))));
    create();
    analyse(QStringLiteral("Анна"));
    QTest::mouseClick(letter(QStringLiteral("Н")), Qt::LeftButton);
    EXPECT_FALSE(box->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(box->HelpKey->isEnabled());

    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(enabledLetters().isEmpty());
    EXPECT_TRUE(box->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(box->statusPanel(0).isEmpty());
    EXPECT_TRUE(box->BitBtn1->isEnabled());
    EXPECT_EQ(box->BitBtn2->text(), QStringLiteral("Отмена"));
    EXPECT_FALSE(box->HelpKey->isEnabled()); // F1 is released

    openFor(QStringLiteral("Анна"));
    EXPECT_TRUE(enabledLetters().isEmpty());
    EXPECT_TRUE(box->Memo1->toPlainText().isEmpty());
    box->reject(); // Esc resets as well
    EXPECT_TRUE(box->BitBtn1->isEnabled());
}

TEST_F(LetterBox, hoverHintOnEnabledLettersOnly)
{
    create();
    analyse(QStringLiteral("Анна"));
    auto move = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    move(letter(QStringLiteral("А")));
    EXPECT_EQ(box->statusPanel(1), QStringLiteral("Нажмите, чтобы увидеть расшифровку"));
    move(letter(QStringLiteral("Б"))); // disabled: the panel under it takes the move
    EXPECT_TRUE(box->statusPanel(1).isEmpty());
    move(letter(QStringLiteral("Н")));
    box->close();
    EXPECT_EQ(box->statusPanel(1), QStringLiteral("Нажмите, чтобы увидеть расшифровку"));
}

TEST_F(LetterBox, showsTheTextOfTheClickedLetterFromTheBundle)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_LETTERS_DLL), programDir.filePath(QStringLiteral("letters.dll"))));
    create();
    analyse(QStringLiteral("Анна"));
    QTest::mouseClick(letter(QStringLiteral("А")), Qt::LeftButton);
    const QString a = box->Memo1->toPlainText();
    EXPECT_TRUE(a.startsWith(QStringLiteral("Буква А"))) << a.toStdString();
    QTest::mouseClick(letter(QStringLiteral("Н")), Qt::LeftButton);
    EXPECT_NE(box->Memo1->toPlainText(), a);
    QTest::mouseClick(letter(QStringLiteral("Б")), Qt::LeftButton); // disabled
    EXPECT_NE(box->Memo1->toPlainText(), a);
}

TEST_F(LetterBox, bundleBesideTheProgramHoldsADifferentTextForEveryLetter)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNEL_LETTERS_DLL), programDir.filePath(QStringLiteral("letters.dll"))));
    vornel::LetterLibrary library(programDir.path());
    ASSERT_TRUE(library.load());
    QSet<QByteArray> seen;
    for (const unsigned char c : vornel::LetterAlphabet) {
        const QByteArray text = library.text(c);
        EXPECT_GE(text.size(), 300) << int(c);
        EXPECT_LE(text.size(), 900) << int(c);
        EXPECT_FALSE(text.contains('\n') && !text.contains("\r\n")) << int(c);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 33);
}

TEST_F(LetterBox, theCurrentDirectoryIsSearchedAfterTheProgramFolder)
{
    ASSERT_TRUE(packBundle(otherDir.path(), {{QStringLiteral("А"), cp1251::encode(u"first\r\nsecond\rthird\nfourth")}}));
    create();
    analyse(QStringLiteral("Ада"));
    QTest::mouseClick(letter(QStringLiteral("А")), Qt::LeftButton);
    EXPECT_EQ(box->Memo1->toPlainText(), QStringLiteral("first\nsecond\nthird\nfourth"));
}

TEST_F(LetterBox, missingOrDamagedBundleShowsTheMessageAndKeepsTheMemo)
{
    for (const bool damaged : {false, true}) {
        if (damaged) {
            QFile file(programDir.filePath(QStringLiteral("letters.dll")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("MZ not a bundle at all");
        }
        create();
        analyse(QStringLiteral("Анна"));
        box->Memo1->setPlainText(QStringLiteral("before"));
        MessageRecorder messages;
        QTest::mouseClick(letter(QStringLiteral("Н")), Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1) << damaged;
        EXPECT_EQ(messages.messages()[0].text, kMissingText);
        EXPECT_EQ(messages.messages()[0].caption, platform::applicationTitle());
        EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::None);
        EXPECT_EQ(box->Memo1->toPlainText(), QStringLiteral("before"));
        EXPECT_TRUE(box->isVisible());
        box->close();
    }
}

TEST_F(LetterBox, bundleWithoutTheLetterReportsAnErrorAndKeepsTheMemo)
{
    ASSERT_TRUE(packBundle(programDir.path(), {{QStringLiteral("А"), QByteArray("a text")}}));
    create();
    analyse(QStringLiteral("Анна"));
    QTest::mouseClick(letter(QStringLiteral("А")), Qt::LeftButton);
    EXPECT_EQ(box->Memo1->toPlainText(), QStringLiteral("a text"));
    MessageRecorder messages;
    QTest::mouseClick(letter(QStringLiteral("Н")), Qt::LeftButton);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Resource Н not found."));
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(box->Memo1->toPlainText(), QStringLiteral("a text"));
}

TEST_F(LetterBox, helpWithoutTheHelpFileReportsIt)
{
    create();
    openFor(QStringLiteral("Анна"));
    MessageRecorder messages;
    QTest::mouseClick(box->Button1, Qt::LeftButton);
    box->HelpKey->activated();
    ASSERT_EQ(messages.messages().size(), 2);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Справочный файл не найден!"));
    }
}
