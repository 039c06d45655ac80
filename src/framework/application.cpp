/*
 * Runs the program as a GtkApplication: run() connects the signals and enters the loop, on_startup
 * builds the web context, and the first command line opens the main window and calls the setup
 * hook. Embedded pages load through the custom scheme. Page messages pass through handle_message
 * to route, which hands them to the program's dispatcher, handle_core or a plug-in, and the answer
 * is posted back to the GUI thread. Windows stay in windows_ by label from create_window until
 * their Destroyed event has been handled.
 */
#include "framework/application.hpp"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <array>
#include <cstdio>
#include <exception>

#include "framework/assets.hpp"
#include "framework/gobj.hpp"
#include "framework/gui_thread.hpp"
#include "framework/ipc_message.hpp"
#include "framework/path_ops.hpp"
#include "framework/storage_check.hpp"
#include "framework/web_process_watch.hpp"
#include "framework/window_facts.hpp"

namespace app {

namespace {

struct StrvFree {
    void operator()(char** v) const { g_strfreev(v); }
};

#ifdef QUORVANE_AUTOMATION
// "major.minor.patch" of the manifest's version; missing or unreadable parts count as 0. Only the
// automation handshake reports it.
std::array<unsigned, 3> version_parts(const std::string& version) {
    // Parts left unread keep the zero set here: sscanf stops at the first mismatch, so "2.5-beta"
    // gives 2, 5, 0.
    std::array<unsigned, 3> parts{};
    std::sscanf(version.c_str(), "%u.%u.%u", &parts[0], &parts[1], &parts[2]);
    return parts;
}
#endif

// Every window without an icon of its own shows the manifest's picture.
void set_default_icon(const AppContext& ctx) {
    const int size = ctx.default_icon_size;
    // The data must hold exactly four bytes per pixel, or GdkPixbuf could read past its end: a
    // size of 32 needs 32 * 32 * 4 = 4096 bytes, in rows of 128. Any other length leaves the
    // default icon unset.
    if (size <= 0 || ctx.default_icon_rgba.size() != static_cast<std::size_t>(size) * size * 4) return;
    auto bytes = Gobj<GBytes, g_bytes_ref, g_bytes_unref>::adopt(
        g_bytes_new(ctx.default_icon_rgba.data(), ctx.default_icon_rgba.size()));
    auto icon = Gobj<GdkPixbuf>::adopt(
        gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, size, size, size * 4));
    gtk_window_set_default_icon(icon.get());
}

// Copies the arguments out of GLib's array, which StrvFree releases with its strings. One that is
// not valid UTF-8 is left out, so later ones move up a place.
std::vector<std::string> arguments_of(GApplicationCommandLine* cmdline) {
    int argc = 0;
    std::unique_ptr<char*, StrvFree> argv{g_application_command_line_get_arguments(cmdline, &argc)};
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        if (g_utf8_validate(argv.get()[i], -1, nullptr)) args.emplace_back(argv.get()[i]);  // text only
    return args;
}

void finish_with_asset(WebKitURISchemeRequest* request, AssetAnswer answer, const std::string& csp) {
    // The body moves to the heap so that GBytes can point into it without a copy. The stream may
    // be read after this function returns; the string is deleted with the last reference to the
    // bytes.
    auto* body = new std::string(std::move(answer.body));
    auto bytes = Gobj<GBytes, g_bytes_ref, g_bytes_unref>::adopt(g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body));
    auto stream = Gobj<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    auto response = Gobj<WebKitURISchemeResponse>::adopt(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
    webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    if (answer.is_html) soup_message_headers_append(headers, "Content-Security-Policy", csp.c_str());
    soup_message_headers_append(headers, "Content-Type", answer.content_type.c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

// Static functions for GLib's C callbacks. The data pointer is the ShellApp, which must outlive
// the connections; friendship opens its private handlers to them.
struct AppSignals {
    static void on_startup(GApplication*, gpointer data) { static_cast<ShellApp*>(data)->on_startup(); }

    static int on_command_line(GApplication*, GApplicationCommandLine* cmdline, gpointer data) {
        return static_cast<ShellApp*>(data)->on_command_line(cmdline);
    }

    // Answers every request of a page from the embedded set; finished exactly once on every path.
    static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
        auto* self = static_cast<ShellApp*>(data);
        const char* path = webkit_uri_scheme_request_get_path(request);
        auto answer = answer_asset_request(path ? path : "/");
        if (!answer) {
            GErr error{g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, answer.failure().text.c_str())};
            webkit_uri_scheme_request_finish_error(request, error.get());
            return;
        }
        finish_with_asset(request, std::move(answer).value(), self->context_.csp);
    }

#ifdef QUORVANE_AUTOMATION
    static WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
        auto* self = static_cast<ShellApp*>(data);
        Window* main = self->window("main");
        return main ? main->web_view() : nullptr;
    }
    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
        auto* self = static_cast<ShellApp*>(data);
        using Info = Gobj<WebKitApplicationInfo, webkit_application_info_ref, webkit_application_info_unref>;
        auto info = Info::adopt(webkit_application_info_new());
        webkit_application_info_set_name(info.get(), self->context_.identity.product_name.c_str());
        auto [major, minor, patch] = version_parts(self->context_.identity.version);
        webkit_application_info_set_version(info.get(), major, minor, patch);
        webkit_automation_session_set_application_info(session, info.get());
        g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
    }
