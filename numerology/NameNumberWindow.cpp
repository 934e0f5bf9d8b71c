// The name-number window TForm5.
#include "numerology/NameNumberWindow.h"

#include "app/Accessibility.h"
#include "numerology/Numerology.h"
#include "numerology/WindowPlacement.h"
#include "platform/Captions.h"
#include "platform/Cp1251.h"
#include "platform/Desktop.h"
#include "platform/Guard.h"
#include "shell/HelpTopics.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Client area of the 216 x 150 tool window: a 4-pixel sizing frame and an 18-pixel tool caption.
constexpr int kClientWidth = 208;
constexpr int kClientHeight = 124;
constexpr int kFrameWidth = 8;
constexpr int kMinOuterWidth = 150;
constexpr int kMaxOuterWidth = 300;
constexpr int kPanel2Height = 49;
constexpr int kGroupHeight = 56;

QFont designFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

TForm5::TForm5(QWidget *parent, const QString &keyboardLayout) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TForm5"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setMinimumWidth(kMinOuterWidth - kFrameWidth);
    setMaximumWidth(kMaxOuterWidth - kFrameWidth);
    setFixedHeight(kClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    GroupBox1 = new QGroupBox(QStringLiteral("Число имени"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Panel4 = new QFrame(GroupBox1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Label1 = new QLabel(Panel4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(designFont(QStringLiteral("Lucida Console"), 15, true));
    Label2 = new QLabel(Panel4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    Help = new QPushButton(QStringLiteral("?"), GroupBox1);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setFixedSize(17, 17);
    Help->setCursor(Qt::PointingHandCursor);
    Help->setFocusPolicy(Qt::TabFocus);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Button2 = new QPushButton(QStringLiteral("Вычислить"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Закрыть окно"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));

    for (QWidget *w : {static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel2), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(Label2)}) {
        w->installEventFilter(this);
    }
    connect(Button2, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm5::Button2Click));
    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm5::Button1Click));
    connect(Help, &QPushButton::clicked, this, platform::guardedSlot(this, &TForm5::HelpClick));

    // The caption is the name alone, and the layout rule may empty the group's title.
    app::accessibility::nameWindow(this, QStringLiteral("Число имени"));
    GroupBox1->setAccessibleName(QStringLiteral("Число имени"));
    Help->setAccessibleName(QStringLiteral("Справка о числе имени"));
    app::accessibility::speakAs(Label1, QStringLiteral("Число имени"));
    app::accessibility::speakAs(Label2, QStringLiteral("Планета"));

    resize(kClientWidth, kClientHeight);
    FormResize();
    FormCreate(keyboardLayout.isEmpty() ? platform::KeyboardLayoutName() : keyboardLayout);
}

void TForm5::FormCreate(const QString &keyboardLayout)
{
    Help->setToolTip(QStringLiteral("Вызов справки"));
    // Keyboard-layout rule: the group loses its caption and the close button its second word.
    using platform::CaptionTable;
    using platform::UnderRule;
    const CaptionTable rule({
        CaptionTable::of(GroupBox1, UnderRule::Other, QString()),
        CaptionTable::of(Button1, UnderRule::Other, QStringLiteral("Закрыть")),
        CaptionTable::of(Button2),
    });
    rule.applyLayoutRule(keyboardLayout);
}

void TForm5::Button2Click()
{
    const int n = numerology::NameNumber(platform::cp1251::encodeLossy(windowTitle()));
    Label1->setText(QString::number(n));
    // A caption without letters has the number 0 and no planet.
    const QString planet = numerology::PlanetOf(n);
    Label2->setText(planet.isEmpty() ? QString() : QLatin1Char('(') + planet + QLatin1Char(')'));
    Button2->setEnabled(false);
}

void TForm5::Button1Click()
{
    close();
}

void TForm5::HelpClick()
{
    ShowHelpTopic(this, QStringLiteral("digit.htm"));
}

void TForm5::FormClose()
{
    Label1->clear();
    Label2->clear();
    Button2->setEnabled(true);
}

void TForm5::FormResize()
{
    const int w = width();
    const int h = height();
    Panel2->setGeometry(0, h - kPanel2Height, w, kPanel2Height);
    Button2->setGeometry(3, 0, w - 5, 25);
    Button1->setGeometry(3, 24, w - 5, 25);
    Panel1->setGeometry(0, 0, w, h - kPanel2Height);
    GroupBox1->setGeometry(0, 0, w, kGroupHeight);
    Panel4->setGeometry(2, 15, w - 4, kGroupHeight - 17);
    Label2->setGeometry(0, Panel4->height() - 18, Panel4->width(), 18);
    Label1->setGeometry(0, 0, Panel4->width(), Panel4->height() - 18);
    Help->move(w - 23, 8);
}

void TForm5::followSelection(const QString &caption, bool isName)
{
    setWindowTitle(caption);
    Label1->clear();
    Label2->clear();
    Button2->setEnabled(isName);
}

void TForm5::closeEvent(QCloseEvent *event)
{
    platform::guarded([this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TForm5::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        numerology::centreOverParent(this);
    }
}

void TForm5::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    platform::guarded([this] { FormResize(); });
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        numerology::startWindowDrag(this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
