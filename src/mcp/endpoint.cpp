#include "mcp/endpoint.hpp"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "framework/gui_thread.hpp"
#include "mcp/endpoint_http.hpp"

// g++ 12 inlines Asio's coroutine-frame allocator and then mistakes its matching operator delete
// for a mismatched one; the frames are allocated and freed by the same class.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace app::mcp {

namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
constexpr auto on_error = [](asio::error_code& ec) { return asio::redirect_error(asio::use_awaitable, ec); };

// The first agent in list order with this token, its id copied out under the lock. Every token is
// compared in full, so the time taken does not tell which agent (if any) came close.
std::optional<std::string> agent_for(Mcp& mcp, std::string_view token) {
    std::optional<std::string> found;
    std::lock_guard hold{mcp.agents.lock};
    for (const Agent& agent : mcp.agents.value)
        if (same_token(agent.token, token) && !found) found = agent.id;
    return found;
}

// Hands one request to the main window's page and waits for its answer; nullopt when none came
// in time or the page could not be told.
asio::awaitable<std::optional<PageAnswer>> ask_page(App& app, const std::string& agent, std::string body,
                                                    std::chrono::milliseconds reply_wait) {
    Mcp& mcp = mcp_state(app);
    std::uint64_t rid = mcp.next_id.fetch_add(1);
    auto slot = std::make_shared<ReplySlot>(co_await asio::this_coro::executor);
    {
        std::lock_guard hold{mcp.pending.lock};
        mcp.pending.value[rid] = slot;
    }
    Json payload = {{"agent", agent}, {"body", std::move(body)}, {"rid", rid}};
    slot->timer.expires_after(reply_wait);
    post_to_gui([&app, payload = std::move(payload), weak = std::weak_ptr<ReplySlot>{slot}] {
        if (app.window("main")) {
            app.emit_to("main", "mcp:request", payload);
        } else if (auto slot = weak.lock()) {
            ReplySlot::settle(slot, std::nullopt);  // nobody to ask: answer 503 now, not after the wait
        }
    });
    if (!slot->settled()) {
        asio::error_code ec;
        co_await slot->timer.async_wait(on_error(ec));
    }
    auto outcome = slot->take();
    {
        std::lock_guard hold{mcp.pending.lock};
        mcp.pending.value.erase(rid);
    }
    co_return outcome;
}

// One read of at most a chunk, appended to the buffer; false when the client closed or it failed.
asio::awaitable<bool> read_more(tcp::socket& socket, std::array<char, read_chunk_bytes>& chunk,
                                std::string& buffer) {
    asio::error_code ec;
    std::size_t n = co_await socket.async_read_some(asio::buffer(chunk), on_error(ec));
    if (ec || n == 0) co_return false;
    buffer.append(chunk.data(), n);
    co_return true;
}

// An answer after which the connection ends says so, so that a client keeping connections open
// does not send its next request down one that is closing.
constexpr std::string_view closing = "Connection: close\r\n";

struct Response {
    int status;
    std::string_view extra_headers;
    std::string body;
    bool closes;  // the connection ends after this answer, whatever the client asked
};

// Checks one complete request and produces its answer.
asio::awaitable<Response> answer(App& app, const RequestHead& head, std::string body,
                                 std::chrono::milliseconds reply_wait) {
    if (head.headers.count("origin")) co_return Response{403, closing, "", true};
    if (head.path != "/mcp") co_return Response{404, "", "", false};
    if (head.method != "POST") co_return Response{405, "Allow: POST\r\n", "", false};
    std::optional<std::string_view> token;
    if (auto it = head.headers.find("authorization"); it != head.headers.end())
        token = bearer_token(it->second);
    if (!token || token->empty()) co_return Response{401, closing, "", true};
    std::optional<std::string> agent = agent_for(mcp_state(app), *token);
    if (!agent) co_return Response{401, closing, "", true};

    std::optional<PageAnswer> outcome = co_await ask_page(app, *agent, std::move(body), reply_wait);
    if (!outcome) co_return Response{503, "Retry-After: 2\r\n", "", false};
    if (!*outcome) co_return Response{202, "", "", false};
    co_return Response{200, "Content-Type: application/json\r\n", std::move(**outcome), false};
}

void close_listener(ServeTask& task) {
    std::lock_guard hold{task.closing};
    asio::error_code ignored;
    task.acceptor.close(ignored);
    task.ended = true;
}

}  // namespace

// One accepted connection: its socket, the deadline of whatever the client owes it now, and since
// when it has been waiting on its client (0 while the page or the writing has it), which tells the
// accept loop which connection to give up when all slots are taken.
struct Connection {
    explicit Connection(tcp::socket s) : socket{std::move(s)}, deadline{socket.get_executor()} {}
    tcp::socket socket;
    asio::steady_timer deadline;  // on the socket's strand, like the socket
    std::atomic<Clock::rep> waiting_since{0};
};

