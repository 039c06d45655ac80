/*
 * Shows desktop notifications for web pages by turning plug-in operations into D-Bus calls to the
 * session's notification server. A request is checked and mended first, then sent one notification
 * at a time, each from the reply to the one before, so the ids come back in the order asked for.
 * One Bus object, shared by the handler and the pending calls, holds the connection and what was
 * learnt about body markup; that answer must be there before a body is written. Bus has no lock:
 * GDBus delivers replies in the main context of the thread that made the call, so the handler
 * should stay on one thread. A script added to each new window gives pages a Notification class
 * that feeds the same operations.
 */
#include "plugins/notification.hpp"

#include <gio/gio.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/gobj.hpp"

namespace app::plugins {

namespace {

constexpr const char* kBusName = "org.freedesktop.Notifications";
constexpr const char* kObjectPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Bounds the wait for each reply; after ten seconds GDBus completes the call with an error, so a
// silent server cannot leave a page's request open for good.
constexpr int kCallTimeoutMs = 10'000;

// The page's `Notification`, shown through this plug-in. The permission starts as "default" and
// follows the plug-in's answer; where the window holds no grant it becomes "denied".
constexpr std::string_view kNotificationScript = R"JS((() => {
  const bridge = window.__QUORVANE__;
  if (!bridge) return;
  let permission = 'default';
  bridge.invoke('plugin:notification|is_permission_granted', {}).then(
    (granted) => { permission = granted === true ? 'granted' : 'default'; },
    () => { permission = 'denied'; });
  class Notification extends EventTarget {
    #id = null;
    #closed = false;
    constructor(title, options = {}) {
      super();
      if (arguments.length === 0) throw new TypeError('Notification needs a title');
      const o = options ?? {};
      this.title = String(title);
      this.body = o.body == null ? '' : String(o.body);
      this.tag = o.tag == null ? '' : String(o.tag);
      this.icon = o.icon == null ? '' : String(o.icon);
      this.data = o.data ?? null;
      this.silent = o.silent ?? null;
      this.onclick = null;
      this.onshow = null;
      this.onerror = null;
      this.onclose = null;
      if (permission === 'denied') {
        setTimeout(() => this.#fire('error'));
        return;
      }
      bridge.invoke('plugin:notification|notify', { options: { title: this.title, body: this.body } }).then(
        (id) => {
          this.#id = typeof id === 'number' ? id : null;
          if (this.#closed) this.#cancel();
          else this.#fire('show');
        },
        () => this.#fire('error'));
    }
    #fire(type) {
      const event = new Event(type);
      const handler = this['on' + type];
      if (typeof handler === 'function') {
        try { handler.call(this, event); } catch (e) { console.error(e); }
      }
      this.dispatchEvent(event);
    }
    #cancel() {
      if (this.#id === null) return;
      bridge.invoke('plugin:notification|cancel', { notifications: [this.#id] }).catch(() => {});
    }
    close() {
      if (this.#closed) return;
      this.#closed = true;
      this.#cancel();
      setTimeout(() => this.#fire('close'));
    }
    static get permission() { return permission; }
    static get maxActions() { return 0; }
    static requestPermission(callback) {
      return bridge.invoke('plugin:notification|request_permission', {})
        .then((answer) => (answer === 'granted' ? 'granted' : 'denied'), () => 'denied')
        .then((answer) => {
          permission = answer;
          if (typeof callback === 'function') callback(answer);
          return answer;
        });
    }
  }
  Object.defineProperty(window, 'Notification', { value: Notification, writable: true, configurable: true });
})();)JS";

// Makes a text fit for a D-Bus string, which must be UTF-8 without NUL. With a length given, GLib
// counts an embedded NUL as invalid too, so "a", NUL, "b" becomes "a", U+FFFD, "b". That matters
// later, where c_str() would otherwise end the text at the NUL.
std::string valid_text(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    GStr mended{g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))};
    return mended.get();
}

// The session bus, connected at the first use; a failure is tried again at the next call.
struct Bus {
    Gobj<GDBusConnection> connection;
    // Whether the server reads the body as markup, asked once; a server that cannot tell is
    // taken to show plain text.
    std::optional<bool> body_markup;

    // Answers a borrowed pointer that stays good as long as this Bus lives, so a callback that
    // keeps the pointer must also keep the shared Bus. The first call blocks its thread while it
    // connects.
    Result<GDBusConnection*> get() {
        if (connection) return connection.get();
        GError* raw = nullptr;
        auto* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
        GErr error{raw};
        if (!c) return Failure{std::string{"no session bus: "} + (error ? error->message : "unknown error")};
        // g_bus_get_sync hands over a reference, so it is adopted rather than counted once more.
        connection = Gobj<GDBusConnection>::adopt(c);
        return c;
    }
};

// A server that reads markup in the body would show a title's "<b>" in bold, follow its links and
// load its images, and garble a lone "&" or "<"; escaped, the text reads exactly as written.
std::string body_for(const Bus& bus, const std::string& body) {
    // An answer not yet known counts as plain text, so learn_capabilities has to finish first.
    // With a markup server "a < b" is sent as "a &lt; b"; with any other it goes out unchanged,
    // since that server would show the entity literally.
    if (!bus.body_markup.value_or(false)) return body;
    GStr escaped{g_markup_escape_text(body.data(), static_cast<gssize>(body.size()))};
    return escaped.get();
}

// Asks the server's capabilities once per bus connection, then calls `then`.
void learn_capabilities(const std::shared_ptr<Bus>& bus, GDBusConnection* connection,
                        std::function<void()> then) {
    // With the answer known, `then` runs before this function returns; otherwise it runs later,
    // from the reply. Callers must work with both, and so do nothing after the call.
    if (bus->body_markup) return then();
    // Carries the shared Bus and the continuation through GLib's untyped data pointer. It is
    // allocated for the call and freed by the callback, which GLib runs once, on failure and
    // time-out as well.
    struct Asking {
        std::shared_ptr<Bus> bus;
        std::function<void()> then;
    };
    g_dbus_connection_call(
        connection, kBusName, kObjectPath, kInterface, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Asking> asking{static_cast<Asking*>(data)};
            auto reply = Gobj<GVariant, g_variant_ref, g_variant_unref>::adopt(
                g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr));
            // Stays false when the call fails, and is stored all the same: a server without this
            // method is then not asked again before each notification.
            bool markup = false;
            if (reply) {
                GVariantIter* names = nullptr;
                const char* name = nullptr;
                g_variant_get(reply.get(), "(as)", &names);
                // "&s" lends the name out of the reply instead of copying it, so the reply has to
                // outlive this loop. The iterator was allocated by g_variant_get and needs its own
                // free.
                while (g_variant_iter_next(names, "&s", &name))
                    if (std::string_view{name} == "body-markup") markup = true;
                g_variant_iter_free(names);
            }
            // Stored before the continuation runs, because that continuation reads it through
            // body_for.
            asking->bus->body_markup = markup;
            asking->then();
        },
        new Asking{bus, std::move(then)});
}

// Sends one notification without waiting and later calls `done` once, with the server's id or a
// failure. The body must already be escaped for this server; nothing here changes the texts.
void call_notify(GDBusConnection* bus, const NotifyRequest& request, std::function<void(Result<Json>)> done) {
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // The hint is left out for an empty name, so that the server chooses the sound itself.
    if (!request.sound.empty())
        g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string(request.sound.c_str()));
    // The arguments follow the server's Notify signature: 0 replaces no earlier notification, the
    // empty text means no icon, the null builder gives an empty list of actions, and -1 leaves the
    // display time to the server. The value is floating and is taken over by the call below, so it
    // is not released here.
    GVariant* params =
        g_variant_new("(susssas@a{sv}i)", request.app_name.c_str(), 0u, "", request.summary.c_str(),
                      request.body.c_str(), nullptr, g_variant_builder_end(&hints), -1);
    using Done = std::function<void(Result<Json>)>;
    g_dbus_connection_call(
        bus, kBusName, kObjectPath, kInterface, "Notify", params, G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Owns the callback from here on, so it is freed on the failure path as well as after
            // success.
            std::unique_ptr<Done> done{static_cast<Done*>(data)};
            GError* raw = nullptr;
            auto reply = Gobj<GVariant, g_variant_ref, g_variant_unref>::adopt(
                g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw));
            GErr error{raw};
            if (!reply) {
                (*done)(Failure{std::string{"the notification was not shown: "} +
                                (error ? error->message : "unknown error")});
                return;
            }
            guint32 id = 0;
            // The call named "(u)" as its reply type, so GDBus has already turned a reply of
            // another shape into an error and this read cannot mismatch.
            g_variant_get(reply.get(), "(u)", &id);
            (*done)(Json(id));
        },
        new Done{std::move(done)});
}

