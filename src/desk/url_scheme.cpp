/*
 * Registers the program as the handler of its URL scheme when it runs as an AppImage. The
 * environment and the executable's path are first turned into a job of plain texts, or into
 * nothing; a detached thread then writes the desktop entry and runs two desktop tools, one after
 * the other. The environment lookup and the program runner are passed in as functions, so either
 * can be replaced. A folder or file that cannot be written ends the work without a message.
 */
#include "desk/url_scheme.hpp"

#include <fcntl.h>
#include <glib.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desk/open_outside.hpp"
#include "framework/files.hpp"
#include "framework/gobj.hpp"

extern char** environ;

namespace app::url_scheme {

namespace {

std::string lossy_text(std::string_view bytes) {
    GStr valid{g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()))};
    return valid.get();
}

// The program's path in the search path of `env` (or as given when it names a folder).
std::optional<std::string> find_program(const std::string& program, const outside::EnvEntries& env) {
    if (program.find('/') != std::string::npos) return program;
    auto path = outside::env_value(env, "PATH");
    std::string_view dirs = path ? *path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        auto colon = dirs.find(':');
        std::string dir{dirs.substr(0, colon)};
        std::string candidate = (dir.empty() ? std::string{"."} : dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        dirs.remove_prefix(colon + 1);
    }
}

// Standard error to the null device, standard input and output inherited; waits for the end.
void run_and_wait(const std::string& program, const std::vector<std::string>& args) {
    outside::HostCommand command = outside::host_command(program);
    // An owned copy, because `envp` points into its texts until the spawn returns.
    outside::EnvEntries env = command.env ? *command.env : outside::process_environment();
    auto path = find_program(command.program, env);
    // A tool that cannot be found is passed over without a message.
    if (!path) return;
    std::vector<char*> argv;
    // posix_spawn wants pointers to non-const characters but does not change the texts.
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Only the standard streams go to the new program, whatever else is open without
    // close-on-exec at this moment (another thread may have just accepted a socket).
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path->c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return;
    int status = 0;
    // Waiting reaps the child and also keeps the order: the next tool starts only after this one
    // has ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<std::string> applications_dir(const GetEnv& getenv) {
    const char* data = getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, here and for HOME. With only HOME=/home/u the result is
    // "/home/u/.local/share/applications".
    if (data && *data) return (std::filesystem::path{data} / "applications").string();
    const char* home = getenv("HOME");
    if (home && *home) return (std::filesystem::path{home} / ".local/share/applications").string();
    return std::nullopt;
}

std::string exec_argument(std::string_view path) {
    // Inside double quotes the desktop reads \" \` \$ \\ as escapes, and the file format itself
    // unescapes backslashes first, so each of those becomes a doubled backslash and the
    // character. '%' starts a field code. Line breaks would end the entry's line.
    std::string out = "\"";
    // Going byte by byte is fine in UTF-8: the bytes of a multi-byte character are all above the
    // ASCII range and match none of the cases.
    for (char c : lossy_text(path)) {
        switch (c) {
            case '"':
            case '`':
            case '$':
                // '$' is written as \\$. The file format turns that into \$, and the quoting rule
                // then reads a plain '$'.
                out += "\\\\";
                out += c;
                break;
            case '\\':
                // One backslash becomes four: the file format halves them to two, the quoting rule
                // to one.
                out += "\\\\\\\\";
                break;
            case '%':
                // "a%20b" becomes "a%%20b", which the desktop reads back as a single '%'.
                out += "%%";
                break;
            case '\n':
                // One backslash is enough here, since the file format itself turns \n back into a
                // line break.
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += "\"";
    return out;
}

std::string handler_entry(std::string_view product_name, std::string_view exec_program,
                          const std::vector<std::string>& mime_types) {
    std::string mimes;
    // Each type is followed by ';', the last one too, as the format's lists expect.
    for (const auto& m : mime_types) mimes += m + ";";
    std::string name = product_name.empty() ? "Quorvane" : std::string{product_name};
    // %u has to stay outside the quoted argument: exec_argument would double its '%', and the
    // desktop would no longer put the address there.
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec_argument(exec_program) +
           " %u\nTerminal=false\nMimeType=" + mimes + "\nNoDisplay=true\n";
}

std::optional<RegistrationJob> appimage_job(std::string_view product_name, const GetEnv& getenv,
                                            const std::optional<std::string>& executable_path) {
    auto folder = applications_dir(getenv);
    if (!folder) return std::nullopt;
    // `appimage` is read again after the next lookup, so a GetEnv must return pointers that stay
    // valid across calls. Being set is enough; an empty value passes.
    const char* appimage = getenv("APPIMAGE");
    if (!appimage || !getenv("APPDIR")) return std::nullopt;
    if (!executable_path) return std::nullopt;
    // The executable's path only names the entry file: "/x/bin/app" gives "app-handler.desktop".
    // The Exec line names APPIMAGE instead. A path ending in a slash has no file name and gives no
    // job.
    std::string file = std::filesystem::path{*executable_path}.filename().string();
    if (file.empty() || !g_utf8_validate(file.data(), static_cast<gssize>(file.size()), nullptr))
        return std::nullopt;
    return RegistrationJob{*folder, file + "-handler.desktop",
                           handler_entry(product_name, appimage, {mime_type}), mime_type};
}

void register_url_handler(const RegistrationJob& job, const RunProgram& run) {
    std::error_code ec;
    std::filesystem::create_directories(job.applications_dir, ec);
    // A folder that already exists is no error for create_directories; the second test makes sure
    // that a folder is really there.
    if (ec || !std::filesystem::is_directory(job.applications_dir, ec)) return;
    auto path = std::filesystem::path{job.applications_dir} / job.file_name;
    // Only the writing is skipped when the content matches; both tools below still run.
    if (read_whole_file(path) != job.content) {
        std::ofstream out{path, std::ios::binary | std::ios::trunc};
        out << job.content;
        // Closed before the test because buffered text may fail only when it is flushed, and
        // because the tools must find the whole entry. A file that could not be opened is caught
        // by the same test.
        out.close();
        if (!out) return;
    }
    run("update-desktop-database", {job.applications_dir});
    // xdg-mime gets the entry's file name, not its path, so the entry must already lie in the
    // applications folder.
    run("xdg-mime", {"default", job.file_name, job.mime_type});
}

void register_url_handler(const RegistrationJob& job) { register_url_handler(job, run_and_wait); }

// The job moves into the closure, so the detached thread owns its texts and the caller may return
// at once.
void start_registration(RegistrationJob job) {
    // std::thread throws when no thread can be made; uncaught here, that ends the process.
    std::thread{[job = std::move(job)] { register_url_handler(job); }}.detach();
}

}  // namespace app::url_scheme
