#pragma once
// A page's call of a named command, as the IPC layer hands it to the program's dispatcher or to a
// plug-in operation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app {

// Takes exactly one answer. Safe to call from any thread: the IPC layer moves the reply to the
// GUI thread itself. Calls after the first are ignored.
class Responder {
public:
    using Sink = std::function<void(Result<Json>)>;
    explicit Responder(Sink sink);
    void respond(Result<Json> answer) const;
    void ok(Json value = nullptr) const { respond(std::move(value)); }
    void fail(std::string text) const { respond(Failure{std::move(text)}); }

private:
    struct State;
    std::shared_ptr<State> state_;
};

struct CommandCall {
    std::string name;   // "page_ready", or "plugin:area|operation" for framework operations
    Json args;          // always a JSON object
    std::string label;  // calling window: "main", "quickadd" or "panel"
    Responder responder;
    std::vector<std::string> repeated = {};  // arguments whose text repeats a member (IpcMessage)
};

}  // namespace app
