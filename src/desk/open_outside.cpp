/*
 * Hands a link or a cached file to the first desktop opener that starts, with an environment
 * cleaned of AppImage entries. A target first meets the link table or the cache folder check, then
 * the opener candidates are spawned in turn until one starts. Each started child gets a detached
 * thread that waits for it. Calls share no state of their own: the environment is copied from the
 * process and handed down.
 */
#include "desk/open_outside.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include "framework/link_schemes.hpp"
#include "framework/manifest.hpp"
#include "framework/paths.hpp"

extern char** environ;

namespace app::outside {

namespace {

// The variables an AppImage sets for itself; the desktop's programs must not see them.
constexpr std::string_view kDropped[] = {"GDK_BACKEND", "GTK_THEME", "APPDIR", "APPIMAGE", "ARGV0", "OWD"};

std::string_view name_of(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// Path components, compared one by one: the root of an absolute path is a component of its own,
// repeated and trailing slashes do not make empty ones.
std::vector<std::string_view> components(std::string_view path) {
    // The parts are views into `path`, whose text must outlive them. "/a//b/" gives "/", "a" and
    // "b".
    std::vector<std::string_view> parts;
    if (path.starts_with('/')) parts.emplace_back("/");
    std::size_t start = 0;
    while (start < path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// `path` is `folder` or lies below it.
bool lies_inside(std::string_view path, std::string_view folder) {
    // Comparing whole components keeps "/tmp/app2" out of "/tmp/app", which a plain prefix test
    // would let in. An empty folder text has no components, so every path counts as inside it.
    auto p = components(path);
    auto f = components(folder);
    if (f.size() > p.size()) return false;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (p[i] != f[i]) return false;
    return true;
}

std::string system_message(int error) { return std::strerror(error); }

// realpath(3): the canonical absolute form, or the system's message.
Result<std::string> canonical(const std::string& path) {
    // With a null buffer realpath allocates the result with malloc, hence the free. It fails for a
    // path that does not exist.
    std::unique_ptr<char, decltype(&std::free)> resolved{::realpath(path.c_str(), nullptr), &std::free};
    if (!resolved) return Failure{system_message(errno)};
    return std::string{resolved.get()};
}

// The file to execute: a program named with a folder as it is, otherwise the first executable
// file of that name in the search path of the environment the program gets.
Result<std::string> find_program(const HostCommand& command, const EnvEntries& env) {
    // An empty name would otherwise make candidates such as "/usr/bin/", a folder, which can pass
    // the X_OK test.
    if (command.program.empty()) return Failure{system_message(ENOENT)};
    // Not tested here: a wrong path shows up as the failure of the spawn itself.
    if (command.program.find('/') != std::string::npos) return command.program;
    auto path = env_value(env, "PATH");
    std::string search;
    if (path) {
        search = *path;
    } else {
        // confstr counts the ending null byte. The first call gives the size, the second fills the
        // buffer, and the last byte is then cut off: "/bin:/usr/bin" needs 14 bytes and leaves 13
        // characters.
        std::size_t n = ::confstr(_CS_PATH, nullptr, 0);
        search.resize(n);
        if (n > 0) ::confstr(_CS_PATH, search.data(), n);
        search.resize(n > 0 ? n - 1 : 0);
    }
    int error = ENOENT;
    std::size_t start = 0;
    // An empty entry stands for the current folder: "/usr/bin::/bin" tries "/usr/bin", "." and
    // "/bin" in that order. The loop ends after the entry that has no colon behind it.
    for (;;) {
        auto end = search.find(':', start);
        std::string dir = search.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? std::string{"."} : dir) + "/" + command.program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (errno == EACCES) error = EACCES;  // there, but not runnable: say so rather than "missing"
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return Failure{system_message(error)};
}

// The pointers lead into `texts`, which must stay unchanged and alive until the spawn returns. The
// closing null is how posix_spawn finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    out.reserve(texts.size() + 1);
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

EnvEntries process_environment() {
    EnvEntries env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
    return env;
}

std::optional<std::string> env_value(const EnvEntries& env, std::string_view name) {
    for (const auto& entry : env) {
        // The first match wins when a name appears twice. "NAME=" gives the empty text, not
        // nullopt, and an entry without '=' is passed over.
        auto eq = entry.find('=');
        if (eq != std::string::npos && std::string_view{entry}.substr(0, eq) == name)
            return entry.substr(eq + 1);
    }
    return std::nullopt;
}

std::optional<std::string> appimage_dir(const EnvEntries& env) {
    if (!env_value(env, "APPIMAGE")) return std::nullopt;
    return env_value(env, "APPDIR");
}

std::optional<std::string> appimage_dir() { return appimage_dir(process_environment()); }

std::optional<std::string> strip_appdir_entries(std::string_view /*name*/, std::string_view value,
                                                std::string_view appdir) {
    std::vector<std::string_view> entries;
    for (std::size_t start = 0;;) {
        auto end = value.find(':', start);
        entries.push_back(
            value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    bool touched = false;
    // A first pass only looks. A value that does not touch the folder goes back byte for byte, so
    // texts that merely contain colons keep them, doubled ones included.
    for (auto e : entries)
        if (!e.empty() && lies_inside(e, appdir)) touched = true;
    if (!touched) return std::string{value};
    std::string kept;
    bool any = false;
    // With the folder "/tmp/app", "/tmp/app/lib::/usr/lib" becomes "/usr/lib", while
    // "/tmp/app/lib" alone leaves nothing and gives nullopt.
    for (auto e : entries) {
        if (e.empty() || lies_inside(e, appdir)) continue;
        if (any) kept += ':';
        kept += e;
        any = true;
    }
    if (!any) return std::nullopt;
    return kept;
}

HostCommand host_command(std::string program, const EnvEntries& env) {
    HostCommand command{std::move(program)};
    auto appdir = appimage_dir(env);
    // Outside an AppImage `env` stays unset in the command, so start_command uses the process's
    // environment at the time of the start, not the one passed in here.
    if (!appdir) return command;
    EnvEntries cleaned;
    for (const auto& entry : env) {
        auto eq = entry.find('=');
        if (eq == std::string::npos) continue;  // not a variable at all
        std::string_view name = name_of(entry);
        bool dropped = false;
        for (auto d : kDropped) dropped = dropped || name == d;
        if (dropped) continue;
        // A variable with nothing left is omitted rather than set to the empty text.
        if (auto value = strip_appdir_entries(name, std::string_view{entry}.substr(eq + 1), *appdir))
            cleaned.push_back(std::string{name} + "=" + *value);
    }
    command.env = std::move(cleaned);
    return command;
}

HostCommand host_command(std::string program) {
    return host_command(std::move(program), process_environment());
}

Result<pid_t> start_command(const HostCommand& command) {
    // Declared out here because `env` may refer to it until the end of the function.
    EnvEntries inherited;
    if (!command.env) inherited = process_environment();
    const EnvEntries& env = command.env ? *command.env : inherited;
    auto file = find_program(command, env);
    if (!file) return file.failure();

    // The program sees the name as it was given in argv[0], while the file executed is the one
    // find_program found.
    std::vector<std::string> argv_texts{command.program};
    argv_texts.insert(argv_texts.end(), command.args.begin(), command.args.end());
    std::vector<std::string> env_texts{env.begin(), env.end()};
    auto argv = pointers(argv_texts);
    auto envp = pointers(env_texts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions are carried out in the child, in the order they were added, so this process
    // keeps its own streams.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Only the standard streams go to the new program, whatever else is open without
    // close-on-exec at this moment (another thread may have just accepted a socket).
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so `rc` makes the message and errno is not
    // read.
    int rc = ::posix_spawn(&pid, file->c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return Failure{system_message(rc)};
    // The caller now has to wait for this child, or it stays as a zombie once it ends.
    return pid;
}

void reap_child(pid_t pid) {
    int status = 0;
    // A signal may interrupt the wait, which is then taken up again; any other error ends it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

std::vector<HostCommand> opener_candidates(const std::string& target, const EnvEntries& env) {
    std::vector<HostCommand> candidates;
    candidates.push_back(host_command("xdg-open", env));
    candidates.back().args = {target};
    candidates.push_back(host_command("gio", env));
    candidates.back().args = {"open", target};
    if (auto appdir = appimage_dir(env)) {
        // The slash in this name makes find_program take it as it is. A search could miss it,
        // since the cleaned PATH no longer has entries inside the AppImage folder.
        candidates.push_back(host_command(*appdir + "/usr/bin/xdg-open", env));
        candidates.back().args = {target};
    }
    return candidates;
}

Result<Json> open_outside_in(const std::string& target, const std::string& cache_dir, const EnvEntries& env) {
    if (!is_outside_command_url(target)) {
        // Both paths are resolved before they are compared, so links and ".." count by where they
        // lead: with the cache at "/c", an existing "/c/../etc/x" becomes "/etc/x" and is refused.
        auto cache = canonical(cache_dir);
        if (!cache) return cache.failure();
        auto resolved = canonical(target);
        if (!resolved) return resolved.failure();
        if (!lies_inside(*resolved, *cache)) return Failure{"not allowed"};
    }
    return start_opener(target, env);
}

Result<Json> start_opener(const std::string& target, const EnvEntries& env) {
    std::string last_failure = system_message(ENOENT);
    for (const auto& candidate : opener_candidates(target, env)) {
        // Only a failure to start moves on to the next candidate. An opener that starts and then
        // exits with an error still counts as success, as its status is not looked at.
        auto pid = start_command(candidate);
        if (!pid) {
            last_failure = pid.failure().text;
            continue;
        }
        try {
            // The child is already running and this thread is its only waiter. If the thread
            // cannot be made, the whole process ends.
            std::thread{reap_child, *pid}.detach();
        } catch (const std::system_error&) {
            std::fputs("Quorvane: cannot start a thread to wait for an opened program\n", stderr);
            std::abort();
        }
        return Json{};
    }
    return Failure{last_failure};
}

Result<Json> open_outside(App& app, const Args& args) {
    auto target = args.text("target");
    if (!target) return target.failure();
    Paths paths = Paths::from_environment(app.context().identity.identifier);
    return open_outside_in(*target, paths.cache_dir(), process_environment());
}

}  // namespace app::outside
