#include "mcp/mcp_state.hpp"

#include "mcp/endpoint.hpp"

namespace app::mcp {

Mcp& mcp_state(App& app) { return app.required_state<Mcp>("the agents endpoint's state"); }

Result<Json> mcp_set(App& app, bool on, std::vector<Agent> agents, const EndpointOptions& options) {
    Mcp& mcp = mcp_state(app);
    std::lock_guard one_at_a_time{mcp.switching};
    {
        std::lock_guard hold{mcp.agents.lock};
        mcp.agents.value = std::move(agents);
    }
    if (!on) {
        std::shared_ptr<ServeTask> running;
        {
            std::lock_guard hold{mcp.server.lock};
            running = std::exchange(mcp.server.value, nullptr);
        }
        if (running) stop_serving(running);
        return Json{};
    }
    {
        // A loop that ended on an accept failure has closed its socket; it does not count as
        // listening, so it is replaced below instead of leaving the endpoint silently dead.
        std::lock_guard hold{mcp.server.lock};
        if (mcp.server.value && !mcp.server.value->ended) return Json{};
    }
    auto listener = open_listener(app.runtime().io(), options.port);
    if (!listener) return listener.failure();
    std::shared_ptr<ServeTask> task = std::move(listener).value();
    asio::co_spawn(task->strand, serve_mcp(task, app, options), asio::detached);
    std::lock_guard hold{mcp.server.lock};
    mcp.server.value = std::move(task);  // an ended loop's handle, if any, is released here
    return Json{};
}

Result<Json> mcp_reply(App& app, std::uint64_t rid, std::optional<std::string> body) {
    Mcp& mcp = mcp_state(app);
    std::shared_ptr<ReplySlot> slot;
    {
        std::lock_guard hold{mcp.pending.lock};
        auto it = mcp.pending.value.find(rid);
        if (it == mcp.pending.value.end()) return Json{};
        slot = std::move(it->second);
        mcp.pending.value.erase(it);
    }
    ReplySlot::settle(slot, PageAnswer{std::move(body)});
    return Json{};
}

}  // namespace app::mcp