namespace {

// Gives the client until `wait` from now; the watch closes the socket should it pass.
void owe_within(Connection& c, std::chrono::milliseconds wait) { c.deadline.expires_after(wait); }

void owe_nothing(Connection& c) { c.deadline.expires_at(Clock::time_point::max()); }

// Ends the connection once its deadline passes. Moving the deadline wakes this with an aborted
// wait, and it waits again for the new one; it ends with the socket.
asio::awaitable<void> watch_deadline(std::shared_ptr<Connection> c) {
    while (c->socket.is_open()) {
        asio::error_code ec;
        co_await c->deadline.async_wait(on_error(ec));
        if (c->socket.is_open() && c->deadline.expiry() <= Clock::now()) c->socket.close(ec);
    }
}

void close_on_its_strand(const std::shared_ptr<Connection>& c) {
    asio::post(c->socket.get_executor(), [c] {
        asio::error_code ignored;
        c->socket.close(ignored);
        c->deadline.cancel();
    });
}

// Ends the connection that has waited longest on its client, if any does; true when one was found.
bool make_room(ServeTask& task) {
    std::erase_if(task.open, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
    std::shared_ptr<Connection> longest;
    Clock::rep since = 0;
    for (const auto& weak : task.open) {
        auto c = weak.lock();
        Clock::rep s = c ? c->waiting_since.load() : 0;
        if (s != 0 && (!longest || s < since)) longest = std::move(c), since = s;
    }
    // Claimed, so that the next accept does not pick it again before it has ended.
    if (!longest || !longest->waiting_since.compare_exchange_strong(since, 0)) return false;
    close_on_its_strand(longest);
    return true;
}

}  // namespace

void ReplySlot::settle(const std::shared_ptr<ReplySlot>& slot, std::optional<PageAnswer> outcome) {
    {
        std::lock_guard hold{slot->lock_};
        if (slot->closed_) return;
        slot->closed_ = true;
        slot->outcome_ = std::move(outcome);
    }
    // The timer belongs to the waiter's strand; wake it there. Should the waiter not have started
    // waiting yet, it sees the slot settled and does not wait at all.
    asio::post(slot->timer.get_executor(), [slot] { slot->timer.cancel(); });
}

bool ReplySlot::settled() {
    std::lock_guard hold{lock_};
    return closed_;
}

std::optional<PageAnswer> ReplySlot::take() {
    std::lock_guard hold{lock_};
    closed_ = true;
    return std::move(outcome_);
}

void stop_serving(const std::shared_ptr<ServeTask>& task) {
    {
        // Closing is the loop's business on its strand, which may run later; shutting the socket
        // down here stops it listening at once, so an mcp_set on right after this can bind the
        // port again. The pending accept then fails and the loop ends and closes.
        std::lock_guard hold{task->closing};
        if (!task->ended) ::shutdown(task->acceptor.native_handle(), SHUT_RDWR);
    }
    asio::post(task->strand, [task] { close_listener(*task); });
}

Result<std::shared_ptr<ServeTask>> open_listener(asio::io_context& io, std::uint16_t port) {
    auto failed = [port](const std::string& text) {
        return Failure{"port " + std::to_string(port) + ": " + text};
    };
    asio::error_code ec;
    tcp::resolver resolver{io};
    auto addresses = resolver.resolve("127.0.0.1", std::to_string(port),
                                      tcp::resolver::numeric_host | tcp::resolver::numeric_service, ec);
    if (ec || addresses.empty()) return failed("could not resolve to any address");
    for (const auto& entry : addresses) {
        tcp::endpoint address = entry.endpoint();
        auto task = std::make_shared<ServeTask>(io);
        int fd = ::socket(address.protocol().family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            ec = asio::error_code{errno, asio::error::get_system_category()};
            continue;
        }
        task->acceptor.assign(address.protocol(), fd, ec);
        if (ec) {
            ::close(fd);
            continue;
        }
        task->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) task->acceptor.bind(address, ec);
        if (!ec) task->acceptor.listen(128, ec);
        if (!ec) return task;
    }
    return failed(ec.message());
}

namespace {

bool out_of_resources(const asio::error_code& ec) {
    if (ec.category() != asio::error::get_system_category()) return false;
    const int e = ec.value();
    return e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM;
}

}  // namespace

