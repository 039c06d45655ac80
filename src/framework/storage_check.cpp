#include "framework/storage_check.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseFile = "IndexedDB.sqlite3";
constexpr const char* kWebKitCollation = "IDBKEY";

int binary_compare(void*, int left_size, const void* left, int right_size, const void* right) {
    int common = std::memcmp(left, right, static_cast<std::size_t>(std::min(left_size, right_size)));
    return common != 0 ? common : left_size - right_size;
}

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// "YYYYMMDD-HHMMSS" in local time, so that the kept folders sort by when they were kept.
std::string stamp_now() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The one number a query answers; nothing when it cannot be answered (busy, or no such table).
std::optional<sqlite3_int64> one_number(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt{raw, sqlite3_finalize};
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(stmt.get(), 0);
}

// WebKit makes a new database one statement at a time: its metadata table, the four rows in it,
// then the tables of object stores, indexes and key generators. A hard stop in between leaves a
// file WebKit refuses to open ever after ("Unable to establish IDB database file"), so no page
// could read or save again. Such a file holds no object store, hence no data of its own.
bool creation_cut_short(sqlite3* db) {
    auto has_info = one_number(
        db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'IDBDatabaseInfo'");
    if (!has_info || *has_info == 0) return false;  // not begun: WebKit makes it whole
    auto tables = one_number(db,
                             "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                             "('ObjectStoreInfo', 'IndexInfo', 'KeyGenerators')");
    auto rows = one_number(db,
                           "SELECT count(*) FROM IDBDatabaseInfo WHERE key IN "
                           "('MetadataVersion', 'DatabaseName', 'DatabaseVersion', 'MaxObjectStoreID')");
    // A query that cannot be answered proves nothing: such a file is left alone.
    return tables && rows && (*tables < 3 || *rows < 4);
}

}  // namespace

bool database_sound(const std::string& file) {
    sqlite3* raw = nullptr;
    // Opened for writing, as WebKit opens it: after a hard stop the journal of the last writes is
    // replayed into the file, and only a read-write connection can do that. Never created here.
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Db db{raw};
    if (rc != SQLITE_OK) return false;
    sqlite3_busy_timeout(db.get(), 2000);
    // WebKit's tables name a collation of its own; the check only needs it to exist, not to sort
    // as WebKit does (it does not verify index contents).
    sqlite3_create_collation_v2(db.get(), kWebKitCollation, SQLITE_UTF8, nullptr, binary_compare, nullptr);
    sqlite3_stmt* raw_stmt = nullptr;
    rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw_stmt, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt{raw_stmt, sqlite3_finalize};
    // Held by another process: not ours to judge, and not damaged for all we know.
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return true;
    if (rc != SQLITE_OK) return false;
    // A sound database answers exactly one row, "ok".
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return true;
    if (rc != SQLITE_ROW) return false;
    const unsigned char* first = sqlite3_column_text(stmt.get(), 0);
    bool ok = first && std::string_view{reinterpret_cast<const char*>(first)} == "ok";
    if (!ok || sqlite3_step(stmt.get()) != SQLITE_DONE) return false;
    stmt.reset();
    return !creation_cut_short(db.get());
}

std::string storage_finding_query(StorageFinding finding) {
    switch (finding) {
        case StorageFinding::kept_aside:
            return std::string{kStorageKeptAsideQuery};
        case StorageFinding::empty:
            return "storage=empty";
        case StorageFinding::log_missing:
            return "storage=log-missing";
        case StorageFinding::none:
            break;
    }
    return {};
}

StorageCheck check_stored_databases(const std::string& indexeddb_dir, const std::string& aside_dir) {
    StorageCheck check;
    std::error_code ec;
    // Each folder to keep, whether it moves (WebKit then starts it afresh) and what it showed.
    struct Found {
        fs::path folder;
        bool move;
        StorageFinding finding;
    };
    std::vector<Found> found;
    for (auto it = fs::recursive_directory_iterator(indexeddb_dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() != kDatabaseFile) continue;
        const std::string file = it->path().string();
        std::error_code size_ec;
        // Judged before the database is opened: opening makes a new log.
        const bool log_gone = fs::exists(file + "-shm", size_ec) && !fs::exists(file + "-wal", size_ec);
        if (fs::file_size(it->path(), size_ec) == 0 && !size_ec)
            found.push_back({it->path().parent_path(), true, StorageFinding::empty});
        else if (!database_sound(file))
            found.push_back({it->path().parent_path(), true, StorageFinding::kept_aside});
        else if (log_gone)
            found.push_back({it->path().parent_path(), false, StorageFinding::log_missing});
    }
    if (found.empty()) return check;
    // The process id keeps two starts within one second apart.
    const fs::path target_root = fs::path{aside_dir} / (stamp_now() + "-" + std::to_string(::getpid()));
    for (const auto& [folder, move, finding] : found) {
        fs::path target = target_root / fs::relative(folder, indexeddb_dir, ec);
        if (ec) continue;
        fs::create_directories(target.parent_path(), ec);
        // A rename keeps the database, its journal and its shared memory together, untouched; a
        // database that still loads is copied, so that what it held before this start is kept.
        if (!ec && move) fs::rename(folder, target, ec);
        if (!ec && !move) fs::copy(folder, target, fs::copy_options::recursive, ec);
        if (ec) {
            std::fprintf(stderr, "Quorvane: a damaged database could not be kept aside: %s\n",
                         ec.message().c_str());
            continue;
        }
        std::fprintf(stderr, "Quorvane: a damaged database was kept in %s\n", target.c_str());
        check.kept.push_back(target.string());
        // The enumeration runs worst first.
        if (check.finding == StorageFinding::none || finding < check.finding) check.finding = finding;
    }
    return check;
}

std::vector<std::string> set_aside_damaged_databases(const std::string& indexeddb_dir,
                                                     const std::string& aside_dir) {
    return check_stored_databases(indexeddb_dir, aside_dir).kept;
}

}  // namespace app
