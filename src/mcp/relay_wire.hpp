#pragma once
// The byte-level pieces of the stdio relay: the id of an input line, the parts of an
// HTTP answer head that the relay reads, and the error line it writes. No I/O here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text.hpp"  // the UTF-8 and number readers both sides use

namespace app::mcp {

// The compact JSON text of the "id" member when the line is a JSON object that has one (a null
// value counts); nothing when the line is not JSON, not an object, or has no such member.
// Numbers are given exactly as the line wrote them, so the client finds its own id again, and a
// number too large for a double anywhere in the line does not hide it. For a line `cut` short,
// a scalar id read before the cut.
std::optional<std::string> line_id(std::string_view line, bool cut = false);

// Whether an answer body can stand as one output line: valid UTF-8, no line break, and exactly
// one JSON value (numbers of any size allowed).
bool is_one_json_line(std::string_view text);

struct ResponseHead {
    std::uint16_t status = 0;                     // 0 when the status line cannot be read
    std::optional<std::uint64_t> content_length;  // none without a readable header line
};

// Reads the bytes before the answer's blank line.
ResponseHead parse_response_head(std::string_view head);

// The JSON-RPC error line (with its line feed) for a failed line that has an id.
std::string relay_error_line(std::string_view message, std::string_view id_json);

}  // namespace app::mcp