#endif
};

ShellApp::ShellApp(AppContext context, Paths paths)
    : context_{std::move(context)}, paths_{std::move(paths)} {}

// Windows go first, while the runtime still runs and the web context still exists. runtime_ is
// null if nothing ever asked for it.
ShellApp::~ShellApp() {
    windows_.clear();
    if (runtime_) runtime_->stop();
}

Runtime& ShellApp::runtime() {
    if (!runtime_) runtime_ = std::make_unique<Runtime>();
    return *runtime_;
}

// Order matters: plug-ins are initialised, told of windows and events, and offered calls in the
// order of registration. One added after run() has passed its init loop is not initialised.
void ShellApp::register_plugin(Plugin plugin) { plugins_.push_back(std::move(plugin)); }

int ShellApp::run(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view{argv[i]} == "--automation") automation_ = true;
#ifndef QUORVANE_AUTOMATION
    automation_ = false;
#endif
    // Building the application needs the display; without one nothing else can start.
    GErr error;
    GError* raw = nullptr;
    if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &raw)) {
        error.reset(raw);
        std::fprintf(stderr, "error while running Quorvane: %s\n",
                     error ? error->message : "the display cannot be opened");
        return 101;
    }
    gtk_app_ = Gobj<GtkApplication>::adopt(
        gtk_application_new(context_.identity.identifier.c_str(), G_APPLICATION_HANDLES_COMMAND_LINE));
    // Both signals are emitted in the primary instance; a second start has its arguments forwarded
    // there. The plug-ins' init below runs before that is settled, so it also runs in a second
    // process, and before the web context or a window exists.
    g_signal_connect(gtk_app_.get(), "startup", G_CALLBACK(AppSignals::on_startup), this);
    g_signal_connect(gtk_app_.get(), "command-line", G_CALLBACK(AppSignals::on_command_line), this);
    for (auto& plugin : plugins_)
        if (plugin.init) plugin.init(*this);
    int status = g_application_run(G_APPLICATION(gtk_app_.get()), argc, argv);
    // A non-zero status from quit() wins; with 0, the status of g_application_run is returned.
    return exit_status_ ? exit_status_ : status;
}

