#pragma once
// The web view's IndexedDB databases are checked before WebKit opens them. A database file that
// SQLite cannot open or finds damaged would leave the pages without their data and unable to save
// anything; it is moved aside (kept whole, for recovery) so that WebKit starts a fresh one, and the
// main page is told (its address carries "storage=kept-aside"). Runs on the GUI thread before the
// web context exists.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the main page's address carries when a damaged database was kept aside at this start.
inline constexpr std::string_view kStorageKeptAsideQuery = "storage=kept-aside";

// What the check found, worst first: a database that does not open (moved aside), one whose
// file is empty (moved aside with whatever lies beside it), one whose write-ahead log is gone
// while its shared memory says it was in use (copied aside; what it holds still loads).
enum class StorageFinding { none, kept_aside, empty, log_missing };

struct StorageCheck {
    StorageFinding finding = StorageFinding::none;
    std::vector<std::string> kept;  // the folders kept aside, moved or copied
};

// The address mark of a finding ("storage=…"); empty for none.
std::string storage_finding_query(StorageFinding finding);

// Whether SQLite opens the database file and finds it sound, and WebKit did not stop half-way
// through making it.
bool database_sound(const std::string& file);

// Keeps the folder of every unsound, empty or log-less "IndexedDB.sqlite3" below `indexeddb_dir`
// in `aside_dir`/<time>/, keeping the folders between, and says the worst it found.
StorageCheck check_stored_databases(const std::string& indexeddb_dir, const std::string& aside_dir);

// The folders `check_stored_databases` kept aside.
std::vector<std::string> set_aside_damaged_databases(const std::string& indexeddb_dir,
                                                     const std::string& aside_dir);

}  // namespace app
