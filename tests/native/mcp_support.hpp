#pragma once
// What the agents endpoint's and the relay's tests and benchmarks share: the GUI thread's main
// loop, an application handle with an in-process page behind its events, loopback addresses, a
// raw loopback client and an in-process run of the relay.
#include <arpa/inet.h>
#include <glib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/app.hpp"
#include "framework/gui_thread.hpp"
#include "mcp/mcp_state.hpp"
#include "mcp/relay.hpp"

namespace mcp_support {

using namespace std::chrono_literals;
using app::Json;
using app::mcp::Mcp;

// The GUI thread: a GLib main loop on the default context, as in the program, so that
// post_to_gui from the workers queues to it.
class GuiThread {
public:
    GuiThread() : loop_{g_main_loop_new(nullptr, FALSE)} {
        thread_ = std::thread{[this] { g_main_loop_run(loop_); }};
        for (int i = 0; i < 500 && !g_main_loop_is_running(loop_); ++i) std::this_thread::sleep_for(1ms);
    }
    ~GuiThread() {
        drain();
        g_main_loop_quit(loop_);
        thread_.join();
        g_main_loop_unref(loop_);
    }
    // Returns once everything posted so far has run.
    void drain() {
        std::promise<void> done;
        app::post_to_gui([&] { done.set_value(); });
        done.get_future().wait();
    }

private:
    GMainLoop* loop_;
    std::thread thread_;
};

struct Event {
    std::string label, name;
    Json payload;
};

// The application handle with an in-process page behind its events.
class FakeApp : public app::App {
public:
    using Page = std::function<void(FakeApp&, const Json&)>;

    FakeApp() : runtime_{std::make_unique<app::Runtime>(4)} { manage<Mcp>(); }
    ~FakeApp() override {
        runtime_->stop();
        // Request slots hold timers of the runtime's io_context; let them go before it does.
        auto& pending = state<Mcp>().pending;
        std::lock_guard hold{pending.lock};
        pending.value.clear();
    }

    const app::AppContext& context() const override { std::abort(); }
    app::Runtime& runtime() override { return *runtime_; }
    void emit_to(std::string_view label, std::string_view event, const Json& payload) override {
        Page page;
        {
            std::lock_guard hold{lock_};
            events_.push_back({std::string{label}, std::string{event}, payload});
            page = page_;
        }
        if (page) page(*this, payload);
    }
    void emit(std::string_view, const Json&) override {}
    app::Window* window(std::string_view label) override {
        // Only compared with null by the endpoint, never used.
        return label == "main" && has_main_ ? reinterpret_cast<app::Window*>(&has_main_) : nullptr;
    }

    void set_page(Page page) {
        std::lock_guard hold{lock_};
        page_ = std::move(page);
    }
    std::vector<Event> events() {
        std::lock_guard hold{lock_};
        return events_;
    }
    std::size_t pending_count() {
        auto& pending = state<Mcp>().pending;
        std::lock_guard hold{pending.lock};
        return pending.value.size();
    }
    void stop_runtime() { runtime_->stop(); }

    std::atomic<bool> has_main_{true};

private:
    std::unique_ptr<app::Runtime> runtime_;
    std::mutex lock_;
    Page page_;
    std::vector<Event> events_;
};

inline sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

inline std::uint16_t free_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A raw loopback client; every read gives up after a few seconds so a fault fails, not hangs.
class Client {
public:
    explicit Client(std::uint16_t port) : fd_{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)} {
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval timeout{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address = loopback(port);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }

    void send(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // One whole response (head and Content-Length bytes of body), or what came before the end.
    std::string response() {
        std::size_t end;
        while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!fill()) return take(buffer_.size());
        std::size_t length = 0;
        if (auto at = buffer_.find("Content-Length: "); at != std::string::npos && at < end)
            length = std::stoul(buffer_.substr(at + 16));
        while (buffer_.size() < end + 4 + length)
            if (!fill()) break;
        return take(std::min(buffer_.size(), end + 4 + length));
    }

    // The server closed the connection, with nothing more sent.
    bool closed() {
        char byte;
        ssize_t n = ::recv(fd_, &byte, 1, 0);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

private:
    bool fill() {
        char chunk[65536];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    std::string take(std::size_t n) {
        std::string out = buffer_.substr(0, n);
        buffer_.erase(0, n);
        return out;
    }

    int fd_;
    bool connected_ = false;
    std::string buffer_;
};

// An anonymous file holding `contents`, read from its start.
inline int memory_file(std::string_view contents = {}) {
    const int fd = ::memfd_create("mcp-test", MFD_CLOEXEC);
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// Everything the file holds.
inline std::string read_back(int fd) {
    ::lseek(fd, 0, SEEK_SET);
    std::string out;
    char chunk[65536];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        out.append(chunk, static_cast<std::size_t>(n));
    return out;
}

// The relay run in-process against `port`: its input given, its exit code and output taken.
struct RelayRun {
    int code = -1;
    std::string out;
    std::string err;
};

inline RelayRun relay_run(std::string_view input, std::uint16_t port,
                          std::vector<std::string> args = {"quorvane", "--mcp", "--token", "tok"},
                          std::optional<std::string> env_token = std::nullopt,
                          std::chrono::milliseconds timeout = 2s) {
    app::mcp::RelaySetup setup;
    setup.env_token = std::move(env_token);
    setup.input_fd = memory_file(input);
    setup.output_fd = memory_file();
    setup.error_fd = memory_file();
    setup.port = port;
    setup.receive_timeout = timeout;
    RelayRun result;
    result.code = app::mcp::run_relay(args, setup);
    result.out = read_back(setup.output_fd);
    result.err = read_back(setup.error_fd);
    for (int fd : {setup.input_fd, setup.output_fd, setup.error_fd}) ::close(fd);
    return result;
}

}  // namespace mcp_support
