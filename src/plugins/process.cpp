#include "plugins/process.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "framework/application.hpp"

namespace app::plugins {

// An update replaces the file the program was started from, so a restart takes that name.
std::string program_file() {
    if (const char* image = std::getenv("APPIMAGE"); image && *image && std::getenv("APPDIR")) return image;
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string{"/proc/self/exe"} : path.string();
}

namespace {

void restart(const std::string& file, const std::vector<std::string>& argv, const Responder& responder) {
    std::vector<char*> raw;
    for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
    raw.push_back(nullptr);
    // exec keeps the process id and drops every descriptor marked close-on-exec, the session-bus
    // connection among them, so the new start becomes the one instance again. Whatever was
    // opened without the mark (a library's file, a socket just accepted) is marked now.
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(file.c_str(), raw.data());
    responder.fail(std::string{"restart failed: "} + std::strerror(errno));
}

}  // namespace

Plugin process(std::vector<std::string> argv) {
    Plugin plugin{.name = "process", .areas = {"process"}};
    plugin.handle = [file = program_file(), argv = std::move(argv)](ShellApp& app, std::string_view op,
                                                                    CommandCall& call) {
        if (op == "exit") {
            auto code = call.args.find("code");
            int status = code != call.args.end() && code->is_number_integer() ? code->get<int>() : 0;
            call.responder.ok();
            app.quit(status);
            return true;
        }
        if (op == "restart") {
            restart(file, argv, call.responder);
            return true;
        }
        return false;
    };
    return plugin;
}

}  // namespace app::plugins
