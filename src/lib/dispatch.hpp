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

// Where a body runs: on the GUI thread before the dispatcher returns, as a task on the
// asynchronous runtime that answers when it ends, or begun on the GUI thread and answered later
// from its main loop (asynchronous library calls, such as the keychain's, whose callbacks come
// back there; the thread never waits for them).
enum class Runs { gui, task, later };

// Decodes its arguments in the order the command declares them, then does its work. A task body
// runs on a worker thread and reaches windows only by posting to the GUI thread.
using CommandBody = Result<Json> (*)(App& app, const Args& args);
// Decodes its arguments before it returns and answers through the responder exactly once.
using LaterBody = void (*)(App& app, const Args& args, const Responder& responder);

struct Command {
    std::string_view name;  // a literal: tasks keep it after the dispatcher returns
    Runs runs;
    CommandBody body;           // for gui and task
    LaterBody later = nullptr;  // for later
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
