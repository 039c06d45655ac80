/*
 * Checks the path from the desktop portal's colour setting to a dark preference in three steps: a
 * number becomes an optional bool, a D-Bus reply yields the number, and a query over a real bus
 * gets the reply. The first two steps use plain values and messages built in memory. The last
 * starts a private bus and runs serve_portal on its own thread as the answering side. Both the
 * in-memory cases and that thread build their variants with the same append helpers.
 */
#include "desk/color_scheme.hpp"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "private_bus.hpp"

namespace app::color_scheme {
namespace {

// Messages are reference counted, so the deleter drops one reference instead of freeing.
// unique_ptr skips it for null, which lets serve_portal start with an empty Message.
struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// A method return whose one argument is written by `fill`.
Message reply_with(const std::function<void(DBusMessageIter*)>& fill) {
    // Built from the bare type because there is no call to answer here; serve_portal, which has
    // one, uses dbus_message_new_method_return instead.
    Message m{dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN)};
    DBusMessageIter iter;
    dbus_message_iter_init_append(m.get(), &iter);
    fill(&iter);
    return m;
}

void append_uint_variant(DBusMessageIter* iter, dbus_uint32_t value) {
    DBusMessageIter v;
    // The signature given here must match what is appended, and the container must be closed
    // before the parent iterator is used again.
    dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, "u", &v);
    dbus_message_iter_append_basic(&v, DBUS_TYPE_UINT32, &value);
    dbus_message_iter_close_container(iter, &v);
}

void append_nested_uint_variant(DBusMessageIter* iter, dbus_uint32_t value) {
    DBusMessageIter outer;
    dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, "v", &outer);
    append_uint_variant(&outer, value);
    dbus_message_iter_close_container(iter, &outer);
}

