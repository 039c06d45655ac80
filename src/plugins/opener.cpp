#include "plugins/opener.hpp"

#include "framework/args.hpp"
#include "framework/grants.hpp"
#include "lib/open_outside.hpp"

namespace app::plugins {

namespace {

Result<Json> open_url(const Json& args) {
    auto url = Args{"plugin:opener|open_url", args}.text("url");
    if (!url) return url.failure();
    return outside::start_opener(*url, outside::process_environment());
}

// The path the grant check saw, resolved the same way, so that the check and the opener see one
// file; "reveal" opens the folder that holds it.
Result<Json> open_path(const Json& args, std::string_view op, bool reveal) {
    std::string command = "plugin:opener|" + std::string{op};
    auto path = Args{command, args}.text("path");
    if (!path) return path.failure();
    auto resolved = normalise_path(*path);
    if (!resolved) return Failure{"path must be an absolute path"};
    std::string target = *resolved;
    if (reveal) {
        auto slash = target.rfind('/');
        target = slash == 0 ? "/" : target.substr(0, slash);
    }
    return outside::start_opener(target, outside::process_environment());
}

}  // namespace

Plugin opener() {
    Plugin plugin{.name = "opener", .areas = {"opener"}};
    plugin.handle = [](ShellApp&, std::string_view op, CommandCall& call) {
        if (op == "open_url") return call.responder.respond(open_url(call.args)), true;
        if (op == "open_path") return call.responder.respond(open_path(call.args, op, false)), true;
        if (op == "reveal_item_in_dir") return call.responder.respond(open_path(call.args, op, true)), true;
        return false;
    };
    return plugin;
}

}  // namespace app::plugins