// Sends the request without a callback: the outcome is not reported, so an id the server no longer
// knows goes unnoticed.
void call_close(GDBusConnection* bus, guint32 id) {
    g_dbus_connection_call(bus, kBusName, kObjectPath, kInterface, "CloseNotification",
                           g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr,
                           nullptr, nullptr);
}

// Sends the notifications one after the other; answers with their ids, or the first failure.
void send_all(std::shared_ptr<Bus> bus, std::vector<NotifyRequest> requests, Json ids, Responder responder) {
    // The end of the chain. For requests A and B the calls go ([A, B], []), then ([B], [7]), then
    // ([], [7, 9]), which answers [7, 9]. An empty batch gets here at once and answers an empty
    // list.
    if (requests.empty()) return responder.ok(std::move(ids));
    auto connection = bus->get();
    if (!connection) return responder.fail(connection.failure().text);
    GDBusConnection* c = *connection;
    learn_capabilities(bus, c,
                       [bus, c, requests = std::move(requests), ids = std::move(ids), responder]() mutable {
                           // The first request is taken out before the rest moves into the next
                           // callback; this closure runs once, so its captures may be moved from.
                           NotifyRequest first = std::move(requests.front());
                           requests.erase(requests.begin());
                           // Escaping waits until here because the server's capabilities are known
                           // only inside this continuation.
                           first.body = body_for(*bus, first.body);
                           call_notify(c, first,
                                       [bus, requests = std::move(requests), ids = std::move(ids),
                                        responder](Result<Json> answer) mutable {
                                           // Stops the chain. Notifications already shown stay on
                                           // screen, the remaining ones are not sent, and the ids
                                           // gathered so far are dropped in favour of the failure.
                                           if (!answer) return responder.respond(std::move(answer));
                                           ids.push_back(answer.value());
                                           send_all(bus, std::move(requests), std::move(ids), responder);
                                       });
                       });
}

}  // namespace

