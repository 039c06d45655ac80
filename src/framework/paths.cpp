/*
 * Turns the environment and the user-dirs.dirs file into the folders that a Paths object holds.
 * from_environment copies the process environment into a map, fills in a missing HOME and passes
 * the map to from_env, which does the rest. The home folder is settled first, because the
 * fallbacks and "$HOME" in the settings build on it, then the configuration home, where the
 * settings file is looked for. Later lookups read only the stored values. The folders are neither
 * created nor checked for existence.
 */
#include "framework/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <vector>

extern char** environ;

namespace app {
namespace {

std::string env_value(const Environment& env, std::string_view name) {
    auto it = env.find(name);
    return it == env.end() ? std::string{} : it->second;
}

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The XDG base-directory rule: a relative value is invalid and ignored.
std::string base_dir(const Environment& env, std::string_view variable, const std::string& home,
                     std::string_view fallback) {
    std::string value = env_value(env, variable);
    if (!value.empty() && value.front() == '/') return without_trailing_slashes(std::move(value));
    return without_trailing_slashes(home) + "/" + std::string{fallback};
}

// One line of user-dirs.dirs: XDG_<NAME>_DIR="$HOME/…" or XDG_<NAME>_DIR="/…"; anything else is
// ignored. A backslash takes the next character literally.
std::optional<std::pair<std::string, std::string>> parse_user_dir_line(std::string_view line,
                                                                       const std::string& home) {
    auto skip_blanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip_blanks();
    if (!line.starts_with("XDG_")) return std::nullopt;
    line.remove_prefix(4);
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view key = line.substr(0, eq);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    // With "XDG_" gone, "DOWNLOAD_DIR" yields the name "DOWNLOAD"; a bare "_DIR" has no name left
    // and is refused.
    if (!key.ends_with("_DIR") || key.size() == 4) return std::nullopt;
    std::string name{key.substr(0, key.size() - 4)};
    line.remove_prefix(eq + 1);
    skip_blanks();
    if (line.empty() || line.front() != '"') return std::nullopt;
    line.remove_prefix(1);

    std::string value;
    if (line.starts_with("$HOME")) {
        line.remove_prefix(5);
        // "$HOME" must end here, at a slash or the closing quote; "$HOMEWORK" is some other
        // variable.
        if (!line.empty() && line.front() != '/' && line.front() != '"') return std::nullopt;
        value = without_trailing_slashes(home);
        // With "/" as home, "$HOME/x" must become "/x" and not "//x". A bare "$HOME" is then empty
        // and gets its "/" back after the loop.
        if (value == "/") value.clear();
    } else if (line.empty() || line.front() != '/') {
        return std::nullopt;
    }
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            closed = true;
            break;
        }
        // Taking the next character here keeps an escaped quote from ending the value.
        if (c == '\\' && i + 1 < line.size()) c = line[++i];
        value.push_back(c);
    }
    if (!closed) return std::nullopt;
    if (value.empty()) value = "/";
    return std::make_pair(std::move(name), without_trailing_slashes(std::move(value)));
}

std::map<std::string, std::string> read_user_dirs(const std::string& config_home, const std::string& home) {
    std::map<std::string, std::string> dirs;
    // A file that cannot be opened makes the first getline fail, so the map stays empty, as if
    // nothing were configured.
    std::ifstream in{config_home + "/user-dirs.dirs"};
    std::string line;
    while (std::getline(in, line)) {
        // When a name is set twice, the later line wins.
        if (auto entry = parse_user_dir_line(line, home)) dirs[entry->first] = entry->second;
    }
    return dirs;
}

std::optional<std::string> user_dir(const std::map<std::string, std::string>& dirs, const std::string& name,
                                    const std::string& home) {
    auto it = dirs.find(name);
    // Both sides have lost their closing slashes, so "$HOME/" counts as the home folder too.
    if (it == dirs.end() || it->second == without_trailing_slashes(home)) return std::nullopt;
    return it->second;
}

}  // namespace

Paths Paths::from_env(const Environment& env, std::string_view identifier) {
    Paths p;
    p.home_ = without_trailing_slashes(env_value(env, "HOME"));
    if (p.home_.empty()) p.home_ = "/";
    const std::string id{identifier};
    const std::string config_home = base_dir(env, "XDG_CONFIG_HOME", p.home_, ".config");
    p.config_ = config_home + "/" + id;
    p.data_ = base_dir(env, "XDG_DATA_HOME", p.home_, ".local/share") + "/" + id;
    p.cache_ = base_dir(env, "XDG_CACHE_HOME", p.home_, ".cache") + "/" + id;

    const auto dirs = read_user_dirs(config_home, p.home_);
    p.download_ = user_dir(dirs, "DOWNLOAD", p.home_);
    p.document_ = user_dir(dirs, "DOCUMENTS", p.home_);
    p.desktop_ = user_dir(dirs, "DESKTOP", p.home_);
    // A desktop turned off by "$HOME" has an entry in dirs and stays absent; the fallback applies
    // only when no usable line names it.
    if (!p.desktop_ && !dirs.contains("DESKTOP")) p.desktop_ = without_trailing_slashes(p.home_) + "/Desktop";
    return p;
}

Paths Paths::from_environment(std::string_view identifier) {
    Environment env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        std::string_view entry{*e};
        auto eq = entry.find('=');
        // Split at the first "=", since a value may contain more of them.
        if (eq != std::string_view::npos)
            env.emplace(std::string{entry.substr(0, eq)}, std::string{entry.substr(eq + 1)});
    }
    if (env_value(env, "HOME").empty()) {
        std::vector<char> buf(16384);
        passwd pw{};
        passwd* found = nullptr;
        // The call returns 0 with found null when the user has no entry, so both are tested.
        // pw_dir points into buf and is copied into the map while buf still lives. If this fails,
        // from_env falls back to "/".
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
            pw.pw_dir != nullptr)
            env["HOME"] = pw.pw_dir;
    }
    return from_env(env, identifier);
}

std::optional<std::string> Paths::folder_variable(std::string_view name) const {
    if (name == "$DOWNLOAD") return download_;
    if (name == "$DOCUMENT") return document_;
    if (name == "$DESKTOP") return desktop_;
    if (name == "$APPCACHE") return cache_;
    return std::nullopt;
}

}  // namespace app
