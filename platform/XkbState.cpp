// The keyboard state of the display server: the layouts of its groups and the active group.
#include "platform/XkbState.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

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

std::string keymapSymbolsName(std::string_view keymap)
{
    constexpr std::string_view kSection = "xkb_symbols";
    for (std::size_t at = keymap.find(kSection); at != std::string_view::npos;
         at = keymap.find(kSection, at + kSection.size())) {
        std::size_t open = at + kSection.size();
        while (open < keymap.size() && (keymap[open] == ' ' || keymap[open] == '\t')) {
            ++open;
        }
        if (open >= keymap.size() || keymap[open] != '"') {
            continue;
        }
        const std::size_t close = keymap.find('"', open + 1);
        if (close == std::string_view::npos) {
            return {};
        }
        return std::string(keymap.substr(open + 1, close - open - 1));
    }
    return {};
}

std::vector<std::string> keymapGroupNames(std::string_view keymap)
{
    std::vector<std::string> names;
    const std::size_t symbols = keymap.find("xkb_symbols");
    if (symbols == std::string_view::npos) {
        return names;
    }
    for (unsigned group = 1; group <= 8; ++group) {
        const std::string key = "name[Group" + std::to_string(group) + "]";
        std::size_t at = keymap.find(key, symbols);
        if (at == std::string_view::npos) {
            break;
        }
        const std::size_t open = keymap.find('"', at + key.size());
        const std::size_t close = open == std::string_view::npos ? open : keymap.find('"', open + 1);
        if (close == std::string_view::npos ||
            keymap.substr(at + key.size(), open - at - key.size()).find(';') != std::string_view::npos) {
            break;
        }
        names.emplace_back(keymap.substr(open + 1, close - open - 1));
    }
    return names;
}

namespace {

// A keymap larger than this is no keymap a compositor would send.
constexpr uint32_t kLongestKeymap = 4 * 1024 * 1024;

struct WaylandKeyboard {
    wl_seat *seat = nullptr;
    wl_keyboard *keyboard = nullptr;
    XkbGroupState *state = nullptr;
    bool keymap = false;
};

void keymapEvent(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size)
{
    auto *k = static_cast<WaylandKeyboard *>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && size <= kLongestKeymap) {
        void *text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            const auto *chars = static_cast<const char *>(text);
            const std::string_view keymap(chars, ::strnlen(chars, size));
            k->state->symbols = keymapSymbolsName(keymap);
            k->state->groupNames = keymapGroupNames(keymap);
            k->keymap = !k->state->symbols.empty() || !k->state->groupNames.empty();
            ::munmap(text, size);
        }
    }
    ::close(fd);
}

void modifiersEvent(void *data, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t group)
{
    static_cast<WaylandKeyboard *>(data)->state->group = int(group);
}

const wl_keyboard_listener kKeyboardListener = {
    keymapEvent,
    [](void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {},
    [](void *, wl_keyboard *, uint32_t, wl_surface *) {},
    [](void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t) {},
    modifiersEvent,
    [](void *, wl_keyboard *, int32_t, int32_t) {},
};

void capabilitiesEvent(void *data, wl_seat *seat, uint32_t capabilities)
{
    auto *k = static_cast<WaylandKeyboard *>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !k->keyboard) {
        k->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(k->keyboard, &kKeyboardListener, k);
    }
}

const wl_seat_listener kSeatListener = {
    capabilitiesEvent,
    [](void *, wl_seat *, const char *) {},
};

void globalEvent(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *k = static_cast<WaylandKeyboard *>(data);
    if (!k->seat && std::string_view(interface) == wl_seat_interface.name) {
        k->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 4u)));
        wl_seat_add_listener(k->seat, &kSeatListener, k);
    }
}

const wl_registry_listener kRegistryListener = {
    globalEvent,
    [](void *, wl_registry *, uint32_t) {},
};

} // namespace

bool readWaylandGroupState(XkbGroupState &state)
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        return false;
    }
    WaylandKeyboard k;
    k.state = &state;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &k);
    // The globals, then the seat's capabilities, then the keymap.
    for (int round = 0; round < 3 && !k.keymap; ++round) {
        if (wl_display_roundtrip(display) < 0) {
            break;
        }
    }
    if (k.keyboard) {
        wl_keyboard_destroy(k.keyboard);
    }
    if (k.seat) {
        wl_seat_destroy(k.seat);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return k.keymap;
}

} // namespace platform
