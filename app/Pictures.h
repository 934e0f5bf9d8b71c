// The command and node pictures, drawn in code.
#pragma once

#include <QColor>
#include <QIcon>

// Pictures drawn in code, so the program needs no icon theme.
namespace app::pictures {

// ImageList1: the 19 command pictures (0..18).
QIcon command(int index);

// A catalogue picture (0 open folder, 1 closed folder, 2 arrow, 3 information
// mark) in one of the four colourings (0 grey, 1 yellow, 2 blue, 3 green).
QIcon node(int picture, int colouring);

// The search bar's picture.
QPixmap searchBar();

} // namespace app::pictures
