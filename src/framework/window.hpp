#pragma once
// One top-level window with its web view. Created and used on the GUI thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebContext WebKitWebContext;

namespace app {

struct WindowOptions {
    std::string label;
    std::string page;  // path of the embedded page, e.g. "index.html"
    std::string title;
    int width = 800;
    int height = 600;
    int min_width = 0;
    int min_height = 0;
    bool centered = true;
    bool decorated = true;
    bool transparent = false;
    bool visible = true;
    bool skip_taskbar = false;
    bool controlled_by_automation = false;
    bool background_throttling = true;  // false: timers and animations run on while hidden
};

// What the window tells its owner about; the owner forwards them to the window-event hook.
enum class WindowEventKind { CloseRequested, Destroyed, Focused, Unfocused, Moved, Resized, StateChanged };

struct WindowEvent {
    WindowEventKind kind;
    std::string_view label;
    bool* prevent_close = nullptr;  // set to true on CloseRequested to keep the window
};

// The message a page posted through its bridge: the text after the window's key, or nothing when
// it does not start with the key (the sender is not the bridge of the window's main frame).
std::optional<std::string> message_from_bridge(std::string_view posted, std::string_view key);

class Window {
public:
    using EventSink = std::function<void(const WindowEvent&)>;
    // A page message: the raw JSON text and the function that answers it (once).
    using MessageSink =
        std::function<void(Window&, std::string text, std::function<void(std::string)> reply)>;

    Window(WebKitWebContext* context, const WindowOptions& options, std::string origin, EventSink on_event,
           MessageSink on_message);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& label() const { return label_; }
    // The origin of the pages this window shows: "scheme://host[:port]".
    const std::string& origin() const { return origin_; }
    GtkWindow* gtk_window() const;
    WebKitWebView* web_view() const { return view_; }

    void load_page(std::string_view page);
    // Adds a script that runs at document start in this window's own top-level pages, after the
    // page bridge. From a plug-in's `window_created` it reaches the window's first page too, which
    // is still loading then.
    void add_page_script(std::string_view source);
    void emit(std::string_view event, const Json& payload);
    // Asks the page to save what waits and then calls `done` once, on the GUI thread: when the
    // page has answered, after `bound_ms` when it has not (a hung page must not hold the caller),
    // or at once without a page. The GUI thread never waits for the page.
    void save_then(unsigned bound_ms, std::function<void()> done);

    void show();
    void hide();
    void present();
    bool is_visible() const;
    bool is_focused() const;
    bool is_maximized() const;
    void set_title(const std::string& title);

    // Whether the top-level document is one of ours; messages from anything else are refused.
    bool shows_own_page() const;

private:
    std::string label_;
    std::string origin_;             // "scheme://host[:port]"
    std::string ipc_key_;            // known to this window's page bridge only
    GtkWidget* window_ = nullptr;    // owned by GTK's toplevel list; destroyed in ~Window
    WebKitWebView* view_ = nullptr;  // owned by window_
    EventSink on_event_;
    MessageSink on_message_;
    bool destroyed_ = false;

    friend struct WindowSignals;
};

}  // namespace app
