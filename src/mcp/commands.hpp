#pragma once
// The agents endpoint's page commands: their arguments decoded in declared order, then the bodies.
#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app::mcp {

Result<Json> mcp_set_command(App& app, const Args& args);    // task
Result<Json> mcp_reply_command(App& app, const Args& args);  // GUI
Result<Json> mcp_exe_command(App& app, const Args& args);    // GUI
// Writes the extension bundle with the agent's token; a task, as it works on files.
Result<Json> mcp_claude_extension_command(App& app, const Args& args);

}  // namespace app::mcp
