#pragma once
// Relay mode: each line of standard input becomes one POST /mcp to the running desktop instance's
// agents endpoint on loopback, and each answer becomes one line of standard output.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mcp/endpoint_http.hpp"  // max_body_bytes, mcp_port

namespace app::mcp {

// The longest one exchange may take from the connect to the answer's last byte.
inline constexpr std::chrono::milliseconds kRelayReceiveTimeout{35'000};
// The largest answer (head and body) taken from the endpoint; a larger one counts as no answer.
inline constexpr std::size_t kRelayMaxReplyBytes = std::size_t{64} << 20;

inline constexpr const char* kRelayNoTokenText =
    "Quorvane: set QUORVANE_MCP_TOKEN to the token from Settings \u2192 AI agents.";
inline constexpr const char* kRelayNotRunningText =
    "Quorvane isn't running, or AI agents are off in its Settings.";
inline constexpr const char* kRelayRefusedText =
    "Quorvane didn't accept this token. Make a new one in Settings \u2192 AI agents.";
inline constexpr const char* kRelayNoAnswerText = "Quorvane didn't answer. Try again in a moment.";

// Runs relay mode with the process's arguments (program path first); returns the exit code.
int run_mcp_relay(const std::vector<std::string>& args);

// What the relay talks to and through; the process uses its own standard streams, the
// environment's token and the fixed port.
struct RelaySetup {
    std::optional<std::string> env_token;  // the raw value of QUORVANE_MCP_TOKEN, none when unset
    int input_fd = 0;
    int output_fd = 1;
    int error_fd = 2;
    std::uint16_t port = mcp_port;
    std::chrono::milliseconds receive_timeout = kRelayReceiveTimeout;
    // A longer input line is never held whole: the endpoint would refuse it, so it is answered
    // as refused without being sent.
    std::size_t max_line_bytes = max_body_bytes;
    std::size_t max_reply_bytes = kRelayMaxReplyBytes;
};

int run_relay(const std::vector<std::string>& args, const RelaySetup& setup);

// The token from "--token <value>" (the first "--token" counts), else from the environment value
// when that is valid UTF-8; empty when there is none. Never trimmed.
std::string relay_token(const std::vector<std::string>& args, const std::optional<std::string>& env_token);

}  // namespace app::mcp
