/*
 * Turns accelerator texts into X key grabs and the key events that come back into calls of one
 * handler. Parsing gives modifier bits and a keysym; registering maps them to a keycode and an X
 * mask, grabs that on the root window and records it. A GDK filter then compares incoming root key
 * events with the recorded grabs. The list of grabs is shared by registering, unregistering and
 * the filter without a lock, so they must stay on one thread. The plug-in's init stores the
 * service in the application's state, where the lookup function finds it.
 */
#include "plugins/global_shortcut.hpp"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "framework/application.hpp"

namespace app::plugins {

namespace {

struct KeyName {
    std::string_view name;
    std::uint32_t keysym;
};

// Compared with exact letter case, unlike the modifiers: "Space" is found, "space" is not.
// Letters, digits and function keys are computed in key_of instead.
constexpr KeyName named_keys[] = {
    {"Space", XK_space},
    {"Minus", XK_minus},
    {"Equal", XK_equal},
    {"BracketLeft", XK_bracketleft},
    {"BracketRight", XK_bracketright},
    {"Backslash", XK_backslash},
    {"Semicolon", XK_semicolon},
    {"Quote", XK_apostrophe},
    {"Comma", XK_comma},
    {"Period", XK_period},
    {"Slash", XK_slash},
    {"Backquote", XK_grave},
    {"Enter", XK_Return},
    {"Tab", XK_Tab},
    {"Escape", XK_Escape},
    {"Backspace", XK_BackSpace},
    {"Delete", XK_Delete},
    {"Insert", XK_Insert},
    {"Home", XK_Home},
    {"End", XK_End},
    {"PageUp", XK_Page_Up},
    {"PageDown", XK_Page_Down},
    {"ArrowUp", XK_Up},
    {"ArrowDown", XK_Down},
    {"ArrowLeft", XK_Left},
    {"ArrowRight", XK_Right},
};

struct ModifierName {
    std::string_view name;
    std::uint32_t bit;
};

// Names must be in lower case here, since the text is lowered before the search. Two names can
// share a bit, so "Ctrl+Control+KeyA" is refused as a repeated modifier.
constexpr ModifierName modifier_names[] = {
    {"control", mod_control}, {"ctrl", mod_control}, {"alt", mod_alt},
    {"shift", mod_shift},     {"super", mod_super},  {"meta", mod_super},
};

std::string lower(std::string_view s) {
    std::string out{s};
    // The cast matters: std::tolower is undefined for a negative char, which bytes outside ASCII
    // can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// X keysyms for letters and digits run in order, so "KeyN" is XK_a + 13, which is XK_n. The
// lower-case keysym is used even for "N"; Shift counts only when it is named as a modifier.
std::optional<std::uint32_t> key_of(std::string_view k) {
    auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (k.size() == 4 && k.starts_with("Key") && letter(k[3])) return XK_a + (k[3] - 'A');
    if (k.size() == 1 && letter(static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])))))
        return XK_a + (std::toupper(static_cast<unsigned char>(k[0])) - 'A');
    if (k.size() == 6 && k.starts_with("Digit") && digit(k[5])) return XK_0 + (k[5] - '0');
    if (k.size() == 1 && digit(k[0])) return XK_0 + (k[0] - '0');
    // Both characters after the F are known to be digits, so std::stoi cannot throw. "F12" gives
    // XK_F1 + 11, while "F0", "F05" and "F25" are refused. A lone "F" was already taken as a
    // letter above.
    if ((k.size() == 2 || k.size() == 3) && k[0] == 'F' && digit(k[1]) && (k.size() == 2 || digit(k[2]))) {
        int n = std::stoi(std::string{k.substr(1)});
        if (k[1] != '0' && n >= 1 && n <= 24) return XK_F1 + (n - 1);
        return std::nullopt;
    }
    for (const auto& named : named_keys)
        if (named.name == k) return named.keysym;
    return std::nullopt;
}

}  // namespace

