// Tests of the letter window and letters.dll.
#include "numerology/LetterWindow.h"

#include "numerology/Numerology.h"
#include "platform/Cp1251.h"
#include "tests/NumerologySupport.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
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

const QString kAlphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// Packs texts, named by their letters, into dir/letters.dll with rcc.
bool packBundle(const QString &dir, const QList<std::pair<QString, QByteArray>> &texts,
                const QStringList &rccOptions = {QStringLiteral("--no-compress")})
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
    return QProcess::execute(QStringLiteral(VORNEL_RCC), QStringList{QStringLiteral("--binary")} + rccOptions +
                                                             QStringList{list.fileName(), QStringLiteral("-o"),
                                                                         dir + QStringLiteral("/letters.dll")}) == 0;
}

// Every letter with a text of its own; a letter in `replaced` gets that text, or none when it is null.
QList<std::pair<QString, QByteArray>> alphabetTexts(const QHash<QString, QByteArray> &replaced = {})
{
    QList<std::pair<QString, QByteArray>> texts;
    for (const QChar ch : kAlphabet) {
        const QString letter(ch);
        const QByteArray text =
            replaced.value(letter, platform::cp1251::encode(QString(QStringLiteral("Буква ") + letter + u'.')));
        if (!text.isNull()) {
            texts.append({letter, text});
        }
    }
    return texts;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

quint32 word(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8 |
           quint8(b[at + 3]);
}

void putWord(QByteArray &b, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = char(value >> (24 - 8 * i));
    }
}

// Where the fields of a bundle made by rcc (format 3) lie: the header's
// offsets, the 22-byte tree nodes (the root first) and their fields.
struct BundleLayout {
    explicit BundleLayout(const QByteArray &b)
        : tree(word(b, 8)), data(word(b, 12)), names(word(b, 16)), first(word(b, tree + 10))
    {
    }
    qsizetype node(int i) const { return tree + 22 * (first + i); } // the i-th entry under the root
    qsizetype tree, data, names, first;
};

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
    EXPECT_TRUE(box->helpKeyRegistered());

    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(enabledLetters().isEmpty());
    EXPECT_TRUE(box->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(box->statusPanel(0).isEmpty());
    EXPECT_TRUE(box->BitBtn1->isEnabled());
    EXPECT_EQ(box->BitBtn2->text(), QStringLiteral("Отмена"));
    EXPECT_FALSE(box->helpKeyRegistered()); // F1 is released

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
    numerology::LetterLibrary library(programDir.path());
    ASSERT_TRUE(library.load());
    QSet<QByteArray> seen;
    for (const unsigned char c : numerology::LetterAlphabet) {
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
    ASSERT_TRUE(packBundle(
        otherDir.path(),
        alphabetTexts({{QStringLiteral("А"), platform::cp1251::encode(u"first\r\nsecond\rthird\nfourth")}})));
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

TEST_F(LetterBox, aBundleDamagedInsideIsADamagedLibrary)
{
    const QString path = programDir.filePath(QStringLiteral("letters.dll"));
    ASSERT_TRUE(packBundle(programDir.path(), alphabetTexts()));
    const QByteArray sound = readAll(path);
    ASSERT_TRUE(numerology::readLetterBundle(sound).has_value());
    const BundleLayout at(sound);
    ASSERT_EQ(word(sound, at.tree + 6), 33u); // the root holds the 33 letters

    // Every way of cutting the bundle short.
    for (qsizetype size = 0; size < sound.size(); ++size) {
        EXPECT_FALSE(numerology::readLetterBundle(sound.first(size)).has_value()) << size;
    }

    struct Damage {
        const char *what;
        std::function<void(QByteArray &)> apply;
    };
    const quint32 far = 0xFFFFFFF0u;
    const Damage damages[] = {
        {"cut short", [](QByteArray &b) { b.chop(7); }},
        {"tree beyond the end", [&](QByteArray &b) { putWord(b, 8, quint32(b.size())); }},
        {"data beyond the end", [&](QByteArray &b) { putWord(b, 12, far); }},
        {"names beyond the end", [&](QByteArray &b) { putWord(b, 16, far); }},
        {"unknown format", [](QByteArray &b) { putWord(b, 4, 9); }},
        {"root is no folder", [&](QByteArray &b) { b[at.tree + 5] = 0; }},
        {"too many entries", [&](QByteArray &b) { putWord(b, at.tree + 6, 40000); }},
        {"entries beyond the tree", [&](QByteArray &b) { putWord(b, at.tree + 10, far); }},
        {"a name beyond the end", [&](QByteArray &b) { putWord(b, at.node(5), far); }},
        {"a name longer than the bundle", [&](QByteArray &b) { b[at.names + word(b, at.node(0)) + 0] = char(0x7F); }},
        {"a text beyond the end", [&](QByteArray &b) { putWord(b, at.node(7) + 10, far); }},
        {"a text's size beyond the end", [&](QByteArray &b) { putWord(b, at.data + word(b, at.node(3) + 10), far); }},
        {"a plain text marked compressed", [&](QByteArray &b) { b[at.node(2) + 5] = 0x01; }},
        {"a text marked zstd", [&](QByteArray &b) { b[at.node(2) + 5] = 0x04; }},
        {"a letter turned into a folder", [&](QByteArray &b) { b[at.node(4) + 5] = 0x02; }},
    };
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.what);
        QByteArray bytes = sound;
        d.apply(bytes);
        ASSERT_NE(bytes, sound);
        EXPECT_FALSE(numerology::readLetterBundle(bytes).has_value());
    }

    // Through the window: the damaged-library message, never a crash or "not found".
    for (const Damage &d : {damages[0], damages[10], damages[11]}) {
        SCOPED_TRACE(d.what);
        QByteArray bytes = sound;
        d.apply(bytes);
        writeAll(path, bytes);
        create();
        analyse(QStringLiteral("Анна"));
        MessageRecorder messages;
        QTest::mouseClick(letter(QStringLiteral("А")), Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, kMissingText);
        EXPECT_TRUE(box->Memo1->toPlainText().isEmpty());
        box->close();
    }
}

