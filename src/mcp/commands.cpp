#include "mcp/commands.hpp"

#include "mcp/agent.hpp"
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
    return mcp_reply(app, *rid, std::move(body).value());
}

}  // namespace app::mcp
