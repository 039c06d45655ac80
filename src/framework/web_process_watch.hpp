#pragma once
// What happens to a window's page when its web process ends. WebKit leaves the view empty; the
// page is loaded again, unless it keeps dying, in which case it is shown its crash screen (the
// page address with "crashed=1"). A load that does not finish within a bound counts as an end
// too: a process that ends while it is still starting may leave no other trace. GUI thread only.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

typedef struct _WebKitWebView WebKitWebView;

namespace app {

// Three ends within a minute count as a page that keeps dying; past six, even its crash screen
// cannot be shown.
inline constexpr int kDeathsBeforeCrashScreen = 3;
inline constexpr int kDeathsBeforeGivingUp = 6;
inline constexpr std::int64_t kDeathWindowUs = 60'000'000;
// A page load not finished by then counts as an end of its web process.
inline constexpr unsigned kLoadBoundMs = 15'000;

enum class AfterDeath { Reload, ShowCrashScreen, LeaveDead };

// Records an end at `now_us` among the recent ones (monotonic times within the window) and says
// what to do: reload, or show the crash screen when the page keeps dying. A crash screen that
// dies once it is shown is left as it is: nothing better can be shown; one that dies while it
// loads is tried again, within the bound on ends.
AfterDeath note_death(std::deque<std::int64_t>& recent_us, std::int64_t now_us, bool crash_screen_shown);

// Whether an address is a crash screen's.
bool is_crash_screen_uri(std::string_view uri);

// The address of the crash screen for a page address: its path with "?crashed=1".
std::string crash_screen_uri(std::string_view page_uri);

// Watches the view's web process for as long as the view lives.
void watch_web_process(WebKitWebView* view);

// Whether `mark` may ride in a page address loaded afresh: 1 to 40 digits and dashes.
bool is_reload_mark(std::string_view mark);

// Ends the view's web process and loads its page again in a new one, its address given `query`
// (from its '?'). A page reloaded in its own process leaves there what the engine has not
// collected or given back yet; a new process leaves nothing. The end is not counted as a death.
// False when the view has no page to load.
bool reload_in_new_process(WebKitWebView* view, std::string_view query);

// A second start hands over to the window: a view left without a page, or showing its crash
// screen, is loaded afresh.
void revive_web_process(WebKitWebView* view);

}  // namespace app
