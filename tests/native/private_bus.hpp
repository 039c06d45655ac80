#pragma once
// A session bus of the test's own: dbus-daemon started for the test and ended with it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace app {

class PrivateBus {
public:
    // With a configuration file the bus uses it (one without service folders starts nothing on
    // demand); without one it is an ordinary session bus.
    explicit PrivateBus(const std::string& config_file = "") {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::string config = "--config-file=" + config_file;
            execlp("dbus-daemon", "dbus-daemon", config_file.empty() ? "--session" : config.c_str(),
                   "--nofork", "--print-address", nullptr);
            _exit(127);
        }
        close(out[1]);
        char buffer[512] = {};
        ssize_t n = read(out[0], buffer, sizeof buffer - 1);
        close(out[0]);
        if (n > 0) address_ = std::string{buffer, static_cast<std::size_t>(n)};
        while (!address_.empty() && (address_.back() == '\n' || address_.back() == '\r')) address_.pop_back();
    }
    ~PrivateBus() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

}  // namespace app
