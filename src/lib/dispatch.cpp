/*
 * Finds a page command by name in a fixed table and runs its body in the way its row asks for: at
 * once on the calling thread, as a task on the runtime, or begun now and answered later. Immediate
 * and task bodies return a Result that is sent through the call's responder; a later body gets the
 * responder itself. All three kinds run inside the same exception guard, which turns a throw into
 * a failure the page can read.
 */
#include "lib/dispatch.hpp"

#include <exception>
#include <string>
#include <utility>

#include "atrest/at_rest_commands.hpp"
#include "atrest/unsaved_work.hpp"
#include "desk/open_outside.hpp"
#include "lib/app_icon.hpp"
#include "lib/shell_commands.hpp"
#include "mcp/commands.hpp"
#include "menu_bar/menu_bar.hpp"
#include "quick_add/quick_add.hpp"

namespace app {

namespace {

// One row per command; each later subsystem adds its rows here when its body exists.
constexpr Command commands[] = {
    {"page_ready", Runs::gui, shell::page_ready},
    {"page_reload_fresh", Runs::gui, shell::page_reload_fresh},
    {"store_notify", Runs::gui, shell::store_notify},
    {"reminder_sound", Runs::gui, shell::reminder_sound},
    {"managed_install", Runs::gui, shell::managed_install},
    {"microsoft_store", Runs::gui, shell::microsoft_store},
    {"system_languages", Runs::gui, shell::system_languages},
    {"open_outside", Runs::gui, outside::open_outside},
    {"set_app_icon", Runs::gui, app_icon::set_app_icon},
    {"mcp_set", Runs::task, mcp::mcp_set_command},
    {"mcp_reply", Runs::gui, mcp::mcp_reply_command},
    {"mcp_exe", Runs::gui, mcp::mcp_exe_command},
    {"mcp_claude_extension", Runs::task, mcp::mcp_claude_extension_command},
    {"quick_add_set", Runs::task, quick_add::quick_add_set},
    {"quick_add_info", Runs::gui, quick_add::quick_add_info},
    {"quick_add_hide", Runs::gui, quick_add::quick_add_hide},
    {"set_menu_bar", Runs::task, menu_bar::set_menu_bar},
    {"menu_bar_count", Runs::gui, menu_bar::menu_bar_count},
    {"menu_bar_hide", Runs::gui, menu_bar::menu_bar_hide},
    {"menu_bar_open_main", Runs::gui, menu_bar::menu_bar_open_main},
    {"at_rest_key", Runs::later, nullptr, at_rest::key},
    {"at_rest_interim_keys", Runs::later, nullptr, at_rest::interim_keys_command},
    {"at_rest_interim_keep", Runs::later, nullptr, at_rest::interim_keep},
    {"at_rest_interim_forget", Runs::later, nullptr, at_rest::interim_forget},
    {"at_rest_prepare", Runs::gui, at_rest::prepare},
    {"at_rest_restart", Runs::gui, at_rest::restart},
    {"at_rest_prepare_undo", Runs::gui, at_rest::prepare_undo},
    {"at_rest_restore_waiting", Runs::gui, at_rest::restore_waiting_command},
    {"at_rest_restore_take", Runs::gui, at_rest::restore_take},
    {"at_rest_restore_done", Runs::gui, at_rest::restore_done},
    {"at_rest_clear_again", Runs::gui, at_rest::clear_again},
    {"at_rest_keep_unreadable", Runs::gui, at_rest::keep_unreadable},
    {"at_rest_unreadable_list", Runs::gui, at_rest::unreadable_list_command},
    {"at_rest_unreadable_recovered", Runs::gui, at_rest::unreadable_recovered},
    {"at_rest_recovery_save", Runs::gui, at_rest::recovery_save},
    {"at_rest_recovery_list", Runs::gui, at_rest::recovery_list_command},
    {"at_rest_recovery_forget", Runs::gui, at_rest::recovery_forget},
    {"unsaved_write", Runs::later, nullptr, at_rest::unsaved_write},
    {"unsaved_read", Runs::later, nullptr, at_rest::unsaved_read},
    {"unsaved_remove", Runs::later, nullptr, at_rest::unsaved_remove},
    {"unsaved_set_aside", Runs::later, nullptr, at_rest::unsaved_set_aside},
    {"export_pdf", Runs::task, shell::export_pdf},
};

// Runs a body and turns an escaped exception into a failure, so that every call is answered
// exactly once and no worker thread dies.
template <typename Fn>
Result<Json> guarded(std::string_view name, Fn&& fn) {
    try {
        return fn();
    } catch (const std::exception& e) {
        // For example, export_pdf throwing "bad size" is answered with "command export_pdf failed:
        // bad size".
        return Failure{std::string{"command "} + std::string{name} + " failed: " + e.what()};
    } catch (...) {
        return Failure{std::string{"command "} + std::string{name} + " failed"};
    }
}

// Shared by the gui and task paths. Rows marked `later` hold a null `body`, so they must not come
// here.
Result<Json> run_body(const Command& command, App& app, const Json& args,
                      const std::vector<std::string>& repeated) {
    return guarded(command.name, [&] { return command.body(app, Args{command.name, args, repeated}); });
}

}  // namespace

std::span<const Command> program_commands() { return commands; }

bool dispatch_in(std::span<const Command> table, App& app, CommandCall call) {
    const Command* found = nullptr;
    for (const Command& c : table) {
        // The first match wins, so a second row with the same name would never be reached.
        if (c.name == call.name) {
            found = &c;
            break;
        }
    }
    // The responder has not been used at this point, so the caller can still answer an unknown
    // name in its own way.
    if (!found) return false;

    if (found->runs == Runs::later) {
        // A body that throws before it answered is answered here; the responder ignores a second answer.
        auto started = guarded(found->name, [&]() -> Result<Json> {
            // `call` ends with this function while the answer may come later, so the body must
            // copy the responder if it keeps it, and must not hold references into the arguments.
            found->later(app, Args{found->name, call.args, call.repeated}, call.responder);
            // This null only marks a normal return and is not sent to the page; the body's own
            // answer is.
            return Json(nullptr);
        });
        if (!started) call.responder.respond(started);
        return true;
    }
    if (found->runs == Runs::gui) {
        // The body has finished and its answer has been given to the responder before the
        // dispatcher returns, so a slow body here holds up the GUI thread.
        call.responder.respond(run_body(*found, app, call.args, call.repeated));
        return true;
    }
    // The application outlives every task; the row is copied, its name being a literal.
    app.runtime().spawn([command = *found, &app, args = std::move(call.args),
                         repeated = std::move(call.repeated), responder = std::move(call.responder)] {
        // The task works on the arguments and responder moved into the lambda, since `call` may be
        // gone by the time it runs.
        responder.respond(run_body(command, app, args, repeated));
    });
    // True means that the call was taken over, not that the body succeeded or has even started.
    return true;
}

bool dispatch_command(App& app, CommandCall call) {
    return dispatch_in(program_commands(), app, std::move(call));
}

}  // namespace app