// Splits at each "+": the last part must be the key, the ones before it modifiers. "F5" alone is
// accepted with no modifiers; "Ctrl+" and an empty text fail for want of a key, and "+A" for its
// empty part.
Result<Shortcut> parse_shortcut(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t plus = text.find('+', start);
        // Without a further "+" the count is npos, which takes the rest of the text. "Alt+F4"
        // gives "Alt" from 0 to 3, then "F4" from 4 on. The parts are views into `text` and own
        // nothing.
        parts.push_back(trim(text.substr(start, plus == std::string_view::npos ? plus : plus - start)));
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    Shortcut shortcut;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].empty()) return Failure{"the shortcut \"" + std::string{text} + "\" has an empty part"};
        std::string name = lower(parts[i]);
        auto it = std::find_if(std::begin(modifier_names), std::end(modifier_names),
                               [&](const ModifierName& m) { return m.name == name; });
        if (it == std::end(modifier_names))
            return Failure{"\"" + std::string{parts[i]} + "\" is not a modifier key"};
        // Tests the bit before it is set below, so a second name for the same modifier is caught
        // too.
        if (shortcut.modifiers & it->bit)
            return Failure{"the modifier \"" + std::string{parts[i]} + "\" is repeated"};
        shortcut.modifiers |= it->bit;
    }
    std::string_view key = parts.back();
    if (key.empty()) return Failure{"the shortcut \"" + std::string{text} + "\" has no key"};
    auto keysym = key_of(key);
    if (!keysym) return Failure{"\"" + std::string{key} + "\" is not a key this shortcut can use"};
    shortcut.keysym = *keysym;
    return shortcut;
}

namespace {

// libX11 comes with the display; its key-grab functions are looked up when first needed.
struct XLib {
    decltype(&XGrabKey) grab_key = nullptr;
    decltype(&XUngrabKey) ungrab_key = nullptr;
    decltype(&XKeysymToKeycode) keysym_to_keycode = nullptr;

    // Gives the table only when all three functions were found, so callers need just one null
    // test. The static is filled once: a failed load is remembered and not tried again.
    static const XLib* get() {
        static const XLib lib = [] {
            XLib l;
            // The handle is never closed, because the function pointers must stay valid for the
            // rest of the run.
            void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
            if (!handle) return l;
            l.grab_key = reinterpret_cast<decltype(&XGrabKey)>(dlsym(handle, "XGrabKey"));
            l.ungrab_key = reinterpret_cast<decltype(&XUngrabKey)>(dlsym(handle, "XUngrabKey"));
            l.keysym_to_keycode =
                reinterpret_cast<decltype(&XKeysymToKeycode)>(dlsym(handle, "XKeysymToKeycode"));
            return l;
        }();
        return lib.grab_key && lib.ungrab_key && lib.keysym_to_keycode ? &lib : nullptr;
    }
};

// Alt as Mod1 and Super as Mod4 is the customary X layout, not something read from the keyboard
// map.
unsigned x_mask(std::uint32_t modifiers) {
    unsigned mask = 0;
    if (modifiers & mod_shift) mask |= ShiftMask;
    if (modifiers & mod_control) mask |= ControlMask;
    if (modifiers & mod_alt) mask |= Mod1Mask;
    if (modifiers & mod_super) mask |= Mod4Mask;
    return mask;
}

// Caps Lock and Num Lock must not keep the shortcut from firing, so each grab comes in four.
constexpr std::array<unsigned, 4> lock_variants = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
// Leaves the lock keys out, along with the pointer button and keyboard group bits that X also puts
// in the state. Control with Num Lock on arrives as ControlMask | Mod2Mask and compares as
// ControlMask.
constexpr unsigned relevant_mask = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

// For a Control+N grab, the first press sets `held` and gives press, and auto-repeat gives repeat.
// If Control is let go first, further presses no longer match the mask and give other, but `held`
// stays true, so letting go of N still gives release.
KeyEvent read_key_event(bool& held, unsigned grab_keycode, unsigned grab_mask, unsigned keycode,
                        unsigned mask, bool press) {
    if (keycode != grab_keycode) return KeyEvent::other;
    if (!press) {
        // A release without a hold belongs to a press this grab did not take, such as plain N, or
        // to another grab on the same key.
        if (!held) return KeyEvent::other;
        held = false;
        return KeyEvent::release;
    }
    if (mask != grab_mask) return KeyEvent::other;
    return std::exchange(held, true) ? KeyEvent::repeat : KeyEvent::press;
}

namespace {

class X11Shortcuts final : public GlobalShortcut {
public:
    X11Shortcuts(App& app, Handler handler) : app_{app}, handler_{std::move(handler)} {}
    ~X11Shortcuts() override {
        // The filter was added with `this` as its data, so GDK would call into a destroyed object
        // if it stayed. Removal needs the same function and data as the adding did.
        if (filtering_) gdk_window_remove_filter(nullptr, &X11Shortcuts::filter, this);
    }

