/*
 * Works out from files in the data folder how far a parked copy has come, and turns folder
 * listings into checked pairs for the page. A copy counts as waiting when it and its cleared note
 * are there and the void mark is not, so the order in which these files are written and removed
 * carries the meaning. Names and contents are checked before they are listed, and entries that
 * fail are skipped without spoiling the rest. Nothing is remembered between calls; the disk holds
 * all the state.
 */
#include "atrest/at_rest_files.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "framework/files.hpp"

namespace app::at_rest {

namespace {

Failure system_failure(int error) { return Failure{std::strerror(error)}; }

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::optional<fs::path> data_folder_from(const Environment& env, std::string_view identifier) {
    // XDG_CONFIG_HOME alone is not enough to name a data folder, though data_folder passes it on.
    // A variable that is set but empty counts as set in this test.
    if (!env.contains("XDG_DATA_HOME") && !env.contains("HOME")) return std::nullopt;
    // The same rule as the web view's own storage, so the two never disagree on the folder.
    return fs::path{Paths::from_env(env, identifier).data_dir()};
}

std::optional<fs::path> data_folder(std::string_view identifier) {
    Environment env;
    for (const char* name : {"XDG_DATA_HOME", "HOME", "XDG_CONFIG_HOME"})
        if (const char* v = std::getenv(name)) env.emplace(name, v);
    return data_folder_from(env, identifier);
}

std::vector<fs::path> storage_folders(const fs::path& data_folder) {
    // Where the framework's web view keeps the main window's storage (its website data folder).
    const fs::path web = data_folder / "webview";
    return {web / "localstorage", web / "databases" / "indexeddb"};
}

bool present(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool is_plain_file(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The result comes from looking afterwards, not from unlink, so a file that was never there also
// gives true. lstat doesn't follow links, so a link whose target is missing still counts as
// present.
bool remove_and_confirm_gone(const fs::path& path) {
    ::unlink(path.c_str());
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0;
}

void write_marker(const fs::path& path, const std::string& text) {
    // On the disk before the step it marks begins: a power cut must not lose the mark and keep
    // what the step did.
    write_file_atomically(path, text);
}

// The mark goes down first because the two removals can be cut off between them. If either file
// stays behind, the mark stays too and restore_waiting keeps refusing the copy, until a later
// drop_copy or prepare finishes the work.
void drop_copy(const fs::path& folder) {
    write_marker(folder / kVoidFile, "1");
    bool copy_gone = remove_and_confirm_gone(folder / kRestoreFile);
    bool note_gone = remove_and_confirm_gone(folder / kClearedFile);
    if (copy_gone && note_gone) ::unlink((folder / kVoidFile).c_str());
}

bool restore_waiting(const fs::path& folder) {
    return !present(folder / kVoidFile) && present(folder / kClearedFile) &&
           is_plain_file(folder / kRestoreFile);
}

void mark_clear_again(const fs::path& folder) {
    // An existing counter is left alone; writing "0" over it would hand back turns already used.
    if (!present(folder / kClearAgainFile)) write_marker(folder / kClearAgainFile, "0");
}

Result<fs::path> write_synced_temp(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return Failure{ec.message()};
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return system_failure(errno);
    int error = write_all_and_sync(fd, text);
    // close can report a write error of its own, but an error from the writing itself came first
    // and is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return system_failure(error);
    return temp;
}

// An empty file gives an empty text, not none: copying nothing marks the buffer as failed, yet
// only the input stream is tested.
std::optional<std::string> read_text(const fs::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string text = std::move(buffer).str();
    // The content goes to the page inside JSON, which needs valid UTF-8. This check also refuses a
    // NUL byte.
    if (!g_utf8_validate_len(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::nullopt;
    return text;
}

std::optional<unsigned __int128> unreadable_number(std::string_view name) {
    constexpr std::string_view head = "unreadable-", tail = ".json";
    // Head and tail are 11 and 5 characters, so names under 16 are refused. That keeps the two
    // from overlapping and the length computed for the digits from wrapping below zero.
    if (name.size() < head.size() + tail.size() || name.substr(0, head.size()) != head ||
        !ends_with(name, tail))
        return std::nullopt;
    std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    unsigned __int128 value = 0;
    constexpr auto max = ~static_cast<unsigned __int128>(0);
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        unsigned d = static_cast<unsigned>(c - '0');
        // Tests before multiplying, as the product could already wrap. Were max 255 with value 25,
        // the digit 5 gives (255 - 5) / 10 = 25 and passes to make 255, while 6 gives 24 and is
        // refused, since 256 would not fit.
        if (value > (max - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

bool is_copy_name(std::string_view name) {
    constexpr std::string_view head = "unreadable-", tail = ".json";
    // Unlike the test in unreadable_number, an exact 16 is refused here, so at least one digit
    // remains; all_of on an empty range would otherwise say yes.
    if (name.size() <= head.size() + tail.size() || name.substr(0, head.size()) != head ||
        !ends_with(name, tail))
        return false;
    std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_key_id(std::string_view id) {
    return id.size() >= 16 && id.size() <= 64 && std::all_of(id.begin(), id.end(), is_hex);
}

std::vector<std::pair<std::string, std::string>> unreadable_list(const fs::path& folder) {
    struct Entry {
        unsigned __int128 number;
        std::string name, content;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    // The error code replaces exceptions. A folder that is missing or can't be opened gives an
    // empty list, and an error part way ends the loop with the entries found so far.
    for (fs::directory_iterator it{folder, ec}, end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        auto number = unreadable_number(name);
        if (!number) continue;
        auto content = read_text(it->path());
        if (!content) continue;
        entries.push_back({*number, std::move(name), std::move(*content)});
    }
    // The numbers are compared as values, not as text, so 9 comes before 10.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.number < b.number; });
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& e : entries) out.emplace_back(std::move(e.name), std::move(e.content));
    return out;
}

std::vector<std::pair<std::string, std::string>> recovery_list(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    for (fs::directory_iterator it{folder / kRecoveryFolder, ec}, end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!ends_with(name, ".json")) continue;
        // Five is the length of ".json"; what is left must pass as a key id or the file is
        // skipped.
        std::string id = name.substr(0, name.size() - 5);
        if (!is_key_id(id)) continue;
        auto content = read_text(it->path());
        if (!content) continue;
        out.emplace_back(std::move(id), std::move(*content));
    }
    return out;
}

// Hands out a limited number of turns. From "0" the calls write "1", "2" and "3" and give true;
// the fourth finds 3 and gives false. A missing or unreadable counter gives no turn at all.
bool take_clear_again(const fs::path& folder) {
    auto text = read_text(folder / kClearAgainFile);
    if (!text) return false;
    std::string_view s = *text;
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Ten digits at most keep the sum below well inside 64 bits.
    if (s.empty() || s.size() > 10) return false;
    std::uint64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n > 0xFFFFFFFFull || n >= 3) return false;
    // The turn is granted only if the raised counter was written; otherwise a disk that refuses
    // writes would allow clearing without end.
    return write_file_atomically(folder / kClearAgainFile, std::to_string(n + 1)).ok();
}

}  // namespace app::at_rest
