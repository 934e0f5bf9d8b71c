// Substitutes for the designed Windows font faces.
#pragma once

namespace platform {

// The program names the fonts it was designed with (Verdana, Palatino
// Linotype, MS Sans Serif ...); map them to close fonts found on Linux.
void registerFontSubstitutes();

} // namespace platform
