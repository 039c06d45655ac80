// The at-rest start-up step, files and commands, on real folders of a temporary home.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "atrest/at_rest_commands.hpp"
#include "atrest/at_rest_files.hpp"
#include "atrest/at_rest_key.hpp"
#include "atrest/at_rest_startup.hpp"
#include "folder_app.hpp"
#include "framework/manifest.hpp"
#include "framework/runtime.hpp"
#include "temp_dir.hpp"

namespace app::at_rest {
namespace {

// The hooks answer this fixed time, so a copy stamped kNow - 600 is exactly 600 seconds old
// however long the test takes to run.
constexpr std::int64_t kNow = 1'700'000'000;

std::string read(const fs::path& p) { return read_whole(p); }

void write(const fs::path& p, const std::string& text) { write_whole(p, text); }

// Sets access and modification time to a whole second with no nanoseconds, so that a copy's age
// falls exactly on one side of the 600-second limit.
void set_mtime(const fs::path& p, std::int64_t seconds) {
    timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    utimensat(AT_FDCWD, p.c_str(), times, 0);
}

// A folder that cannot be renamed: a bind mount on itself when we may mount (as root), else a
// parent without write permission.
class Stuck {
public:
    // Root ignores permission bits, so for root a locked parent would stop nothing; a mount point,
    // however, cannot be renamed while it is mounted. For other users a rename needs write
    // permission on the parent folder. Each flag is set only when its call succeeded.
    explicit Stuck(const fs::path& folder) : folder_{folder} {
        if (::geteuid() == 0) {
            mounted_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        } else {
            // This locks the whole parent, so nothing can be added, renamed or removed beside the
            // folder either. Files that a test needs there must be written first.
            locked_parent_ = ::chmod(folder.parent_path().c_str(), 0555) == 0;
        }
    }
    // Undoes just what the constructor managed to do. The lazy unmount works even when something
    // still has the folder open, and 0755 lets the parent's entries be renamed and removed again.
    ~Stuck() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        if (locked_parent_) ::chmod(folder_.parent_path().c_str(), 0755);
    }
    // A mount can be refused even to root, for example in a container, so callers ask this before
    // they rely on the folder being stuck.
    bool works() const { return mounted_ || locked_parent_; }

private:
    fs::path folder_;
    bool mounted_ = false, locked_parent_ = false;
};

// Age of the waiting copy as the clock in these tests sees it. Here 600 seconds still counts as
// fresh and 601 as stale; a copy dated in the future counts as fresh.
enum class Age { none, fresh600, stale601, future };

// One row of the decision table: first what lies on disk and how the surroundings behave, then
// what must be true after one start-up. Rows are filled by position, so a field added in the
// middle shifts the values after it.
struct StartCase {
    const char* name;
    Age copy;
    // The first three put the mark files kClearedFile, kVoidFile and a kClearAgainFile holding "2"
    // in place; the next two create the storage folders. The last three steer the surroundings: a
    // folder that won't move, an undo that fails, and a second running instance.
    bool cleared, dropping, counter2, local, indexeddb, stuck_indexeddb, undo_fails, other_instance;
    // Afterwards:
    bool copy_left, cleared_left, void_left, local_left, indexeddb_left;
    const char* counter;  // "" when no counter file
    const char* line;     // the diagnostic line's start, "" for none
    // The expected answer of startup_clear_failed(): true only in the row where the clearing
    // failed and was undone.
    bool flag;
    // How often the retry hook must be called. A folder that stays stuck uses up 20 pauses; a
    // clearing that works at once uses none.
    int pauses;
};

// Runs at_rest_startup once per row in a fresh home and compares the files left, the diagnostic
// text, the failure flag and the number of pauses.
TEST(AtRestStartup, DecisionTableAndClearingOnRealFolders) {
    // Two neighbouring rows show the limit. At 600 s both storage folders go, the copy stays and
    // kClearedFile appears. At 601 s the copy goes, the storage stays and the counter file starts
    // at "0". Keep the stuck rows last, because a skip there ends the whole test.
    const StartCase cases[] = {
        // name, copy, cleared, dropping, counter2, local, idb, stuck, undo_fails, other,
        //   copy_left, cleared_left, void_left, local_left, idb_left, counter, line, flag, pauses
        {"idle", Age::none, false, false, false, true, true, false, false, false,  //
         false, false, false, true, true, "", "", false, 0},
        {"interrupted drop finishes, storage untouched", Age::fresh600, true, true, false, true, true, false,
         false,
         false,  //
         false, false, false, true, true, "", "", false, 0},
        {"copy already waiting", Age::fresh600, true, false, false, true, true, false, false, false,  //
         true, true, false, true, true, "", "", false, 0},
        {"600 s old is cleared", Age::fresh600, false, false, false, true, true, false, false, false,  //
         true, true, false, false, false, "", "", false, 0},
        {"future copy is fresh", Age::future, false, false, false, true, true, false, false, false,  //
         true, true, false, false, false, "", "", false, 0},
        {"601 s old is dropped", Age::stale601, false, false, false, true, true, false, false, false,  //
         false, false, false, true, true, "0", "Quorvane: an old copy was waiting; dropped", false, 0},
        {"a stale drop leaves an existing counter", Age::stale601, false, false, true, true, true, false,
         false,
         false,  //
         false, false, false, true, true, "2", "Quorvane: an old copy was waiting; dropped", false, 0},
        {"no storage folders", Age::fresh600, false, false, false, false, false, false, false, false,  //
         true, true, false, false, false, "", "", false, 0},
        {"only IndexedDB", Age::fresh600, false, false, false, false, true, false, false, false,  //
         true, true, false, false, false, "", "", false, 0},
        {"another instance runs", Age::fresh600, false, false, false, true, true, false, false, true,  //
         true, false, false, true, true, "", "", false, 0},
        {"IndexedDB stuck: undone", Age::fresh600, false, false, false, true, true, true, false, false,  //
         false, false, false, true, true, "0", "Quorvane: couldn't clear the old storage (", true, 20},
        {"IndexedDB stuck, undo fails", Age::fresh600, false, false, false, true, true, true, true, false,  //
         true, true, false, false, true, "", "Quorvane: the old storage was only partly cleared (", false,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag lives outside the temporary home, so a failed clearing in one row would
        // otherwise still show in the next.
        reset_startup_clear_failed_for_test();
        TempDir home;
        const fs::path dir = home.path / "data";
        fs::create_directories(dir);
        // The order matters: the localstorage folder comes first and the IndexedDB folder second,
        // and the rest of the test picks them by index.
        const auto storage = storage_folders(dir);
        const fs::path& local = storage[0];
        const fs::path& idb = storage[1];
        if (c.local) write(local / "file_0.localstorage", "plain title");
        if (c.indexeddb) write(idb / "v1" / "db.sqlite3", "plain title");
        if (c.copy != Age::none) {
            write(dir / kRestoreFile, "{\"v\":1}");
            // Gives 1,699,999,400 for the fresh copy, 1,699,999,399 for the stale one and
            // 1,700,003,600 for the one from the future.
            std::int64_t at = c.copy == Age::fresh600   ? kNow - 600
                              : c.copy == Age::stale601 ? kNow - 601
                                                        : kNow + 3600;
            // Must follow the write, which itself sets the modification time to the real clock.
            set_mtime(dir / kRestoreFile, at);
        }
        if (c.cleared) write(dir / kClearedFile, "1");
        if (c.dropping) write(dir / kVoidFile, "1");
        if (c.counter2) write(dir / kClearAgainFile, "2");

        // Held in an optional so that the folder can be freed before the checks. It is set up
        // after the files are written, because a locked parent would refuse new entries.
        std::optional<Stuck> stuck;
        if (c.stuck_indexeddb) {
            stuck.emplace(idb);
            // The skip returns from the test function, so the rows after this one don't run
            // either.
            if (!stuck->works()) GTEST_SKIP() << "cannot make a folder unmovable here";
        }
        std::string lines;
        int pauses = 0;
        StartupHooks hooks{
            .now_seconds = [] { return kNow; },
            .retry_pause =
                [&] {
                    // A new "localstorage" in the way makes renaming the moved one back fail.
                    if (pauses++ == 0 && c.undo_fails) write(local / "new", "x");
                },
            .other_instance_running = [&] { return c.other_instance; },
            .diagnose = [&](const std::string& line) { lines += line; },
        };
        at_rest_startup(dir, hooks);
        // Runs the destructor now, so that the checks and the removal of the temporary home meet
        // ordinary folders.
        stuck.reset();

        EXPECT_EQ(present(dir / kRestoreFile), c.copy_left);
        EXPECT_EQ(present(dir / kClearedFile), c.cleared_left);
        // Only a mark that start-up wrote itself is checked for its text; one that the row put
        // there would prove nothing.
        if (c.cleared_left && !c.cleared) {
            EXPECT_EQ(read(dir / kClearedFile), "1");
        }
        EXPECT_EQ(present(dir / kVoidFile), c.void_left);
        EXPECT_EQ(present(local / "file_0.localstorage"), c.local_left && c.local);
        EXPECT_EQ(present(idb / "v1" / "db.sqlite3"), c.indexeddb_left && c.indexeddb);
        // Start-up must not create a storage folder that wasn't there before.
        if (!c.local && !c.undo_fails) {
            EXPECT_FALSE(present(local));
        }
        EXPECT_EQ(present(dir / kClearAgainFile) ? read(dir / kClearAgainFile) : "", c.counter);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An empty prefix matches any text, which is why rows without a line are
        // compared with "" below.
        EXPECT_EQ(lines.rfind(c.line, 0), 0u) << lines;
        if (*c.line) {
            EXPECT_EQ(lines.back(), '\n');
            if (c.stuck_indexeddb) {
                // The message has to name the folder that would not move, not just say that
                // something failed.
                EXPECT_NE(lines.find(idb.string()), std::string::npos) << lines;
            }
        } else {
            EXPECT_EQ(lines, "");
        }
        EXPECT_EQ(startup_clear_failed(), c.flag);
        EXPECT_EQ(pauses, c.pauses);
        // Nothing moved away is left behind, whatever happened.
        for (const auto& parent : {local.parent_path(), idb.parent_path()}) {
            // With an error code, a parent folder that doesn't exist ends the walk instead of
            // throwing.
            std::error_code ec;
            for (fs::directory_iterator it{parent, ec}, end; !ec && it != end; it.increment(ec))
                EXPECT_EQ(it->path().filename().string().find(".cleared-"), std::string::npos) << it->path();
        }
    }
    // Leaves the shared flag clear for whatever test runs next in this process.
    reset_startup_clear_failed_for_test();
}

// Moved-away folders beside the storage: a clearing cut short. Before the copy is marked as
// waiting they hold the only old storage, so the clearing is finished (the copy waits, however old);
// after the mark, or with no copy left, they are what a deletion left and go.
TEST(AtRestStartup, WhatAnInterruptedClearingLeft) {
    // A copy that is waiting has both the restore file and the cleared mark; fresh and stale ones
    // have the restore file only, stamped kNow and kNow - 3600.
    enum class Copy { none, fresh, stale, waiting };
    const struct {
        const char* name;
        Copy copy;
        // The last field follows the file "now" in the IndexedDB folder: it survives a mere sweep
        // of leftovers, but goes when the clearing is finished.
        bool copy_left, cleared_left, storage_left;
    } cases[] = {
        {"idle: swept", Copy::none, false, false, true},
        {"copy waiting already: swept", Copy::waiting, true, true, true},
        {"cut short before the mark: finished", Copy::fresh, true, true, false},
        {"cut short before the mark, copy older than 600 s: finished, not dropped", Copy::stale, true, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir home;
        const fs::path dir = home.path;
        const auto storage = storage_folders(dir);
        write(storage[1] / "now", "plain title");
        // The number after ".cleared-" differs from this run's clock, so these stand for folders
        // that an earlier run moved away.
        write(fs::path{storage[0].string() + ".cleared-5"} / "old", "plain title");
        write(fs::path{storage[1].string() + ".cleared-5"} / "old", "plain title");
        // Shares the beginning of the storage folder's name but lacks the ".cleared-" part. A
        // sweep that matched too loosely would delete it.
        write(storage[0].parent_path() / "localstorage-other" / "keep", "x");
        if (c.copy != Copy::none) {
            write(dir / kRestoreFile, "{}");
            set_mtime(dir / kRestoreFile, c.copy == Copy::stale ? kNow - 3600 : kNow);
        }
        if (c.copy == Copy::waiting) write(dir / kClearedFile, "1");
        std::string lines;
        StartupHooks hooks{.now_seconds = [] { return kNow; },
                           .retry_pause = [] {},
                           .other_instance_running = [] { return false; },
                           .diagnose = [&](const std::string& line) { lines += line; }};
        at_rest_startup(dir, hooks);
        EXPECT_EQ(present(dir / kRestoreFile), c.copy_left);
        EXPECT_EQ(present(dir / kClearedFile), c.cleared_left);
        // No row may start the counter, not even the one with the stale copy. In the table test
        // above, dropping a stale copy writes "0" here.
        EXPECT_FALSE(present(dir / kClearAgainFile));
        EXPECT_EQ(present(storage[1] / "now"), c.storage_left);
        EXPECT_FALSE(present(fs::path{storage[0].string() + ".cleared-5"}));
        EXPECT_FALSE(present(fs::path{storage[1].string() + ".cleared-5"}));
        // Finishing a clearing may move the current folder away under this run's time, as
        // .cleared-1700000000, and that must be gone as well.
        EXPECT_FALSE(present(fs::path{storage[1].string() + ".cleared-" + std::to_string(kNow)}));
        EXPECT_TRUE(present(storage[0].parent_path() / "localstorage-other" / "keep"));
        // Sweeping up and finishing are both silent; a line here would mean that the stale copy
        // was taken for one to drop.
        EXPECT_EQ(lines, "");
    }
}

// Compares two rules for the same file names: the listing is lenient about the number, while the
// check on a name handed in from outside is strict.
TEST(AtRestFiles, ListsAndNames) {
    TempDir home;
    const fs::path dir = home.path;
    // Each file holds its own name as its content, so the loop below can tell that names and
    // contents were paired correctly. Left out of the listing are an empty number, a number with a
    // letter, another prefix, a temporary file and a number too large to hold.
    for (const char* name :
         {"unreadable-10.json", "unreadable-9.json", "unreadable-+7.json", "unreadable-.json",
          "unreadable-1a.json", "recovered-3.json", "unreadable-5.json.tmp",
          "unreadable-999999999999999999999999999999999999999999.json"})
        write(dir / name, name);
    write(dir / "unreadable-8.json", std::string{"\xff\xfe", 2});  // not UTF-8: skipped
    auto list = unreadable_list(dir);
    std::vector<std::string> names;
    for (const auto& [name, content] : list) {
        names.push_back(name);
        EXPECT_EQ(content, name);
    }
    // Sorted by number, giving 7, 9, 10. Sorted as text, "unreadable-10.json" would come before
    // "unreadable-9.json".
    EXPECT_EQ(names,
              (std::vector<std::string>{"unreadable-+7.json", "unreadable-9.json", "unreadable-10.json"}));

    struct NameCase {
        std::string text;
        bool copy_name, key_id;
    };
    // A copy's name needs plain digits, so "+12" fails here although the listing above takes "+7",
    // and a folder part is refused. A key id is 16 to 64 hex digits in either case: 15 and 65
    // characters fail, and so does the letter g.
    const NameCase cases[] = {
        {"unreadable-12.json", true, false},     {"unreadable-12.json.tmp", false, false},
        {"../unreadable-12.json", false, false}, {"unreadable-+12.json", false, false},
        {"unreadable-.json", false, false},      {"0123456789abcdef", false, true},
        {"0123456789abcde", false, false},       {"0123456789ABCDEF0123", false, true},
        {"0123456789abcdeg", false, false},      {std::string(64, 'a'), false, true},
        {std::string(65, 'a'), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_copy_name(c.text), c.copy_name);
        EXPECT_EQ(is_key_id(c.text), c.key_id);
    }
}

// Taking another clearing adds one to the counter as long as it is below 3, so " 2\n" becomes "3"
// and a counter at "3" is refused. Text that isn't a number, a negative number, an empty file and
// a missing file are refused as well and stay as they were.
TEST(AtRestFiles, ClearAgainCounter) {
    struct Case {
        // No value means that there is no file, which is a different case from an empty file.
        std::optional<std::string> before;
        bool answer;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {" 2\n", true, "3"},   {"0", true, "1"},    {"+1", true, "2"}, {"3", false, "3"},
        {"two", false, "two"}, {"-1", false, "-1"}, {"", false, ""},   {std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.value_or("(none)"));
        TempDir home;
        if (c.before) write(home.path / kClearAgainFile, *c.before);
        EXPECT_EQ(take_clear_again(home.path), c.answer);
        // A refusal must not create the counter, or the next call would find one to count from.
        if (c.after)
            EXPECT_EQ(read(home.path / kClearAgainFile), *c.after);
        else
            EXPECT_FALSE(present(home.path / kClearAgainFile));
    }
}

using FakeApp = FolderApp;

// Points the commands at a temporary home through the environment, then calls them directly. The
// environment belongs to the whole process, so the old values are put back after each test.
class AtRestCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembers only the variables that were set, and does so before changing them; an unset
        // one has nothing to restore.
        for (const char* name : {"HOME", "XDG_DATA_HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        setenv("HOME", home_.path.c_str(), 1);
        // Would otherwise take the place of .local/share under HOME and lead the commands to the
        // user's own data folder.
        unsetenv("XDG_DATA_HOME");
        dir_ = home_.path / ".local/share/app.quorvane.test";
    }
    // HOME is removed first, so that it ends up unset if it was unset before the test. This also
    // repairs the environment for the test that removes HOME itself.
    void TearDown() override {
        unsetenv("HOME");
        for (const auto& [k, v] : saved_) setenv(k.c_str(), v.c_str(), 1);
    }
    // Takes the command as a plain function and passes it the JSON arguments, an empty object by
    // default, without going through any lookup by name.
    Result<Json> call(Result<Json> (*body)(App&, const Args&), const Json& args = Json::object()) {
        return body(app_, Args{"at_rest", args});
    }
    TempDir home_;
    fs::path dir_;
    FakeApp app_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// Follows one copy from prepare through the start-up's mark to restore_done, then a second copy
// that is prepared over old marks and withdrawn.
TEST_F(AtRestCommands, PrepareTakeAndDoneWalkTheStates) {
    ASSERT_TRUE(call(prepare, {{"data", "copy one"}}).ok());
    EXPECT_EQ(read(dir_ / kRestoreFile), "copy one");
    // Once the copy is in place, nothing may remain under the temporary name.
    EXPECT_FALSE(present(dir_ / (std::string{kRestoreFile} + ".tmp")));
    EXPECT_EQ(*call(restore_waiting_command), Json(false));  // prepared, not cleared yet
    EXPECT_EQ(*call(restore_take), Json(nullptr));

    // Writes by hand the mark that start-up leaves after a clearing. Only with it is the copy
    // offered for restoring.
    write(dir_ / kClearedFile, "1");
    EXPECT_EQ(*call(restore_waiting_command), Json(true));
    EXPECT_EQ(*call(restore_take), Json("copy one"));
    write(dir_ / kVoidFile, "1");  // a drop under way hides a complete copy
    EXPECT_EQ(*call(restore_take), Json(nullptr));
    std::filesystem::remove(dir_ / kVoidFile);

    write(dir_ / kClearAgainFile, "1");
    // The end of a restore removes the counter along with the copy and its marks, so no later
    // start finds a trace of it.
    ASSERT_TRUE(call(restore_done).ok());
    for (const char* f : {kRestoreFile, kClearedFile, kVoidFile, kClearAgainFile})
        EXPECT_FALSE(present(dir_ / f)) << f;

    // A new copy over an earlier drop's mark installs the copy, then removes the mark.
    write(dir_ / kVoidFile, "1");
    // Both old marks would mislead: the drop mark would hide the new copy, and this one would
    // offer it for restoring before the storage had been cleared.
    write(dir_ / kClearedFile, "1");
    ASSERT_TRUE(call(prepare, {{"data", "copy two"}}).ok());
    EXPECT_FALSE(present(dir_ / kVoidFile));
    EXPECT_FALSE(present(dir_ / kClearedFile));
    ASSERT_TRUE(call(prepare_undo).ok());
    EXPECT_FALSE(present(dir_ / kRestoreFile));
}

// With the old note still there, an installed copy would count as ready although nothing had been
// cleared. So prepare has to fail and leave neither the copy nor its temporary file.
TEST_F(AtRestCommands, PrepareFailsWithoutInstallingWhenTheNoteStays) {
    // A folder under the note's name cannot be unlinked: the note stays.
    fs::create_directories(dir_ / kClearedFile / "inside");
    auto r = call(prepare, {{"data", "copy"}});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().text, "an earlier copy's note couldn't be removed");
    EXPECT_FALSE(present(dir_ / kRestoreFile));
    EXPECT_FALSE(present(dir_ / (std::string{kRestoreFile} + ".tmp")));
}

TEST_F(AtRestCommands, UnreadableAndRecoveryFiles) {
    // The command answers with the full path of the file it wrote, as a JSON string.
    auto path = call(keep_unreadable, {{"data", "{\"v\":1}"}});
    ASSERT_TRUE(path.ok()) << path.failure().text;
    fs::path kept{path->get<std::string>()};
    EXPECT_EQ(read(kept), "{\"v\":1}");
    EXPECT_TRUE(unreadable_number(kept.filename().string()).has_value());
    auto listed = *call(unreadable_list_command);
    // Stops the test here if the list is empty, because the next line reads its first entry, a
    // pair of name and content.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0][0], kept.filename().string());

    ASSERT_TRUE(call(unreadable_recovered, {{"name", kept.filename().string()}}).ok());
    // "unreadable-" is 11 characters long, so "unreadable-12.json" leaves "12.json". The number
    // and the ending carry over to the recovered file.
    std::string digits = kept.filename().string().substr(11);
    EXPECT_TRUE(present(dir_ / ("recovered-" + digits)));
    EXPECT_EQ(*call(unreadable_list_command), Json::array());
    // Names come from the caller, so a temporary file's name and one with a folder part must both
    // be refused before any file is touched.
    EXPECT_EQ(call(unreadable_recovered, {{"name", "unreadable-12.json.tmp"}}).failure().text,
              "not a copy's name");
    EXPECT_EQ(call(unreadable_recovered, {{"name", "x/unreadable-12.json"}}).failure().text,
              "not a copy's name");

    // One id is a digit short at 15; the next has 16 characters, but ends in a g.
    EXPECT_EQ(call(recovery_save, {{"id", "0123456789abcde"}, {"data", "r"}}).failure().text, "not a key id");
    EXPECT_EQ(call(recovery_save, {{"id", "0123456789abcdeg"}, {"data", "r"}}).failure().text,
              "not a key id");
    ASSERT_TRUE(call(recovery_save, {{"id", "0123456789ABCDEF"}, {"data", "record"}}).ok());
    EXPECT_EQ(*call(recovery_list_command), Json::parse(R"([["0123456789ABCDEF","record"]])"));
    ASSERT_TRUE(call(recovery_forget, {{"id", "0123456789ABCDEF"}}).ok());
    EXPECT_EQ(*call(recovery_list_command), Json::array());
    // Forgetting an id that was never saved succeeds with null, so a caller can repeat the
    // command.
    EXPECT_EQ(*call(recovery_forget, {{"id", "00000000000000000000"}}), Json(nullptr));
}

TEST_F(AtRestCommands, ClearAgainRefusedAfterAFailedClearingOrDuringADrop) {
    write(dir_ / kClearAgainFile, "0");
    // A counter at "0" would allow another clearing, so the refusal below comes from this mark
    // alone.
    write(dir_ / kVoidFile, "1");
    EXPECT_EQ(*call(clear_again), Json(false));
    std::filesystem::remove(dir_ / kVoidFile);
    EXPECT_EQ(*call(clear_again), Json(true));
    // It reads "1" and not "2", because the refused call did not use up an attempt.
    EXPECT_EQ(read(dir_ / kClearAgainFile), "1");
}

// With neither variable set there is no folder to work in. Commands that write then fail with a
// text, while those that ask give their empty answer: false, null or an empty list.
TEST_F(AtRestCommands, WithoutAFolder) {
    unsetenv("HOME");
    EXPECT_EQ(call(prepare, {{"data", "x"}}).failure().text, "no app folder");
    EXPECT_EQ(call(keep_unreadable, {{"data", "x"}}).failure().text, "no app folder");
    EXPECT_EQ(*call(restore_waiting_command), Json(false));
    EXPECT_EQ(*call(restore_take), Json(nullptr));
    EXPECT_EQ(*call(unreadable_list_command), Json::array());
    EXPECT_EQ(*call(clear_again), Json(false));
}

// A keychain in memory that answers as libsecret does: a locked item is listed by its attributes
// but gives no secret, and no error; a read can also fail outright (no service on the bus).
struct MemoryKeychain {
    // No value means that there is no such item. The tests fill the first four fields by position,
    // so their order matters.
    std::optional<std::string> secret;
    std::optional<std::string> read_failure;
    // When false, a write reports success but stores nothing.
    bool keeps = true;
    bool locked = false;
    int writes = 0;
    // The callbacks hold a pointer to this object, so it must outlive the keychain made from it.
    // They answer before they return, which lets the tests check the result straight after the
    // call.
    Keychain keychain() {
        return Keychain{
            .read =
                [this](Then<Stored> then) {
                    if (read_failure) return then(Failure{*read_failure});
                    // A locked item is listed but has no secret, and a missing one is not even
                    // listed. This difference is all the code under test has to tell them apart.
                    then(Stored{.listed = secret.has_value(), .secret = locked ? std::nullopt : secret});
                },
            .write =
                [this](const std::string& s, Then<bool> then) {
                    // Counted before the lock is checked, so a count of zero proves that no write
                    // was even tried.
                    ++writes;
                    if (locked) return then(Failure{"Cannot create an item in a locked collection"});
                    if (keeps) secret = s;
                    then(true);
                },
        };
    }
};

// Checks when a stored secret is used, when a new one is made and when the answer is a failure. A
// locked or unreadable keychain must not pass for an empty one.
TEST(AtRestKey, StoredSecretRule) {
    // Base64 turns both 32 and 31 bytes into 44 characters, with one "=" here and two in the next.
    // The length of the text therefore can't tell a key from a short secret.
    const std::string good = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";  // bytes 0..31
    const std::string short31 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg==";
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::optional<std::string> read_failure;
        bool locked, create, keeps;
        // In order: the stored key unchanged, success without a key, a newly made key, and a
        // failure with the text given below.
        enum { same, none, fresh, fails } expect;
        const char* failure;
        const char* line;  // what the diagnostic line names, "" for no line
    };
    // Without create, a secret that isn't a key is answered as none; with create it is replaced,
    // unless the item is locked. The last row reports a successful write that stored nothing, so
    // the answer to the write alone is not enough to go by.
    const Case cases[] = {
        {"a key is answered unchanged", good, {}, false, false, true, Case::same, "", ""},
        {"no item, no create", {}, {}, false, false, true, Case::none, "", ""},
        {"31 bytes count as none", short31, {}, false, false, true, Case::none, "", ""},
        {"31 bytes replaced on create", short31, {}, false, true, true, Case::fresh, "", ""},
        {"unpadded is not a key", good.substr(0, 43), {}, false, false, true, Case::none, "", ""},
        {"a keychain that cannot be read fails",
         {},
         "Cannot unlock",
         false,
         true,
         true,
         Case::fails,
         "Cannot unlock",
         "Cannot unlock"},
        // A dismissed unlock prompt: the item is there, its secret is not. Never a missing key.
        {"a locked item fails",
         good,
         {},
         true,
         false,
         true,
         Case::fails,
         "the keychain is locked",
         "the keychain is locked"},
        {"a locked item is not replaced",
         good,
         {},
         true,
         true,
         true,
         Case::fails,
         "the keychain is locked",
         "the keychain is locked"},
        {"a locked short secret is not replaced",
         short31,
         {},
         true,
         true,
         true,
         Case::fails,
         "the keychain is locked",
         "the keychain is locked"},
        {"a keychain that forgets",
         {},
         {},
         false,
         true,
         false,
         Case::fails,
         "the keychain didn't keep the key",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeychain mem{c.stored, c.read_failure, c.keeps, c.locked};
        std::string lines;
        // The outer optional tells whether the callback ran; the inner one tells whether there is
        // a key.
        std::optional<Result<std::optional<std::string>>> answer;
        at_rest_key(
            mem.keychain(), c.create, [&](const std::string& l) { lines += l; },
            [&](Result<std::optional<std::string>> r) {
                EXPECT_FALSE(answer.has_value()) << "answered twice";
                answer.emplace(std::move(r));
            });
        ASSERT_TRUE(answer.has_value());
        const auto& r = *answer;
        switch (c.expect) {
            case Case::same:
                EXPECT_EQ(**r, good);
                break;
            case Case::none:
                EXPECT_FALSE(r->has_value());
                break;
            case Case::fresh:
                ASSERT_TRUE(r.ok() && r->has_value());
                EXPECT_TRUE(is_stored_key(**r));
                // The key handed out must be the one the keychain now holds, or the next start
                // would read a different one.
                EXPECT_EQ(mem.secret, **r);
                break;
            case Case::fails:
                EXPECT_EQ(r.failure().text, c.failure);
                break;
        }
        // Neither a write nor a change is allowed while the item is locked, even with create set.
        if (c.locked) {
            EXPECT_EQ(mem.writes, 0);
            EXPECT_EQ(mem.secret, c.stored);
        }
        EXPECT_EQ(lines, *c.line ? std::string{"Quorvane: the keychain couldn't be read ("} + c.line +
                                       "); keeping data as before\n"
                                 : "");
    }
}

// Several interim keys share one keychain item, one on each line. These cases add and forget keys
// in that text and check what the item holds afterwards.
TEST(AtRestKey, InterimKeys) {
    const std::string a = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    const std::string b = "HwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    // Lines that aren't keys and blank lines are skipped, and a repeated key is kept once, at its
    // first place.
    EXPECT_EQ(interim_keys_from(a + "\nnot a key\n\n" + b + "\n" + a), (std::vector<std::string>{a, b}));
    EXPECT_TRUE(interim_keys_from("").empty());

    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // In this group, keep chooses the action: true adds the key and false forgets it. The
        // similar keeps is about whether the keychain stores what it is given.
        bool locked, keeps, keep;
        std::string key;
        std::optional<std::string> after;  // the item's secret afterwards
        const char* failure;               // "" for success
    };
    // Forgetting the last key leaves an item with empty text rather than no item. A text that
    // isn't a key is refused and the keychain stays as it was.
    const Case cases[] = {
        {"the first key makes the item", {}, false, true, true, a, a, ""},
        {"a second key is added", a, false, true, true, b, a + "\n" + b, ""},
        {"a key held already writes nothing", a, false, true, true, a, a, ""},
        {"a forgotten key leaves the others", a + "\n" + b, false, true, false, a, b, ""},
        {"forgetting the last leaves it empty", a, false, true, false, a, "", ""},
        {"a locked item is not written over", a, true, true, true, b, a, "the keychain is locked"},
        {"a keychain that forgets",
         {},
         false,
         false,
         true,
         a,
         {},
         "the keychain didn't keep the interim keys"},
        {"no key, nothing asked", {}, false, true, true, "secret", {}, "not a key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeychain mem{c.stored, {}, c.keeps, c.locked};
        std::optional<Result<bool>> answer;
        change_interim_keys(mem.keychain(), c.key, c.keep,
                            [&](Result<bool> r) { answer.emplace(std::move(r)); });
        ASSERT_TRUE(answer.has_value());
        if (*c.failure)
            EXPECT_EQ(answer->failure().text, c.failure);
        else
            EXPECT_TRUE(answer->ok() && **answer);
        // Compared after failures too, so a refused change must leave the item's text alone.
        EXPECT_EQ(mem.secret, c.after);
    }

    // A locked item lists no keys and says why; a missing one lists none.
    for (bool locked : {false, true}) {
        // The locked keychain does hold a key, so an empty list would hide it; that case has to be
        // a failure.
        MemoryKeychain mem{locked ? std::optional<std::string>{a} : std::nullopt, {}, true, locked};
        std::optional<Result<std::vector<std::string>>> keys;
        interim_keys(mem.keychain(), [&](Result<std::vector<std::string>> r) { keys.emplace(std::move(r)); });
        ASSERT_TRUE(keys.has_value());
        if (locked)
            EXPECT_EQ(keys->failure().text, "the keychain is locked");
        else
            EXPECT_TRUE((*keys)->empty());
    }
}

}  // namespace
}  // namespace app::at_rest
