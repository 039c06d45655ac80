#pragma once
// The desktop's light or dark preference, read from the desktop portal's settings and handed to
// GTK, so that the web views' "prefers-color-scheme" follows the desktop.
#include <cstdint>
#include <optional>

struct DBusMessage;

namespace app::color_scheme {

// The portal's values: 0 no preference, 1 prefers dark, 2 prefers light.
// Gives whether dark is preferred, or nothing when the desktop leaves it open.
std::optional<bool> prefers_dark(std::uint32_t value);

// The colour-scheme value in a reply of the portal's ReadOne (a variant holding the value) or
// of its older Read (a variant holding a variant holding it); nothing for any other shape.
std::optional<std::uint32_t> value_from_reply(DBusMessage* reply);

// Asks the portal on the bus at `bus_address` (the session bus when null). Nothing when there
// is no bus, no portal, or no answer within a short wait.
std::optional<std::uint32_t> read_portal(const char* bus_address = nullptr);

// Called once at start-up, before the first window: applies the desktop's preference to GTK and
// follows its later changes for the life of the process. Does nothing without a display.
void follow_desktop();

}  // namespace app::color_scheme
