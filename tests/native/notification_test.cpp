/*
 * Runs the notification plug-in against a real D-Bus daemon started for the test, where a small
 * recording server plays the desktop's notification service. A test calls serve() to put that
 * server on the bus, then call() to send one operation through the plug-in and wait for its
 * answer; the server's handler stores what arrived in the fixture for the test to inspect. Server
 * and plug-in both depend on the default GLib main context, so waiting means running that loop
 * rather than sleeping. Leaving out serve() gives a bus without a notification service, which some
 * tests want.
 */
#include "plugins/notification.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/application.hpp"

namespace app::plugins {
namespace {

// What the stand-in notification server saw of one Notify call.
struct Seen {
    // Copies, not pointers, because the message the texts come from is gone once the handler has
    // finished.
    std::string app_name, app_icon, summary, body, sound;
    guint32 replaces_id = 0;
    gint32 expire = 0;
};

// GIO checks incoming calls against this description and refuses those whose argument types
// differ, so a wrongly typed Notify never reaches the handler.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  </interface>
</node>)";

// A private session bus for the test (dbus-daemon started by GIO's test bus) with a recording
// notification server on a connection of its own.
class NotificationServer : public ::testing::Test {
protected:
    GTestDBus* bus_ = nullptr;
    // The server's own connection; it is null if connecting failed, which is why TearDown checks
    // it.
    GDBusConnection* server_ = nullptr;
    // This and name_ are 0 until serve() has run, and TearDown reads that as nothing to undo.
    guint registration_ = 0;
    guint name_ = 0;
    std::vector<Seen> seen_;
    std::vector<guint32> closed_;
    // Raised before it is sent, so the first notification gets 42, the next 43.
    guint32 next_id_ = 41;
    // What GetCapabilities answers; none: the call fails, as on a server that does not know it.
    std::optional<std::vector<std::string>> capabilities_;
    // Counts failed answers too, which lets a test prove how often the plug-in asks.
    int capability_calls_ = 0;
    // One plug-in for the whole test, as in the program; it lets go of the bus before the bus ends.
    std::optional<Plugin> plugin_ = notification("Quorvane");

