#pragma once
// The loopback HTTP endpoint itself: the accept loop, one task per connection, and the one-shot
// slot through which the page's answer reaches the waiting connection.
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app.hpp"
#include "mcp/mcp_state.hpp"

namespace app::mcp {

// The page's answer: a JSON-RPC text, or nullopt when the request needs none.
using PageAnswer = std::optional<std::string>;

struct ReplySlot {
    // `waiter` is the executor of the connection that waits; the slot wakes it there.
    explicit ReplySlot(asio::any_io_executor waiter) : timer{std::move(waiter)} {}

    // The first call wins: an answer, or nullopt for "no answer will come". Later calls, and any
    // call after the waiting side took its outcome, are discarded.
    static void settle(const std::shared_ptr<ReplySlot>& slot, std::optional<PageAnswer> outcome);

    // Doubles as the deadline: it is cancelled when the slot settles. Used only on the waiter's
    // executor.
    asio::steady_timer timer;

    bool settled();
    // The outcome so far (nullopt when none); closes the slot to later answers.
    std::optional<PageAnswer> take();

private:
    std::mutex lock_;
    bool closed_ = false;
    std::optional<PageAnswer> outcome_;
};

struct Connection;  // one accepted connection (endpoint.cpp)

struct ServeTask {
    explicit ServeTask(asio::io_context& io) : strand{asio::make_strand(io)}, acceptor{strand} {}

    asio::strand<asio::io_context::executor_type> strand;
    asio::ip::tcp::acceptor acceptor;         // used on `strand` only, once the loop runs
    std::atomic<bool> ended{false};           // the loop has ended and closed the listening socket
    std::atomic<std::size_t> connections{0};  // accepted and not yet ended
    // Held while the listening socket is closed, and by stop_serving while it shuts the socket
    // down from another thread, so that it never touches a descriptor already closed and reused.
    std::mutex closing;
    // The connections accepted and not yet ended, so that a full house can make room. Used on
    // `strand` only.
    std::vector<std::weak_ptr<Connection>> open;
};

// Stops the accept loop; connections already accepted carry on. The port is free for a new
// listener when this returns.
void stop_serving(const std::shared_ptr<ServeTask>& task);

// A listening socket on 127.0.0.1:port (non-blocking, closed on exec, address reuse, backlog 128),
// or "port {port}: {error}".
Result<std::shared_ptr<ServeTask>> open_listener(asio::io_context& io, std::uint16_t port);

// The most connections held at once, so a flood cannot use up the process's descriptors. When
// all are held, a new connection takes the place of the one that has waited longest on its client
// (idle, or sending a request); only when every one waits for the page is the new one closed.
inline constexpr std::size_t max_connections = 256;

// Accepts connections until the task is stopped or an accept fails for good; each one gets its
// own task. Running out of descriptors is not for good: the loop waits a moment and goes on.
asio::awaitable<void> serve_mcp(std::shared_ptr<ServeTask> task, App& app, EndpointOptions options);

// Serves one connection, request after request, until it closes, a deadline of the client's side
// passes, or the accept loop makes room with it.
asio::awaitable<void> handle_mcp_connection(std::shared_ptr<Connection> connection, App& app,
                                            EndpointOptions options);

// Head and body as two writes; the first failed write's error, or none.
asio::awaitable<asio::error_code> write_mcp_response(asio::ip::tcp::socket& socket, int status,
                                                     std::string_view extra_headers, std::string_view body);

}  // namespace app::mcp
