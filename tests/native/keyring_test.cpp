// The at-rest key against a real gnome-keyring on a bus of the test's own, on which nothing is
// started on demand: no prompter can appear, so an unlock prompt ends as a dismissed one does.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "atrest/at_rest_key.hpp"
#include "framework/gobj.hpp"
#include "private_bus.hpp"
#include "temp_dir.hpp"

namespace app::at_rest {
namespace {

namespace fs = std::filesystem;

// Used both to store the test's item and to build the keychain under test, so the two must stay
// the same value.
constexpr const char* kIdentifier = "app.quorvane.keyringtest";
constexpr const char* kCollection = "/org/freedesktop/secrets/collection/login";

// Asks the shell, whose exit status is 0 if it finds the program. The name goes into the command
// unquoted, so pass plain program names.
bool on_path(const char* program) {
    std::string command = std::string{"command -v "} + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// gnome-keyring's Secret Service, its login keyring unlocked with a password when it starts.
class Keyring {
public:
    // Starts the daemon as a child process. Both keyrings of the test get the same home, so the
    // second one finds the item that the first one stored.
    Keyring(const fs::path& home, const std::string& bus) {
        int in[2];
        // Leaves pid_ at -1, which makes the destructor do nothing.
        if (pipe(in) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            // The child must give up its copy of the writing end, or its standard input would
            // never reach an end.
            close(in[1]);
            // Set after the fork, so these values hold for the daemon and not for the test
            // process.
            setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
            setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execlp("gnome-keyring-daemon", "gnome-keyring-daemon", "--foreground", "--unlock",
                   "--components=secrets", nullptr);
            // Reached only if the program couldn't be started. Leaving with _exit skips the exit
            // handlers and buffers inherited from the test process.
            _exit(127);
        }
        close(in[0]);
        // Sends the four letters without the terminating NUL, which would otherwise become part of
        // the password. Closing the pipe afterwards marks its end.
        const char password[] = "test";
        (void)!write(in[1], password, sizeof password - 1);
        close(in[1]);
    }
    ~Keyring() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the daemon to be gone, so that its successor doesn't meet it on the bus or
            // in the shared home.
            waitpid(pid_, nullptr, 0);
        }
    }
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

private:
    pid_t pid_ = -1;
};

// Calls a method on the session bus and returns the reply, which the caller must unref. Null
// stands for no connection, an error reply or no answer within 5 seconds; the error itself is
// dropped.
GVariant* call_bus(const char* dest, const char* path, const char* iface, const char* method,
                   GVariant* args) {
    auto bus = Gobj<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus) return nullptr;
    return g_dbus_connection_call_sync(bus.get(), dest, path, iface, method, args, nullptr,
                                       G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
}

// The keyring's name is on the bus and its login collection answers.
bool wait_for_keyring() {
    // Up to 100 tries with pauses of 100 ms, about 10 seconds of waiting if calls fail at once.
    // The value of "Locked" is ignored: any reply proves that the collection is there.
    for (int i = 0; i < 100; ++i) {
        GVariant* r = call_bus("org.freedesktop.secrets", kCollection, "org.freedesktop.DBus.Properties",
                               "Get", g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"));
        if (r) {
            g_variant_unref(r);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// True means that the service replied to the request. The reply's content isn't examined.
bool lock_collection() {
    const gchar* paths[] = {kCollection, nullptr};
    GVariant* r = call_bus("org.freedesktop.secrets", "/org/freedesktop/secrets",
                           "org.freedesktop.Secret.Service", "Lock", g_variant_new("(^ao)", paths));
    if (r) g_variant_unref(r);
    return r != nullptr;
}

GHashTable* key_attributes() {
    // The table has no free functions, because its keys and values are constants that outlive it.
    // Callers unref the table alone.
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(kIdentifier));
    g_hash_table_insert(attributes, const_cast<char*>("username"), const_cast<char*>("store-key"));
    return attributes;
}

// The items that carry the key's attributes, locked or not.
int items_listed() {
    GHashTable* attributes = key_attributes();
    // Asks for all matches and not just the first, so a second item would show up in the count.
    // The flags request neither unlocking nor the secrets, hence no prompt. A failed search gives
    // a null list and counts as 0.
    GList* items =
        secret_service_search_sync(nullptr, nullptr, attributes, SECRET_SEARCH_ALL, nullptr, nullptr);
    g_hash_table_unref(attributes);
    int n = static_cast<int>(g_list_length(items));
    g_list_free_full(items, g_object_unref);
    return n;
}

// Runs the command's rule on this thread's loop until it answers (or 30 s pass).
std::optional<Result<std::optional<std::string>>> ask(bool create, std::string& lines) {
    std::optional<Result<std::optional<std::string>>> answer;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    guint timeout = g_timeout_add_seconds(
        30, [](gpointer l) { return g_main_loop_quit(static_cast<GMainLoop*>(l)), G_SOURCE_REMOVE; }, loop);
    // The callbacks write to this function's locals by reference, which works because the loop
    // below runs before the function returns.
    at_rest_key(
        secret_service_keychain(kIdentifier), create, [&](const std::string& line) { lines += line; },
        [&](Result<std::optional<std::string>> r) {
            answer.emplace(std::move(r));
            g_main_loop_quit(loop);
        });
    // The answer may already have come during the call. Quitting a loop that isn't running yet has
    // no effect, so running it then would wait for the timeout.
    if (!answer) g_main_loop_run(loop);
    // Without an answer the timeout has fired and removed itself, so its id is no longer valid to
    // remove.
    if (answer) g_source_remove(timeout);
    g_main_loop_unref(loop);
    return answer;
}

TEST(AtRestKeyring, ALockedCollectionFailsAndItsKeyIsNeitherMissingNorReplaced) {
    if (!on_path("dbus-daemon") || !on_path("gnome-keyring-daemon"))
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring";
    TempDir home;
    // The daemon's runtime directory has to exist before it starts, and is kept to its owner.
    fs::create_directories(home.path / "run");
    fs::permissions(home.path / "run", fs::perms::owner_all);
    const fs::path config = home.path / "bus.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // bus reads it.
    std::ofstream{config}
        << R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>)";
    PrivateBus bus{config.string()};
    ASSERT_FALSE(bus.address().empty());
    // Must come before the first use of the session bus in this process, since GIO takes the
    // address from the environment when it connects.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);

    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    {
        Keyring keyring{home.path, bus.address()};
        ASSERT_TRUE(wait_for_keyring());
        GHashTable* attributes = key_attributes();
        // Stored while the collection is still unlocked; only then is it locked for the two asks.
        ASSERT_TRUE(secret_password_storev_sync(nullptr, attributes, SECRET_COLLECTION_DEFAULT, "key",
                                                key.c_str(), nullptr, nullptr));
        g_hash_table_unref(attributes);
        ASSERT_TRUE(lock_collection());

        // The first ask of the run prompts to unlock; nobody can answer, and libsecret gives no
        // secret and no error. Neither a read nor a create may take that for a missing key.
        for (bool create : {false, true}) {
            SCOPED_TRACE(create ? "create" : "read");
            std::string lines;
            auto answer = ask(create, lines);
            ASSERT_TRUE(answer.has_value()) << "no answer within 30 s";
            ASSERT_FALSE(answer->ok());
            EXPECT_EQ(answer->failure().text, "the keychain is locked");
            // Compares the whole log of one ask, so a second line would fail as well.
            EXPECT_EQ(
                lines,
                "Quorvane: the keychain couldn't be read (the keychain is locked); keeping data as before\n");
        }
        // One item means that it was neither deleted nor joined by another. A changed value would
        // pass here and is caught by the last read.
        EXPECT_EQ(items_listed(), 1);
    }
    // Unlocked again (the keyring starts with its password): the same key, untouched.
    secret_service_disconnect();
    // Starts unlocked with the same password. The disconnect above makes libsecret drop its
    // connection to the stopped service, so the next ask meets this one.
    Keyring keyring{home.path, bus.address()};
    ASSERT_TRUE(wait_for_keyring());
    std::string lines;
    auto answer = ask(false, lines);
    ASSERT_TRUE(answer.has_value() && answer->ok());
    EXPECT_EQ(**answer, std::optional<std::string>{key});
    // A successful read logs nothing.
    EXPECT_EQ(lines, "");
    secret_service_disconnect();
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace app::at_rest
