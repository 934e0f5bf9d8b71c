// The colour and font dialogs behind seams, so tests answer them at once.
#include "platform/ChoiceDialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <utility>

namespace platform {

namespace {

std::optional<QColor> realColor(QWidget *parent, const QColor &initial)
{
    const QColor c = QColorDialog::getColor(initial, parent);
    if (!c.isValid()) {
        return std::nullopt;
    }
    return c;
}

// Qt's font dialog has no colour; the view-options code may replace this
// handler with a composed dialog that has one.
std::optional<FontChoice> realFont(QWidget *parent, const FontChoice &initial)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial.font, parent);
    if (!ok) {
        return std::nullopt;
    }
    return FontChoice{f, initial.color};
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
