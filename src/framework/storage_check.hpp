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

// Whether SQLite opens the database file and finds it sound, and WebKit did not stop half-way
// through making it.
bool database_sound(const std::string& file);

// Moves the folder of every unsound "IndexedDB.sqlite3" below `indexeddb_dir` into
// `aside_dir`/<time>/, keeping the folders between; the folders they were moved to.
std::vector<std::string> set_aside_damaged_databases(const std::string& indexeddb_dir,
                                                     const std::string& aside_dir);

}  // namespace app
