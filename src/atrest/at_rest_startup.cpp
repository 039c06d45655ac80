#include "atrest/at_rest_startup.hpp"

#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "atrest/at_rest_files.hpp"
#include "framework/gobj.hpp"

namespace app::at_rest {

namespace {

std::atomic<bool> clear_failed{false};

constexpr int kRenameTries = 20;
constexpr std::int64_t kStaleAfterSeconds = 601;

// The folder's name plus ".cleared-" and the time, beside it.
fs::path moved_away_name(const fs::path& folder, std::int64_t when) {
    fs::path name = folder.filename();
    return folder.parent_path() / (name.string() + ".cleared-" + std::to_string(when));
}

// The moved-away folders that an earlier clearing left beside the storage folders.
std::vector<fs::path> moved_away_leftovers(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const fs::path& storage : storage_folders(folder)) {
        const std::string prefix = storage.filename().string() + ".cleared-";
        std::error_code ec;
        for (fs::directory_iterator it{storage.parent_path(), ec}, end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().rfind(prefix, 0) == 0) out.push_back(it->path());
    }
    return out;
}

void remove_all(const std::vector<fs::path>& folders) {
    for (const fs::path& f : folders) {
        std::error_code ignored;
        fs::remove_all(f, ignored);
    }
}

bool rename_with_retries(const fs::path& from, const fs::path& to, const StartupHooks& hooks) {
    for (int attempt = 0; attempt < kRenameTries; ++attempt) {
        if (::rename(from.c_str(), to.c_str()) == 0) return true;
        hooks.retry_pause();
    }
    return false;
}

// Moves the storage folders away, marks the copy as waiting and deletes what was moved. `earlier`
// holds what a clearing cut short in an earlier start moved already: it cannot be put back, so a
// folder that will not move now leaves the storage partly cleared.
void clear_storage(const fs::path& folder, std::int64_t when, const StartupHooks& hooks,
                   const std::vector<fs::path>& earlier) {
    std::vector<std::pair<fs::path, fs::path>> moves;
    for (const fs::path& storage : storage_folders(folder)) {
        if (!present(storage)) continue;
        fs::path away = moved_away_name(storage, when);
        if (rename_with_retries(storage, away, hooks)) {
            moves.emplace_back(storage, away);
            continue;
        }
        bool undo_failed = !earlier.empty();
        for (auto it = moves.rbegin(); it != moves.rend(); ++it)
            if (::rename(it->second.c_str(), it->first.c_str()) != 0) undo_failed = true;
        if (!undo_failed) {
            hooks.diagnose("Quorvane: couldn't clear the old storage (" + storage.string() +
                           "); carrying on as it is, trying again another start\n");
            drop_copy(folder);
            mark_clear_again(folder);
            clear_failed.exchange(true);
            return;
        }
        // Part of the old storage is gone already: the whole copy goes back over what is left.
        hooks.diagnose("Quorvane: the old storage was only partly cleared (" + storage.string() +
                       "); putting the copy back\n");
        break;
    }
    write_marker(folder / kClearedFile, "1");
    for (const auto& [storage, away] : moves) {
        std::error_code ec;
        if (present(away)) fs::remove_all(away, ec);
    }
    remove_all(earlier);
}

// Another process of ours owns the single-instance name. After a restart the name may still be
// listed for the process we replaced, which has our own process id.
bool name_owned_by_other_process(const std::string& identifier) {
    GError* raw = nullptr;
    auto bus = Gobj<GDBusConnection>::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw));
    if (raw) g_error_free(raw);
    if (!bus || !g_dbus_is_name(identifier.c_str())) return false;
    auto call = [&](const char* method) -> GVariant* {
        return g_dbus_connection_call_sync(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", method,
                                           g_variant_new("(s)", identifier.c_str()), nullptr,
                                           G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    };
    GVariant* owned = call("NameHasOwner");
    if (!owned) return false;
    gboolean has_owner = FALSE;
    g_variant_get(owned, "(b)", &has_owner);
    g_variant_unref(owned);
    if (!has_owner) return false;
    GVariant* pid = call("GetConnectionUnixProcessID");
    if (!pid) return true;
    guint32 owner = 0;
    g_variant_get(pid, "(u)", &owner);
    g_variant_unref(pid);
    return owner != static_cast<guint32>(::getpid());
}

}  // namespace

bool startup_clear_failed() { return clear_failed.load(); }

void reset_startup_clear_failed_for_test() { clear_failed.store(false); }

StartupHooks default_startup_hooks(std::string identifier) {
    return StartupHooks{
        .now_seconds =
            [] {
                auto s = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
                return s < 0 ? std::int64_t{0} : static_cast<std::int64_t>(s);
            },
        .retry_pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); },
        .other_instance_running =
            [identifier = std::move(identifier)] { return name_owned_by_other_process(identifier); },
        .diagnose = [](const std::string& line) { std::fputs(line.c_str(), stderr); },
    };
}

void at_rest_startup(const fs::path& folder, const StartupHooks& hooks) {
    // Moved-away folders hold the old storage until the copy is marked as waiting. Once it is
    // (or once no copy is left to wait) they are what a deletion cut short left: garbage.
    const std::vector<fs::path> earlier = moved_away_leftovers(folder);
    if (present(folder / kVoidFile)) {
        drop_copy(folder);
        remove_all(earlier);
        return;
    }
    if (!is_plain_file(folder / kRestoreFile) || present(folder / kClearedFile)) {
        remove_all(earlier);
        return;
    }

    // One reading of the clock serves the copy's age and the moved-away names.
    const std::int64_t now = hooks.now_seconds();
    if (!earlier.empty()) {
        // A clearing was cut short between its renames and its mark: the copy is all that is
        // left of the storage moved so far, so it waits however old it is, and the clearing is
        // finished before anything moved is deleted.
        if (hooks.other_instance_running()) return;
        clear_storage(folder, now, hooks, earlier);
        return;
    }
    struct stat st {};
    bool stale = ::stat((folder / kRestoreFile).c_str(), &st) != 0;
    if (!stale) {
        std::int64_t age = now - static_cast<std::int64_t>(st.st_mtim.tv_sec);
        stale = age >= kStaleAfterSeconds;
    }
    if (stale) {
        hooks.diagnose("Quorvane: an old copy was waiting; dropped, the storage stays as it is\n");
        drop_copy(folder);
        mark_clear_again(folder);
        return;
    }
    // A second start must not move away the storage the running instance still uses; that
    // instance restarts and clears it itself.
    if (hooks.other_instance_running()) return;
    clear_storage(folder, now, hooks, {});
}

void at_rest_startup(std::string_view identifier) {
    auto folder = data_folder(identifier);
    if (!folder) return;
    at_rest_startup(*folder, default_startup_hooks(std::string{identifier}));
}

}  // namespace app::at_rest
