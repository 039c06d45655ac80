/*
 * Builds SQLite databases in the folder layout of a web view's storage, harms them in a chosen way
 * and checks what the storage check reports, moves or copies. Helpers make a sound database first,
 * and a case's function then truncates, overwrites or extends it. Sound files have to stay where
 * they are, since moving one would take the user's data from the page. A separate test leaves a
 * write-ahead log behind by ending a child process, and the last one covers findings that are
 * named for the page.
 */
#include "framework/storage_check.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Compares the common length first and lets the shorter text sort first on a tie: for "k1" and
// "k10" two bytes match, and 2 - 3 gives -1.
int compare_bytes(void*, int an, const void* a, int bn, const void* b) {
    int c = std::memcmp(a, b, static_cast<std::size_t>(std::min(an, bn)));
    return c != 0 ? c : an - bn;
}

// A database like WebKit's: its own collation, rows large enough to span many pages.
void make_database(const fs::path& file) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite keeps collations per connection and stores just the name in the file, so whoever
    // opens the file later has to provide IDBKEY again before using the index.
    sqlite3_create_collation(db, "IDBKEY", SQLITE_UTF8, nullptr, compare_bytes);
    std::string sql =
        "BEGIN; CREATE TABLE Records (key TEXT COLLATE IDBKEY, value BLOB);"
        "CREATE UNIQUE INDEX RecordsIndex ON Records (key);";
    // The blobs alone come to 200 * 3000 = 600,000 bytes, so the page overwritten at 12,288 to
    // 16,383 lies well inside the file.
    for (int i = 0; i < 200; ++i)
        sql += "INSERT INTO Records VALUES ('k" + std::to_string(i) + "', randomblob(3000));";
    sql += "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// WebKit's making of a new database, one statement at a time, cut after the first `steps`.
