// The letter analysis window TLetterBox.
#include "numerology/LetterWindow.h"

#include "app/Accessibility.h"
#include "numerology/Numerology.h"
#include "numerology/WindowPlacement.h"
#include "platform/Cp1251.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/HelpTopics.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr int kRowLength = 9;
constexpr int kLetterSize = 35;
// A status panel's frame, indent and the room between panels.
constexpr int kPanelPadding = 12;
const QString kLetterHint = QStringLiteral("Нажмите, чтобы увидеть расшифровку");
const QString kLibraryMissing = QStringLiteral("Для продолжения необходима библиотека letters.dll! На данный момент\r\n"
                                               "она не найдена или повреждена. Попробуйте переустановить программу.");

QPushButton *commandButton(QWidget *parent, const char *name, int top)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(338, top, 95, 25);
    b->setAutoDefault(false);
    return b;
}

// Lines of a stored text may end in CR LF, CR or LF.
QString textLines(const QByteArray &bytes)
{
    QString text = platform::cp1251::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

TLetterBox::TLetterBox(const QFont &textFont, const QString &programDir, QWidget *parent)
    : QDialog(parent), m_library(programDir)
{
    setObjectName(QStringLiteral("TLetterBox"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(440, 303);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(5, 8, 325, 153);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setMouseTracking(true);
    Panel2->installEventFilter(this);

    BitBtn1 = commandButton(this, "BitBtn1", 8);
    BitBtn2 = commandButton(this, "BitBtn2", 40);
    Button1 = commandButton(this, "Button1", 96);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(5, 168, 428, 110);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Memo1->setAccessibleName(QStringLiteral("Значение буквы"));
    app::accessibility::nameWindow(this, QStringLiteral("Анализ букв имени"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 303 - 19, 440, 19);
    // The designed 175 pixels each, or what a panel's text needs in the font
    // this desktop gives: the letter count of the longest name, the hint.
    const QFontMetrics metrics(font);
    const int panelWidths[] = {
        std::max(175, metrics.horizontalAdvance(QStringLiteral("Количество букв в имени: 99")) + kPanelPadding),
        std::max(175, metrics.horizontalAdvance(kLetterHint) + kPanelPadding)};
    const int needed = panelWidths[0] + panelWidths[1] + kPanelPadding;
    if (needed > width()) {
        setFixedWidth(needed);
        StatusBar1->setGeometry(0, 303 - 19, width(), 19);
        Memo1->resize(width() - 2 * Memo1->x(), Memo1->height());
    }
    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setFixedWidth(panelWidths[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        m_panels.append(panel);
    }
    StatusBar1->setAccessibleName(QStringLiteral("Строка состояния"));
    app::accessibility::speakAs(m_panels[0], QStringLiteral("Количество букв в имени"),
                                app::accessibility::Caption::WhenEmpty);
    app::accessibility::speakAs(m_panels[1], QStringLiteral("Подсказка"), app::accessibility::Caption::WhenEmpty);

    connect(BitBtn1, &QPushButton::clicked, this, platform::guardedSlot(this, &TLetterBox::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, platform::guardedSlot(this, &TLetterBox::BitBtn2Click));
    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TLetterBox::Button1Click));

    FormCreate(textFont);
}

void TLetterBox::FormCreate(const QFont &textFont)
{
    Memo1->clear();
    QFont memoFont(textFont.family());
    if (textFont.pointSizeF() > 0) {
        memoFont.setPointSizeF(textFont.pointSizeF());
    } else {
        memoFont.setPixelSize(textFont.pixelSize());
    }
    Memo1->setFont(memoFont);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
    Memo1->setPalette(palette);
    BitBtn1->setText(QStringLiteral("Анализ"));
    BitBtn2->setText(QStringLiteral("Отмена"));
    Button1->setText(QStringLiteral("Справка"));

    for (std::size_t i = 0; i < numerology::LetterAlphabet.size(); ++i) {
        const int row = int(i) / kRowLength;
        const int column = int(i) % kRowLength;
        auto *b = new QPushButton(platform::cp1251::decode(QByteArray(1, char(numerology::LetterAlphabet[i]))), Panel2);
        b->setGeometry(5 + kLetterSize * column, 5 + kLetterSize * row, kLetterSize, kLetterSize);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->setEnabled(false);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, b] { platform::guarded([this, b] { LetterButtonClick(b); }); });
        LetterButtons.append(b);
    }
}

// F1 is claimed before any shortcut sees it, so the main window's F1 never
// competes with it; the key then arrives here as a key press.
void TLetterBox::FormShow()
{
    if (!m_helpKeyRegistered) {
        qApp->installEventFilter(this);
        m_helpKeyRegistered = true;
    }
}

void TLetterBox::Button1Click()
{
    ShowHelpTopic(this, QStringLiteral("analiz.htm"));
}

void TLetterBox::BitBtn1Click()
{
    const QByteArray name = platform::cp1251::encodeLossy(windowTitle());
    const std::array<bool, 33> found = numerology::LettersOfName(name);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i]) {
            LetterButtons[qsizetype(i)]->setEnabled(true);
        }
    }
    BitBtn1->setEnabled(false);
    m_panels[0]->setText(QStringLiteral("Количество букв в имени: ") + QString::number(windowTitle().size()));
    BitBtn2->setText(QStringLiteral("Выход"));
}

void TLetterBox::BitBtn2Click()
{
    close();
}

void TLetterBox::LetterButtonClick(QPushButton *button)
{
    if (!m_library.load()) {
        platform::showMessage(this, kLibraryMissing, platform::applicationTitle(), platform::MessageIcon::None);
        return;
    }
    const QByteArray letter = platform::cp1251::encode(button->text());
    Memo1->setPlainText(textLines(m_library.text(static_cast<unsigned char>(letter.at(0)))));
}

QString TLetterBox::statusPanel(int index) const
{
    return m_panels.at(index)->text();
}

void TLetterBox::FormClose()
{
    Memo1->clear();
    BitBtn1->setEnabled(true);
    m_panels[0]->clear();
    BitBtn2->setText(QStringLiteral("Отмена"));
    for (QPushButton *b : std::as_const(LetterButtons)) {
        b->setEnabled(false);
    }
    qApp->removeEventFilter(this);
    m_helpKeyRegistered = false;
}

void TLetterBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        numerology::centreOverParent(this);
    }
    platform::guarded([this] { FormShow(); });
}

// Every way of closing (close box, Esc, "Отмена"/"Выход") ends here.
void TLetterBox::done(int result)
{
    platform::guarded([this] { FormClose(); });
    QDialog::done(result);
}

void TLetterBox::mousePressEvent(QMouseEvent *event)
{
    numerology::startWindowDrag(this);
    event->accept();
}

// Moves over the letter buttons reach Panel2 too (buttons ignore moves without a
// pressed button), so the panel decides the hint.
bool TLetterBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_helpKeyRegistered && isVisible() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->keyCombination() == QKeyCombination(Qt::Key_F1)) {
            event->accept();
            if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
                Button1->click();
            }
            return true;
        }
    }
    if (watched == Panel2) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            const auto *button = qobject_cast<QPushButton *>(Panel2->childAt(pos));
            m_panels[1]->setText(button && button->isEnabled() ? kLetterHint : QString());
        } else if (event->type() == QEvent::MouseButtonPress) {
            numerology::startWindowDrag(this);
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        // A disabled button may keep the move to itself: it counts as the panel.
        const auto *button = qobject_cast<QPushButton *>(watched);
        if (button && !button->isEnabled()) {
            m_panels[1]->clear();
        }
    }
    return QDialog::eventFilter(watched, event);
}
