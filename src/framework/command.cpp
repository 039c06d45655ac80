/*
 * Shares one answered flag among all copies of a Responder, so only the first answer to pass the
 * atomic exchange reaches the sink.
 */
#include "framework/command.hpp"

#include <atomic>

namespace app {

struct Responder::State {
    Sink sink;
    std::atomic<bool> answered{false};
};

Responder::Responder(Sink sink) : state_{std::make_shared<State>()} { state_->sink = std::move(sink); }

void Responder::respond(Result<Json> answer) const {
    if (state_->answered.exchange(true)) return;
    if (state_->sink) state_->sink(std::move(answer));
}

}  // namespace app
