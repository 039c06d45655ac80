#include "framework/web_process_watch.hpp"

#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>

#include "framework/gobj.hpp"

namespace app {

namespace {

constexpr const char* kWatchKey = "quorvane-web-process-watch";

struct Watch {
    WebKitWebView* view = nullptr;  // owns this watch
    std::deque<std::int64_t> deaths_us;
    std::string page_uri;  // the page to bring back, without the crash-screen mark
    bool dead = false;     // left without a page
    bool loading = false;  // a load of the main frame has started and not finished
    guint bound = 0;       // the timer bounding that load

    ~Watch() {
        if (bound) g_source_remove(bound);
    }
};

Watch* watch_of(WebKitWebView* view) {
    return static_cast<Watch*>(g_object_get_data(G_OBJECT(view), kWatchKey));
}

std::string_view without_query(std::string_view uri) {
    auto cut = uri.find_first_of("?#");
    return cut == std::string_view::npos ? uri : uri.substr(0, cut);
}

std::string_view uri_of(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    return uri ? uri : "";
}

void stop_bound(Watch& watch) {
    if (watch.bound) g_source_remove(watch.bound);
    watch.bound = 0;
}

// Loads on the next turn of the loop: WebKit is still tearing the old process down inside the
// signal.
void load_later(WebKitWebView* view, std::string uri) {
    struct Job {
        Gobj<WebKitWebView> view;
        std::string uri;
    };
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            auto* job = static_cast<Job*>(p);
            webkit_web_view_load_uri(job->view.get(), job->uri.c_str());
            return G_SOURCE_REMOVE;
        },
        new Job{Gobj<WebKitWebView>::retain(view), std::move(uri)},
        [](gpointer p) { delete static_cast<Job*>(p); });
}

// The page's web process is gone (or never came up): bring the page back, show its crash screen
// or leave the view as it is.
void after_death(Watch& watch, const char* what) {
    std::string_view uri = uri_of(watch.view);
    bool crash_screen = is_crash_screen_uri(uri);
    bool shown = !watch.loading;
    watch.loading = false;
    stop_bound(watch);
    if (!uri.empty()) watch.page_uri = std::string{without_query(uri)};
    std::fprintf(stderr, "Quorvane: the page's web process %s\n", what);
    switch (note_death(watch.deaths_us, g_get_monotonic_time(), crash_screen && shown)) {
        case AfterDeath::Reload:
            load_later(watch.view, watch.page_uri);
            break;
        case AfterDeath::ShowCrashScreen:
            load_later(watch.view, crash_screen_uri(watch.page_uri));
            break;
        case AfterDeath::LeaveDead:
            watch.dead = true;
            break;
    }
}

const char* reason_text(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED:
            return "crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
            return "ran out of memory";
        default:
            return "ended";
    }
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
    Watch* watch = watch_of(view);
    // Ended on purpose (the view is going away): nothing to bring back.
    if (!watch || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    after_death(*watch, reason_text(reason));
}

gboolean on_load_bound(gpointer data) {
    auto* watch = static_cast<Watch*>(data);
    watch->bound = 0;
    if (watch->loading) after_death(*watch, "did not finish loading the page");
    return G_SOURCE_REMOVE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
    Watch* watch = watch_of(view);
    if (!watch) return;
    if (event == WEBKIT_LOAD_STARTED) {
        std::string_view uri = uri_of(view);
        if (!uri.empty() && !is_crash_screen_uri(uri)) watch->page_uri = std::string{without_query(uri)};
        watch->loading = true;
        stop_bound(*watch);
        watch->bound = g_timeout_add(kLoadBoundMs, on_load_bound, watch);
    } else if (event == WEBKIT_LOAD_FINISHED) {
        watch->loading = false;
        stop_bound(*watch);
    }
}

}  // namespace

AfterDeath note_death(std::deque<std::int64_t>& recent_us, std::int64_t now_us, bool crash_screen_shown) {
    recent_us.push_back(now_us);
    while (recent_us.front() <= now_us - kDeathWindowUs) recent_us.pop_front();
    auto recent = static_cast<int>(recent_us.size());
    if (crash_screen_shown || recent >= kDeathsBeforeGivingUp) return AfterDeath::LeaveDead;
    return recent < kDeathsBeforeCrashScreen ? AfterDeath::Reload : AfterDeath::ShowCrashScreen;
}

bool is_crash_screen_uri(std::string_view uri) {
    auto query = uri.find('?');
    if (query == std::string_view::npos) return false;
    std::string_view rest = uri.substr(query);
    return rest.starts_with("?crashed=1") || rest.find("&crashed=1") != std::string_view::npos;
}

std::string crash_screen_uri(std::string_view page_uri) {
    return std::string{without_query(page_uri)} + "?crashed=1";
}

void watch_web_process(WebKitWebView* view) {
    if (!view || watch_of(view)) return;
    auto* watch = new Watch{};
    watch->view = view;
    g_object_set_data_full(G_OBJECT(view), kWatchKey, watch,
                           [](gpointer p) { delete static_cast<Watch*>(p); });
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

bool is_reload_mark(std::string_view mark) {
    if (mark.empty() || mark.size() > 40) return false;
    return std::all_of(mark.begin(), mark.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

bool reload_in_new_process(WebKitWebView* view, std::string_view query) {
    Watch* watch = view ? watch_of(view) : nullptr;
    if (!watch || watch->page_uri.empty() || watch->dead) return false;
    std::string uri = watch->page_uri + std::string{query};
    // Ended here, within the page's own call: nothing the page does after asking reaches the
    // program, and the end is told as one asked for, which the watch leaves alone.
    webkit_web_view_terminate_web_process(view);
    load_later(view, std::move(uri));
    return true;
}

void revive_web_process(WebKitWebView* view) {
    Watch* watch = view ? watch_of(view) : nullptr;
    if (!watch) return;
    bool crash_screen = is_crash_screen_uri(uri_of(view));
    if (!watch->dead && !crash_screen) return;
    // The user asked for the window again: start counting afresh.
    watch->deaths_us.clear();
    watch->dead = false;
    if (crash_screen) watch->page_uri = std::string{without_query(uri_of(view))};
    load_later(view, watch->page_uri);
}

}  // namespace app
