/*
 * Carries out the page's file commands. The handler picks the operation by name, resolves the
 * path, reads the data and options, and answers through the call's responder. The writing and
 * folder functions do the work themselves and know nothing of the page, so their failures travel
 * back as text. No state is kept between calls.
 */
#include "plugins/fs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/files.hpp"
#include "framework/grants.hpp"

namespace app::plugins {

namespace {

// `error` comes in as a value because later library calls may change errno. A result reads like
// "cannot write /a/b: Permission denied".
Failure os_failure(const char* what, const std::string& path, int error) {
    return Failure{std::string{what} + " " + path + ": " + std::strerror(error)};
}

// The operation's path, resolved like the grant check resolved it.
Result<std::string> resolved_path(const Args& args) {
    auto path = args.text("path");
    if (!path) return path.failure();
    auto resolved = normalise_path(*path);
    if (!resolved) return Failure{"path must be an absolute path"};
    return *resolved;
}

// A text is written as the bytes it is stored in. Missing data and other kinds go to args.bytes,
// whose failure is then the one the page sees.
Result<Bytes> data_of(const Args& args) {
    const Json* data = args.find("data");
    if (data != nullptr && data->is_string()) {
        const auto& text = data->get_ref<const std::string&>();
        return Bytes(text.begin(), text.end());
    }
    return args.bytes("data");
}

// Missing options, options that are not an object and a value that is not a boolean all count as
// false, so {"append": 1} replaces the file.
bool option(const Json& args, const char* name) {
    auto options = args.find("options");
    if (options == args.end() || !options->is_object()) return false;
    auto it = options->find(name);
    return it != options->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

Result<Json> write_file_at(const std::string& path, const Bytes& bytes, bool append) {
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    if (append) {
        // Without O_NONBLOCK a named pipe would hold the GUI thread in open(2) until someone
        // reads it; appending is for regular files only.
        int fd =
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
        const Failure not_a_file{"cannot write " + path + ": not a regular file"};
        // ENXIO is what open(2) gives for a named pipe that nobody reads; its own text would
        // puzzle the user.
        if (fd < 0) return errno == ENXIO ? not_a_file : os_failure("cannot write", path, errno);
        struct stat st {};
        // A pipe with a reader or a device can be opened without error, so the type is checked
        // too, on the descriptor and not the path, so that the file checked is the file written.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return not_a_file;
        }
        ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
        // The error comes back as a value, so the close that follows cannot overwrite it.
        const int error = write_all_and_sync(fd, text);
        ::close(fd);
        if (error != 0) return os_failure("cannot write", path, error);
        return Json{};
    }
    // The file keeps the mode of the one it replaces; its folder must be there already.
    auto written = write_file_atomically(path, text);
    if (!written) return Failure{"cannot write " + path + ": " + written.failure().text};
    return Json{};
}

Result<Json> make_folder_at(const std::string& path, bool recursive) {
    if (recursive) {
        // Each missing folder from the top down; "/" always exists.
        for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            // For "/a/b" the parts are "/a" and then, with no slash left, the whole path. The loop
            // must break there, before slash + 1 wraps round to 0. A failure halfway leaves the
            // folders made so far.
            std::string part = path.substr(0, slash);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                return os_failure("cannot create", part, errno);
            if (slash == std::string::npos) break;
        }
        // EEXIST was accepted above, but it is also given for a plain file of that name. stat
        // follows links, so a link to a folder passes.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return os_failure("cannot create", path, ENOTDIR);
        return Json{};
    }
    if (::mkdir(path.c_str(), 0777) != 0) return os_failure("cannot create", path, errno);
    return Json{};
}

Plugin fs() {
    Plugin plugin{.name = "fs", .areas = {"fs"}};
    // True means the call was answered, even with a failure; false leaves an unknown operation
    // unanswered.
    plugin.handle = [](ShellApp&, std::string_view op, CommandCall& call) {
        const std::string command = "plugin:fs|" + std::string{op};
        Args args{command, call.args};
        const Responder& r = call.responder;
        if (op == "exists") {
            auto path = resolved_path(args);
            if (!path) {
                r.fail(path.failure().text);
                return true;
            }
            struct stat st {};
            {
                // Any failure of stat counts as "does not exist", including a dangling link or a
                // parent folder that may not be searched.
                r.ok(::stat(path->c_str(), &st) == 0);
                return true;
            }
        }
        if (op == "mkdir") {
            auto path = resolved_path(args);
            if (!path) {
                r.fail(path.failure().text);
                return true;
            }
            {
                r.respond(make_folder_at(*path, option(call.args, "recursive")));
                return true;
            }
        }
        if (op == "write_file" || op == "write") {
            auto path = resolved_path(args);
            if (!path) {
                r.fail(path.failure().text);
                return true;
            }
            auto bytes = data_of(args);
            if (!bytes) {
                r.fail(bytes.failure().text);
                return true;
            }
            {
                r.respond(write_file_at(*path, *bytes, option(call.args, "append")));
                return true;
            }
        }
        return false;
    };
    return plugin;
}

}  // namespace app::plugins