void ShellApp::on_startup() {
    std::string data_dir = paths_.data_dir() + "/webview";
    // The stored databases are checked before the web context over the same folder is built, so
    // this context cannot have them open yet. The finding waits in storage_finding_ until
    // on_command_line adds it to the page address.
    storage_finding_ = storage_finding_query(
        check_stored_databases(data_dir + "/databases/indexeddb", paths_.data_dir() + "/damaged-storage")
            .finding);
    std::string cache_dir = paths_.cache_dir() + "/webview";
    auto manager = Gobj<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new(
        "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr));
    web_context_ =
        Gobj<WebKitWebContext>::adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
    std::string cookies = data_dir + "/cookies.sqlite";
    webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(web_context_.get()),
                                                 cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    webkit_web_context_register_uri_scheme(web_context_.get(), kPageScheme, AppSignals::on_scheme_request,
                                           this, nullptr);
    // WebKit would otherwise take its locale from the C library, which falls back to US English
    // whenever the user's locale is not installed: German pages then wrote "10:00 AM".
    if (!languages_.empty()) {
        // WebKit takes a null-terminated array of C strings; these pointers borrow from
        // languages_.
        std::vector<const char*> names;
        for (const auto& language : languages_) names.push_back(language.c_str());
        names.push_back(nullptr);
        webkit_web_context_set_preferred_languages(web_context_.get(), names.data());
    }
    set_default_icon(context_);
    auto* security = webkit_web_context_get_security_manager(web_context_.get());
    // Marked secure, the custom scheme's pages count as a secure context, as https pages do;
    // marked for CORS, the scheme can be the target of cross-origin requests.
    webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
#ifdef QUORVANE_AUTOMATION
    if (automation_) {
        webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
        g_signal_connect(web_context_.get(), "automation-started",
                         G_CALLBACK(AppSignals::on_automation_started), this);
    }
#endif
}

int ShellApp::on_command_line(GApplicationCommandLine* cmdline) {
    auto args = arguments_of(cmdline);
    // A later or remote command line takes this branch: it builds no window and does not run setup
    // again. Without a second_instance hook, the main window is just brought forward.
    if (started_ || g_application_command_line_get_is_remote(cmdline)) {
        const char* cwd = g_application_command_line_get_cwd(cmdline);
        if (Window* main = window("main")) revive_web_process(main->web_view());
        if (hooks_.second_instance) {
            hooks_.second_instance(*this, args, cwd ? cwd : "");
        } else if (Window* main = window("main")) {
            main->present();
        }
        return 0;
    }
    started_ = true;
    const auto& mw = context_.main_window;
    std::string page = mw.page;
    // The finding joins a query the page may already have: "index.html" gets "?" before it,
    // "index.html?a=1" gets "&".
    if (!storage_finding_.empty())
        page += (page.find('?') == std::string::npos ? "?" : "&") + storage_finding_;
    WindowOptions options{.label = mw.label,
                          .page = page,
                          .title = mw.title,
                          .width = mw.width,
                          .height = mw.height,
                          .min_width = mw.min_width,
                          .min_height = mw.min_height,
                          .controlled_by_automation = automation_,
                          .background_throttling = mw.background_throttling};
    create_window(options);
    if (hooks_.setup) hooks_.setup(*this, args);
    return 0;
}

std::string page_origin(const AppContext& ctx) {
    return ctx.dev_url.empty() ? std::string{kPageOrigin} : origin_of(ctx.dev_url);
}

// For a known label the new options are ignored. Otherwise the order counts: adding the window to
// the GtkApplication keeps the loop alive, and the map entry comes before the plug-ins are told,
// so they can find the window by label. Both callbacks capture this, so the window must not
// outlive the ShellApp.
Window& ShellApp::create_window(const WindowOptions& options) {
    if (auto it = windows_.find(options.label); it != windows_.end()) return *it->second;
    auto window = std::make_unique<Window>(
        web_context_.get(), options, page_origin(context_),
        [this](const WindowEvent& e) { on_window_event(e); },
        [this](Window& w, std::string text, std::function<void(std::string)> reply) {
            handle_message(w, std::move(text), std::move(reply));
        });
    Window& ref = *window;
    watch_web_process(ref.web_view());
    gtk_application_add_window(gtk_app_.get(), ref.gtk_window());
    windows_.emplace(options.label, std::move(window));
    for (auto& plugin : plugins_)
        if (plugin.window_created) plugin.window_created(*this, ref);
    return ref;
}

// Plug-ins see an event before the program's hook does, and a destroyed window leaves windows_
// only after both.
void ShellApp::on_window_event(const WindowEvent& event) {
    for (auto& plugin : plugins_)
        if (plugin.window_event) plugin.window_event(*this, event);
    if (hooks_.window_event) hooks_.window_event(*this, event);
    if (event.kind == WindowEventKind::Destroyed) {
        // Dropped after the signal has returned; GTK has already let go of the widgets.
        std::string label{event.label};
        // The lambda holds its own copy of the label, since it runs after the event is gone.
        post_to_gui([this, label] {
            if (auto it = windows_.find(label); it != windows_.end()) windows_.erase(it);
        });
    }
}

// The pointer is good until the window is erased, so look it up again rather than keep it across
// turns of the loop.
Window* ShellApp::window(std::string_view label) {
    auto it = windows_.find(label);
    return it == windows_.end() ? nullptr : it->second.get();
}

void ShellApp::emit_to(std::string_view label, std::string_view event, const Json& payload) {
    if (Window* w = window(label)) w->emit(event, payload);
}

void ShellApp::emit(std::string_view event, const Json& payload) {
    for (auto& [label, w] : windows_) w->emit(event, payload);
}

// The status is stored first, as run() reads it after the loop has ended. Before run() has made
// the application, storing it is all that happens.
void ShellApp::quit(int status) {
    exit_status_ = status;
    if (gtk_app_) g_application_quit(G_APPLICATION(gtk_app_.get()));
}

// Undecodable text is answered at once. Otherwise the Responder encodes the answer on whichever
// thread gives it and posts the sending to the GUI thread, so a command may answer from a worker
// or after route has returned.
void ShellApp::handle_message(Window& window, std::string text, std::function<void(std::string)> reply) {
    auto message = decode_ipc_message(text);
    if (!message) {
        reply(encode_ipc_reply(Result<Json>{message.failure()}));
        return;
    }
    Responder responder{[reply = std::move(reply)](Result<Json> answer) {
        post_to_gui([reply, text = encode_ipc_reply(answer)] { reply(text); });
    }};
    route(CommandCall{message->cmd, message->args, window.label(), responder, message->repeated});
}

// A name without "plugin:" goes to the program's dispatcher; the others must pass the grants, then
// try handle_core and last the plug-ins. The Responder is copied first because the dispatcher
// takes the call by move, and a failure after that still needs an answer.
void ShellApp::route(CommandCall call) {
    Responder responder = call.responder;
    try {
        std::string_view name{call.name};
        if (!name.starts_with("plugin:")) {
            std::string cmd = call.name;
            if (!hooks_.dispatch || !hooks_.dispatch(*this, std::move(call)))
                responder.fail("command " + cmd + " not found");
            return;
        }
        auto bar = name.find('|');
        if (bar == std::string_view::npos) {
            responder.fail("command " + call.name + " not found");
            return;
        }
        // The prefix has 7 characters: in "plugin:window|is_visible" the bar is at 13, so area is
        // the 6 characters "window" and op is "is_visible". Both are views into call.name, so call
        // must not be moved while they are used.
        std::string_view area = name.substr(7, bar - 7);
        std::string_view op = name.substr(bar + 1);
        ScopeContext scope{&paths_, picked_};
        // This check has to stay ahead of the handlers below, since core operations depend on it
        // as well as plug-ins.
        if (!is_allowed(context_.grants, call.label, name, call.args, scope)) {
            responder.fail(call.name + " not allowed");
            return;
        }
        if (handle_core(area, op, call)) return;
        for (auto& plugin : plugins_) {
            // Several plug-ins may name the same area; a handler that returns false passes the
            // operation on to the next.
            for (auto& a : plugin.areas)
                if (a == area && plugin.handle && plugin.handle(*this, op, call)) return;
        }
        responder.fail("command " + call.name + " not found");
    } catch (const std::exception& e) {
        // An exception becomes a failed reply, so the page gets an answer and nothing is thrown
        // into the C code that delivered the message.
        responder.fail(e.what());
    } catch (...) {
        responder.fail("unexpected failure");
    }
}

// The framework's own operations that the pages use: app facts, events and window facts.
bool ShellApp::handle_core(std::string_view area, std::string_view op, CommandCall& call) {
    const Responder& r = call.responder;
    // Each answers the call and reports it handled.
    auto answer = [&r](Json value = nullptr) {
        r.ok(std::move(value));
        return true;
    };
    auto refuse = [&r](std::string text) {
        r.fail(std::move(text));
        return true;
    };
    // Null when the calling window is no longer in windows_; the state queries below then answer
    // false.
    Window* self = window(call.label);
    if (area == "app") {
        if (op == "version") return answer(context_.identity.version);
        if (op == "name") return answer(context_.identity.product_name);
        if (op == "identifier") return answer(context_.identity.identifier);
        return false;
    }
    if (area == "event") {
        if (op == "listen" || op == "unlisten") return answer();  // listeners live in the page
        auto event = call.args.find("event");
        if (event == call.args.end() || !event->is_string()) return refuse("event must be a string");
        Json payload = call.args.value("payload", Json{});
        if (op == "emit") {
            emit(event->get<std::string>(), payload);
            return answer();
        }
        if (op == "emit_to") {
            auto target = call.args.find("target");
            if (target == call.args.end() || !target->is_string()) return refuse("target must be a string");
            // A label without a window is no failure: emit_to drops the event and the page still
            // gets a plain answer.
            emit_to(target->get<std::string>(), event->get<std::string>(), payload);
            return answer();
        }
        return false;
    }
    if (area == "window") {
        if (op == "is_visible") return answer(self && self->is_visible());
        if (op == "is_focused") return answer(self && self->is_focused());
        if (op == "is_maximized") return answer(self && self->is_maximized());
        if (op == "set_focus") {
            if (self) self->present();
            return answer();
        }
        // GTK counts in logical pixels and the page gets physical ones: 800 by 600 at scale 2
        // becomes 1600 by 1200. Without a window the operation falls through to window_fact.
        if (op == "inner_size" && self && self->gtk_window()) {
            int w = 0, h = 0;
            gtk_window_get_size(self->gtk_window(), &w, &h);
            int scale = gtk_widget_get_scale_factor(GTK_WIDGET(self->gtk_window()));
            return answer(Json{{"width", w * scale}, {"height", h * scale}});
        }
        if (op == "scale_factor" && self && self->gtk_window())
            return answer(gtk_widget_get_scale_factor(GTK_WIDGET(self->gtk_window())));
        if (op == "get_all_windows") {
            Json labels = Json::array();
            for (const auto& [label, w] : windows_) labels.push_back(label);
            return answer(std::move(labels));
        }
        if (auto fact = window_fact(op, call.args, self ? self->gtk_window() : nullptr)) {
            r.respond(*fact);
            return true;
        }
        return false;
    }
    if (area == "path") {
        if (op == "resolve_directory") {
            r.respond(resolve_directory(Args{call.name, call.args}, paths_));
            return true;
        }
        // An empty result sends the call on to the plug-ins. Unlike resolve_directory above, these
        // operations work from their arguments alone and get no Paths.
        if (auto result = path_operation(op, Args{call.name, call.args})) {
            r.respond(*result);
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace app
