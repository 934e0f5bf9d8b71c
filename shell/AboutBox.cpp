// The About box TAboutBox.
#include "shell/AboutBox.h"

#include "platform/Captions.h"
#include "platform/DataFiles.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/Links.h"
#include "shell/ProgramPicture.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

const QColor kLinkBlue(0, 0, 255);
const QColor kLinkWhite(255, 255, 255);
// The system's hot-track colour in its usual setting.
const QColor kHotTrack(0, 102, 204);

QFont designFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent, const QString &keyboardLayout) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(247, 192);

    // Raised inner, lowered outer bevel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 8, 236, 81);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inner = new QFrame(Panel1);
    inner->setGeometry(1, 1, 234, 79);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 9, 56, 56);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProgramIcon = label(Panel2, "ProgramIcon", QString(), QRect(1, 1, 54, 54));
    ProgramIcon->setPixmap(shell::ProgramPicture(54));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setAccessibleName(QStringLiteral("Значок программы: домашняя страница"));
    ProgramIcon->setCursor(Qt::PointingHandCursor);

    ProductName = label(Panel1, "ProductName", QStringLiteral("Программа Vornel"), QRect(75, 8, 155, 20));
    ProductName->setFont(designFont(QStringLiteral("Microsoft Sans Serif"), 15, true));
    setTextColor(ProductName, kHotTrack);
    Version = label(Panel1, "Version", QStringLiteral("1.5.9 build 876 (24 Apr 2008)"), QRect(75, 31, 155, 14));
    Version->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setTextColor(Version, Qt::black);
    Copyright = label(Panel1, "Copyright", QStringLiteral("© 2008 Авторы Vornel.\nВсе права защищены."),
                      QRect(75, 47, 155, 28));
    Copyright->setAlignment(Qt::AlignCenter);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 95, 236, 57);
    GroupBox1->setAccessibleName(QStringLiteral("Ссылки"));
    lblSite = label(GroupBox1, "lblSite", QStringLiteral("Сайт программы"), QRect(63, 12, 113, 17));
    lblEmail = label(GroupBox1, "lblEmail", QStringLiteral("Техническая поддержка"), QRect(48, 31, 143, 17));
    lblSite->setToolTip(shell::HomePageAddress);
    lblEmail->setToolTip(shell::SupportMailAddress);
    for (QLabel *link : {lblSite, lblEmail}) {
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        link->setFont(designFont(QStringLiteral("Microsoft Sans Serif"), 12));
        setTextColor(link, kLinkBlue);
    }

    Button1 = new QPushButton(QStringLiteral("Лицензионное соглашение"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(5, 159, 152, 25);
    // While it has the focus, Enter presses it; elsewhere Enter presses OK.
    Button1->setAutoDefault(true);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(169, 159, 71, 25);
    OKButton->setDefault(true);

    for (QWidget *w : {static_cast<QWidget *>(ProgramIcon), static_cast<QWidget *>(lblSite),
                       static_cast<QWidget *>(lblEmail), static_cast<QWidget *>(GroupBox1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(Button1, &QPushButton::clicked, this, platform::guardedSlot(this, &TAboutBox::Button1Click));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate(keyboardLayout.isEmpty() ? platform::KeyboardLayoutName() : keyboardLayout);
}

void TAboutBox::FormCreate(const QString &keyboardLayout)
{
    // Keyboard-layout rule: the same texts once more.
    using platform::CaptionTable;
    const CaptionTable rule({
        CaptionTable::windowTitleOf(this),
        CaptionTable::of(ProductName),
        CaptionTable::of(lblSite),
        CaptionTable::of(lblEmail),
        CaptionTable::of(Button1),
    });
    rule.applyLayoutRule(keyboardLayout);
}

// Links go to the shell; whether it managed is not the program's concern.
void TAboutBox::lblSiteClick()
{
    platform::shellOpen(shell::HomePageAddress);
}

void TAboutBox::lblEmailClick()
{
    platform::shellOpen(shell::SupportMailLink());
}

void TAboutBox::ProgramIconClick()
{
    platform::shellOpen(shell::HomePageAddress);
}

void TAboutBox::Button1Click()
{
    platform::shellOpen(platform::findDataFile(shell::LicenseFile));
}

// The link under the pointer is white, the other one blue.
void TAboutBox::lblSiteMouseMove()
{
    setTextColor(lblSite, kLinkWhite);
    setTextColor(lblEmail, kLinkBlue);
}

void TAboutBox::lblEmailMouseMove()
{
    setTextColor(lblEmail, kLinkWhite);
    setTextColor(lblSite, kLinkBlue);
}

void TAboutBox::GroupBox1MouseMove()
{
    setTextColor(lblSite, kLinkBlue);
    setTextColor(lblEmail, kLinkBlue);
}

void TAboutBox::ProgramIconMouseDown()
{
    Panel2->setFrameShadow(QFrame::Sunken);
}

void TAboutBox::ProgramIconMouseUp()
{
    Panel2->setFrameShadow(QFrame::Raised);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        // A move over a label travels on to the frame only when the label did not take it.
        if (watched == lblSite) {
            platform::guarded([this] { lblSiteMouseMove(); });
            return true;
        }
        if (watched == lblEmail) {
            platform::guarded([this] { lblEmailMouseMove(); });
            return true;
        }
        if (watched == GroupBox1) {
            platform::guarded([this] { GroupBox1MouseMove(); });
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return QDialog::eventFilter(watched, event);
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    const bool inside = widget->rect().contains(mouse->position().toPoint());
    const bool click = type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && inside;
    if (watched == ProgramIcon) {
        platform::guarded([&] {
            if (type == QEvent::MouseButtonPress) {
                ProgramIconMouseDown();
            } else {
                ProgramIconMouseUp();
                if (click) {
                    ProgramIconClick();
                }
            }
        });
        return true;
    }
    if (click && watched == lblSite) {
        platform::guarded([this] { lblSiteClick(); });
        return true;
    }
    if (click && watched == lblEmail) {
        platform::guarded([this] { lblEmailClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
