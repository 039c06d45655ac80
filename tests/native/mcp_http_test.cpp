// The agents endpoint's byte-level rules and the agent list decoding, without sockets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mcp/agent.hpp"
#include "mcp/endpoint_http.hpp"

namespace {

using namespace app::mcp;

// Zero doubles as the refusal value, so the result alone cannot tell a real "0" from empty,
// signed-negative, non-digit or overflowing input. One leading plus and leading zeros are
// accepted. 2^64 would also come out as 0 if the sum merely wrapped, so the longer row of nines is
// the one that proves overflow is detected.
TEST(McpHttp, ReadsContentLengthStrictly) {
    struct Case {
        std::string value;
        std::uint64_t length;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"007", 7},
        {"1048577", 1048577},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", 0},  // overflow
        {"99999999999999999999999", 0},
        {"", 0},
        {"+", 0},
        {"-5", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"0x10", 0},
        {"++1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(parse_content_length(c.value), c.length);
    }
}

TEST(McpHttp, ParsesRequestLineAndHeaders) {
    // Runs of blanks and tabs count as one separator in the request line, and the last header
    // needs no line end.
    RequestHead head = parse_request_head(
        "POST   /mcp\tHTTP/1.1\r\n"
        "Content-LENGTH :  12 \r\n"
        "no colon here\r\n"
        "X-Dup: first\r\n"
        "x-dup: second\r\n"
        "Authorization: Bearer a:b\r\n"
        "Empty:");
    EXPECT_EQ(head.method, "POST");
    EXPECT_EQ(head.path, "/mcp");
    EXPECT_EQ(head.headers.at("content-length"), "12");
    // Names are folded to lower case, so both spellings share one key and the later value replaces
    // the earlier.
    EXPECT_EQ(head.headers.at("x-dup"), "second");
    EXPECT_EQ(head.headers.at("authorization"), "Bearer a:b");  // split at the first colon only
    EXPECT_EQ(head.headers.at("empty"), "");
    // Six header lines leave four entries: the one without a colon is skipped and the two X-Dup
    // lines merge.
    EXPECT_EQ(head.headers.size(), 4u);

    // Missing parts of a request line stay empty and words after the path are ignored. A byte that
    // is not valid UTF-8, such as FF, becomes the replacement character EF BF BD.
    struct Case {
        std::string line, method, path;
    } lines[] = {
        {"", "", ""},
        {"GET", "GET", ""},
        {"  GET  ", "GET", ""},
        {"POST\xE3\x80\x80/mcp", "POST", "/mcp"},  // ideographic space separates too
        {"POST\xC2\xA0/mcp x", "POST", "/mcp"},    // as does no-break space
        {"P\xFFST /mcp", "P\xEF\xBF\xBDST", "/mcp"},
    };
    for (const auto& c : lines) {
        // The rows hold raw non-ASCII bytes, which PrintToString escapes so that a failure message
        // stays readable.
        SCOPED_TRACE(testing::PrintToString(c.line));
        RequestHead h = parse_request_head(c.line);
        EXPECT_EQ(h.method, c.method);
        EXPECT_EQ(h.path, c.path);
    }

    // Header names and values are trimmed of Unicode white space, not only blanks.
    RequestHead unicode = parse_request_head("POST /mcp\r\n\xE2\x80\x83Origin\xE2\x80\x83:\xC2\xA0x\xC2\xA0");
    EXPECT_EQ(unicode.headers.at("origin"), "x");
}

TEST(McpHttp, FindsTheBlankLineFromAResumePoint) {
    // The result is the offset of the blank line's first byte, not of the body, which starts four
    // bytes later.
    EXPECT_EQ(find_head_end("GET / HTTP/1.1\r\n\r\nrest"), 14u);
    // Searching from 3 passes over the terminator at 1 and finds the one at 6, still counted from
    // the start of the buffer.
    EXPECT_EQ(find_head_end("a\r\n\r\nb\r\n\r\n", 3), 6u);
    // A terminator may arrive in pieces, so a caller that resumes must step back up to three bytes
    // or it would miss one split across reads.
    EXPECT_EQ(find_head_end("a\r\n\r", 0), std::string::npos);
    EXPECT_EQ(find_head_end("a", 5), std::string::npos);
}

TEST(McpHttp, TakesTheBearerTokenAndTheCloseRequest) {
    struct Case {
        std::string value;
        // An empty token is distinct from none: "Bearer " yields "", while a missing space or
        // another case of the scheme yields nullopt. Only one space is consumed, so a second
        // becomes part of the token.
        std::optional<std::string> token;
    } cases[] = {
        {"Bearer abc", "abc"},        {"Bearer ", ""},
        {"Bearer", std::nullopt},     {"bearer abc", std::nullopt},
        {"BEARER abc", std::nullopt}, {"Bearer  abc", " abc"},
        {"Basic abc", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto token = bearer_token(c.value);
        EXPECT_EQ(token.has_value(), c.token.has_value());
        // EXPECT does not stop the test, so this guard keeps a mismatch from dereferencing an
        // empty optional.
        if (token && c.token) {
            EXPECT_EQ(*token, *c.token);
        }
    }
    for (std::string yes : {"close", "Close", "CLOSE"}) EXPECT_TRUE(asks_to_close(yes)) << yes;
    // The whole value is compared, so "close" inside a list does not count.
    for (std::string no : {"", "keep-alive", "close, keep-alive", "keep-alive, close", "closed"})
        EXPECT_FALSE(asks_to_close(no)) << no;
}

TEST(McpHttp, WritesResponseHeadsExactly) {
    struct Case {
        int status;
        // Inserted verbatim between the status line and Content-Length, so each extra header must
        // bring its own CRLF.
        std::string extra;
        std::size_t length;
        std::string head;
    } cases[] = {
        {200, "Content-Type: application/json\r\n", 5,
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 5\r\nCache-Control: "
         "no-store\r\n\r\n"},
        {202, "", 0, "HTTP/1.1 202 Accepted\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
        {401, "", 0, "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
        {403, "", 0, "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
        {404, "", 0, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
        {405, "Allow: POST\r\n", 0,
         "HTTP/1.1 405 Method Not Allowed\r\nAllow: POST\r\nContent-Length: 0\r\nCache-Control: "
         "no-store\r\n\r\n"},
        {413, "", 0,
         "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
        {431, "", 0,
         "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nCache-Control: "
         "no-store\r\n\r\n"},
        {503, "Retry-After: 2\r\n", 0,
         "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 2\r\nContent-Length: 0\r\nCache-Control: "
         "no-store\r\n\r\n"},
        {500, "", 0,
         "HTTP/1.1 500 Service Unavailable\r\nContent-Length: 0\r\nCache-Control: no-store\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(response_head(c.status, c.extra, c.length), c.head);
    }
}

TEST(McpAgents, DecodesObjectAndPairForms) {
    auto agents = decode_agents(app::Json::parse(
        R"([{"id":"u1","token":"t1","name":"ignored"}, ["u2","t2"], {"token":"t3","id":"u3"}])"));
    // ASSERT rather than EXPECT, since the lines below read the decoded list.
    ASSERT_TRUE(agents.ok()) << agents.failure().text;
    ASSERT_EQ(agents->size(), 3u);
    EXPECT_EQ((*agents)[0].id, "u1");
    EXPECT_EQ((*agents)[0].token, "t1");
    EXPECT_EQ((*agents)[1].id, "u2");
    EXPECT_EQ((*agents)[1].token, "t2");
    EXPECT_EQ((*agents)[2].id, "u3");
    // An empty list is a valid result, not a failure.
    EXPECT_TRUE(decode_agents(app::Json::array()).ok());
}

TEST(McpAgents, RefusesMalformedAgents) {
    for (std::string text : {
             R"({"id":"u","token":"t"})",  // not a list
             R"([{"id":"u"}])",
             R"([{"token":"t"}])",
             R"([{"id":1,"token":"t"}])",
             R"([{"id":"u","token":null}])",
             R"([["u"]])",
             R"([["u","t","x"]])",
             R"([["u",2]])",
             R"(["u"])",
             R"([null])",
         }) {
        SCOPED_TRACE(text);
        // Every text is well-formed JSON, so the refusal comes from decode_agents and not from the
        // parser. Values of the wrong type are refused, not converted, and a pair must have
        // exactly two elements.
        EXPECT_FALSE(decode_agents(app::Json::parse(text)).ok());
    }
}

TEST(McpAgents, ComparesTokensByEveryByte) {
    EXPECT_TRUE(same_token("", ""));
    EXPECT_TRUE(same_token("abc", "abc"));
    EXPECT_FALSE(same_token("abc", "abd"));
    EXPECT_FALSE(same_token("abc", "xbc"));
    EXPECT_FALSE(same_token("abc", "abcd"));
    EXPECT_FALSE(same_token("abc", ""));
    // The explicit length keeps the bytes after the NUL; a comparison that stopped there would see
    // "a" twice and call them equal.
    EXPECT_FALSE(same_token(std::string{"a\0c", 3}, std::string{"a\0d", 3}));
}

}  // namespace