asio::awaitable<void> serve_mcp(std::shared_ptr<ServeTask> task, App& app, EndpointOptions options) {
    asio::io_context& io = app.runtime().io();
    for (;;) {
        tcp::socket peer{asio::make_strand(io)};
        asio::error_code ec;
        co_await task->acceptor.async_accept(peer, on_error(ec));
        if (ec == asio::error::would_block || ec == asio::error::try_again ||
            ec == asio::error::connection_aborted)
            continue;
        if (out_of_resources(ec)) {
            // Connections ending free descriptors again; until then the pending ones wait in
            // the backlog.
            asio::steady_timer pause{task->strand, std::chrono::milliseconds{100}};
            co_await pause.async_wait(on_error(ec));
            continue;
        }
        if (ec) break;
        // Accepted sockets are not created close-on-exec; a program started meanwhile must not
        // hold the client's connection open.
        ::fcntl(peer.native_handle(), F_SETFD, FD_CLOEXEC);
        if (task->connections.load() >= max_connections && !make_room(*task)) {
            peer.close(ec);
            continue;
        }
        // The head and the body go out as two writes; with Nagle's algorithm the body would wait
        // for the client's delayed acknowledgement of the head, some 40 ms on every answer.
        peer.set_option(tcp::no_delay(true), ec);
        auto connection = std::make_shared<Connection>(std::move(peer));
        connection->waiting_since = Clock::now().time_since_epoch().count();
        owe_within(*connection, options.idle_wait);
        task->open.push_back(connection);
        auto executor = connection->socket.get_executor();
        ++task->connections;
        asio::co_spawn(executor, watch_deadline(connection), asio::detached);
        asio::co_spawn(executor, handle_mcp_connection(connection, app, options),
                       [task](const std::exception_ptr&) { --task->connections; });
    }
    close_listener(*task);
}

asio::awaitable<asio::error_code> write_mcp_response(tcp::socket& socket, int status,
                                                     std::string_view extra_headers, std::string_view body) {
    asio::error_code ec;
    std::string head = response_head(status, extra_headers, body.size());
    co_await asio::async_write(socket, asio::buffer(head), on_error(ec));
    if (!ec && !body.empty()) co_await asio::async_write(socket, asio::buffer(body), on_error(ec));
    co_return ec;
}

asio::awaitable<void> handle_mcp_connection(std::shared_ptr<Connection> connection, App& app,
                                            EndpointOptions options) {
    Connection& c = *connection;
    tcp::socket& socket = c.socket;
    // However it ends, the socket closes and the deadline's watch with it.
    struct Ending {
        Connection& c;
        ~Ending() {
            asio::error_code ignored;
            c.waiting_since = 0;
            c.socket.close(ignored);
            c.deadline.cancel();
        }
    } ending{c};
    std::string buffer;  // bytes after one request stay here and begin the next
    std::array<char, read_chunk_bytes> chunk;
    for (;;) {
        // Idle until a request's first byte, then the head must be whole within its own wait.
        c.waiting_since = Clock::now().time_since_epoch().count();
        owe_within(c, buffer.empty() ? options.idle_wait : options.head_wait);
        // The head: the search resumes where the last one stopped, so a head that trickles in
        // byte by byte costs no more than one that arrives whole.
        std::size_t scanned = 0;
        std::size_t head_end;
        for (;;) {
            head_end = find_head_end(buffer, scanned);
            if (head_end != std::string::npos) break;
            if (buffer.size() > max_head_bytes) {
                owe_within(c, options.write_wait);
                co_await write_mcp_response(socket, 431, closing, "");
                co_return;
            }
            scanned = buffer.size() < 3 ? 0 : buffer.size() - 3;
            bool was_idle = buffer.empty();
            if (!co_await read_more(socket, chunk, buffer)) co_return;
            if (was_idle) owe_within(c, options.head_wait);
        }
        RequestHead head = parse_request_head(std::string_view{buffer}.substr(0, head_end));
        std::uint64_t length = 0;
        if (auto it = head.headers.find("content-length"); it != head.headers.end())
            length = parse_content_length(it->second);
        if (length > max_body_bytes) {
            owe_within(c, options.write_wait);
            co_await write_mcp_response(socket, 413, closing, "");
            co_return;
        }
        owe_within(c, options.body_wait);
        std::size_t body_start = head_end + 4;
        std::size_t request_end = body_start + static_cast<std::size_t>(length);
        while (buffer.size() < request_end)
            if (!co_await read_more(socket, chunk, buffer)) co_return;
        std::string body = decode_utf8_lossy(std::string_view{buffer}.substr(body_start, length));
        buffer.erase(0, request_end);

        bool close = false;
        if (auto it = head.headers.find("connection"); it != head.headers.end())
            close = asks_to_close(it->second);

        // The page's wait has its own deadline; this connection is no longer the client's to hold.
        // Should the accept loop have claimed it meanwhile, it is closing and the reads above ended.
        c.waiting_since = 0;
        owe_nothing(c);
        Response response = co_await answer(app, head, std::move(body), options.reply_wait);
        owe_within(c, options.write_wait);
        asio::error_code ec =
            co_await write_mcp_response(socket, response.status, response.extra_headers, response.body);
        if (ec || close || response.closes) co_return;
    }
}

}  // namespace app::mcp
