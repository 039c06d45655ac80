// A page's command message, as any bytes, and the reply written for what it decodes to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/ipc_message.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// Every reply is one JSON object with a boolean "ok".
void check_reply(const std::string& reply) {
    const app::Json parsed = app::Json::parse(reply, nullptr, false);
    check(!parsed.is_discarded() && parsed.is_object() && parsed.contains("ok") && parsed["ok"].is_boolean());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    const app::Result<app::IpcMessage> message = app::decode_ipc_message(bytes);
    if (message) {
        check(!message->cmd.empty() && message->args.is_object());
        // A command that echoes its arguments, and one whose failure text is its name.
        check_reply(app::encode_ipc_reply(app::Result<app::Json>{message->args}));
        check_reply(app::encode_ipc_reply(app::Result<app::Json>{app::Failure{message->cmd}}));
    } else {
        check_reply(app::encode_ipc_reply(app::Result<app::Json>{message.failure()}));
    }
    // A text that is not UTF-8 still gives a reply.
    check_reply(app::encode_ipc_reply(app::Result<app::Json>{app::Failure{std::string{bytes}}}));
    return 0;
}
