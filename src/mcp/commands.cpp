/*
 * Decodes the JSON arguments of the page's commands into typed values and hands them to the
 * functions that do the work. Each command returns at the first argument that fails to decode, so
 * no agent list, waiting request or bundle is touched on bad input.
 */
#include "mcp/commands.hpp"

#include <cstdlib>

#include "framework/files.hpp"
#include "framework/manifest.hpp"
#include "framework/paths.hpp"
#include "mcp/agent.hpp"
#include "mcp/bundle.hpp"
#include "mcp/mcp_state.hpp"

namespace app::mcp {

Result<Json> mcp_set_command(App& app, const Args& args) {
    auto on = args.boolean("on");
    if (!on) return on.failure();
    const Json* agents_value = args.find("agents");
    if (!agents_value) return args.missing("agents");
    if (args.repeats_member("agents")) return args.invalid("agents", "a member is given twice");
    auto agents = decode_agents(*agents_value);
    if (!agents) return args.invalid("agents", agents.failure().text);
    return mcp_set(app, *on, std::move(agents).value());
}

Result<Json> mcp_reply_command(App& app, const Args& args) {
    auto rid = args.unsigned_integer("rid");
    if (!rid) return rid.failure();
    auto body = args.text_or_null("body");
    if (!body) return body.failure();
    // A null body is an answer too: the waiting connection then sends 202 without a body, where a
    // text goes out as 200.
    return mcp_reply(app, *rid, std::move(body).value());
}

Result<Json> mcp_exe_command(App&, const Args&) {
    // getenv gives null for an unset variable, and a std::string must not be built from null,
    // hence the nullopt.
    const char* appimage = std::getenv("APPIMAGE");
    return Json(
        mcp_exe_path(appimage ? std::optional<std::string>{appimage} : std::nullopt, executable_path()));
}

Result<Json> mcp_claude_extension_command(App& app, const Args& args) {
    auto token = args.text("token");
    if (!token) return token.failure();
    const auto& identity = app.context().identity;
    auto written =
        write_bundle(Paths::from_environment(identity.identifier).cache_dir(), *token, identity.version);
    if (!written) return written.failure();
    return Json(*written);
}

}  // namespace app::mcp