    Result<bool> register_shortcut(const Shortcut& shortcut) override {
        // X raises no error when one client grabs the same combination twice, so a duplicate must
        // be found in our own list.
        if (is_registered(shortcut)) return Failure{"the shortcut is already registered"};
        auto target = grab_target(shortcut);
        if (!target) return target.failure();
        auto [display, root, keycode] = *target;
        // Not null here: grab_target has already failed if the functions or the X11 display were
        // missing.
        const XLib* x = XLib::get();
        unsigned mask = x_mask(shortcut.modifiers);
        GdkDisplay* gdk = gdk_display_get_default();
        // X reports errors later than the call that caused them, and GDK ends the program on an
        // unexpected one. The trap catches them, and popping it waits for the server, so the
        // result covers all four grabs.
        gdk_x11_display_error_trap_push(gdk);
        for (unsigned lock : lock_variants)
            x->grab_key(display, keycode, mask | lock, root, False, GrabModeAsync, GrabModeAsync);
        if (int error = gdk_x11_display_error_trap_pop(gdk)) {
            gdk_x11_display_error_trap_push(gdk);
            // Some of the four variants may have succeeded before one failed. All are given back,
            // so that a failed registration leaves no half-working shortcut; errors from this are
            // of no interest.
            for (unsigned lock : lock_variants) x->ungrab_key(display, keycode, mask | lock, root);
            gdk_x11_display_error_trap_pop_ignored(gdk);
            // BadAccess is the server's answer when another client holds the same key and
            // modifiers.
            if (error == BadAccess) return Failure{"the shortcut is already registered by another program"};
            return Failure{"the key grab failed with X error " + std::to_string(error)};
        }
        // Added with the first successful grab and then kept, even when the list becomes empty
        // again; a second copy would handle events twice. The null window makes it see events for
        // all windows.
        if (!filtering_) {
            gdk_window_add_filter(nullptr, &X11Shortcuts::filter, this);
            filtering_ = true;
        }
        grabs_.push_back(Grab{shortcut, keycode, mask, false});
        return true;
    }

    Result<bool> unregister_shortcut(const Shortcut& shortcut) override {
        auto it =
            std::find_if(grabs_.begin(), grabs_.end(), [&](const Grab& g) { return g.shortcut == shortcut; });
        if (it == grabs_.end()) return Failure{"the shortcut is not registered"};
        // Copied because erase makes the iterator invalid. The stored keycode and mask are used
        // instead of mapping the keysym again, since the keyboard layout may have changed since
        // the grab.
        Grab grab = *it;
        grabs_.erase(it);
        GdkDisplay* gdk = gdk_display_get_default();
        if (gdk && GDK_IS_X11_DISPLAY(gdk)) {
            if (const XLib* x = XLib::get()) {
                Display* display = gdk_x11_display_get_xdisplay(gdk);
                gdk_x11_display_error_trap_push(gdk);
                for (unsigned lock : lock_variants)
                    x->ungrab_key(display, grab.keycode, grab.mask | lock, DefaultRootWindow(display));
                gdk_x11_display_error_trap_pop_ignored(gdk);
            }
        }
        return true;
    }