Result<NotifyRequest> notify_request(const Json& options, const std::string& app_name) {
    if (!options.is_object()) return Failure{"options must be an object"};
    auto title = options.find("title");
    if (title == options.end() || !title->is_string()) return Failure{"title must be a string"};
    NotifyRequest request{.app_name = app_name, .summary = valid_text(title->get<std::string>())};
    // Pairs each optional key with the field it fills, so both follow one rule: absent or null
    // leaves the field empty, a text is mended and stored, and any other type refuses the request.
    for (auto [key, field] : {std::pair{"body", &request.body}, std::pair{"sound", &request.sound}}) {
        auto it = options.find(key);
        if (it == options.end() || it->is_null()) continue;
        if (!it->is_string()) return Failure{std::string{key} + " must be a string"};
        *field = valid_text(it->get<std::string>());
    }
    return request;
}

Plugin notification(std::string app_name) {
    Plugin plugin{.name = "notification", .areas = {"notification"}};
    // Shared rather than owned by the handler, because replies still under way need the connection
    // and the markup answer too.
    auto bus = std::make_shared<Bus>();
    // True means the operation was recognised and answered, also when the answer is a failure;
    // false leaves an unknown operation to the caller.
    plugin.handle = [bus, app_name = std::move(app_name)](ShellApp&, std::string_view op, CommandCall& call) {
        const Responder& r = call.responder;
        const Json& args = call.args;
        if (op == "is_permission_granted") {
            r.ok(true);
            return true;
        }
        if (op == "request_permission" || op == "permission_state" || op == "check_permissions") {
            r.ok("granted");
            return true;
        }
        if (op == "notify" || op == "show" || op == "batch") {
            std::vector<NotifyRequest> requests;
            // A single notification is wrapped in a list of one so that it takes the batch's path.
            // Missing arguments become null, which the list check refuses for a batch and
            // notify_request refuses for a single one.
            Json list = op == "batch" ? args.value("notifications", Json{})
                                      : Json::array({args.value("options", Json{})});
            if (!list.is_array()) {
                r.fail("notifications must be a list");
                return true;
            }
            // Every entry is checked before the first is sent, so one bad entry refuses the whole
            // batch with nothing shown.
            for (const auto& options : list) {
                auto request = notify_request(options, app_name);
                if (!request) {
                    r.fail(request.failure().text);
                    return true;
                }
                requests.push_back(std::move(request.value()));
            }
            bool single = op != "batch";
            send_all(bus, std::move(requests), Json::array(), Responder{[r, single](Result<Json> answer) {
                         // A single request answers its bare id instead of a list of one. One
                         // request that succeeded has put exactly one id in the list, so at(0)
                         // exists.
                         if (single && answer.ok()) return r.respond(answer.value().at(0));
                         r.respond(std::move(answer));
                     }});
            return true;
        }
        if (op == "cancel" || op == "remove_active") {
            auto ids = args.value("notifications", Json::array());
            if (!ids.is_array()) {
                r.fail("notifications must be a list");
                return true;
            }
            auto connection = bus->get();
            if (!connection) {
                r.fail(connection.failure().text);
                return true;
            }
            // Ids that are not whole numbers from 0 to 4294967295 are skipped without an error.
            // The range check comes before the cast because 4294967296 would wrap to 0 and name a
            // different notification.
            for (const auto& id : ids)
                if (id.is_number_integer() && id.get<std::int64_t>() >= 0 &&
                    id.get<std::int64_t>() <= G_MAXUINT32)
                    call_close(*connection, static_cast<guint32>(id.get<std::int64_t>()));
            {
                // Answers as soon as the requests are queued, without waiting for the server to
                // close anything.
                r.ok();
                return true;
            }
        }
        if (op == "get_active" || op == "get_pending" || op == "list_channels") {
            r.ok(Json::array());
            return true;
        }
        if (op == "create_channel" || op == "delete_channel" || op == "register_action_types" ||
            op == "register_listener") {
            r.ok();
            return true;
        }
        return false;
    };
    // Each window gets the script when it is created, so that its pages find the replacement class
    // in place.
    plugin.window_created = [](ShellApp&, Window& window) { window.add_page_script(kNotificationScript); };
    return plugin;
}

}  // namespace app::plugins
