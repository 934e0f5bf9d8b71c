// The program's picture: the About box shows it, every window wears it as its icon.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace shell {

// Paints the picture on a 64 x 64 canvas; the painter's transform scales it.
// The icon files of an installation are made from it at build time.
void PaintProgramPicture(QPainter &painter);

// The picture at size x size pixels, drawn in code.
QPixmap ProgramPicture(int size);

// The picture at the usual icon sizes.
QIcon ProgramIcon();

} // namespace shell
