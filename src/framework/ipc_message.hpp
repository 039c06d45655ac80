#pragma once
// The wire form of a page's command call and of its answer. The page bridge posts one JSON text
// per call, {"cmd": name, "args": {...}}, and receives one JSON text back:
// {"ok":true,"value":...} or {"ok":false,"error":"text"}. Neither function throws, whatever the
// input.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app {

// Deeper nesting than this is refused before parsing: copying or writing such a value recurses
// once per level, and no command takes anything close to it.
inline constexpr std::size_t max_ipc_depth = 128;

struct IpcMessage {
    std::string cmd;
    Json args;  // always an object; a missing or null "args" gives {}
    // The arguments whose text names one member twice in an object (the argument itself
    // repeated, or anywhere inside its value). The parsed value keeps only the last copy, so a
    // command that must refuse repeated members asks here.
    std::vector<std::string> repeated = {};
};

Result<IpcMessage> decode_ipc_message(std::string_view text);

std::string encode_ipc_reply(const Result<Json>& answer);

}  // namespace app
