#include "desk/color_scheme.hpp"

#include <dbus/dbus.h>
#include <gtk/gtk.h>

#include <cstring>
#include <memory>
#include <thread>

#include "framework/gui_thread.hpp"

namespace app::color_scheme {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
// A portal that does not answer quickly must not hold up the start.
constexpr int kReplyWaitMs = 1000;

struct ConnectionClose {
    void operator()(DBusConnection* c) const {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;

struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

struct ErrorFree : DBusError {
    ErrorFree() { dbus_error_init(this); }
    ~ErrorFree() { dbus_error_free(this); }
    ErrorFree(const ErrorFree&) = delete;
    ErrorFree& operator=(const ErrorFree&) = delete;
};

// A connection of our own, so that no other user of libdbus in the process shares its queue.
Connection connect(const char* bus_address) {
    ErrorFree error;
    DBusConnection* raw = nullptr;
    if (bus_address) {
        raw = dbus_connection_open_private(bus_address, &error);
        if (raw && !dbus_bus_register(raw, &error)) {
            dbus_connection_close(raw);
            dbus_connection_unref(raw);
            raw = nullptr;
        }
    } else {
        raw = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    }
    if (!raw) return nullptr;
    dbus_connection_set_exit_on_disconnect(raw, FALSE);
    return Connection{raw};
}

// Descends through variants to a uint32, at most `depth` levels deep.
std::optional<std::uint32_t> uint_in(DBusMessageIter* iter, int depth) {
    int type = dbus_message_iter_get_arg_type(iter);
    if (type == DBUS_TYPE_UINT32) {
        dbus_uint32_t value = 0;
        dbus_message_iter_get_basic(iter, &value);
        return value;
    }
    if (type != DBUS_TYPE_VARIANT || depth == 0) return std::nullopt;
    DBusMessageIter inner;
    dbus_message_iter_recurse(iter, &inner);
    return uint_in(&inner, depth - 1);
}

// `unknown_method` tells an older portal (no such method) from one that is missing or slow.
std::optional<std::uint32_t> call(DBusConnection* connection, const char* method,
                                  bool* unknown_method = nullptr) {
    Message request{dbus_message_new_method_call(kPortalName, kPortalPath, kSettings, method)};
    if (!request) return std::nullopt;
    const char* ns = kNamespace;
    const char* key = kKey;
    if (!dbus_message_append_args(request.get(), DBUS_TYPE_STRING, &ns, DBUS_TYPE_STRING, &key,
                                  DBUS_TYPE_INVALID))
        return std::nullopt;
    ErrorFree error;
    Message reply{dbus_connection_send_with_reply_and_block(connection, request.get(), kReplyWaitMs, &error)};
    if (!reply) {
        if (unknown_method) *unknown_method = dbus_error_has_name(&error, DBUS_ERROR_UNKNOWN_METHOD);
        return std::nullopt;
    }
    return value_from_reply(reply.get());
}

void apply(std::optional<std::uint32_t> value) {
    if (!value) return;
    auto dark = prefers_dark(*value);
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return;
    // "No preference" after a change means the desktop went back to its default, which is light.
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark.value_or(false) ? TRUE : FALSE, nullptr);
}

// A change announced by the portal: (namespace, key, value).
std::optional<std::uint32_t> changed_value(DBusMessage* signal) {
    if (!dbus_message_is_signal(signal, kSettings, "SettingChanged")) return std::nullopt;
    DBusMessageIter iter;
    if (!dbus_message_iter_init(signal, &iter)) return std::nullopt;
    for (const char* expected : {kNamespace, kKey}) {
        if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING) return std::nullopt;
        const char* text = nullptr;
        dbus_message_iter_get_basic(&iter, &text);
        if (std::strcmp(text, expected) != 0 || !dbus_message_iter_next(&iter)) return std::nullopt;
    }
    return uint_in(&iter, 1);
}

// Blocks on its own connection for the life of the process, handing each change to the GUI thread.
void watch(Connection connection) {
    const std::string rule = std::string{"type='signal',interface='"} + kSettings +
                             "',member='SettingChanged',arg0='" + kNamespace + "',arg1='" + kKey + "'";
    ErrorFree error;
    dbus_bus_add_match(connection.get(), rule.c_str(), &error);
    if (dbus_error_is_set(&error)) return;
    while (dbus_connection_read_write(connection.get(), -1)) {
        while (DBusMessage* raw = dbus_connection_pop_message(connection.get())) {
            Message message{raw};
            if (auto value = changed_value(message.get())) post_to_gui([value] { apply(value); });
        }
    }
}

}  // namespace

std::optional<bool> prefers_dark(std::uint32_t value) {
    if (value == 1) return true;
    if (value == 2) return false;
    return std::nullopt;
}

std::optional<std::uint32_t> value_from_reply(DBusMessage* reply) {
    if (!reply || dbus_message_get_type(reply) != DBUS_MESSAGE_TYPE_METHOD_RETURN) return std::nullopt;
    DBusMessageIter iter;
    if (!dbus_message_iter_init(reply, &iter)) return std::nullopt;
    if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_VARIANT) return std::nullopt;
    return uint_in(&iter, 2);
}

std::optional<std::uint32_t> read_portal(const char* bus_address) {
    Connection connection = connect(bus_address);
    if (!connection) return std::nullopt;
    bool unknown_method = false;
    if (auto value = call(connection.get(), "ReadOne", &unknown_method)) return value;
    // Only a portal without ReadOne gets a second question; a silent one would only wait again.
    return unknown_method ? call(connection.get(), "Read") : std::nullopt;
}

void follow_desktop() {
    if (!gtk_init_check(nullptr, nullptr)) return;
    dbus_threads_init_default();
    auto value = read_portal();
    // At start "no preference" leaves GTK's own choice (its settings file or theme) alone.
    if (value && prefers_dark(*value)) apply(value);
    if (Connection connection = connect(nullptr)) std::thread{watch, std::move(connection)}.detach();
}

}  // namespace app::color_scheme
