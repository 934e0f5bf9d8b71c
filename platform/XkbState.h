// The X server's keyboard state: the layouts of its groups and the active group.
#pragma once

#include <string>

namespace platform {

struct XkbGroupState {
    std::string symbols; // the keymap's symbols name, such as "pc+us+ru:2+inet(evdev)"
    int group = 0;       // the active group, 0 for the first layout
};

// Asks the X server named by DISPLAY; false when there is none or it lacks XKB.
bool readXkbGroupState(XkbGroupState &state);

} // namespace platform
