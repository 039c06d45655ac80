// The agents endpoint: requests per second and latency through real loopback keep-alive
// connections while an in-process page answers every request at once, the heap held by an idle
// connection, and the cost of reading one request head.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <glib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app.hpp"
#include "framework/gui_thread.hpp"
#include "mcp/endpoint_http.hpp"
#include "mcp/mcp_state.hpp"
#include "mcp_support.hpp"

namespace {

using namespace std::chrono_literals;

// The GUI thread's main loop, an app whose page hands every request's body straight back, and a
// listening endpoint, for one benchmark run.
struct Endpoint {
    Endpoint() {
        echo.set_page([](mcp_support::FakeApp& app, const app::Json& request) {
            app::mcp::mcp_reply(app, request.at("rid").get<std::uint64_t>(),
                                request.at("body").get<std::string>());
        });
        options.port = mcp_support::free_port();
        auto started = app::mcp::mcp_set(echo, true, {{"bench", "token"}}, options);
        if (!started) {
            std::fprintf(stderr, "endpoint: %s\n", started.failure().text.c_str());
            std::abort();
        }
    }
    ~Endpoint() {
        app::mcp::mcp_set(echo, false, {}, options);
        echo.stop_runtime();
    }

    mcp_support::GuiThread gui;  // declared first: it outlives the app and drains its posts
    mcp_support::FakeApp echo;
    app::mcp::EndpointOptions options;
};

std::unique_ptr<Endpoint> endpoint;
void start_endpoint(const benchmark::State&) { endpoint = std::make_unique<Endpoint>(); }
void stop_endpoint(const benchmark::State&) { endpoint.reset(); }

// A JSON-RPC call of typical size, as an agent client sends it.
const std::string rpc_body =
    R"({"jsonrpc":"2.0","id":42,"method":"tools/call","params":{"name":"add_task",)"
    R"("arguments":{"title":"Water the plants","list":"Home","due":"tomorrow 9am"}}})";

std::string request_bytes(std::string_view body) {
    return "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1:27827\r\nAuthorization: Bearer token\r\n"
           "Content-Type: application/json\r\nAccept: application/json, text/event-stream\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + std::string{body};
}

// Sends one request on a keep-alive connection and reads its whole answer; false on any failure
// or a status other than 200.
bool round_trip(mcp_support::Client& client, std::string_view request) {
    client.send(request);
    return client.response().starts_with("HTTP/1.1 200 ");
}

// Each benchmark thread is one client on its own connection; the rate counter adds the clients
// up, the latency percentiles are each client's own, averaged over the clients.
void BM_McpRoundTrip(benchmark::State& state) {
    mcp_support::Client client{endpoint->options.port};
    if (!client.connected()) {
        state.SkipWithError("could not connect");
        return;
    }
    const std::string request = request_bytes(rpc_body);
    std::vector<double> latencies;
    latencies.reserve(1 << 20);
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        if (!round_trip(client, request)) {
            state.SkipWithError("exchange failed");
            break;
        }
        latencies.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
    }
    if (latencies.empty()) return;
    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) {
        return latencies[static_cast<std::size_t>(p * (latencies.size() - 1))];
    };
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(latencies.size()), benchmark::Counter::kIsRate);
    state.counters["p50_us"] = benchmark::Counter(percentile(0.50), benchmark::Counter::kAvgThreads);
    state.counters["p99_us"] = benchmark::Counter(percentile(0.99), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_McpRoundTrip)
    ->Setup(start_endpoint)
    ->Teardown(stop_endpoint)
    ->Threads(1)
    ->Threads(50)
    ->UseRealTime()
    ->MinTime(2.0);

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// The heap the endpoint holds for each connection that is open but sends nothing.
void BM_McpIdleConnectionMemory(benchmark::State& state) {
    constexpr std::size_t connections = 1000;
    double per_connection = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(100ms);
        const std::size_t before = heap_in_use();
        std::vector<std::unique_ptr<mcp_support::Client>> clients;
        for (std::size_t i = 0; i < connections; ++i) {
            clients.push_back(std::make_unique<mcp_support::Client>(endpoint->options.port));
            if (!clients.back()->connected()) {
                state.SkipWithError("could not connect");
                return;
            }
            // Connections faster than the accept loop takes them would overflow the listening
            // socket's backlog of 128, and the kernel's one-second SYN retry would be measured.
            if (i % 64 == 63) std::this_thread::sleep_for(5ms);
        }
        // The accept loop takes the connections in the background; give it time to reach all.
        std::size_t held = 0;
        for (int settled = 0, i = 0; settled < 3 && i < 100; ++i) {
            std::this_thread::sleep_for(50ms);
            const std::size_t now = heap_in_use() - before;
            // Within a kilobyte: the runtime's threads allocate a little of their own meanwhile.
            const std::size_t change = now > held ? now - held : held - now;
            settled = change < 1024 ? settled + 1 : 0;
            held = now;
        }
        per_connection = static_cast<double>(held) / connections;
    }
    state.counters["heap_bytes_per_idle_connection"] = per_connection;
}
BENCHMARK(BM_McpIdleConnectionMemory)->Setup(start_endpoint)->Teardown(stop_endpoint)->Iterations(1);

// Finding, reading and checking one head as a connection does before it answers.
void BM_McpRequestHead(benchmark::State& state) {
    const std::string bytes = request_bytes(rpc_body);
    for (auto _ : state) {
        std::size_t end = app::mcp::find_head_end(bytes);
        app::mcp::RequestHead head = app::mcp::parse_request_head(std::string_view{bytes}.substr(0, end));
        std::uint64_t length = app::mcp::parse_content_length(head.headers["content-length"]);
        auto token = app::mcp::bearer_token(head.headers["authorization"]);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(token);
        benchmark::DoNotOptimize(head);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_McpRequestHead);

}  // namespace
