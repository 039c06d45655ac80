#include "framework/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace app {

namespace fs = std::filesystem;

namespace {

Failure system_failure(int error) { return Failure{std::strerror(error)}; }

// The umask, read without changing it: setting it to learn it would leave every other thread's
// new files unmasked for that moment.
mode_t current_umask() {
    if (auto status = read_whole_file("/proc/self/status")) {
        constexpr std::string_view field = "\nUmask:";
        if (auto at = status->find(field); at != std::string::npos) {
            const char* digits = status->c_str() + at + field.size();
            char* end = nullptr;
            const unsigned long mask = std::strtoul(digits, &end, 8);
            if (end != digits) return static_cast<mode_t>(mask & 0777);
        }
    }
    const mode_t mask = ::umask(0);  // a kernel without the field: the old way, put back at once
    ::umask(mask);
    return mask;
}

// The mode asked for; else that of the regular file being replaced; else the default.
mode_t mode_for(const fs::path& path, const std::optional<mode_t>& asked) {
    if (asked) return *asked;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
    return 0666 & ~current_umask();
}

// The folder the file is in; "." for a bare name.
fs::path folder_of(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path{"."};
}

// "." + the file's name + ".XXXXXX" in its folder, the name cut short where the whole would pass
// the longest name the folder allows.
std::string temp_template(const fs::path& path) {
    const fs::path folder = folder_of(path);
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t room = (longest > 8 ? static_cast<std::size_t>(longest) : 255) - 8;
    return (folder / ("." + path.filename().string().substr(0, room) + ".XXXXXX")).string();
}

}  // namespace

std::optional<std::string> read_whole_file(const fs::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

int write_all_and_sync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Result<bool> write_file_atomically(const fs::path& path, std::string_view bytes, const FileWrite& how) {
    if (how.make_folders && path.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (ec) return Failure{ec.message()};
    }
    const mode_t mode = mode_for(path, how.mode);
    // A name of its own: another write to the same file, or one a crash cut short, never shares it.
    std::string temp = temp_template(path);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return system_failure(errno);
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0) error = write_all_and_sync(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return system_failure(error);
    }
    sync_folder(folder_of(path));
    return true;
}

std::optional<std::string> executable_path() {
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

}  // namespace app
