#pragma once
// The page's at-rest commands: the keychain key, the parked copy, the copies the page could not
// open, the recovery records and the restart that clears the old storage. All run on the GUI
// thread, one at a time; the key's answer comes later, from the keychain's callbacks on that
// thread's loop, so a keychain prompt never holds the window.
#include <string>
#include <vector>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/command.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app::at_rest {

void key(App& app, const Args& args, const Responder& responder);
void interim_keys_command(App& app, const Args& args, const Responder& responder);
void interim_keep(App& app, const Args& args, const Responder& responder);
void interim_forget(App& app, const Args& args, const Responder& responder);
Result<Json> prepare(App& app, const Args& args);
Result<Json> restart(App& app, const Args& args);
Result<Json> prepare_undo(App& app, const Args& args);
Result<Json> restore_waiting_command(App& app, const Args& args);
Result<Json> restore_take(App& app, const Args& args);
Result<Json> restore_done(App& app, const Args& args);
Result<Json> clear_again(App& app, const Args& args);
Result<Json> keep_unreadable(App& app, const Args& args);
Result<Json> unreadable_list_command(App& app, const Args& args);
Result<Json> unreadable_recovered(App& app, const Args& args);
Result<Json> recovery_save(App& app, const Args& args);
Result<Json> recovery_list_command(App& app, const Args& args);
Result<Json> recovery_forget(App& app, const Args& args);

// Set by the restart command: the start-up ends its loop and starts the program again.
bool restart_requested();
// Waits a little for the web view's helper processes to let go of the storage, then replaces
// this process by a fresh start of `file` with the same arguments. Returns only on failure.
void start_again(const std::string& file, const std::vector<std::string>& argv);

}  // namespace app::at_rest
