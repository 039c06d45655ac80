#pragma once
// What the agents endpoint's tests and benchmarks share: the GUI thread's main loop, an
// application handle with an in-process page behind its events, and loopback addresses.
#include <arpa/inet.h>
#include <glib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app.hpp"
#include "framework/gui_thread.hpp"
#include "mcp/mcp_state.hpp"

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

}  // namespace mcp_support
