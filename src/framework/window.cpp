/*
 * Puts one WebKit view in a GTK window and carries messages between its page and the program. The
 * constructor connects the GTK and WebKit signals to static handlers that get the Window back from
 * a raw pointer, and these pass events and messages on to the two sinks. A page message counts
 * only when the view shows our own origin and the text starts with this window's key. A close
 * request goes to the event sink, then to the page; once the widget is destroyed both widget
 * pointers are null, which the methods check before using them.
 */
#include "framework/window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#include "framework/bridge_script.hpp"
#include "framework/gobj.hpp"
#include "framework/link_schemes.hpp"
#include "framework/manifest.hpp"

namespace app {

using MessageReply =
    Gobj<WebKitScriptMessageReply, webkit_script_message_reply_ref, webkit_script_message_reply_unref>;

namespace {

bool has_prefix(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Links to the web go to the desktop's handler; anything else off our scheme is dropped.
void open_outside_of_window(const char* uri) {
    // Launches without waiting and without a callback, so a link that no program can open fails
    // silently.
    if (is_outside_link(uri))
        g_app_info_launch_default_for_uri_async(uri, nullptr, nullptr, nullptr, nullptr);
}

// 128 random bits as hex text.
std::string random_key() {
    // Each of the four draws is padded to eight digits, so the key is 32 characters long whatever
    // the values; the ninth byte of `part` holds the terminating NUL.
    std::random_device source;
    std::string key;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(source()));
        key += part;
    }
    return key;
}

// A hidden page's timers run at their own pace and its animations go on, as in a visible one.
void keep_running_when_hidden(WebKitSettings* settings) {
    // The features are found by name at run time, so a WebKit that lacks one of them simply has
    // nothing to switch off. The list is ours to release at the end.
    WebKitFeatureList* features = webkit_settings_get_all_features();
    for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features, i);
        std::string_view id{webkit_feature_get_identifier(feature)};
        if (id == "HiddenPageDOMTimerThrottling" || id == "HiddenPageCSSAnimationSuspension")
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
    webkit_feature_list_unref(features);
}

}  // namespace

// An empty key is refused because every text starts with the empty string. With key "ab12", the
// text "ab12{}" yields "{}", and "{}" alone yields nothing.
std::optional<std::string> message_from_bridge(std::string_view posted, std::string_view key) {
    if (key.empty() || !posted.starts_with(key)) return std::nullopt;
    return std::string{posted.substr(key.size())};
}

namespace {

// A question put to the page before its window closes, until the page answers.
struct CloseQuestion {
    // Monotonic time, so a change of the system clock does not stretch or cut the wait.
    std::int64_t asked_us;
    Gobj<GCancellable> cancel;
};
constexpr const char* kCloseQuestionKey = "quorvane-close-question";
// A page that has not answered this long after being asked before closing lets it close.
constexpr std::int64_t kCloseAnswerBoundUs = 3'000'000;

}  // namespace

