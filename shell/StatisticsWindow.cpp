// The statistics window TForm4.
#include "shell/StatisticsWindow.h"

#include "platform/Captions.h"
#include "platform/Desktop.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QFont designFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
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

// One row: a label on the left and its sunken value panel at left 104, in one colour.
void row(QGroupBox *frame, QLabel *&label, QLabel *&panel, const char *labelName, const char *panelName,
         const QString &caption, const QString &value, QPoint at, const QColor &color, bool bold = false)
{
    label = new QLabel(caption, frame);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setFont(designFont(12));
    label->move(at);
    label->adjustSize();
    setTextColor(label, color);

    panel = new QLabel(value, frame);
    panel->setObjectName(QString::fromLatin1(panelName));
    panel->setFont(designFont(11, bold));
    panel->setGeometry(104, at.y(), 81, 19);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAccessibleName(caption + u' ' + value);
    setTextColor(panel, color);
    label->setBuddy(panel);
}

} // namespace

TForm4::TForm4(QWidget *parent, const QString &keyboardLayout) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm4"));
    // A tool window with only a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Статистика"));
    setFixedSize(206, 193);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(5, 3, 196, 64);
    GroupBox1->setAccessibleName(QStringLiteral("Версия"));
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(5, 70, 196, 87);
    GroupBox2->setAccessibleName(QStringLiteral("Имена"));

    row(GroupBox1, Label1, Panel1, "Label1", "Panel1", QStringLiteral("Версия Vornel:"), QStringLiteral("1.5.9.876"),
        QPoint(8, 12), QColor(128, 128, 255), true);
    row(GroupBox1, Label2, Panel2, "Label2", "Panel2", QStringLiteral("Дата сборки:"), QStringLiteral("24 Apr 2008"),
        QPoint(20, 38), QColor(0, 128, 128));
    row(GroupBox2, Label3, Panel3, "Label3", "Panel3", QStringLiteral("Имен в базе:"), QStringLiteral("900"),
        QPoint(23, 12), QColor(0, 128, 192));
    row(GroupBox2, Label4, Panel4, "Label4", "Panel4", QStringLiteral("Женских:"), QStringLiteral("433"),
        QPoint(44, 37), QColor(255, 128, 192));
    row(GroupBox2, Label5, Panel5, "Label5", "Panel5", QStringLiteral("Мужских:"), QStringLiteral("467"),
        QPoint(44, 62), QColor(255, 128, 0));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(63, 162, 85, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate(keyboardLayout.isEmpty() ? platform::KeyboardLayoutName() : keyboardLayout);
}

void TForm4::FormCreate(const QString &keyboardLayout)
{
    // Keyboard-layout rule: the same texts once more.
    using platform::CaptionTable;
    const CaptionTable rule({
        CaptionTable::windowTitleOf(this),
        CaptionTable::of(Label1),
        CaptionTable::of(Label2),
        CaptionTable::of(Label3),
        CaptionTable::of(Label4),
        CaptionTable::of(Label5),
    });
    rule.applyLayoutRule(keyboardLayout);
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the main window.
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}
