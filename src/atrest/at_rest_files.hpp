#pragma once
// The files that keep the page's sealed local copy safe across a clearing of the web view's
// storage: the parked copy and its marker files, the copies the page could not open, and the
// per-key recovery records. The shell never reads what is inside them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/paths.hpp"
#include "framework/result.hpp"

namespace app::at_rest {

namespace fs = std::filesystem;

inline constexpr const char* kRestoreFile = "at-rest-restore.json";
inline constexpr const char* kClearedFile = "at-rest-cleared";
inline constexpr const char* kVoidFile = "at-rest-copy-void";
inline constexpr const char* kClearAgainFile = "at-rest-clear-again";
inline constexpr const char* kRecoveryFolder = "at-rest-recovery";

// The program's data folder, the one the web view keeps its storage in. None when neither
// XDG_DATA_HOME nor HOME is set.
std::optional<fs::path> data_folder_from(const Environment& env, std::string_view identifier);
std::optional<fs::path> data_folder(std::string_view identifier);

// The web view's storage folders, in the order they are cleared: local storage, then IndexedDB.
std::vector<fs::path> storage_folders(const fs::path& data_folder);

// Metadata query that follows links; any failure counts as absent.
bool present(const fs::path& path);
bool is_plain_file(const fs::path& path);

// Removes the file (a failure is ignored); true when it is gone afterwards.
bool remove_and_confirm_gone(const fs::path& path);
// Writes the text; failures ignored (marker files).
void write_marker(const fs::path& path, const std::string& text);

// Marks the drop, removes the copy and its note, and only when both are gone removes the mark.
void drop_copy(const fs::path& folder);
// A copy waits for the page: no drop under way, the storage was cleared and the copy is there.
bool restore_waiting(const fs::path& folder);
// Lets the page ask for another clearing: writes the counter "0" when there is none.
void mark_clear_again(const fs::path& folder);

// Writes `text` to `path` + ".tmp", flushed to the disk, without renaming it yet: the first half
// of a replacement whose rename waits for another step. The fixed name means a copy that a crash
// left half done is overwritten by the next one rather than kept beside it. The folder is created
// with its parents. Fails with the system's message.
Result<fs::path> write_synced_temp(const fs::path& path, const std::string& text);

// Whole-file read as UTF-8 text; none when unreadable or not valid UTF-8.
std::optional<std::string> read_text(const fs::path& path);

// "unreadable-<digits>.json" (an optional "+" before the digits); the number when it fits in
// 128 bits.
std::optional<unsigned __int128> unreadable_number(std::string_view name);
// Exactly "unreadable-", one or more ASCII digits and ".json".
bool is_copy_name(std::string_view name);
// 16 to 64 hexadecimal digits of either case.
bool is_key_id(std::string_view id);

// [file name, content] pairs of the unreadable copies, by number, ascending (stable).
std::vector<std::pair<std::string, std::string>> unreadable_list(const fs::path& folder);
// [id, content] pairs of the recovery records, in listing order.
std::vector<std::pair<std::string, std::string>> recovery_list(const fs::path& folder);

// The counter rule of another clearing: true, and the counter raised, only when it holds a number
// below 3 that can be written back plus one.
bool take_clear_again(const fs::path& folder);

}  // namespace app::at_rest
