#pragma once
// System-wide keyboard shortcuts: a key grab on the X11 root window for each registered
// accelerator, with its Caps Lock and Num Lock variants, and one handler for all of them. Under
// Wayland (or any display that is not X11) nothing can be grabbed and registering fails.
//
// Accelerator texts are modifiers and one key code joined by "+", as in "Control+Alt+KeyN".
// Modifiers (any letter case): Control or Ctrl, Alt, Shift, Super or Meta. Keys: "KeyA" to "KeyZ"
// (or the letter alone), "Digit0" to "Digit9" (or the digit alone), "F1" to "F24", "Space",
// "Minus", "Equal", "BracketLeft", "BracketRight", "Backslash", "Semicolon", "Quote", "Comma",
// "Period", "Slash", "Backquote", "Enter", "Tab", "Escape", "Backspace", "Delete", "Insert",
// "Home", "End", "PageUp", "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/app.hpp"
#include "framework/plugin.hpp"
#include "framework/result.hpp"

namespace app::plugins {

enum Modifier : std::uint32_t {
    mod_shift = 1u << 0,
    mod_control = 1u << 1,
    mod_alt = 1u << 2,
    mod_super = 1u << 3,
};

struct Shortcut {
    std::uint32_t modifiers = 0;  // Modifier bits
    std::uint32_t keysym = 0;     // the X keysym (also GDK's key value)
    bool operator==(const Shortcut&) const = default;
};

// The accelerator, or a failure that says what is wrong with the text.
Result<Shortcut> parse_shortcut(std::string_view text);

enum class ShortcutState { pressed, released };

// What one key event is to a grab of `grab_keycode` with the modifiers `grab_mask` (X masks, lock
// keys left out) that is `held` now; updates `held`. A press with exactly the grab's modifiers is
// a press, or a repeat while the key is held; the key's release ends the hold whatever modifiers
// are still down, since people often let go of the modifiers first.
enum class KeyEvent { other, press, repeat, release };
KeyEvent read_key_event(bool& held, unsigned grab_keycode, unsigned grab_mask, unsigned keycode,
                        unsigned mask, bool press);

// The grabs of this process. GUI thread only.
class GlobalShortcut {
public:
    using Handler = std::function<void(App&, const Shortcut&, ShortcutState)>;
    virtual ~GlobalShortcut() = default;
    // Fails with a text containing "already registered" when this program or another client
    // holds the shortcut.
    virtual Result<bool> register_shortcut(const Shortcut& shortcut) = 0;
    virtual Result<bool> unregister_shortcut(const Shortcut& shortcut) = 0;
    virtual bool is_registered(const Shortcut& shortcut) const = 0;
};

// The service of the running program, created when the plug-in starts; nullptr before.
GlobalShortcut* global_shortcut_service(App& app);

// The plug-in: every press and release of a registered shortcut goes to `handler`.
Plugin global_shortcut(GlobalShortcut::Handler handler);

}  // namespace app::plugins
