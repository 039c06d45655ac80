// The process entry's choice of mode and the desktop start's failure without a display, observed
// on the real executable.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string err;
};

// Runs the program with no display and no token, so each mode ends at once on its own terms.
Outcome run_program(const std::string& args) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QUORVANE_MCP_TOKEN " +
                          std::string{QUORVANE_EXE} + " " + args + " </dev/null 2>&1 >/dev/null";
    Outcome out{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (auto n = fread(buffer.data(), 1, buffer.size(), pipe)) out.err.append(buffer.data(), n);
    int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(ProcessEntry, ChoosesRelayModeOnlyForTheExactArgument) {
    if (!std::filesystem::exists(QUORVANE_EXE)) GTEST_SKIP() << "no executable";
    const std::string relay_no_token =
        "Quorvane: set QUORVANE_MCP_TOKEN to the token from Settings → AI agents.\n";
    struct Case {
        const char* args;
        int status;
        bool relay;
    };
    const std::vector<Case> cases = {
        {"--mcp", 2, true},    {"--quick-add --mcp", 2, true}, {"quorvane://auth --mcp --token", 2, true},
        {"--MCP", 101, false}, {"--mcp=1", 101, false},        {"' --mcp'", 101, false},
        {"", 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto out = run_program(c.args);
        EXPECT_EQ(out.status, c.status);
        if (c.relay)
            EXPECT_EQ(out.err, relay_no_token);
        else
            EXPECT_EQ(out.err.rfind("error while running Quorvane", 0), 0u) << out.err;
    }
}

}  // namespace
