// The cost of answering one page request from the embedded set, beside the brotli decompression
// alone of the same body, and the set's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "framework/assets.hpp"

namespace {

// Answers every ".js" path once and keeps the one with the longest unpacked body. The strict
// comparison leaves the first of two equal sizes in place. With no script that has a body the
// result is an empty path.
std::string largest_script() {
    std::string best;
    std::size_t best_size = 0;
    for (auto path : app::asset_paths()) {
        if (!path.ends_with(".js")) continue;
        auto answer = app::answer_asset_request(path);
        if (answer && answer->body.size() > best_size) {
            best_size = answer->body.size();
            best = std::string{path};
        }
    }
    return best;
}

// The body's size is taken again on each pass, and a request without an answer counts as 0 bytes,
// so its throughput shows as zero while its time is still measured.
void answer(benchmark::State& state, const std::string& path) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto a = app::answer_asset_request(path);
        bytes = a ? a->body.size() : 0;
        benchmark::DoNotOptimize(a);
    }
    auto size = app::asset_set_size();
    state.counters["unpacked_bytes"] = static_cast<double>(bytes);
    state.counters["set_compressed"] = static_cast<double>(size.compressed);
    state.counters["set_unpacked"] = static_cast<double>(size.unpacked);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_AnswerMainPage(benchmark::State& state) { answer(state, "/index.html"); }
// The search through the set runs before the timed loop starts, so it adds nothing to the measured
// time.
void BM_AnswerLargestScript(benchmark::State& state) { answer(state, largest_script()); }
void BM_AnswerFallback(benchmark::State& state) { answer(state, "/no/such/module.js"); }

BENCHMARK(BM_AnswerMainPage);
BENCHMARK(BM_AnswerLargestScript);
BENCHMARK(BM_AnswerFallback);

}  // namespace

BENCHMARK_MAIN();
