// The X server's keyboard state: the layouts of its groups and the active group.
#include "platform/XkbState.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace platform {

bool readXkbGroupState(XkbGroupState &state)
{
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display *display = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
    if (!display) {
        return false;
    }
    bool found = false;
    XkbStateRec xkbState;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard && XkbGetState(display, XkbUseCoreKbd, &xkbState) == Success &&
        XkbGetNames(display, XkbSymbolsNameMask, keyboard) == Success && keyboard->names &&
        keyboard->names->symbols != 0) {
        if (char *name = XGetAtomName(display, keyboard->names->symbols)) {
            state.symbols = name;
            state.group = xkbState.group;
            found = true;
            XFree(name);
        }
    }
    if (keyboard) {
        XkbFreeKeyboard(keyboard, 0, True);
    }
    XCloseDisplay(display);
    return found;
}

} // namespace platform