// The C callbacks behind the window's signals. `data` is the Window itself, held without a
// reference, so its destructor has to disconnect them before it goes.
struct WindowSignals {
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                               WebKitScriptMessageReply* raw_reply, gpointer data) {
        auto* self = static_cast<Window*>(data);
        auto reply = MessageReply::retain(raw_reply);  // answered later, maybe after a task ends
        auto context = Gobj<JSCContext>::retain(jsc_value_get_context(value));
        // Holds its own references to the reply and the script context, so the sink may keep a
        // copy and call it after this handler has returned.
        auto answer = [reply, context](std::string text) {
            auto js = Gobj<JSCValue>::adopt(jsc_value_new_string(context.get(), text.c_str()));
            webkit_script_message_reply_return_value(reply.get(), js.get());
        };
        // Stays empty when the address is not ours, the value is not a string or the key is
        // missing; all three cases get the same refusal.
        std::optional<std::string> text;
        if (self->shows_own_page() && jsc_value_is_string(value)) {
            // The whole string: a NUL byte inside must reach the message check, not end the text.
            auto bytes = Gobj<GBytes, g_bytes_ref, g_bytes_unref>::adopt(jsc_value_to_string_as_bytes(value));
            // An empty GBytes may hand back a null pointer, which is why an empty literal stands
            // in for it below.
            gsize size = 0;
            const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
            text = message_from_bridge(std::string_view{data ? data : "", size}, self->ipc_key_);
        }
        if (!text) {
            answer(R"({"ok":false,"error":"not allowed"})");
            return TRUE;
        }
        if (self->on_message_) self->on_message_(*self, std::move(*text), std::move(answer));
        return TRUE;
    }

    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
        auto* self = static_cast<Window*>(data);
        // FALSE leaves a response to WebKit's default handling. The other decision types are both
        // navigation decisions, which the cast below relies on.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
        auto* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        std::string_view u{uri ? uri : ""};
        bool own = u == self->origin_ || has_prefix(u, self->origin_ + "/");
        // A blob the page made itself (a file it offers for download) is its own content too;
        // WebKit turns a link with a download attribute into a download into the user's
        // downloads folder.
        bool own_blob = has_prefix(u, "blob:" + self->origin_ + "/");
        // The type matters as well as the address: a request for a new window falls through and is
        // ignored even for one of our own pages.
        if ((own || own_blob) && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        // Never navigate away from our pages, and never open a second web view.
        webkit_policy_decision_ignore(decision);
        // Only a navigation the user caused may reach the desktop; one started by script alone is
        // dropped without a trace.
        if (uri && webkit_navigation_action_is_user_gesture(action)) open_outside_of_window(uri);
        return TRUE;
    }

    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
        auto* self = static_cast<Window*>(data);
        // The sink gets a pointer to this local, so it must decide before it returns. TRUE from
        // this handler keeps the window, FALSE lets GTK destroy it.
        bool prevent = false;
        self->on_event_({WindowEventKind::CloseRequested, self->label_, &prevent});
        if (prevent) return TRUE;
        return ask_page_before_close(*self) ? TRUE : FALSE;
    }

    // The page is asked before its window goes: it saves what waits and, when that cannot be done
    // in time, asks the user. The answer comes later (the GUI thread never waits on the page);
    // a page without the question, or gone, lets the window close. Answers whether to keep the
    // window for now.
    static bool ask_page_before_close(Window& self) {
        if (!self.view_) return false;
        auto* asked =
            static_cast<CloseQuestion*>(g_object_get_data(G_OBJECT(self.window_), kCloseQuestionKey));
        // No timer runs here: the bound only matters when the user tries to close again. After a
        // question at 0 s, a second try at 1 s still keeps the window, and one at 3 s or later
        // lets it go.
        std::int64_t now = g_get_monotonic_time();
        // A page that has not answered a while after the last close leaves it to the user.
        if (asked) return now - asked->asked_us < kCloseAnswerBoundUs;
        // Held by the window: its going cancels the question, so an answer never reaches it.
        asked = new CloseQuestion{now, Gobj<GCancellable>::adopt(g_cancellable_new())};
        // The cleanup runs whenever the data is cleared or the window goes, so each way of ending
        // the question also cancels the call.
        g_object_set_data_full(G_OBJECT(self.window_), kCloseQuestionKey, asked, [](gpointer p) {
            auto* q = static_cast<CloseQuestion*>(p);
            g_cancellable_cancel(q->cancel.get());
            delete q;
        });
        // The script awaits the page's answer and turns it into a plain boolean: only an exact
        // true agrees to the close, and a page that defines no such function gives true.
        webkit_web_view_call_async_javascript_function(
            self.view_,
            "const ask = window.__quorvaneBeforeClose; return typeof ask === 'function' ? (await ask()) === "
            "true : true;",
            -1, nullptr, nullptr, nullptr, asked->cancel.get(),
            [](GObject* view, GAsyncResult* result, gpointer data) {
                // The window pointer in `data` carries no reference. After a cancel the window may
                // already be gone, so the test for it has to return before `data` is used.
                GError* error = nullptr;
                auto value = Gobj<JSCValue>::adopt(webkit_web_view_call_async_javascript_function_finish(
                    WEBKIT_WEB_VIEW(view), result, &error));
                GErr failed{error};
                if (failed && g_error_matches(failed.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
                auto* window = static_cast<GtkWidget*>(data);
                // Forgets the question before acting on the answer, so a page that said no is
                // asked afresh at the next close. The cancel this causes comes too late to matter,
                // as the call has finished.
                g_object_set_data(G_OBJECT(window), kCloseQuestionKey, nullptr);
                // Only a clear false keeps the window open; an exception in the page or a lost web
                // process counts as consent, so a broken page cannot hold its window.
                bool close = failed || !value || !jsc_value_is_boolean(value.get()) ||
                             jsc_value_to_boolean(value.get());
                // Destroying directly sends no delete-event, so neither the sink nor the page is
                // asked a second time.
                if (close) gtk_widget_destroy(window);
            },
            self.window_);
        return true;
    }

    static void on_destroy(GtkWidget* widget, gpointer data) {
        auto* self = static_cast<Window*>(data);
        // Cancels a pending question while the widget still exists. The pointers are cleared
        // before the sink hears of it, so a sink that calls back into this Window finds no widget
        // to touch.
        g_object_set_data(G_OBJECT(widget), kCloseQuestionKey, nullptr);
        self->destroyed_ = true;
        self->window_ = nullptr;
        self->view_ = nullptr;
        self->on_event_({WindowEventKind::Destroyed, self->label_});
    }

    static gboolean on_focus_in(GtkWidget*, GdkEvent*, gpointer data) {
        auto* self = static_cast<Window*>(data);
        self->on_event_({WindowEventKind::Focused, self->label_});
        // FALSE lets GTK go on with its own handling of the event; the focus, configure and state
        // handlers only observe.
        return FALSE;
    }

    static gboolean on_focus_out(GtkWidget*, GdkEvent*, gpointer data) {
        auto* self = static_cast<Window*>(data);
        self->on_event_({WindowEventKind::Unfocused, self->label_});
        return FALSE;
    }

    static gboolean on_configure(GtkWidget*, GdkEvent*, gpointer data) {
        // GTK reports position and size in one event, and nothing here compares them with the old
        // values, so a plain move is also told as a resize.
        auto* self = static_cast<Window*>(data);
        self->on_event_({WindowEventKind::Moved, self->label_});
        self->on_event_({WindowEventKind::Resized, self->label_});
        return FALSE;
    }

    static gboolean on_state(GtkWidget*, GdkEvent*, gpointer data) {
        auto* self = static_cast<Window*>(data);
        self->on_event_({WindowEventKind::StateChanged, self->label_});
        return FALSE;
    }
};

// The order matters: the visual is chosen before the window is realized, the view is made with its
// content manager, and the handlers and bridge script are in place before the first load.
Window::Window(WebKitWebContext* context, const WindowOptions& options, std::string origin,
               EventSink on_event, MessageSink on_message)
    : label_{options.label},
      origin_{std::move(origin)},
      ipc_key_{random_key()},
      on_event_{std::move(on_event)},
      on_message_{std::move(on_message)} {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    auto* win = GTK_WINDOW(window_);
    gtk_window_set_title(win, options.title.c_str());
    gtk_window_set_default_size(win, options.width, options.height);
    if (options.min_width > 0 || options.min_height > 0) {
        GdkGeometry hints{};
        hints.min_width = options.min_width;
        hints.min_height = options.min_height;
        gtk_window_set_geometry_hints(win, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
    if (options.centered) gtk_window_set_position(win, GTK_WIN_POS_CENTER);
    gtk_window_set_decorated(win, options.decorated);
    gtk_window_set_skip_taskbar_hint(win, options.skip_taskbar);
    if (options.transparent) {
        // A screen without an alpha visual gives null, and the window then keeps its default one.
        if (auto* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window_)))
            gtk_widget_set_visual(window_, visual);
        // Stops GTK from painting the theme's background, which would cover the transparent view.
        gtk_widget_set_app_paintable(window_, TRUE);
    }

    auto manager = Gobj<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
    // The name "ipc" returns as the detail of the signal below; if the two differ, the handler
    // hears nothing.
    webkit_user_content_manager_register_script_message_handler_with_reply(manager.get(), "ipc", nullptr);
    g_signal_connect(manager.get(), "script-message-with-reply-received::ipc",
                     G_CALLBACK(WindowSignals::on_message), this);

    // The context, the manager and the automation flag can be given only at construction, hence
    // g_object_new with properties instead of later setters.
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                         manager.get(), "is-controlled-by-automation",
                                         options.controlled_by_automation ? TRUE : FALSE, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    if (!options.background_throttling) keep_running_when_hidden(settings);
    if (options.transparent) {
        GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view_, &clear);
    }
    g_signal_connect(view_, "decide-policy", G_CALLBACK(WindowSignals::on_decide_policy), this);
    add_page_script(bridge_script(label_, ipc_key_, service_origin()));  // first: later scripts use it
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

    g_signal_connect(window_, "delete-event", G_CALLBACK(WindowSignals::on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(WindowSignals::on_destroy), this);
    g_signal_connect(window_, "focus-in-event", G_CALLBACK(WindowSignals::on_focus_in), this);
    g_signal_connect(window_, "focus-out-event", G_CALLBACK(WindowSignals::on_focus_out), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(WindowSignals::on_configure), this);
    // After GTK's own handler, which is what records the new state that is_maximized() reads.
    g_signal_connect_after(window_, "window-state-event", G_CALLBACK(WindowSignals::on_state), this);

    load_page(options.page);
    gtk_widget_show(GTK_WIDGET(view_));
    if (options.visible) gtk_widget_show(window_);
}

// After on_destroy there is nothing left to undo. Otherwise the handlers are disconnected first,
// since destroying the widget would call them with a half-destroyed Window; for that reason no
// Destroyed event is sent on this path.
Window::~Window() {
    if (destroyed_ || !window_) return;
    g_signal_handlers_disconnect_by_data(window_, this);
    if (view_) {
        g_signal_handlers_disconnect_by_data(view_, this);
        g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view_), this);
    }
    gtk_widget_destroy(window_);
}

