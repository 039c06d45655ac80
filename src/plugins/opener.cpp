#include "plugins/opener.hpp"

#include <string>

#include "desk/open_outside.hpp"
#include "framework/application.hpp"
#include "framework/args.hpp"
#include "framework/grants.hpp"
#include "framework/link_schemes.hpp"

namespace app::plugins {

namespace {

// Runs after the page's own handlers (it listens on the window, last in the bubbling order), so
// a click the page cancelled or stopped is left alone.
constexpr std::string_view kLinkScript = R"JS((() => {
  const bridge = window.__QUORVANE__;
  if (!bridge) return;
  const schemes = @SCHEMES@;
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find((n) => n instanceof HTMLAnchorElement && n.hasAttribute('href'));
    if (!link || (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey)) return;
    let url;
    try { url = new URL(link.href); } catch { return; }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    bridge.invoke('plugin:opener|open_url', { url: link.href }).catch((e) => console.error(e));
  });
})();)JS";

std::string link_script() {
    std::string script{kLinkScript};
    constexpr std::string_view slot = "@SCHEMES@";
    return script.replace(script.find(slot), slot.size(), outside_protocols_js());
}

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
        if (op == "open_url") {
            call.responder.respond(open_url(call.args));
            return true;
        }
        if (op == "open_path") {
            call.responder.respond(open_path(call.args, op, false));
            return true;
        }
        if (op == "reveal_item_in_dir") {
            call.responder.respond(open_path(call.args, op, true));
            return true;
        }
        return false;
    };
    plugin.window_created = [](ShellApp&, Window& window) { window.add_page_script(link_script()); };
    return plugin;
}

}  // namespace app::plugins