// Zero and unknown numbers give no value rather than false, so "no preference" stays distinct from
// "light", which is 2.
TEST(ColorScheme, PortalValuesMapToTheDarkPreference) {
    const struct {
        std::uint32_t value;
        std::optional<bool> dark;
    } cases[] = {{0, std::nullopt}, {1, true}, {2, false}, {3, std::nullopt}, {0xffffffffu, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(prefers_dark(c.value), c.dark);
    }
}

// A value is read only from an unsigned 32-bit number inside one or two variants. Other types,
// other depths and an empty reply give nullopt, not a converted guess.
TEST(ColorScheme, ReadsTheValueOutOfBothReplyShapesOnly) {
    const struct {
        const char* name;
        std::function<void(DBusMessageIter*)> fill;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"ReadOne: a variant holding the value", [](DBusMessageIter* i) { append_uint_variant(i, 1); }, 1u},
        {"Read: a variant holding a variant", [](DBusMessageIter* i) { append_nested_uint_variant(i, 2); },
         2u},
        {"a bare number, not in a variant",
         [](DBusMessageIter* i) {
             dbus_uint32_t v = 1;
             dbus_message_iter_append_basic(i, DBUS_TYPE_UINT32, &v);
         },
         std::nullopt},
        {"a text in the variant",
         [](DBusMessageIter* i) {
             DBusMessageIter v;
             const char* text = "dark";
             dbus_message_iter_open_container(i, DBUS_TYPE_VARIANT, "s", &v);
             // For strings libdbus wants the address of the char pointer, hence the local
             // variable.
             dbus_message_iter_append_basic(&v, DBUS_TYPE_STRING, &text);
             dbus_message_iter_close_container(i, &v);
         },
         std::nullopt},
        {"a signed number in the variant",
         [](DBusMessageIter* i) {
             DBusMessageIter v;
             dbus_int32_t n = 1;
             dbus_message_iter_open_container(i, DBUS_TYPE_VARIANT, "i", &v);
             dbus_message_iter_append_basic(&v, DBUS_TYPE_INT32, &n);
             dbus_message_iter_close_container(i, &v);
         },
         std::nullopt},
        {"three variants deep",
         [](DBusMessageIter* i) {
             DBusMessageIter v;
             dbus_message_iter_open_container(i, DBUS_TYPE_VARIANT, "v", &v);
             // One variant opened here plus two from the helper makes three, one more than is
             // accepted.
             append_nested_uint_variant(&v, 1);
             dbus_message_iter_close_container(i, &v);
         },
         std::nullopt},
        {"no arguments", [](DBusMessageIter*) {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message reply = reply_with(c.fill);
        EXPECT_EQ(value_from_reply(reply.get()), c.value);
    }
    Message error{dbus_message_new(DBUS_MESSAGE_TYPE_ERROR)};
    EXPECT_EQ(value_from_reply(error.get()), std::nullopt);
    EXPECT_EQ(value_from_reply(nullptr), std::nullopt);
}

// Answers ReadOne and/or Read for the colour-scheme key until `stop` is set.
void serve_portal(const std::string& address, std::uint32_t value, bool has_read_one,
                  std::atomic<bool>& ready, std::atomic<bool>& stop) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection keeps this thread's message queue to itself and may be closed at the
    // end, which libdbus forbids for shared ones.
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &error);
    if (!c || !dbus_bus_register(c, &error)) {
        dbus_error_free(&error);
        // Set on failure too, otherwise the test would spin forever waiting for it.
        ready = true;
        return;
    }
    // Requested before ready is set, because the test calls read_portal as soon as it sees the
    // flag.
    dbus_bus_request_name(c, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    ready = true;
    // Blocks for at most 50 ms, so a change of stop is noticed soon; a lost connection also ends
    // the loop.
    while (!stop && dbus_connection_read_write(c, 50)) {
        while (DBusMessage* raw = dbus_connection_pop_message(c)) {
            // Owns the popped message, so the continue below releases it as well.
            Message call{raw};
            const bool one = dbus_message_is_method_call(raw, "org.freedesktop.portal.Settings", "ReadOne");
            const bool old = dbus_message_is_method_call(raw, "org.freedesktop.portal.Settings", "Read");
            if (!one && !old) continue;
            Message reply;
            if (one && !has_read_one) {
                reply.reset(dbus_message_new_error(raw, DBUS_ERROR_UNKNOWN_METHOD, "no ReadOne"));
            } else {
                reply.reset(dbus_message_new_method_return(raw));
                DBusMessageIter iter;
                dbus_message_iter_init_append(reply.get(), &iter);
                if (one)
                    append_uint_variant(&iter, value);
                else
                    append_nested_uint_variant(&iter, value);
            }
            dbus_connection_send(c, reply.get(), nullptr);
            dbus_connection_flush(c);
        }
    }
    // libdbus requires a private connection to be closed before its last reference is dropped.
    dbus_connection_close(c);
    dbus_connection_unref(c);
    dbus_error_free(&error);
}

TEST(ColorScheme, AsksThePortalFallingBackToReadOnOlderPortals) {
    PrivateBus bus;
    if (bus.address().empty()) GTEST_SKIP() << "dbus-daemon is not available";
    EXPECT_EQ(read_portal(bus.address().c_str()), std::nullopt) << "no portal on the bus";

    const struct {
        const char* name;
        bool has_read_one;
        std::uint32_t value;
    } cases[] = {{"current portal", true, 1}, {"older portal", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> ready{false}, stop{false};
        // std::thread copies its arguments, so the flags need std::ref. They outlive the thread
        // because it is joined within the same iteration.
        std::thread portal{serve_portal,   bus.address(),   c.value,
                           c.has_read_one, std::ref(ready), std::ref(stop)};
        while (!ready) std::this_thread::yield();
        // In the older case ReadOne is answered with an unknown-method error, and the 2 can arrive
        // only through Read, wrapped in two variants.
        EXPECT_EQ(read_portal(bus.address().c_str()), c.value);
        stop = true;
        portal.join();
    }
}

}  // namespace
}  // namespace app::color_scheme