GtkWindow* Window::gtk_window() const { return window_ ? GTK_WINDOW(window_) : nullptr; }

// "/index.html" and "index.html" both become the origin plus "/index.html", and an empty page
// loads the origin's root.
void Window::load_page(std::string_view page) {
    if (!view_) return;
    std::string uri = origin_ + "/";
    uri += page.substr(page.starts_with('/') ? 1 : 0);
    webkit_web_view_load_uri(view_, uri.c_str());
}

// The script runs at the start of each later document in the top frame whose address lies under
// our origin; frames inside the page and other origins do not get it. A document already loaded is
// not changed.
void Window::add_page_script(std::string_view source) {
    if (!view_) return;
    const std::string allow = origin_ + "/*";
    const char* allow_list[] = {allow.c_str(), nullptr};
    const std::string text{source};
    using UserScript = Gobj<WebKitUserScript, webkit_user_script_ref, webkit_user_script_unref>;
    auto script = UserScript::adopt(webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                           WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                                           allow_list, nullptr));
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view_), script.get());
}

void Window::emit(std::string_view event, const Json& payload) {
    if (!view_) return;
    // Bytes in the payload that are not valid UTF-8 become replacement characters; the default
    // handler of dump() would throw instead.
    std::string script =
        deliver_event_script(event, payload.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Sent without a callback, so an error raised by the script in the page is not reported here.
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
}

namespace {

// One wait for the page's save, shared by its answer and its deadline: the first of them ends it.
struct SaveWait {
    std::function<void()> done;
    // Takes the function out and empties the field before calling it, so a second end(), even one
    // made from within `done`, does nothing.
    void end() {
        if (!done) return;
        auto then = std::move(done);
        done = nullptr;
        then();
    }
};
using SharedSaveWait = std::shared_ptr<SaveWait>;

}  // namespace

// Calls `done` once: at once without a view, otherwise at the page's answer or after `bound_ms`,
// whichever is first. The timer and the script call each own a copy of the shared wait, so neither
// needs this Window to live on, and `done` must not count on it either.
void Window::save_then(unsigned bound_ms, std::function<void()> done) {
    auto wait = std::make_shared<SaveWait>(SaveWait{std::move(done)});
    if (!view_) {
        wait->end();
        return;
    }
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, bound_ms,
        [](gpointer data) {
            (*static_cast<SharedSaveWait*>(data))->end();
            // The timer is not removed when the answer wins; it still fires later, finds `done`
            // empty and frees its copy.
            return G_SOURCE_REMOVE;
        },
        new SharedSaveWait{wait}, [](gpointer data) { delete static_cast<SharedSaveWait*>(data); });
    webkit_web_view_call_async_javascript_function(
        view_,
        "const save = window.__quorvaneSaveBeforeQuit; if (typeof save === 'function') await save(); "
        "return true;",
        -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
            std::unique_ptr<SharedSaveWait> wait{static_cast<SharedSaveWait*>(data)};
            GError* error = nullptr;
            // The result must be collected to complete the call, but its value is not used: a
            // failed save ends the wait just as a finished one does.
            auto value = Gobj<JSCValue>::adopt(
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
            GErr failed{error};  // a page that failed to save has said so itself; the caller goes on
            (*wait)->end();
        },
        new SharedSaveWait{wait});
}

void Window::show() {
    if (window_) gtk_widget_show(window_);
}
void Window::hide() {
    if (window_) gtk_widget_hide(window_);
}
// Brings back a minimized window and, as gtk_window_present also shows a hidden one, a window put
// away by hide().
void Window::present() {
    if (!window_) return;
    gtk_window_deiconify(GTK_WINDOW(window_));
    gtk_window_present(GTK_WINDOW(window_));
}
bool Window::is_visible() const { return window_ && gtk_widget_get_visible(window_); }
bool Window::is_focused() const { return window_ && gtk_window_is_active(GTK_WINDOW(window_)); }
bool Window::is_maximized() const { return window_ && gtk_window_is_maximized(GTK_WINDOW(window_)); }
void Window::set_title(const std::string& title) {
    if (window_) gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
}

// Asked afresh for every message, because the view's address can change. A view with no address
// yet fails, and so does one showing a blob: its address starts with "blob:", although the
// navigation policy lets it load.
bool Window::shows_own_page() const {
    if (!view_) return false;
    const char* uri = webkit_web_view_get_uri(view_);
    std::string_view u{uri ? uri : ""};
    return has_prefix(u, origin_ + "/");
}

}  // namespace app
