#pragma once
// The agents endpoint's managed state and the two commands that drive it: `mcp_set` switches the
// loopback endpoint on and off and replaces the accepted agents, `mcp_reply` hands the page's
// answer to the connection that waits for it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/app.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"
#include "mcp/agent.hpp"
#include "mcp/endpoint_http.hpp"  // mcp_port

namespace app::mcp {

inline constexpr std::chrono::milliseconds mcp_reply_wait = std::chrono::seconds{30};

// Where the endpoint listens, how long a request waits for the page, and how long a client may
// take over its side of a connection. Without the client deadlines anyone on the computer could hold
// every connection slot with sockets that never finish a request. The program always uses the
// defaults; tests pick a free port and short waits.
struct EndpointOptions {
    std::uint16_t port = mcp_port;
    std::chrono::milliseconds reply_wait = mcp_reply_wait;
    std::chrono::milliseconds idle_wait = std::chrono::seconds{15};   // for a request's first byte
    std::chrono::milliseconds head_wait = std::chrono::seconds{10};   // from its first byte to its head's end
    std::chrono::milliseconds body_wait = std::chrono::seconds{30};   // from the head's end to the body's end
    std::chrono::milliseconds write_wait = std::chrono::seconds{30};  // for the client to take the answer
};

template <typename T>
struct Locked {
    std::mutex lock;
    T value{};
};

struct ServeTask;  // the running accept loop (endpoint.hpp)
struct ReplySlot;  // one request's one-shot answer (endpoint.hpp)

struct Mcp {
    // Replaced whole by every mcp_set; read once by every request.
    Locked<std::vector<Agent>> agents;
    // Present from a successful start until mcp_set with on false takes it.
    Locked<std::shared_ptr<ServeTask>> server;
    // One entry per request that waits for the page's answer.
    Locked<std::unordered_map<std::uint64_t, std::shared_ptr<ReplySlot>>> pending;
    std::atomic<std::uint64_t> next_id{0};
    // Held for the whole of one mcp_set, so that two overlapping starts cannot both find no
    // server and the later one fail to bind the port its sibling just opened.
    std::mutex switching;
};

// The managed Mcp; its absence is a start-up bug and stops the process.
Mcp& mcp_state(App& app);

// Runs on a runtime worker. Replaces the agent list, then opens or closes the endpoint. Fails with
// "port {port}: {system error}" when the listening socket cannot be opened.
Result<Json> mcp_set(App& app, bool on, std::vector<Agent> agents, const EndpointOptions& options = {});

// Runs on the GUI thread. Answers request `rid` with a JSON-RPC text, or with null when there is
// nothing to answer; an unknown, answered or expired `rid` changes nothing. Always null.
Result<Json> mcp_reply(App& app, std::uint64_t rid, std::optional<std::string> body);

}  // namespace app::mcp
