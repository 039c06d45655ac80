#pragma once
// The program's one command dispatcher. Every page command that is not a framework or plug-in
// operation comes here, from any window.
#include <span>
#include <string_view>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/command.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app {

// Where a body runs: on the GUI thread before the dispatcher returns, or as a task on the
// asynchronous runtime that answers when it ends.
enum class Runs { gui, task };

// Decodes its arguments in the order the command declares them, then does its work. A task body
// runs on a worker thread and reaches windows only by posting to the GUI thread.
using CommandBody = Result<Json> (*)(App& app, const Args& args);

struct Command {
    std::string_view name;  // a literal: tasks keep it after the dispatcher returns
    Runs runs;
    CommandBody body;
};

// The commands built so far; a command that is not listed fails with the framework's not-found
// failure.
std::span<const Command> program_commands();

// Looks the name up in `table` (exact, case-sensitive). Returns false without answering when the
// name is unknown; otherwise the responder has been taken over and is answered now (GUI) or when
// the task ends.
bool dispatch_in(std::span<const Command> table, App& app, CommandCall call);

// Returns false without answering when the name is not a known command.
bool dispatch_command(App& app, CommandCall call);

}  // namespace app
