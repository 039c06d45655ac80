#pragma once
// A framework plug-in: a name, the page operations it offers ("plugin:<area>|<operation>") and
// the moments it wants to hear about. Every operation passes the grant check before `handle`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/command.hpp"
#include "framework/window.hpp"

namespace app {

class ShellApp;

struct Plugin {
    std::string name;                     // for diagnostics and the registration order
    std::vector<std::string> areas = {};  // operation areas it serves, e.g. {"process"}
    // Called once while the application is built, in registration order.
    std::function<void(ShellApp&)> init = {};
    // Handles one granted operation; `op` is the part after "|". Returns false when unknown.
    std::function<bool(ShellApp&, std::string_view op, CommandCall& call)> handle = {};
    // A window was created, or an event happened to one.
    std::function<void(ShellApp&, Window&)> window_created = {};
    std::function<void(ShellApp&, const WindowEvent&)> window_event = {};
};

}  // namespace app
