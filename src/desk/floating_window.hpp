#pragma once
// The quick-add and tray-panel windows share one shape: borderless, transparent, of a fixed size,
// above other windows on every workspace, outside the task bar, created hidden.
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "desk/window_system.hpp"
#include "framework/app.hpp"

namespace app {

// Creates the window on the GUI thread unless it exists, then runs `then` there. Building a web
// view takes a while, so the caller never waits for it.
void create_floating_window(App& app, std::string label, std::string page, int width, int height,
                            std::function<void()> then);

using FloatingClock = std::chrono::steady_clock;
// A floating window hides when it loses the focus. The click or key press that took the focus
// toggles it right after; within this time that toggle must not show it again.
inline constexpr std::chrono::milliseconds reopen_guard{300};

// When a floating window last hid because it lost the focus; taken by the next toggle.
struct FocusLossHide {
    std::mutex lock;
    std::optional<FloatingClock::time_point> value;
};
void mark_focus_loss_hide(FocusLossHide& hide, FloatingClock::time_point now);
// For `FloatingToggle::may_show`: false when the window hid for a focus loss just before `now`.
// Forgets the hide either way.
bool not_just_hidden(FocusLossHide& hide, FloatingClock::time_point now);

// What a floating window's toggle needs to know of it.
struct FloatingToggle {
    std::string_view label;
    std::string_view shown_event;  // told to the pages each time the window appears
    // Where the window appears; nullopt leaves it where it was.
    std::function<std::optional<desk::Pixel>()> place;
    // Asked before a hidden window appears; false keeps it hidden. Unset: always.
    std::function<bool()> may_show = {};
};

// Shows or hides a floating window (GUI thread): a missing one is built by `create`, a visible one
// hidden, a hidden one placed, shown, focused and announced.
void toggle_floating_window(desk::Desk& desk, const FloatingToggle& window,
                            const std::function<void()>& create);

}  // namespace app
