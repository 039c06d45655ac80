#pragma once
// Reading outside bytes as text: strict UTF-8 checks and repair, Unicode white space, and decimal
// numbers without overflow. No I/O here; what the agents endpoint and the relay both read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// Decodes bytes as UTF-8, putting one U+FFFD in place of each maximal invalid subpart.
std::string decode_utf8_lossy(std::string_view bytes);

// The code point at `i` of valid UTF-8 text; moves `i` past it.
char32_t next_code_point(std::string_view s, std::size_t& i);

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// Valid UTF-8 text without leading and trailing Unicode white space.
std::string_view trim_white_space(std::string_view s);

// The pieces of valid UTF-8 text between runs of Unicode white space, empty pieces skipped.
std::vector<std::string_view> split_white_space(std::string_view s);

// True when valid UTF-8 text holds nothing but Unicode white space (or nothing at all).
bool is_blank(std::string_view text);

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// An unsigned decimal number: an optional "+" and then one or more digits, no overflow.
std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max);

}  // namespace app
