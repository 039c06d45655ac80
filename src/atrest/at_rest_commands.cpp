/*
 * Answers the page's requests to park, restore and drop a copy of its data, to keep and list
 * unreadable copies and recovery records, and to read or change keys in the keychain. The keychain
 * commands pass a copied responder to callbacks and answer through it; the file commands return
 * their answer directly. A parked copy goes through prepare and restart, then, once the storage
 * has been cleared, through restore_take and restore_done, while prepare_undo abandons it. The
 * progress is kept as files in the data folder; the one flag in memory, restart_asked, links
 * restart to restart_requested.
 */
#include "atrest/at_rest_commands.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "atrest/at_rest_files.hpp"
#include "atrest/at_rest_key.hpp"
#include "atrest/at_rest_startup.hpp"
#include "framework/application.hpp"
#include "framework/files.hpp"
#include "framework/manifest.hpp"

namespace app::at_rest {

namespace {

std::atomic<bool> restart_asked{false};

const std::string& identifier(App& app) { return app.context().identity.identifier; }

// For commands that must have a folder to work in. Those that merely look or tidy up call
// data_folder themselves and answer with null, false or an empty list when there is none.
Result<fs::path> folder_or_fail(App& app) {
    auto folder = data_folder(identifier(app));
    if (!folder) return Failure{"no app folder"};
    return *folder;
}

Json pairs_json(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Json out = Json::array();
    for (const auto& [a, b] : pairs) out.push_back(Json::array({a, b}));
    return out;
}

}  // namespace

// The responder is captured by value because the answer can come after this function has returned.
// The page can get three kinds of answer: a failure, the key's text, or null when there is no key
// and create was false.
void key(App& app, const Args& args, const Responder& responder) {
    auto create = args.boolean("create");
    if (!create) {
        responder.respond(create.failure());
        return;
    }
    at_rest_key(
        secret_service_keychain(identifier(app)), *create,
        [](const std::string& line) { std::fputs(line.c_str(), stderr); },
        [responder](Result<std::optional<std::string>> got) {
            if (!got) {
                responder.respond(got.failure());
                return;
            }
            responder.respond(*got ? Json(**got) : Json(nullptr));
        });
}

void interim_keys_command(App& app, const Args&, const Responder& responder) {
    interim_keys(secret_service_keychain(identifier(app), kInterimKeysUser),
                 [responder](Result<std::vector<std::string>> keys) {
                     if (!keys) {
                         responder.respond(keys.failure());
                         return;
                     }
                     Json out = Json::array();
                     for (const auto& k : *keys) out.push_back(k);
                     responder.respond(std::move(out));
                 });
}

namespace {

// Keep and forget differ in nothing but the flag. Asking for a state that already holds also
// answers true, so the page may repeat either request.
void change_interim(App& app, const Args& args, const Responder& responder, bool keep) {
    auto key = args.text("key");
    if (!key) {
        responder.respond(key.failure());
        return;
    }
    change_interim_keys(secret_service_keychain(identifier(app), kInterimKeysUser), *key, keep,
                        [responder](Result<bool> done) {
                            if (!done) {
                                responder.respond(done.failure());
                                return;
                            }
                            responder.respond(Json(true));
                        });
}

}  // namespace

void interim_keep(App& app, const Args& args, const Responder& responder) {
    change_interim(app, args, responder, true);
}

void interim_forget(App& app, const Args& args, const Responder& responder) {
    change_interim(app, args, responder, false);
}

// Parks the page's data in steps whose order matters: the new text is on the disk before anything
// old is touched, the old cleared note goes before the new copy takes its name, and the void mark
// goes last. As long as that mark exists restore_waiting says no, so a run that stops early never
// offers a copy whose earlier drop was left unfinished.
Result<Json> prepare(App& app, const Args& args) {
    auto data = args.text("data");
    if (!data) return data.failure();
    auto folder = folder_or_fail(app);
    if (!folder) return folder.failure();
    auto temp = write_synced_temp(*folder / kRestoreFile, *data);
    if (!temp) return temp.failure();
    // restore_waiting reads this note as proof that the storage was cleared. Left over from an
    // earlier copy, it would make the new one look ready to restore before any clearing had
    // happened.
    if (!remove_and_confirm_gone(*folder / kClearedFile)) {
        ::unlink(temp->c_str());
        return Failure{"an earlier copy's note couldn't be removed"};
    }
    // The temporary file lies in the same folder, so the rename swaps old for new in one step and
    // a reader sees one whole copy or the other.
    if (::rename(temp->c_str(), (*folder / kRestoreFile).c_str()) != 0) return Failure{std::strerror(errno)};
    sync_folder(*folder);  // the rename, too, has to outlast a power cut
    if (!remove_and_confirm_gone(*folder / kVoidFile))
        return Failure{"an earlier copy's mark couldn't be removed"};
    return Json(nullptr);
}

Result<Json> restart(App& app, const Args&) {
    // The flag is set before the loop is told to quit, so code that runs after the loop finds it
    // through restart_requested.
    restart_asked.store(true);
    // The loop ends; the start-up lets the web view go and starts the program again.
    if (auto* shell = dynamic_cast<ShellApp*>(&app)) shell->quit(0);
    return Json(nullptr);
}

// Without a data folder there is nothing to undo, and the answer is still null, not a failure.
Result<Json> prepare_undo(App& app, const Args&) {
    if (auto folder = data_folder(identifier(app))) drop_copy(*folder);
    return Json(nullptr);
}

Result<Json> restore_waiting_command(App& app, const Args&) {
    auto folder = data_folder(identifier(app));
    return Json(folder && restore_waiting(*folder));
}

// Reads the copy but leaves it on the disk, so a page that ends before it has stored the data can
// take it again. restore_done removes it. Null stands both for no waiting copy and for one that
// can't be read as text.
Result<Json> restore_take(App& app, const Args&) {
    auto folder = data_folder(identifier(app));
    if (!folder || !restore_waiting(*folder)) return Json(nullptr);
    auto text = read_text(*folder / kRestoreFile);
    return text ? Json(*text) : Json(nullptr);
}

// Besides dropping the copy this removes the counter, so take_clear_again refuses until
// mark_clear_again has written a new one.
Result<Json> restore_done(App& app, const Args&) {
    if (auto folder = data_folder(identifier(app))) {
        drop_copy(*folder);
        ::unlink((*folder / kClearAgainFile).c_str());
    }
    return Json(nullptr);
}

Result<Json> clear_again(App& app, const Args&) {
    auto folder = data_folder(identifier(app));
    // These checks come before take_clear_again because that call uses up one of the counted
    // turns; a refusal here leaves the counter as it was.
    if (!folder || startup_clear_failed() || present(*folder / kVoidFile)) return Json(false);
    return Json(take_clear_again(*folder));
}

Result<Json> keep_unreadable(App& app, const Args& args) {
    auto data = args.text("data");
    if (!data) return data.failure();
    auto folder = folder_or_fail(app);
    if (!folder) return folder.failure();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // The time in milliseconds makes the names sort by age in unreadable_list: 1234 gives
    // "unreadable-1234.json". A clock set before 1970 would give a minus sign, which
    // unreadable_number and is_copy_name both refuse, so such a time becomes 0.
    const fs::path path = *folder / ("unreadable-" + std::to_string(ms < 0 ? 0 : ms) + ".json");
    auto written = write_file_atomically(path, *data, {.make_folders = true});
    if (!written) return written.failure();
    return Json(path.string());
}

Result<Json> unreadable_list_command(App& app, const Args&) {
    auto folder = data_folder(identifier(app));
    return folder ? pairs_json(unreadable_list(*folder)) : Json::array();
}

Result<Json> unreadable_recovered(App& app, const Args& args) {
    auto name = args.text("name");
    if (!name) return name.failure();
    // The name comes from the page and becomes part of a path. With digits alone between the fixed
    // head and tail it can't hold a slash and lead out of the folder.
    if (!is_copy_name(*name)) return Failure{"not a copy's name"};
    auto folder = folder_or_fail(app);
    if (!folder) return folder.failure();
    // "unreadable-1234.json" becomes "recovered-1234.json". The content stays on the disk, but the
    // new name no longer matches the pattern that unreadable_list looks for.
    std::string recovered = "recovered-" + name->substr(std::string_view{"unreadable-"}.size());
    if (::rename((*folder / *name).c_str(), (*folder / recovered).c_str()) != 0)
        return Failure{std::strerror(errno)};
    return Json(nullptr);
}

Result<Json> recovery_save(App& app, const Args& args) {
    auto id = args.text("id");
    if (!id) return id.failure();
    auto data = args.text("data");
    if (!data) return data.failure();
    // The id becomes a file name, and hexadecimal digits alone keep the record inside the recovery
    // folder. It is also the test recovery_list applies, so a saved record can be listed again.
    if (!is_key_id(*id)) return Failure{"not a key id"};
    auto folder = folder_or_fail(app);
    if (!folder) return folder.failure();
    auto written =
        write_file_atomically(*folder / kRecoveryFolder / (*id + ".json"), *data, {.make_folders = true});
    if (!written) return written.failure();
    return Json(nullptr);
}

Result<Json> recovery_list_command(App& app, const Args&) {
    auto folder = data_folder(identifier(app));
    return folder ? pairs_json(recovery_list(*folder)) : Json::array();
}

Result<Json> recovery_forget(App& app, const Args& args) {
    auto id = args.text("id");
    if (!id) return id.failure();
    if (!is_key_id(*id)) return Failure{"not a key id"};
    auto folder = folder_or_fail(app);
    if (!folder) return folder.failure();
    // A record that is already gone counts as forgotten, so a repeated request succeeds.
    if (::unlink((*folder / kRecoveryFolder / (*id + ".json")).c_str()) != 0 && errno != ENOENT)
        return Failure{std::strerror(errno)};
    return Json(nullptr);
}

bool restart_requested() { return restart_asked.load(); }

void start_again(const std::string& file, const std::vector<std::string>& argv) {
    // The web view's helpers hold the storage files; give them a moment to end after the web
    // context went away, so the next start clears folders nobody writes any more.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        // Collects any child that has ended, without blocking. A positive result goes straight
        // round for the next one, and 0 means that children still run, which is when the loop
        // sleeps. After three seconds the start goes ahead regardless.
        pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
        if (pid < 0) break;  // no children left
        if (pid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // execv wants an array of plain pointers that ends in a null one. They point into argv's own
    // strings, which stay in place until the call replaces the process.
    std::vector<char*> raw;
    for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
    raw.push_back(nullptr);
    ::execv(file.c_str(), raw.data());
    // Reached only when execv failed, since a successful call does not return.
    std::fprintf(stderr, "Quorvane: couldn't start again: %s\n", std::strerror(errno));
}

}  // namespace app::at_rest
