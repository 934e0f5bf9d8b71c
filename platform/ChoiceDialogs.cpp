// The colour and font dialogs behind seams, so tests answer them at once.
#include "platform/ChoiceDialogs.h"

#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace platform {

namespace {

// The sixteen colours a font dialog traditionally offers.
struct NamedColor {
    const char16_t *name;
    QRgb rgb;
};
constexpr NamedColor kFontColors[] = {
    {u"Черный", 0x000000},      {u"Бордовый", 0x800000},   {u"Зеленый", 0x008000},      {u"Оливковый", 0x808000},
    {u"Темно-синий", 0x000080}, {u"Фиолетовый", 0x800080}, {u"Сине-зеленый", 0x008080}, {u"Серый", 0x808080},
    {u"Серебряный", 0xC0C0C0},  {u"Красный", 0xFF0000},    {u"Лайм", 0x00FF00},         {u"Желтый", 0xFFFF00},
    {u"Синий", 0x0000FF},       {u"Фуксия", 0xFF00FF},     {u"Голубой", 0x00FFFF},      {u"Белый", 0xFFFFFF},
};

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

std::optional<QColor> realColor(QWidget *parent, const QColor &initial)
{
    QColorDialog dialog(initial, parent);
    const AboveStayOnTop above(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

std::optional<FontChoice> realFont(QWidget *parent, const FontChoice &initial)
{
    FontColorDialog dialog(parent, initial);
    const AboveStayOnTop above(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choice();
}

ColorHandler &colorHandler()
{
    static ColorHandler h;
    return h;
}

FontHandler &fontHandler()
{
    static FontHandler h;
    return h;
}

} // namespace

FontColorDialog::FontColorDialog(QWidget *parent, const FontChoice &initial) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(QStringLiteral("Шрифт"));
    setAccessibleName(QStringLiteral("Шрифт"));

    // Qt's own dialog, embedded: its face, style, size and effects stay as they are.
    // A designed face that is not installed is shown as the face that stands in for it.
    // The dialog finds a style by its name, and regular styles go by many names ("Book", "Regular").
    QFont shown = initial.font;
    const QFontInfo used(initial.font);
    shown.setFamily(used.family());
    shown.setStyleName(used.styleName());
    m_fonts = new QFontDialog(shown, this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setSizeGripEnabled(false);
    // The script list filters the faces; Cyrillic ones are the ones the texts need.
    if (auto *scripts = m_fonts->findChild<QComboBox *>()) {
        const int cyrillic = scripts->findText(QFontDatabase::writingSystemName(QFontDatabase::Cyrillic));
        if (cyrillic >= 0) {
            scripts->setCurrentIndex(cyrillic);
        }
    }
    m_fonts->setCurrentFont(shown);

    auto *colorLabel = new QLabel(QStringLiteral("&Цвет:"), this);
    m_colors = new QComboBox(this);
    m_colors->setObjectName(QStringLiteral("colors"));
    m_colors->setAccessibleName(QStringLiteral("Цвет шрифта"));
    colorLabel->setBuddy(m_colors);
    for (const NamedColor &c : kFontColors) {
        const QColor color(c.rgb);
        m_colors->addItem(swatch(color), QString::fromUtf16(c.name), color);
    }
    auto *other = new QPushButton(QStringLiteral("&Другой..."), this);
    other->setAccessibleName(QStringLiteral("Другой цвет шрифта"));
    other->setAutoDefault(false);

    m_sample = new QLabel(QStringLiteral("АаБбВвЮюЯя"), this);
    m_sample->setAccessibleName(QStringLiteral("Образец"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setFrameShadow(QFrame::Sunken);
    m_sample->setMinimumHeight(48);
    m_sample->setAutoFillBackground(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(m_colors, 1);
    colorRow->addWidget(other);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);

    connect(m_fonts, &QFontDialog::currentFontChanged, this, &FontColorDialog::updateSample);
    connect(m_colors, &QComboBox::currentIndexChanged, this, &FontColorDialog::updateSample);
    connect(other, &QPushButton::clicked, this, [this] {
        if (const std::optional<QColor> c = chooseColor(this, choice().color)) {
            setColor(*c);
        }
    });
    // Escape in the embedded dialog ends that dialog alone: end the whole one instead.
    connect(m_fonts, &QDialog::finished, this, [this](int result) {
        m_fonts->setVisible(true);
        done(result);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setColor(initial.color.isValid() ? initial.color : QColor(Qt::black));
    updateSample();
}

FontChoice FontColorDialog::choice() const
{
    // Weight and slant carry the style; a style name would override them later.
    QFont font = m_fonts->currentFont();
    font.setStyleName(QString());
    return FontChoice{font, m_colors->currentData().value<QColor>()};
}

// A colour outside the sixteen is added as one more entry.
void FontColorDialog::setColor(const QColor &color)
{
    int index = m_colors->findData(color);
    if (index < 0) {
        m_colors->addItem(swatch(color), QStringLiteral("Другой"), color);
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(index);
}

void FontColorDialog::updateSample()
{
    const FontChoice c = choice();
    QFont font = c.font;
    font.setPointSizeF(std::min<qreal>(font.pointSizeF(), 28));
    m_sample->setFont(font);
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, c.color);
    // A light colour is shown on a dark ground, so that white text stays visible.
    p.setColor(QPalette::Window, c.color.lightness() > 160 ? QColor(64, 64, 64) : QColor(Qt::white));
    m_sample->setPalette(p);
}

std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial)
{
    return colorHandler() ? colorHandler()(parent, initial) : realColor(parent, initial);
}

std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial)
{
    return fontHandler() ? fontHandler()(parent, initial) : realFont(parent, initial);
}

ColorHandler setColorHandler(ColorHandler handler)
{
    return std::exchange(colorHandler(), std::move(handler));
}

FontHandler setFontHandler(FontHandler handler)
{
    return std::exchange(fontHandler(), std::move(handler));
}

} // namespace platform