    void SetUp() override {
        bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
        // Also points DBUS_SESSION_BUS_ADDRESS at the new daemon, which is how code asking for the
        // session bus ends up here and not on the desktop of whoever runs the test.
        g_test_dbus_up(bus_);
        // Opened by address instead of taking the process's shared session connection, so messages
        // between plug-in and server really pass through the daemon. The message bus flag makes
        // GIO register with the daemon, without which no name could be owned.
        server_ = g_dbus_connection_new_for_address_sync(
            g_test_dbus_get_bus_address(bus_),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        ASSERT_NE(server_, nullptr);
    }

    // Runs even when SetUp stopped early, hence the checks. The name and the object are given up
    // while their connection is still open.
    void TearDown() override {
        // Has to come first: g_test_dbus_down waits for the shared session connection to be
        // released, and the plug-in may still hold it.
        plugin_.reset();
        if (name_) g_bus_unown_name(name_);
        if (registration_) g_dbus_connection_unregister_object(server_, registration_);
        if (server_) {
            g_dbus_connection_close_sync(server_, nullptr, nullptr);
            g_object_unref(server_);
        }
        g_test_dbus_down(bus_);
        g_object_unref(bus_);
    }

    // Runs the main loop until `done`, for ten seconds at most.
    template <typename Done>
    static void spin_until(Done done) {
        // Timing out is silent, so callers check their condition again afterwards. The clock is
        // monotonic, and the loop polls without blocking so that the deadline is noticed even when
        // no event arrives.
        const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
        while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
    }

    // Puts the server on the bus and returns once its name is owned. The object is registered
    // before the name is claimed, so a client that sees the name also finds the object.
    void serve() {
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
               GVariant* params, GDBusMethodInvocation* invocation, gpointer data) {
                // The handlers are plain function pointers and cannot capture, so the fixture
                // travels as the user data given at registration.
                auto* self = static_cast<NotificationServer*>(data);
                if (std::string{method} == "GetCapabilities") {
                    // Counted before the check for an error, so a refused question is included.
                    ++self->capability_calls_;
                    if (!self->capabilities_) {
                        g_dbus_method_invocation_return_dbus_error(
                            invocation, "org.freedesktop.DBus.Error.UnknownMethod", "no capabilities here");
                        return;
                    }
                    GVariantBuilder names;
                    g_variant_builder_init(&names, G_VARIANT_TYPE("as"));
                    for (const auto& name : *self->capabilities_)
                        g_variant_builder_add(&names, "s", name.c_str());
                    // g_variant_new takes the contents of the builder, so it needs no clearing
                    // afterwards.
                    g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &names));
                    return;
                }
                if (std::string{method} == "CloseNotification") {
                    guint32 id = 0;
                    g_variant_get(params, "(u)", &id);
                    self->closed_.push_back(id);
                    g_dbus_method_invocation_return_value(invocation, nullptr);
                    return;
                }
                // The description declares three methods and two have been dealt with, so what
                // gets here is Notify.
                Seen s;
                const char *app, *icon, *summary, *body;
                GVariant* hints = nullptr;
                GVariantIter* actions = nullptr;
                // The &s formats lend pointers into params, while the action iterator and the
                // hints are handed over and must be released below.
                g_variant_get(params, "(&su&s&s&sas@a{sv}i)", &app, &s.replaces_id, &icon, &summary, &body,
                              &actions, &hints, &s.expire);
                s.app_name = app, s.app_icon = icon, s.summary = summary, s.body = body;
                const char* sound = nullptr;
                // Without the hint the lookup leaves sound alone, and the recorded text stays
                // empty.
                if (g_variant_lookup(hints, "sound-name", "&s", &sound)) s.sound = sound;
                g_variant_iter_free(actions);
                g_variant_unref(hints);
                self->seen_.push_back(s);
                g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++self->next_id_));
            },
            nullptr,
            nullptr,
            {}};
        registration_ = g_dbus_connection_register_object(
            server_, "/org/freedesktop/Notifications", info->interfaces[0], &vtable, this, nullptr, nullptr);
        // The registration holds its own reference to the interface description, so the parsed
        // tree can go now.
        g_dbus_node_info_unref(info);
        bool owned = false;
        name_ = g_bus_own_name_on_connection(
            server_, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, gpointer d) { *static_cast<bool*>(d) = true; }, nullptr,
            &owned, nullptr);
        // Owning a name is settled by a message from the daemon, which is delivered only while the
        // main loop runs.
        spin_until([&owned] { return owned; });
        ASSERT_TRUE(owned);
    }

    // Runs one operation of a fresh plug-in and spins the loop until it has answered.
    Result<Json> call(std::string_view op, Json args) {
        // Built from an empty environment, so the paths do not depend on who runs the test.
        ShellApp shell{AppContext{}, Paths::from_env({}, "test.id")};
        std::optional<Result<Json>> answer;
        // The command carries the full name with its plug-in prefix, while handle gets the bare
        // operation. The responder stores the answer, which may come during handle or later from
        // the loop.
        CommandCall c{"plugin:notification|" + std::string{op}, std::move(args), "main",
                      Responder{[&answer](Result<Json> r) { answer = std::move(r); }}};
        // True means the plug-in knows the operation; whether it succeeded is told by the answer.
        // The plug-in is the fixture's, so what it remembers carries over to the next call.
        EXPECT_TRUE(plugin_->handle(shell, op, c));
        spin_until([&answer] { return answer.has_value(); });
        // A timeout turns into an ordinary failure, so tests report it like any other refusal.
        if (!answer) return Failure{"no answer"};
        return *answer;
    }
};

TEST_F(NotificationServer, ShowsANotificationOnTheSessionBus) {
    serve();
    auto answer =
        call("notify", {{"options", {{"title", "Call Ada"}, {"body", "at 10:00"}, {"sound", "Glass"}}}});
    ASSERT_TRUE(answer.ok()) << answer.failure().text;
    // The answer is the id the server gave: 41 raised by one.
    EXPECT_EQ(answer.value(), 42);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].app_name, "Quorvane");
    EXPECT_EQ(seen_[0].summary, "Call Ada");
    EXPECT_EQ(seen_[0].body, "at 10:00");
    EXPECT_EQ(seen_[0].sound, "Glass");
    // In the notification protocol, 0 replaces no earlier notification and an expiry of -1 leaves
    // the time to the server.
    EXPECT_EQ(seen_[0].replaces_id, 0u);
    EXPECT_EQ(seen_[0].expire, -1);
}

// A body of a million characters must not be cut, markup and shell characters must pass unchanged
// in the title, and a null body counts as an empty one.
TEST_F(NotificationServer, AHugeBodyAndOddTextArriveWhole) {
    serve();
    const std::string huge(1'000'000, 'x');
    ASSERT_TRUE(call("show", {{"options", {{"title", "t"}, {"body", huge}}}}).ok());
    ASSERT_TRUE(
        call("notify", {{"options", {{"title", "<b>&amp;</b> \"; rm -rf ~"}, {"body", nullptr}}}}).ok());
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_EQ(seen_[0].body.size(), huge.size());
    EXPECT_EQ(seen_[0].sound, "");
    EXPECT_EQ(seen_[1].summary, "<b>&amp;</b> \"; rm -rf ~");
    EXPECT_EQ(seen_[1].body, "");
}

