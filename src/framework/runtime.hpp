#pragma once
// The asynchronous runtime: a small pool of worker threads around one Asio io_context. Task
// commands, the agents endpoint and window creation for the floating windows run here and post
// GUI work back with post_to_gui.
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <thread>
#include <vector>

namespace app {

class Runtime {
public:
    explicit Runtime(unsigned threads = 4);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    asio::io_context& io() { return io_; }

    template <typename Fn>
    void spawn(Fn&& fn) {
        asio::post(io_, std::forward<Fn>(fn));
    }

    // Stops the workers and drops what is still queued; called on shutdown, when no page is left
    // to answer.
    void stop();

private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> guard_;
    std::vector<std::thread> workers_;
};

}  // namespace app
