#pragma once
// WebKit ends the whole program with a fatal log message when one of its helper processes (a web
// or network process) dies before it has told the program its process id, as a process killed
// in its first moments does. Nothing the program holds is broken by that, so instead it starts
// itself again in the same process: the process id stays (whoever started the program still
// sees it), the window opens on the saved data, and the page comes back. Restarts are bounded:
// past a few within a minute the end goes through.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/web_process_watch.hpp"

namespace app {

// As many as the ends of a page's web process that are met before it is left as it is.
inline constexpr int kHelperRestartsPerMinute = kDeathsBeforeGivingUp;
// Where the earlier restarts' times (monotonic microseconds, comma-separated) ride along.
inline constexpr const char* kHelperRestartsVariable = "QUORVANE_HELPER_RESTARTS";

// Whether a fatal log message is WebKit's word for a helper that died while it was launched.
bool is_helper_launch_failure(std::string_view message);

// The record of restarts to pass on when one more is made at `now_us`, or nothing when the ones
// in `earlier` already reach the bound within the last minute.
std::optional<std::string> next_restart_record(std::string_view earlier, std::int64_t now_us);

// From now on, a helper that dies while it is launched restarts the program as described above.
// `argv0` is the name the program was started under. Call once, early in the start, from the
// main thread.
void restart_on_helper_launch_failure(const char* argv0);

}  // namespace app
