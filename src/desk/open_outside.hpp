#pragma once
// Opening links and files with the desktop's own handlers, and starting the desktop's programs with
// an environment that does not leak an AppImage's libraries and settings into them.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app::outside {

// An environment as the process holds it: "NAME=value" entries, raw bytes, in their order.
using EnvEntries = std::vector<std::string>;

// The process's environment at this moment.
EnvEntries process_environment();

// The variable's value in `env`, or nullopt when it is not set.
std::optional<std::string> env_value(const EnvEntries& env, std::string_view name);

// The AppImage folder: APPDIR when both APPIMAGE and APPDIR are set (to anything, the empty text
// included); none otherwise. Running as an AppImage means exactly that this gives a folder.
std::optional<std::string> appimage_dir(const EnvEntries& env);
std::optional<std::string> appimage_dir();

// One variable seen through the AppImage folder: its value unchanged when no non-empty
// ':'-separated entry lies inside the folder; else the entries outside it (empty ones dropped),
// or nullopt when none remain and the variable is to be left out.
std::optional<std::string> strip_appdir_entries(std::string_view name, std::string_view value,
                                                std::string_view appdir);

// A program to start. Arguments are handed over as they are: nothing interprets them.
struct HostCommand {
    std::string program;  // a path, or a name looked up in the PATH of the environment it gets
    std::vector<std::string> args = {};
    std::optional<EnvEntries> env = {};  // nullopt: inherits the process's environment
};

// A command for `program`. As an AppImage (judged from `env`) its environment is `env` without
// the AppImage's own variables and with every value cleaned of entries inside the AppImage
// folder; otherwise it inherits the environment unchanged.
HostCommand host_command(std::string program, const EnvEntries& env);
HostCommand host_command(std::string program);  // from the process's environment now

// Starts the command with standard input and output on the null device (standard error stays
// ours) and does not wait for it. The new process's id, or the system's message for the failure.
Result<pid_t> start_command(const HostCommand& command);

// The body of the thread that waits for a started program: its outcome is of no interest.
void reap_child(pid_t pid);

// The openers to try for `target`, in order: xdg-open, gio open, and as an AppImage the
// AppImage's own xdg-open.
std::vector<HostCommand> opener_candidates(const std::string& target, const EnvEntries& env);

// Starts the first opener candidate that can be started, with a thread that reaps it: null, or
// the system's message for the last candidate's failure. Nothing checks the target here.
Result<Json> start_opener(const std::string& target, const EnvEntries& env);

// The command's work with its inputs spelled out: an address the link table allows the command
// is opened as it is, anything else must be a path inside the cache folder. Null when an opener
// was started, else the
// failure ("not allowed", or the system's message).
Result<Json> open_outside_in(const std::string& target, const std::string& cache_dir, const EnvEntries& env);

// The command `open_outside` (argument `target`).
Result<Json> open_outside(App& app, const Args& args);

}  // namespace app::outside