void webkit_metadata(const fs::path& file, std::size_t steps) {
    // The order matters, because `steps` takes a prefix: 1 leaves the bare info table, 5 adds its
    // four rows, 7 adds the two store tables and 8 ends with KeyGenerators.
    const char* statements[] = {
        "CREATE TABLE IDBDatabaseInfo (key TEXT NOT NULL UNIQUE, value TEXT NOT NULL)",
        "INSERT INTO IDBDatabaseInfo VALUES ('MetadataVersion', '1')",
        "INSERT INTO IDBDatabaseInfo VALUES ('DatabaseName', 'keyval-store')",
        "INSERT INTO IDBDatabaseInfo VALUES ('DatabaseVersion', '1')",
        "INSERT INTO IDBDatabaseInfo VALUES ('MaxObjectStoreID', '1')",
        "CREATE TABLE ObjectStoreInfo (id INTEGER PRIMARY KEY, name TEXT UNIQUE)",
        "CREATE TABLE IndexInfo (id INTEGER, name TEXT)",
        "CREATE TABLE KeyGenerators (objectStoreID INTEGER UNIQUE, currentKey INTEGER)",
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Outside a transaction SQLite commits each statement by itself, so the file looks as if the
    // writer had stopped between two of them.
    for (std::size_t i = 0; i < steps && i < std::size(statements); ++i)
        ASSERT_EQ(sqlite3_exec(db, statements[i], nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void overwrite(const fs::path& file, std::uintmax_t at, std::size_t count, char byte) {
    // Opening for both reading and writing keeps the existing content; opening for writing alone
    // would empty the file first.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    std::string bytes(count, byte);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(StorageCheck, KeepsAsideEveryDamagedDatabaseAndLeavesSoundOnes) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool kept_aside;
    };
    // The untouched database has no IDBDatabaseInfo table at all and still counts as sound.
    // Missing rows or tables are damage once that table exists, which is why one step of the
    // metadata is enough to have the file set aside.
    const Case cases[] = {
        {"sound", [](const fs::path&) {}, false},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true},
        {"zeroed header", [](const fs::path& f) { overwrite(f, 0, 100, '\0'); }, true},
        {"a damaged page", [](const fs::path& f) { overwrite(f, 4096 * 3, 4096, '\xab'); }, true},
        {"not a database at all", [](const fs::path& f) { overwrite(f, 0, 4096, 'x'); }, true},
        // A hard stop while WebKit made the database: it would never open it again.
        {"metadata table without its rows", [](const fs::path& f) { webkit_metadata(f, 1); }, true},
        {"metadata rows without the store tables", [](const fs::path& f) { webkit_metadata(f, 5); }, true},
        {"store tables without key generators", [](const fs::path& f) { webkit_metadata(f, 7); }, true},
        {"metadata made whole", [](const fs::path& f) { webkit_metadata(f, 8); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id keeps parallel runs apart. Clearing the folder first matters because a
        // failed ASSERT below returns before the removal at the end.
        const fs::path root = fs::temp_directory_path() / ("quorvane-storage-" + std::to_string(::getpid()));
        fs::remove_all(root);
        const fs::path idb = root / "indexeddb";
        const fs::path folder = idb / "v1" / "origin" / "HASH";
        make_database(folder / "IndexedDB.sqlite3");
        c.damage(folder / "IndexedDB.sqlite3");

        auto kept = app::set_aside_damaged_databases(idb.string(), (root / "aside").string());
        if (c.kept_aside) {
            ASSERT_EQ(kept.size(), 1u);
            // The whole HASH folder moves, not just the database file in it.
            EXPECT_FALSE(fs::exists(folder));
            EXPECT_TRUE(fs::exists(fs::path{kept[0]} / "IndexedDB.sqlite3"));
            EXPECT_EQ(fs::path{kept[0]}.filename(), "HASH");
            // Three levels lie between the aside folder and HASH, one more than the v1 and origin
            // of the source path.
            EXPECT_EQ(fs::path{kept[0]}.parent_path().parent_path().parent_path().parent_path(),
                      root / "aside");
        } else {
            EXPECT_TRUE(kept.empty());
            EXPECT_TRUE(fs::exists(folder / "IndexedDB.sqlite3"));
        }
        fs::remove_all(root);
    }
}

TEST(StorageCheck, NoFolderIsNothingToDo) {
    EXPECT_TRUE(app::set_aside_damaged_databases("/nonexistent/quorvane/indexeddb", "/tmp/aside").empty());
}

}  // namespace

namespace {

// What kill -9 of a writer leaves: a database in write-ahead mode with its journal not yet
// folded into the file.
TEST(StorageCheck, AJournalLeftByAHardStopIsSound) {
    const fs::path root = fs::temp_directory_path() / ("quorvane-wal-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path folder = root / "indexeddb" / "v1" / "origin" / "HASH";
    fs::create_directories(folder);
    const fs::path file = folder / "IndexedDB.sqlite3";
    // A child process writes and dies without closing its connection.
    pid_t child = fork();
    // The connection is opened after the fork and lives in the child alone, as SQLite connections
    // must not be carried across a fork.
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; CREATE TABLE Records (key TEXT, value BLOB);"
                     "INSERT INTO Records VALUES ('k', randomblob(20000));",
                     nullptr, nullptr, nullptr);
        // Leaves without sqlite3_close, which as the last connection would fold the log into the
        // database and delete it. _exit also skips the test program's own exit handlers.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms the setup: without a log beside the file the checks below would prove nothing about
    // one.
    ASSERT_TRUE(fs::exists(fs::path{file.string() + "-wal"}));
    EXPECT_TRUE(app::database_sound(file.string()));
    EXPECT_TRUE(
        app::set_aside_damaged_databases((root / "indexeddb").string(), (root / "aside").string()).empty());
    fs::remove_all(root);
}

}  // namespace

namespace {

// A database file emptied to nothing is moved aside, and one whose write-ahead log went while its
// shared memory stayed is copied aside and left to load: each is named for the page to tell.
TEST(StorageCheck, AnEmptyFileOrALostLogIsKeptAsideAndNamed) {
    const fs::path root = fs::temp_directory_path() / ("quorvane-found-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path idb = root / "indexeddb";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        app::StorageFinding finding;
        bool stays;
    };
    // The second case writes a -shm file with no -wal next to it, which is how a lost log is
    // recognised; the database itself is untouched.
    const Case cases[] = {
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }, app::StorageFinding::empty, false},
        {"log missing",
         [](const fs::path& f) { std::ofstream{f.string() + "-shm"} << std::string(32768, '\0'); },
         app::StorageFinding::log_missing, true},
        {"sound", [](const fs::path&) {}, app::StorageFinding::none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        const fs::path file = idb / "v1" / "origin" / "HASH" / "IndexedDB.sqlite3";
        make_database(file);
        c.damage(file);
        auto check = app::check_stored_databases(idb.string(), (root / "aside").string());
        EXPECT_EQ(check.finding, c.finding);
        EXPECT_EQ(check.kept.size(), c.finding == app::StorageFinding::none ? 0u : 1u);
        // For a lost log both hold at once: the original is still in place and `kept` names a
        // folder with a copy.
        EXPECT_EQ(fs::exists(file), c.stays);
        if (!check.kept.empty()) {
            EXPECT_TRUE(fs::exists(fs::path{check.kept[0]} / "IndexedDB.sqlite3"));
        }
    }
    // The enumerator's underscore becomes a hyphen in the query text.
    EXPECT_EQ(app::storage_finding_query(app::StorageFinding::log_missing), "storage=log-missing");
    fs::remove_all(root);
}

}  // namespace
