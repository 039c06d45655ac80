#include "framework/helper_launch.hpp"

#include <glib.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace app {

namespace {

// The name the program was started under: the desktop knows its windows by it.
std::string& program_name() {
    static std::string name;
    return name;
}

// Starts the program afresh in this process: only its file, none of the first start's
// arguments (links and requests were handled then). exec drops every descriptor marked
// close-on-exec, the session-bus connection and the helpers' sockets among them, so the helpers
// end and the new start becomes the one instance again; the rest are marked first.
void start_again(const std::string& record) {
    std::string variable = std::string{kHelperRestartsVariable} + "=" + record;
    std::vector<char*> env;
    const std::string prefix = std::string{kHelperRestartsVariable} + "=";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.push_back(*e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {program_name().data(), nullptr};
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execve(self, argv, env.data());
    std::fprintf(stderr, "Quorvane: couldn't start again: %s\n", std::strerror(errno));
}

GLogWriterOutput write_log(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    if (!(level & G_LOG_LEVEL_ERROR)) return g_log_writer_default(level, fields, count, data);
    std::string_view message;
    for (gsize i = 0; i < count; ++i)
        if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].value)
            message = fields[i].length < 0 ? std::string_view{static_cast<const char*>(fields[i].value)}
                                           : std::string_view{static_cast<const char*>(fields[i].value),
                                                              static_cast<std::size_t>(fields[i].length)};
    GLogWriterOutput written = g_log_writer_default(level, fields, count, data);
    if (!is_helper_launch_failure(message)) return written;
    const char* earlier = std::getenv(kHelperRestartsVariable);
    auto record = next_restart_record(earlier ? earlier : "", g_get_monotonic_time());
    if (!record) {
        std::fprintf(stderr, "Quorvane: WebKit's helpers keep dying as they start; not starting again\n");
        return written;
    }
    std::fprintf(stderr, "Quorvane: a WebKit helper died as it started; starting again\n");
    start_again(*record);
    return written;
}

}  // namespace

bool is_helper_launch_failure(std::string_view message) {
    return message.starts_with("readPIDFromPeer:") ||
           message.starts_with("Failed to read pid from child process");
}

std::optional<std::string> next_restart_record(std::string_view earlier, std::int64_t now_us) {
    std::string record;
    int recent = 0;
    while (!earlier.empty()) {
        auto comma = earlier.find(',');
        std::string_view item = earlier.substr(0, comma);
        earlier = comma == std::string_view::npos ? std::string_view{} : earlier.substr(comma + 1);
        std::int64_t at = 0;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), at);
        // Unreadable or older than a minute: not counted, not kept.
        if (error != std::errc{} || end != item.data() + item.size() || at > now_us ||
            at <= now_us - kDeathWindowUs)
            continue;
        recent += 1;
        record += std::to_string(at) + ",";
    }
    if (recent >= kHelperRestartsPerMinute) return std::nullopt;
    return record + std::to_string(now_us);
}

void restart_on_helper_launch_failure(const char* argv0) {
    program_name() = argv0 ? argv0 : "quorvane";
    g_log_set_writer_func(write_log, nullptr, nullptr);
}

}  // namespace app
