// The keyboard state of the display server: the layouts of its groups and the active group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XkbGroupState {
    std::string symbols;                 // the keymap's symbols name, such as "pc+us+ru:2+inet(evdev)"
    int group = 0;                       // the active group, 0 for the first layout
    std::vector<std::string> groupNames; // the groups' descriptions, such as "Russian", where the keymap names them
};

// Asks the X server named by DISPLAY; false when there is none or it lacks XKB.
bool readXkbGroupState(XkbGroupState &state);

// Asks the Wayland compositor named by WAYLAND_DISPLAY for its keyboard's
// keymap over a connection of its own; false when it offers no keyboard.
// The active group is told only to a client with keyboard focus, so before
// the first window has it the first layout counts.
bool readWaylandGroupState(XkbGroupState &state);

// The symbols name of a keymap in XKB's text format ("(unnamed)" where the
// compositor built it from a device); empty when it has none.
std::string keymapSymbolsName(std::string_view keymap);
// The groups' descriptions of a keymap in XKB's text format: name[Group1]="English (US)".
std::vector<std::string> keymapGroupNames(std::string_view keymap);

} // namespace platform
