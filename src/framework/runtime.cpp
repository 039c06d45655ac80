/*
 * Runs one io_context on several threads; the work guard keeps idle workers inside run() until
 * stop() ends and joins them.
 */
#include "framework/runtime.hpp"

namespace app {

Runtime::Runtime(unsigned threads) : guard_{asio::make_work_guard(io_)} {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { io_.run(); });
}

Runtime::~Runtime() { stop(); }

void Runtime::stop() {
    guard_.reset();
    io_.stop();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    workers_.clear();
}

}  // namespace app
