#include "framework/ipc_message.hpp"

#include <exception>

namespace app {

namespace {

// Whether arrays and objects in `text` nest deeper than `limit`. Brackets inside strings do not
// count; for text that is not JSON the answer does not matter, the parser refuses it anyway.
bool nests_deeper_than(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        switch (c) {
            case '"':
                in_string = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

Failure malformed(const char* why) { return Failure{std::string{"malformed command message: "} + why}; }

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Result<IpcMessage> decode_ipc_message(std::string_view text) {
    try {
        if (nests_deeper_than(text, max_ipc_depth)) return malformed("nested too deeply");
        // The parser takes a NUL byte for the end of the input and would ignore what follows; valid
        // JSON never holds one unescaped.
        if (text.find('\0') != std::string_view::npos) return malformed("not valid JSON");
        Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return malformed("not valid JSON");
        if (!root.is_object()) return malformed("not a JSON object");

        auto cmd = root.find("cmd");
        if (cmd == root.end()) return malformed("no \"cmd\"");
        if (!cmd->is_string()) return malformed("\"cmd\" is not text");
        if (cmd->get_ref<const std::string&>().empty()) return malformed("\"cmd\" is empty");

        IpcMessage message{std::move(cmd->get_ref<std::string&>()), Json::object()};
        if (auto args = root.find("args"); args != root.end() && !args->is_null()) {
            if (!args->is_object()) return malformed("\"args\" is not an object");
            message.args = std::move(*args);
        }
        return message;
    } catch (const std::exception&) {
        // Only running out of memory gets here.
        return malformed("could not be read");
    }
}

std::string encode_ipc_reply(const Result<Json>& answer) {
    try {
        if (answer.ok()) return "{\"ok\":true,\"value\":" + dump(answer.value()) + "}";
        return "{\"ok\":false,\"error\":" + dump(Json(answer.failure().text)) + "}";
    } catch (const std::exception&) {
        return R"({"ok":false,"error":"the reply could not be written"})";
    }
}

}  // namespace app
