// Reading outside bytes as text, shared by the agents endpoint and the relay.
#include "framework/text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace app {
namespace {

TEST(Text, DecodesUtf8ReplacingEachMaximalInvalidSubpart) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain ascii", "plain ascii"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + r + "b"},
        {"\x80\x80", r + r},  // lone continuation bytes, one each
        {"\xC0\xAF", r + r},  // overlong lead is never valid
        {"\xE2\x82", r},      // truncated three-byte sequence: one replacement
        {"\xE2\x82"
         "x",
         r + "x"},
        {"\xED\xA0\x80", r + r + r},          // surrogate: the second byte is out of range
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
        {"\xF0\x9F\x98", r},                  // truncated four-byte sequence at the end
        {std::string{"a\0b", 3}, std::string{"a\0b", 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        EXPECT_EQ(decode_utf8_lossy(c.in), c.out);
        EXPECT_EQ(is_valid_utf8(c.in), c.in == c.out);
    }
}

TEST(Text, ReadsWhiteSpaceAndNumbers) {
    const std::string nbsp = "\xC2\xA0", ideographic = "\xE3\x80\x80";
    EXPECT_EQ(trim_white_space(nbsp + " a b\t" + ideographic), "a b");
    EXPECT_EQ(split_white_space(" GET  /mcp" + nbsp + "HTTP/1.1 "),
              (std::vector<std::string_view>{"GET", "/mcp", "HTTP/1.1"}));
    EXPECT_TRUE(is_blank(nbsp + "\r\n"));
    EXPECT_FALSE(is_blank(" x "));
    struct Case {
        std::string text;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 0},
        {"+12", 12},
        {"007", 7},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-1", std::nullopt},
        {"1 2", std::nullopt},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_unsigned(c.text, std::numeric_limits<std::uint64_t>::max()), c.value);
    }
    EXPECT_EQ(parse_unsigned("101", 100), std::nullopt);
}

}  // namespace
}  // namespace app
