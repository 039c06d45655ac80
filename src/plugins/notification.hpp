#pragma once
// Desktop notifications through the desktop's notification server (org.freedesktop.Notifications
// on the session bus). On this desktop no permission has to be asked for: it is always granted.
#include <cstdint>
#include <string>

#include "framework/json.hpp"
#include "framework/plugin.hpp"
#include "framework/result.hpp"

namespace app::plugins {

// One notification as the server's Notify call takes it.
struct NotifyRequest {
    std::string app_name = {};
    std::string summary = {};  // the title
    std::string body = {};
    std::string sound = {};  // a sound name; empty for the server's own choice
};

// Reads a page's notification options ({"title", "body", "sound"}); the title is required.
// Texts that are not valid UTF-8 are mended rather than refused: the bus would drop the call.
Result<NotifyRequest> notify_request(const Json& options, const std::string& app_name);

// Operations: "notify" and "show" ({options}), "batch" ({notifications: [options…]}), "cancel"
// and "remove_active" ({notifications: [ids…]}), the permission questions (always granted), and
// the channel, listener and listing operations that this desktop has no use for (empty answers).
Plugin notification(std::string app_name);

}  // namespace app::plugins
