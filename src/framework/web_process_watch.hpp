#pragma once
// What happens to a window's page when its web process ends. WebKit leaves the view empty; the
// page is loaded again, unless it keeps dying, in which case it is shown its crash screen (the
// page address with "crashed=1"). GUI thread only.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

typedef struct _WebKitWebView WebKitWebView;

namespace app {

// Three ends within a minute count as a page that keeps dying.
inline constexpr int kDeathsBeforeCrashScreen = 3;
inline constexpr std::int64_t kDeathWindowUs = 60'000'000;

enum class AfterDeath { Reload, ShowCrashScreen, LeaveDead };

// Records an end at `now_us` among the recent ones (monotonic times within the window) and says
// what to do: reload, or show the crash screen when the page keeps dying. A crash screen that
// dies too is left as it is: nothing better can be shown.
AfterDeath note_death(std::deque<std::int64_t>& recent_us, std::int64_t now_us, bool crash_screen_died);

// Whether an address is a crash screen's.
bool is_crash_screen_uri(std::string_view uri);

// The address of the crash screen for a page address: its path with "?crashed=1".
std::string crash_screen_uri(std::string_view page_uri);

// Watches the view's web process for as long as the view lives.
void watch_web_process(WebKitWebView* view);

// A second start hands over to the window: a view left without a page is loaded afresh.
void revive_web_process(WebKitWebView* view);

}  // namespace app
