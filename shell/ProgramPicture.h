// The program's picture: the About box shows it, every window wears it as its icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vornel {

// The picture at size x size pixels, drawn in code.
QPixmap ProgramPicture(int size);

// The picture at the usual icon sizes.
QIcon ProgramIcon();

} // namespace vornel
