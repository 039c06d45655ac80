#include "plugins/fs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/grants.hpp"

namespace app::plugins {

namespace {

Failure os_failure(const char* what, const std::string& path, int error) {
    return Failure{std::string{what} + " " + path + ": " + std::strerror(error)};
}

bool write_all(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t default_file_mode() {
    mode_t mask = ::umask(0);  // the only way to read it; put back at once
    ::umask(mask);
    return 0666 & ~mask;
}

// The operation's path, resolved like the grant check resolved it.
Result<std::string> resolved_path(const Args& args) {
    auto path = args.text("path");
    if (!path) return path.failure();
    auto resolved = normalise_path(*path);
    if (!resolved) return Failure{"path must be an absolute path"};
    return *resolved;
}

Result<Bytes> data_of(const Args& args) {
    const Json* data = args.find("data");
    if (data != nullptr && data->is_string()) {
        const auto& text = data->get_ref<const std::string&>();
        return Bytes(text.begin(), text.end());
    }
    return args.bytes("data");
}

bool option(const Json& args, const char* name) {
    auto options = args.find("options");
    if (options == args.end() || !options->is_object()) return false;
    auto it = options->find(name);
    return it != options->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

Result<Json> write_file_at(const std::string& path, const Bytes& bytes, bool append) {
    if (append) {
        // Without O_NONBLOCK a named pipe would hold the GUI thread in open(2) until someone
        // reads it; appending is for regular files only.
        int fd =
            ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
        const Failure not_a_file{"cannot write " + path + ": not a regular file"};
        if (fd < 0) return errno == ENXIO ? not_a_file : os_failure("cannot write", path, errno);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return not_a_file;
        }
        ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
        bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
        int error = errno;
        ::close(fd);
        if (!ok) return os_failure("cannot write", path, error);
        return Json{};
    }
    // The temporary name beside the file is "." + its name + ".XXXXXX", the name cut short
    // where that would pass the longest name the folder allows.
    auto slash = path.rfind('/');
    const std::string folder = path.substr(0, slash + 1);
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t room = (longest > 8 ? static_cast<std::size_t>(longest) : 255) - 8;
    std::string temp = folder + "." + path.substr(slash + 1, room) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return os_failure("cannot write", path, errno);
    struct stat old {};
    mode_t mode =
        ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : default_file_mode();
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return os_failure("cannot write", path, error);
    }
    return Json{};
}

Result<Json> make_folder_at(const std::string& path, bool recursive) {
    if (recursive) {
        // Each missing folder from the top down; "/" always exists.
        for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
            std::string part = path.substr(0, slash);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                return os_failure("cannot create", part, errno);
            if (slash == std::string::npos) break;
        }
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
