#pragma once
// The byte-level rules of the agents endpoint's small HTTP/1.1 dialect: finding and reading a
// request head, the body length, and the exact bytes of a response head. Pure functions, so the
// parser can be tested and fuzzed without sockets.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text.hpp"

namespace app::mcp {

// The endpoint's fixed loopback port, where the relay and agents' own clients find it.
inline constexpr std::uint16_t mcp_port = 27827;

// A head must be complete within this many buffered bytes, and a body may be at most this long.
inline constexpr std::size_t max_head_bytes = 65536;
inline constexpr std::size_t max_body_bytes = 1048576;
// Every read of a connection asks for at most this many bytes.
inline constexpr std::size_t read_chunk_bytes = 8192;

// The position of the first CR LF CR LF at or after `from`, or npos.
std::size_t find_head_end(std::string_view buffer, std::size_t from = 0);

struct RequestHead {
    std::string method;  // empty when the request line has no such piece
    std::string path;
    std::map<std::string, std::string> headers;  // lower-cased names; a later header wins
};

// The bytes before the blank line: request line and header lines.
RequestHead parse_request_head(std::string_view head);

// An optional "+" and then only decimal digits, at most 2^64 - 1; anything else counts as 0.
std::uint64_t parse_content_length(std::string_view value);

// The bearer token of an "authorization" value, when it has one (possibly empty).
std::optional<std::string_view> bearer_token(std::string_view authorization);

// The value is exactly "close", in any ASCII letter case.
bool asks_to_close(std::string_view connection);

std::string_view reason_phrase(int status);

// Status line, the extra header lines (each ending in CR LF), Content-Length, Cache-Control and
// the blank line: everything a response sends before its body.
std::string response_head(int status, std::string_view extra_headers, std::size_t body_length);

}  // namespace app::mcp