    bool is_registered(const Shortcut& shortcut) const override {
        return std::any_of(grabs_.begin(), grabs_.end(),
                           [&](const Grab& g) { return g.shortcut == shortcut; });
    }

private:
    // One registered shortcut with the keycode and X mask it was grabbed with. The mask has no
    // lock keys; they are added per variant when grabbing and ungrabbing.
    struct Grab {
        Shortcut shortcut;
        unsigned keycode;
        unsigned mask;
        bool down;  // held: auto-repeat presses are not new presses
    };
    struct Target {
        Display* display;
        ::Window root;
        unsigned keycode;
    };

    // The display type is tested first because the X display may be taken only from an X11
    // GdkDisplay.
    static Result<Target> grab_target(const Shortcut& shortcut) {
        GdkDisplay* gdk = gdk_display_get_default();
        if (!gdk || !GDK_IS_X11_DISPLAY(gdk)) return Failure{"global shortcuts need an X11 display"};
        const XLib* x = XLib::get();
        if (!x) return Failure{"libX11 could not be loaded"};
        Display* display = gdk_x11_display_get_xdisplay(gdk);
        unsigned keycode = x->keysym_to_keycode(display, shortcut.keysym);
        // 0 means that no key carries the keysym. It must not reach XGrabKey, where 0 is AnyKey
        // and would grab the whole keyboard.
        if (keycode == 0) return Failure{"the keyboard has no key for this shortcut"};
        return Target{display, DefaultRootWindow(display), keycode};
    }

    static GdkFilterReturn filter(GdkXEvent* raw, GdkEvent*, gpointer data) {
        auto* self = static_cast<X11Shortcuts*>(data);
        auto* event = static_cast<XEvent*>(raw);
        if (event->type != KeyPress && event->type != KeyRelease) return GDK_FILTER_CONTINUE;
        const XKeyEvent& key = event->xkey;
        // A grab on the root window reports the root as the event's window. Keys typed into the
        // program's own windows have another one and pass on untouched.
        if (key.window != key.root) return GDK_FILTER_CONTINUE;
        unsigned mask = key.state & relevant_mask;
        // Several grabs can share a keycode, as with Control+N and Alt+N, so the search goes on
        // past those that answer other. The release then finds the one that is held.
        for (Grab& grab : self->grabs_) {
            KeyEvent meaning = read_key_event(grab.down, grab.keycode, grab.mask, key.keycode, mask,
                                              event->type == KeyPress);
            if (meaning == KeyEvent::other) continue;
            if (meaning != KeyEvent::repeat) {
                Shortcut shortcut = grab.shortcut;  // the handler may change the grabs
                self->handler_(self->app_, shortcut,
                               meaning == KeyEvent::press ? ShortcutState::pressed : ShortcutState::released);
            }
            // Returning right after the handler is needed: it may have registered or unregistered
            // shortcuts, which leaves `grab` and the loop's iterators invalid. Repeats are
            // swallowed here without a call.
            return GDK_FILTER_REMOVE;
        }
        return GDK_FILTER_CONTINUE;
    }

    App& app_;
    Handler handler_;
    std::vector<Grab> grabs_;
    bool filtering_ = false;
};

// The type under which the service is stored in the application's state and looked up again.
struct ShortcutService {
    std::unique_ptr<GlobalShortcut> service;
};

}  // namespace

// std::out_of_range from the state lookup is taken to mean that init has not run yet; other
// exceptions pass through.
GlobalShortcut* global_shortcut_service(App& app) {
    try {
        return app.state<ShortcutService>().service.get();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

Plugin global_shortcut(GlobalShortcut::Handler handler) {
    Plugin plugin{.name = "global-shortcut"};
    // The service gets a copy of the handler, so the one captured here stays intact.
    plugin.init = [handler = std::move(handler)](ShellApp& app) {
        app.manage<ShortcutService>(ShortcutService{std::make_unique<X11Shortcuts>(app, handler)});
    };
    return plugin;
}

}  // namespace app::plugins
