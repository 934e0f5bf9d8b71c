// The colour and font dialogs behind seams, so tests answer them at once.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QComboBox;
class QFontDialog;
class QLabel;
class QWidget;

namespace platform {

// A font together with its colour, as the text view and the catalogue use them.
struct FontChoice {
    QFont font;
    QColor color;
};

// The real font dialog: Qt's font dialog (face, style, size, underline,
// strike-out) with a colour choice and a sample in that colour below it.
class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    FontColorDialog(QWidget *parent, const FontChoice &initial);

    FontChoice choice() const;
    void setColor(const QColor &color);

    QFontDialog *fonts() const { return m_fonts; }
    QComboBox *colors() const { return m_colors; }

private:
    void updateSample();

    QFontDialog *m_fonts = nullptr;
    QComboBox *m_colors = nullptr;
    QLabel *m_sample = nullptr;
};

using ColorHandler = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
using FontHandler = std::function<std::optional<FontChoice>(QWidget *parent, const FontChoice &initial)>;

// The colour dialog: the chosen colour, or nothing when cancelled.
std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial);

// The font dialog with face, size, style, underline, strike-out and colour:
// the choice, or nothing when cancelled.
std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial);

// Replace the handlers; an empty function restores the real one. Each returns the previous handler.
ColorHandler setColorHandler(ColorHandler handler);
FontHandler setFontHandler(FontHandler handler);

} // namespace platform