// The body is escaped only when the server announces body-markup; on a plain server, or one that
// cannot answer, escapes would show up as text. The title is left alone in each case.
TEST_F(NotificationServer, TextReadsAsWrittenWhateverTheServerMakesOfMarkup) {
    const std::string title = "Tom & Jerry <b>now</b>";
    const std::string body = "<a href=\"https://x\">pay</a> <img src=\"y\"> 5 < 6 & \"ok\"";
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> capabilities;
        std::string body_seen;
    } cases[] = {
        {"reads markup", std::vector<std::string>{"body", "body-markup"},
         "&lt;a href=&quot;https://x&quot;&gt;pay&lt;/a&gt; &lt;img src=&quot;y&quot;&gt; 5 &lt; 6 &amp; "
         "&quot;ok&quot;"},
        {"plain text only", std::vector<std::string>{"body"}, body},
        {"cannot tell", std::nullopt, body},
    };
    serve();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the new plug-in's first notification, because that is when it asks.
        capabilities_ = c.capabilities;
        seen_.clear();
        plugin_ = notification("Quorvane");  // a plug-in of its own asks the server afresh
        ASSERT_TRUE(call("notify", {{"options", {{"title", title}, {"body", body}}}}).ok());
        // Sent twice so that the second one uses the remembered capabilities and must come out the
        // same.
        ASSERT_TRUE(call("notify", {{"options", {{"title", title}, {"body", body}}}}).ok());
        ASSERT_EQ(seen_.size(), 2u);
        for (const auto& seen : seen_) {
            EXPECT_EQ(seen.summary, title);  // the protocol's summary is plain text
            EXPECT_EQ(seen.body, c.body_seen);
        }
    }
    // Three plug-ins sent six notifications. The last one got an error for its question and still
    // did not ask again, so a failure is remembered as well.
    EXPECT_EQ(capability_calls_, 3);  // once per plug-in's bus, not per notification
}

TEST_F(NotificationServer, BatchAndCancel) {
    serve();
    auto ids = call("batch", {{"notifications", Json::array({{{"title", "a"}}, {{"title", "b"}}})}});
    ASSERT_TRUE(ids.ok()) << ids.failure().text;
    EXPECT_EQ(ids.value(), Json::array({42, 43}));
    // Entries that cannot be an id, here a text and a negative number, are skipped without failing
    // the call.
    ASSERT_TRUE(call("cancel", {{"notifications", {42, "x", -1}}}).ok());
    // The cancel answer may come before the server has seen the close message, so the loop runs
    // until it arrives.
    spin_until([this] { return !closed_.empty(); });
    EXPECT_EQ(closed_, std::vector<guint32>{42});
}

// In the last case the first entry is valid, yet nothing may be sent: a batch is checked as a
// whole before its first notification goes out.
TEST_F(NotificationServer, BadOptionsAreRefusedBeforeAnythingIsSent) {
    serve();
    struct Case {
        const char* op;
        Json args;
        const char* failure;
    };
    const Case cases[] = {
        {"notify", Json::object(), "options must be an object"},
        {"notify", {{"options", {{"body", "b"}}}}, "title must be a string"},
        {"notify", {{"options", {{"title", 1}}}}, "title must be a string"},
        {"notify", {{"options", {{"title", "t"}, {"body", 5}}}}, "body must be a string"},
        {"batch", {{"notifications", "x"}}, "notifications must be a list"},
        {"batch", {{"notifications", {{{"title", "ok"}}, {{"title", false}}}}}, "title must be a string"},
    };
    for (const auto& c : cases) {
        // The operation names repeat, so the arguments identify the failing case.
        SCOPED_TRACE(c.args.dump());
        auto answer = call(c.op, c.args);
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.failure().text, c.failure);
    }
    EXPECT_TRUE(seen_.empty());
}

// serve() is left out, so nobody owns the notification name. Only the start of the text is fixed,
// since the rest comes from the bus.
TEST_F(NotificationServer, WithoutAServerTheCallFailsWithAText) {
    auto answer = call("notify", {{"options", {{"title", "t"}}}});
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure().text.rfind("the notification was not shown: ", 0), 0u)
        << answer.failure().text;
}

// No server is needed for these: the answers hold on a bus without one, and the list of active
// notifications is empty.
TEST_F(NotificationServer, PermissionIsAlwaysGranted) {
    EXPECT_EQ(call("is_permission_granted", Json::object()).value(), true);
    EXPECT_EQ(call("request_permission", Json::object()).value(), "granted");
    EXPECT_EQ(call("get_active", Json::object()).value(), Json::array());
}

}  // namespace
}  // namespace app::plugins