TEST_F(LetterBox, aBundleWithoutEveryLetterAsTextIsADamagedLibrary)
{
    const struct {
        const char *what;
        QHash<QString, QByteArray> replaced;
    } cases[] = {
        {"a letter missing", {{QStringLiteral("Я"), QByteArray()}}},
        {"a text with a byte the code page lacks", {{QStringLiteral("Б"), QByteArray("ab\x98")}}},
        {"a text with a NUL", {{QStringLiteral("Б"), QByteArray("ab\0c", 4)}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(packBundle(programDir.path(), alphabetTexts(c.replaced)));
        EXPECT_FALSE(numerology::readLetterBundle(readAll(programDir.filePath(QStringLiteral("letters.dll")))));
        create();
        analyse(QStringLiteral("Анна"));
        MessageRecorder messages;
        QTest::mouseClick(letter(QStringLiteral("А")), Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, kMissingText);
        box->close();
    }
}

TEST_F(LetterBox, compressedTextsAndOtherEntriesAreRead)
{
    // zlib-compressed texts, and an entry that is no letter beside them.
    const QByteArray longText = platform::cp1251::encode(QString(400, u'ы'));
    auto texts = alphabetTexts({{QStringLiteral("Ы"), longText}});
    texts.append({QStringLiteral("readme"), QByteArray("not a letter")});
    ASSERT_TRUE(packBundle(programDir.path(), texts,
                           {QStringLiteral("--compress-algo"), QStringLiteral("zlib"), QStringLiteral("--threshold"),
                            QStringLiteral("0")}));
    const QByteArray bytes = readAll(programDir.filePath(QStringLiteral("letters.dll")));
    ASSERT_FALSE(bytes.contains(longText)); // the long text is stored compressed
    const auto read = numerology::readLetterBundle(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 33);
    EXPECT_EQ(read->value(0xDB), longText); // Ы
    EXPECT_EQ(read->value(0xC0), platform::cp1251::encode(QStringLiteral("Буква А.")));

    // A compressed text whose stream is damaged.
    QByteArray damaged = bytes;
    const qsizetype stream = damaged.indexOf(QByteArray::fromHex("00000190789c")); // its size, then zlib
    ASSERT_GT(stream, 0);
    damaged[stream + 8] = char(damaged[stream + 8] ^ 0x55);
    EXPECT_FALSE(numerology::readLetterBundle(damaged).has_value());
}

TEST_F(LetterBox, theLibraryMessageShowsItsTwoLinesUnbroken)
{
    create();
    const auto messageBox = platform::createMessageBox(
        {box.get(), kMissingText, platform::applicationTitle(), platform::MessageIcon::None});
    messageBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messageBox.get()));
    const auto *label = messageBox->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().contains(u'\r'));
    const QFontMetrics metrics = label->fontMetrics();
    EXPECT_LT(label->height(), 3 * metrics.lineSpacing()); // two lines, neither wrapped
    EXPECT_GE(label->width(), metrics.horizontalAdvance(QStringLiteral(
                                  "Для продолжения необходима библиотека letters.dll! На данный момент")));
    EXPECT_LE(messageBox->frameGeometry().width(), messageBox->screen()->availableGeometry().width());
}

TEST_F(LetterBox, helpWithoutTheHelpFileReportsIt)
{
    create();
    openFor(QStringLiteral("Анна"));
    MessageRecorder messages;
    QTest::mouseClick(box->Button1, Qt::LeftButton);
    QTest::keyClick(box->Memo1, Qt::Key_F1);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Справочный файл не найден!"));
    }
}
