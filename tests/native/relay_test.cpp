/*
 * Drives a relay that posts each input line to a local HTTP endpoint and writes the answers back
 * as lines, comparing what it writes and sends byte for byte. Most tests script a FakeEndpoint
 * with replies, hand its port to relay_run, then check the exit code, the output and what the
 * endpoint received. Tests that need descriptors of their own fill a RelaySetup and call run_relay
 * directly. Token choice, the id of a line and response head parsing are also tested as plain
 * functions. The last test starts the built executable and checks its exit codes and streams.
 */
#include "mcp/relay.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "fake_endpoint.hpp"
#include "mcp/relay_wire.hpp"
#include "mcp_support.hpp"

extern char** environ;

namespace app::mcp {
namespace {

using namespace std::chrono_literals;
using mcp_support::answer;
using mcp_support::DeadPort;
using mcp_support::FakeEndpoint;
using mcp_support::http;
using mcp_support::memory_file;
using mcp_support::read_back;
using mcp_support::relay_run;
using mcp_support::RelayRun;
using mcp_support::Reply;

// ---- helpers -------------------------------------------------------------------------------

std::string error_line(std::string_view message, std::string_view id) {
    // The id is spliced in as raw JSON, so a string id has to arrive with its quotes while 7 or
    // null go in bare. The closing line feed belongs to the expected output.
    return R"({"error":{"code":-32000,"message":")" + std::string(message) + R"("},"id":)" + std::string(id) +
           R"(,"jsonrpc":"2.0"})" + "\n";
}

// ---- the token ---------------------------------------------------------------------------------

TEST(RelayToken, ComesFromTheFirstTokenFlagElseTheEnvironment) {
    // An env of nullopt means no variable at all, while "" is one that is set but empty. Both give
    // an empty token when no flag supplies one.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> env;
        std::string token;
    };
    // The first --token with an argument after it wins, whatever that argument is, so in "--token
    // --token" the second word is the token. The match is exact: --TOKEN x and --token=x are
    // passed over and the environment decides, which is unset in those rows.
    const Case cases[] = {
        {{"q", "--mcp", "--token", "abc"}, "env", "abc"},
        {{"q", "--token", "a", "--token", "b"}, std::nullopt, "a"},
        {{"q", "--mcp", "--token", " spaced\t"}, std::nullopt, " spaced\t"},  // never trimmed
        {{"q", "--mcp", "--token", "--token"}, std::nullopt, "--token"},
        {{"q", "--mcp", "--token"}, "from-env", "from-env"},  // last argument: fall back
        {{"q", "--mcp"}, "from-env", "from-env"},
        {{"q", "--mcp", "--TOKEN", "x"}, std::nullopt, ""},
        {{"q", "--mcp", "--token=x"}, std::nullopt, ""},
        {{"q", "--mcp", "--token", ""}, "from-env", ""},  // an empty argument does not fall back
        {{"q", "--mcp"}, "", ""},
        {{"q", "--mcp"}, std::nullopt, ""},
        {{"q", "--mcp"}, std::string("t\xff"), ""},  // not valid Unicode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " env " + ::testing::PrintToString(c.env));
        EXPECT_EQ(relay_token(c.args, c.env), c.token);
    }
}

TEST(RelayToken, NoTokenWritesTheHintAndExitsTwoWithoutConnecting) {
    FakeEndpoint endpoint{{answer(http("HTTP/1.1 200 OK", "{}"))}};
    // The environment value passed below is empty, so the third list, whose trailing --token falls
    // back to the environment, ends up without a token as well.
    const std::vector<std::vector<std::string>> no_token_args = {
        {"q", "--mcp"}, {"q", "--mcp", "--token", ""}, {"q", "--mcp", "--token"}};
    for (const auto& args : no_token_args) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const RelayRun r = relay_run("{\"id\":1}\n", endpoint.port(), args, std::string{});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "Quorvane: set QUORVANE_MCP_TOKEN to the token from Settings \u2192 AI agents.\n");
        // The hint belongs on the error stream only, because a client reads the output as protocol
        // messages.
        EXPECT_EQ(r.out, "");
    }
    // One endpoint serves all three runs, so this single check covers each of them.
    EXPECT_TRUE(endpoint.requests().empty());
}

// ---- requests ----------------------------------------------------------------------------------

TEST(RelayRequest, PostsTheExactBytes) {
    // The 202 reply with no body keeps the relay quiet, which leaves the request as the only thing
    // to look at.
    FakeEndpoint endpoint{{answer(http("HTTP/1.1 202 Accepted", ""))}};
    const std::string line = R"({"jsonrpc":"2.0","method":"notifications/initialized"})";
    // The token holds a two-byte UTF-8 character, which must reach the Authorization header
    // unchanged.
    const RelayRun r = relay_run(line + "\n", endpoint.port(), {"q", "--mcp", "--token", "s3cr\xc3\xa9t"});
    EXPECT_EQ(r.code, 0);
    // This must be an ASSERT, since the next statement indexes the first request.
    ASSERT_EQ(endpoint.requests().size(), 1u);
    // The whole request is compared as one string, so header order, spelling and the blank line
    // are all fixed here. Content-Length counts the line's bytes without its line feed.
    EXPECT_EQ(endpoint.requests()[0],
              "POST /mcp HTTP/1.1\r\n"
              "Host: 127.0.0.1\r\n"
              "Authorization: Bearer s3cr\xc3\xa9t\r\n"
              "Content-Type: application/json\r\n"
              "Content-Length: " +
                  std::to_string(line.size()) +
                  "\r\n"
                  "Connection: close\r\n"
                  "\r\n" +
                  line);
}

TEST(RelayRequest, SplitsInputIntoLinesAndSkipsBlankOnes) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> posted;
    };
    // Only a line feed ends a line, and at most one carriage return right before it is dropped:
    // "a\r\r\n" is posted as "a\r". White space decides whether a line is blank, but a line that
    // is not blank keeps its own spaces. The NUL case gives explicit lengths because building a
    // string from a plain literal would stop at the zero byte.
    const Case cases[] = {
        {"empty input", "", {}},
        {"one line", "{}\n", {"{}"}},
        {"CR LF removed", "a\r\nb\r\n", {"a", "b"}},
        {"only one CR removed", "a\r\r\n", {"a\r"}},
        {"lone CR kept", "a\rb\n", {"a\rb"}},
        {"no final line feed", "a\nlast", {"a", "last"}},
        {"blank lines skipped", "\n \t \n\r\n\v\f\n{}\n", {"{}"}},
        {"Unicode white space is blank", "\xe3\x80\x80\xc2\xa0\xe2\x80\xa8\n", {}},
        {"kept untrimmed", "  {} \t\n", {"  {} \t"}},
        {"not JSON is still posted", "hello\n", {"hello"}},
        {"NUL byte is valid text", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"multi-byte text", "{\"t\":\"\xf0\x9f\x98\x80\"}\n", {"{\"t\":\"\xf0\x9f\x98\x80\"}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new endpoint per case means bodies() holds the lines of this case alone.
        FakeEndpoint endpoint{{answer(http("HTTP/1.1 202 Accepted", ""))}};
        const RelayRun r = relay_run(c.input, endpoint.port());
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(endpoint.bodies(), c.posted);
    }
}

TEST(RelayRequest, InvalidUtf8LineEndsTheRelayWithZero) {
    const std::string bad[] = {
        "\xff",
        "\xc0\xaf",
        "\xed\xa0\x80",      // stray byte, overlong, surrogate
        "\xf4\x90\x80\x80",  // above U+10FFFF
        "\xe2\x82",          // cut short
        "{\"id\":1,\"x\":\"\x80\"}",
    };
    for (const auto& line : bad) {
        SCOPED_TRACE(::testing::PrintToString(line));
        FakeEndpoint endpoint{{answer(http("HTTP/1.1 200 OK", "\"ok\""))}};
        // The bad line sits between two good ones to show that the relay stops there instead of
        // skipping it: id 1 is answered and id 2 is never posted.
        const RelayRun r = relay_run("{\"id\":1}\n" + line + "\n{\"id\":2}\n", endpoint.port());
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "\"ok\"\n");
        EXPECT_EQ(endpoint.bodies(), std::vector<std::string>{"{\"id\":1}"});
        // also as the last line without its line feed
        FakeEndpoint last{{answer(http("HTTP/1.1 200 OK", "\"ok\""))}};
        // End of input completes an unterminated line, so the bad bytes must not be posted on this
        // path either.
        EXPECT_EQ(relay_run("{\"id\":1}\n" + line, last.port()).out, "\"ok\"\n");
    }
}

TEST(RelayRequest, LinesOverTheEndpointsLimitAreAnsweredAsRefusedWithoutBeingSent) {
    // padded(0) is the 17 bytes around the padding. Subtracting them makes "fits" exactly
    // max_body_bytes long and "over" one byte longer, so the two lines sit on either side of the
    // limit.
    auto padded = [](std::size_t size) { return R"({"id":9,"pad":")" + std::string(size, 'x') + "\"}"; };
    const std::string fits = padded(max_body_bytes - padded(0).size());
    const std::string over = padded(max_body_bytes - padded(0).size() + 1);
    const std::string huge = padded(16 * 1024 * 1024);
    FakeEndpoint endpoint{
        {answer(http("HTTP/1.1 200 OK", "\"fits\"")), answer(http("HTTP/1.1 200 OK", "\"after\""))}};
    // "fits" is sent with CR LF, which makes the raw line one byte longer than the limit, so the
    // carriage return must be gone before the length is judged. The last huge line has no line
    // feed and must still be answered at end of input.
    const RelayRun r =
        relay_run(fits + "\r\n" + over + "\n" + huge + "\n{\"id\":1}\n" + huge, endpoint.port());
    EXPECT_EQ(r.code, 0);
    // A refused line still gets its own id, 9, in the error, and its error takes its place in the
    // order of the input. The small line between the huge ones shows that reading picks up again
    // at the next line.
    EXPECT_EQ(r.out, "\"fits\"\n" + error_line(kRelayNoAnswerText, "9") +
                         error_line(kRelayNoAnswerText, "9") + "\"after\"\n" +
                         error_line(kRelayNoAnswerText, "9"));
    EXPECT_EQ(endpoint.bodies(), (std::vector<std::string>{fits, "{\"id\":1}"}));
}

TEST(RelayRequest, AHugeLineCostsNoMoreMemoryThanTheLimit) {
    // 256 MB of one line through a pipe: the relay keeps the limit's worth, not the line.
    int fds[2];
    // Close-on-exec keeps both pipe ends out of any process started meanwhile. A stray copy of the
    // write end would keep the reader from seeing end of input.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // The writer needs its own thread because a pipe holds far less than 256 MB: writing it all
    // before the relay starts reading would block forever. Closing the write end at the end is
    // what gives the relay its end of input.
    std::thread writer{[fd = fds[1]] {
        const std::string head = R"({"id":3,"pad":")";
        const std::string chunk(1 << 20, 'x');
        bool ok = ::write(fd, head.data(), head.size()) > 0;
        for (int i = 0; ok && i < 256; ++i) ok = ::write(fd, chunk.data(), chunk.size()) > 0;
        if (ok) ok = ::write(fd, "\"}\n", 3) > 0;
        ::close(fd);
    }};
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    // Nothing listens on this port, so a connection attempt would give kRelayNotRunningText
    // instead of the text expected below.
    DeadPort dead;
    RelaySetup setup;
    setup.input_fd = fds[0];
    setup.output_fd = memory_file();
    setup.error_fd = memory_file();
    setup.port = dead.port();
    EXPECT_EQ(run_relay({"q", "--token", "t"}, setup), 0);
    // The thread must be joined before its object is destroyed, or the program is terminated.
    writer.join();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // kRelayNoAnswerText rather than the not-running text shows that the line was refused for its
    // size before any connection was tried. The id stands at the head of the line and is reported
    // although the line as a whole is not kept.
    EXPECT_EQ(read_back(setup.output_fd), error_line(kRelayNoAnswerText, "3"));
    // ru_maxrss is a peak and never goes down, so the difference is how far this run pushed it up.
    // Holding the whole line would add about 256 MB, well past the 32 MB allowed.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024);  // kilobytes
    for (int fd : {fds[0], setup.output_fd, setup.error_fd}) ::close(fd);
}

// ---- the id of a line --------------------------------------------------------------------------

TEST(RelayLineId, IsTheTopLevelIdMemberAsWritten) {
    struct Case {
        std::string line;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {R"({"jsonrpc":"2.0","id":1,"method":"ping"})", "1"},
        {R"({"id":"abc"})", R"("abc")"},
        {R"({"id":null})", "null"},
        {R"({"id":true})", "true"},
        {R"({"id":-7})", "-7"},
        {R"({"id":18446744073709551615})", "18446744073709551615"},
        {R"({"id":1.0})", "1.0"},
        {R"({"id":1E2})", "1E2"},
        {R"({"id":-0.50})", "-0.50"},
        {R"({"id":123456789012345678901234567890})", "123456789012345678901234567890"},
        {R"({"id":"\u00e9\n"})", "\"\xc3\xa9\\n\""},
        {R"({"i\u0064":5})", "5"},
        {R"({"id":1,"id":2})", "2"},  // the last member wins, as in a parsed object
        {R"({"id":[1, {"a" : 2}]})", R"([1,{"a":2}])"},
        {R"({"id":{"n":1},"id":3})", "3"},
        {R"(  {"params":{"id":4}, "id" : 5}  )", "5"},
        {R"({"params":{"id":4}})", std::nullopt},  // nested members do not count
        {R"({"method":"x"})", std::nullopt},
        {R"([{"id":1},{"id":2}])", std::nullopt},  // a batch has no id
        {R"("id")", std::nullopt},
        {"42", std::nullopt},
        {"not json", std::nullopt},
        {R"({"id":1} trailing)", std::nullopt},
        {R"({"id":1,})", std::nullopt},
        // Numbers too large for a double are still JSON and hide nothing.
        {R"({"id":1e999})", "1e999"},
        {R"({"id":7,"params":{"x":1e400,"y":[-2E+999]}})", "7"},
        {R"({"a":"1e400","b":123456789e99999,"id":"k"})", R"("k")"},
        {R"({"id":1e400,"id":-1e500})", "-1e500"},
        {R"({"id":{"a":[1,2.50,1e400]},"x":[{"id":3}]})", R"({"a":[1,2.5,1e400]})"},
        {R"({"id":5,"x":1e400} trailing)", std::nullopt},
        {R"({"id":"\ud800"})", std::nullopt},
        {std::string(100000, '['), std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace is cut to 80 characters because one case is 100000 characters long.
        SCOPED_TRACE(c.line.substr(0, 80));
        EXPECT_EQ(line_id(c.line), c.id);
    }
}

// ---- answers -----------------------------------------------------------------------------------

TEST(RelayAnswer, WritesEachOutcomeAsTheClientExpects) {
    // These lines differ in whether an error can be addressed: the request has id 7, while the
    // notification and the batch have no top-level id, so their failures leave the output empty.
    const std::string request = R"({"jsonrpc":"2.0","id":7,"method":"tools/list"})";
    const std::string notification = R"({"jsonrpc":"2.0","method":"notifications/initialized"})";
    const std::string batch = R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])";
    const std::string body = R"({"jsonrpc":"2.0","id":7,"result":{}})";
    // The line is given without its line feed, which is added when the relay is run, but out is
    // the complete expected output including line feeds.
    struct Case {
        const char* name;
        std::string line;
        Reply reply;
        std::string out;
    };
    // A 200 body passes unchanged, plus one line feed, if it is a single JSON value without line
    // breaks; otherwise the line counts as unanswered. 202 writes nothing, 401 gives the refused
    // text and other statuses the no-answer text. A connection closed before the head is complete
    // gives the not-running text. The first Content-Length that parses sets the body size: with x,
    // 2 and 4 the body "123456" is cut to "12". No length means an empty body, and a length beyond
    // what arrives takes what came.
    const Case cases[] = {
        {"200 as received", request, answer(http("HTTP/1.1 200 OK", body)), body + "\n"},
        {"200 kept byte for byte", request, answer(http("HTTP/1.1 200 OK", " {\"a\" : 1}\t")),
         " {\"a\" : 1}\t\n"},
        {"200 empty body", request, answer(http("HTTP/1.1 200 OK", "")), error_line(kRelayNoAnswerText, "7")},
        {"200 of two lines", request, answer(http("HTTP/1.1 200 OK", "{\"a\":\n1}")),
         error_line(kRelayNoAnswerText, "7")},
        {"200 of two values", request, answer(http("HTTP/1.1 200 OK", "1 2")),
         error_line(kRelayNoAnswerText, "7")},
        {"200 of HTML", request, answer(http("HTTP/1.1 200 OK", "<html></html>")),
         error_line(kRelayNoAnswerText, "7")},
        {"200 of a carriage return", request, answer(http("HTTP/1.1 200 OK", "{}\r")),
         error_line(kRelayNoAnswerText, "7")},
        {"200 with a huge number", request, answer(http("HTTP/1.1 200 OK", "{\"n\":1e400}")),
         "{\"n\":1e400}\n"},
        {"200 not JSON for a notification", notification, answer(http("HTTP/1.1 200 OK", "x")), ""},
        {"200 for a batch", batch, answer(http("HTTP/1.1 200 OK", "[1]")), "[1]\n"},
        {"200 for a notification", notification, answer(http("HTTP/1.1 200 OK", "\"x\"")), "\"x\"\n"},
        {"202 writes nothing", request, answer(http("HTTP/1.1 202 Accepted", "")), ""},
        {"401", request, answer(http("HTTP/1.1 401 Unauthorized", "")), error_line(kRelayRefusedText, "7")},
        {"403", request, answer(http("HTTP/1.1 403 Forbidden", "")), error_line(kRelayNoAnswerText, "7")},
        {"503", R"({"id":"r-1"})", answer(http("HTTP/1.1 503 Service Unavailable", "")),
         error_line(kRelayNoAnswerText, R"("r-1")")},
        {"failure with id null", R"({"id":null})", answer(http("HTTP/1.1 404 Not Found", "")),
         error_line(kRelayNoAnswerText, "null")},
        {"fractional id as written", R"({"id":2.50})", answer(http("HTTP/1.1 401 Unauthorized", "")),
         error_line(kRelayRefusedText, "2.50")},
        {"401 for a notification", notification, answer(http("HTTP/1.1 401 Unauthorized", "")), ""},
        {"503 for a batch", batch, answer(http("HTTP/1.1 503 Service Unavailable", "")), ""},
        {"not JSON fails silently", "nonsense", answer(http("HTTP/1.1 503 Service Unavailable", "")), ""},
        {"status with plus", request, answer(http("HTTP/1.1 +200 OK", "1")), "1\n"},
        {"status not a number", request, answer(http("HTTP/1.1 2OO OK", "p")),
         error_line(kRelayNoAnswerText, "7")},
        {"status beyond 16 bits", request, answer(http("HTTP/1.1 65736 OK", "p")),
         error_line(kRelayNoAnswerText, "7")},
        {"status line of one word", request, answer(http("HTTP/1.1", "p")),
         error_line(kRelayNoAnswerText, "7")},
        {"header name in capitals", request, answer("HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 2\r\n\r\n12EXTRA"),
         "12\n"},
        {"header with spaces around", request,
         answer("HTTP/1.1 200 OK\r\n content-length :\t3 \r\n\r\n123456"), "123\n"},
        {"first readable length counts", request,
         answer(
             "HTTP/1.1 200 OK\r\nContent-Length: x\r\nContent-Length: 2\r\nContent-Length: 4\r\n\r\n123456"),
         "12\n"},
        {"missing length is an empty body", request, answer("HTTP/1.1 200 OK\r\nX: y\r\n\r\nall of it"),
         error_line(kRelayNoAnswerText, "7")},
        {"length beyond what arrives", request,
         answer("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n\"short\""), "\"short\"\n"},
        {"invalid UTF-8 body", request, answer(http("HTTP/1.1 200 OK", "\"a\xff\xe2\x82z\"")),
         error_line(kRelayNoAnswerText, "7")},
        {"head in small pieces", request,
         Reply{{"HTTP/1.1 2", "00 OK\r", "\nContent-Length: 2\r\n", "\r", "\n", "1", "2"}, 0ms}, "12\n"},
        {"closed before a complete head", request, answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n"),
         error_line(kRelayNotRunningText, "7")},
        {"closed without a byte", request, answer(""), error_line(kRelayNotRunningText, "7")},
        {"closed without a byte, no id", notification, answer(""), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own endpoint with one scripted reply, so no reply can carry over to
        // the next case.
        FakeEndpoint endpoint{{c.reply}};
        const RelayRun r = relay_run(c.line + "\n", endpoint.port());
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, c.out);
        // Failures of an exchange are reported as JSON errors on the output, so the error stream
        // stays empty even in the failing cases.
        EXPECT_EQ(r.err, "");
    }
}

TEST(RelayAnswer, LinesAreAnsweredInOrderOneConnectionEach) {
    FakeEndpoint endpoint{
        {answer(http("HTTP/1.1 200 OK", "\"first\"")), answer(http("HTTP/1.1 202 Accepted", "")),
         answer(http("HTTP/1.1 401 Unauthorized", "")), answer(http("HTTP/1.1 200 OK", "\"last\""))}};
    // The second line has no id and is accepted with 202, so it leaves no trace in the output. The
    // 401 for the third line must not stop the fourth from being sent.
    const RelayRun r = relay_run("{\"id\":1}\n{\"m\":0}\n{\"id\":3}\n{\"id\":4}\n", endpoint.port());
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "\"first\"\n" + error_line(kRelayRefusedText, "3") + "\"last\"\n");
    // The output shows only three answers, so the count is what proves that the silent second line
    // was posted as well.
    EXPECT_EQ(endpoint.requests().size(), 4u);
}

TEST(RelayAnswer, DeadEndpointAnswersLinesWithAnIdAndGoesOn) {
    DeadPort dead;
    const RelayRun r =
        relay_run("{\"id\":1}\n{\"method\":\"n\"}\n[{\"id\":2}]\n{\"id\":null}\n", dead.port());
    EXPECT_EQ(r.code, 0);
    // Of the four lines only the first and the last are answered. The notification and the batch
    // have no top-level id, whereas an id of null is still an id and is echoed as null.
    EXPECT_EQ(r.out, error_line(kRelayNotRunningText, "1") + error_line(kRelayNotRunningText, "null"));
    EXPECT_EQ(r.err, "");
}

TEST(RelayAnswer, SilentEndpointTimesOut) {
    // The first reply has no pieces and holds its connection for 1500 ms, far beyond the 200 ms
    // limit given to the relay below. The second reply comes without such a wait.
    FakeEndpoint endpoint{{Reply{{}, 1500ms}, answer(http("HTTP/1.1 200 OK", "\"later\""))}};
    const auto started = std::chrono::steady_clock::now();
    const RelayRun r =
        relay_run("{\"id\":1}\n{\"id\":2}\n", endpoint.port(), {"q", "--token", "t"}, std::nullopt, 200ms);
    // Running out of time is reported with the same text as an endpoint that cannot be reached,
    // and the relay then goes on with the next line.
    EXPECT_EQ(r.out, error_line(kRelayNotRunningText, "1") + "\"later\"\n");
    // The second line went out while the endpoint still held the first connection open.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
}

TEST(RelayAnswer, OneLimitCoversTheWholeExchangeAndTheAnswersSize) {
    // An answer trickled a byte at a time never leaves a read waiting long, yet the exchange
    // as a whole runs out of time.
    Reply trickle{{"HTTP/1.1 200 OK\r\nContent-Length: 300\r\n\r\n"}, 0ms};
    // The 300 single-byte pieces add up to the announced Content-Length of 300, so this answer
    // would be complete and valid if the relay waited for all of it. Only the time limit can turn
    // it into an error.
    for (int i = 0; i < 300; ++i) trickle.pieces.push_back("1");
    FakeEndpoint slow{{trickle, answer(http("HTTP/1.1 200 OK", "2"))}};
    const auto started = std::chrono::steady_clock::now();
    RelayRun r =
        relay_run("{\"id\":1}\n{\"id\":2}\n", slow.port(), {"q", "--token", "t"}, std::nullopt, 300ms);
    EXPECT_EQ(r.out, error_line(kRelayNotRunningText, "1") + "2\n");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);

    // An answer larger than the limit is not taken in, whether it says so or not.
    const std::string big(kRelayMaxReplyBytes, '1');
    // The first reply announces far too much but sends only "1". A short body is otherwise
    // accepted as it came, so the error expected for it must come from the announced length. The
    // second has no Content-Length and is refused for the bytes that actually arrive. The third
    // shows that the relay still works afterwards.
    FakeEndpoint large{{answer("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n1"),
                        answer("HTTP/1.1 200 OK\r\nX: " + big + "\r\n\r\n"),
                        answer(http("HTTP/1.1 200 OK", "3"))}};
    // Time enough to take in 64 MiB on a slow or busy machine: this part is about size, not time.
    r = relay_run("{\"id\":1}\n{\"id\":2}\n{\"id\":3}\n", large.port(),
                  {"quorvane", "--mcp", "--token", "tok"}, std::nullopt, 30s);
    EXPECT_EQ(r.out, error_line(kRelayNoAnswerText, "1") + error_line(kRelayNoAnswerText, "2") + "3\n");
}

TEST(RelayAnswer, FailedOutputEndsTheRelayWithZero) {
    // Without this, writing to a pipe that has no reader would kill the whole test process with a
    // signal. When it is ignored, the write fails with an error the relay can act on.
    std::signal(SIGPIPE, SIG_IGN);  // as the process entry of relay mode does
    // "x" is not JSON, so what the relay tries to write for id 1 is an error line, and that is the
    // write that fails.
    FakeEndpoint endpoint{{answer(http("HTTP/1.1 200 OK", "x"))}};
    int pipe_fds[2];
    ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
    ::close(pipe_fds[0]);
    // The read end is closed by now, so the first write to the output fails.
    RelaySetup setup;
    setup.input_fd = memory_file("{\"id\":1}\n{\"id\":2}\n");
    setup.output_fd = pipe_fds[1];
    setup.error_fd = memory_file();
    setup.port = endpoint.port();
    EXPECT_EQ(run_relay({"q", "--token", "t"}, setup), 0);
    // Two lines were waiting, but the relay ends at the failed write, so the second is never
    // posted.
    EXPECT_EQ(endpoint.requests().size(), 1u);
    ::close(pipe_fds[1]);
    ::close(setup.input_fd);
    ::close(setup.error_fd);
}

// ---- the wire helpers --------------------------------------------------------------------------

TEST(RelayWire, ResponseHeadGivesStatusAndLength) {
    struct Case {
        std::string head;
        std::uint16_t status;
        std::optional<std::uint64_t> length;
    };
    // The status is the second word of the first line, here even "5" from a line that looks like a
    // header, and is 0 when it does not fit 16 unsigned bits. One leading plus is accepted, but a
    // bare sign is not a number. The length goes up to 18446744073709551615; one more gives
    // nullopt. Header names must match in full apart from case, so X-Content-Length is passed
    // over. The literal before 204 is split because the hex escape would otherwise swallow the
    // digits.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 12", 200, 12},
        {"HTTP/1.1   202\tAccepted", 202, std::nullopt},
        {"HTTP/1.1 +401 Unauthorized\r\ncontent-length: +0", 401, 0},
        {"HTTP/1.1 65535 X\r\nContent-Length: 18446744073709551615", 65535, 18446744073709551615ull},
        {"HTTP/1.1 65536 X\r\nContent-Length: 18446744073709551616", 0, std::nullopt},
        {"HTTP/1.1 -1 X\r\nContent-Length: -1", 0, std::nullopt},
        {"HTTP/1.1 + X\r\nContent-Length: +", 0, std::nullopt},
        {"HTTP/1.1\xe3\x80\x80"
         "204 X",
         204, std::nullopt},  // any Unicode white space separates
        {"HTTP/1.1 200 OK\nContent-Length: 5\n", 200, 5},
        {"HTTP/1.1 200 OK\r\nX-Content-Length: 5\r\nContent-Length 6\r\nContent-Length:7", 200, 7},
        {"Content-Length: 5", 5, std::nullopt},  // the first line is never a header
        {"", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.head));
        const ResponseHead head = parse_response_head(c.head);
        EXPECT_EQ(head.status, c.status);
        EXPECT_EQ(head.content_length, c.length);
    }
}

// ---- the real executable -----------------------------------------------------------------------

struct ProcessRun {
    // Stays -1 when the process could not be started, and is also used when a signal ended it, so
    // neither can pass for a real exit code.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the built executable and waits for it to end. Its three standard streams are descriptors
// from memory_file rather than pipes, so the child needs nobody to feed or drain it while it runs,
// and its output is read only once it has ended.
ProcessRun run_executable(const std::vector<std::string>& args, const std::optional<std::string>& env_token,
                          std::string_view input) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        // A token set in the environment of the test run is left out, so only env_token can supply
        // one. 19 is the length of the name with its equals sign, which keeps longer names with
        // the same beginning.
        if (std::strncmp(*e, "QUORVANE_MCP_TOKEN=", 19) != 0) env_text.emplace_back(*e);
    }
    if (env_token) env_text.push_back("QUORVANE_MCP_TOKEN=" + *env_token);
    std::vector<char*> envp;
    // Pointers are taken only once env_text is complete, because a growing vector moves its
    // strings and would leave earlier pointers dangling. The same holds for argv below. Both lists
    // must end with a null pointer.
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text{QUORVANE_EXE};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    const int in = memory_file(input);
    const int out = memory_file();
    const int err = memory_file();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Duplicating onto 0, 1 and 2 also clears close-on-exec on the copies, so the streams stay
    // open in the new program.
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    pid_t pid = 0;
    ProcessRun result;
    if (posix_spawn(&pid, QUORVANE_EXE, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Reading happens after waitpid, when the child can no longer write.
    result.out = read_back(out);
    result.err = read_back(err);
    ::close(in);
    ::close(out);
    ::close(err);
    return result;
}

TEST(RelayExecutable, RunsInRelayModeWithItsExitCodes) {
    if (!std::filesystem::exists(QUORVANE_EXE)) GTEST_SKIP() << "the executable is not built";
    const std::string hint =
        "Quorvane: set QUORVANE_MCP_TOKEN to the token from Settings \u2192 AI agents.\n";
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> env;
        std::string input;
        int code;
        std::string err;
    };
    // No port can be passed to the executable here, so each case ends before a line would be
    // posted: the token is missing, the input is empty or blank, or the first line is not valid
    // UTF-8. The third case also shows that --mcp need not come first and that an empty --token
    // beats the environment.
    const Case cases[] = {
        {{"--mcp"}, std::nullopt, "{\"id\":1}\n", 2, hint},
        {{"--mcp"}, "", "", 2, hint},
        {{"--quick-add", "--mcp", "--token", ""}, "env-token", "", 2, hint},
        {{"--mcp", "--token", "t"}, std::nullopt, "", 0, ""},  // empty input ends at once
        {{"--mcp"}, "env-token", " \n\r\n", 0, ""},            // blank lines need no endpoint
        {{"--mcp", "--token", "t"}, std::nullopt, "\xff\n{\"id\":1}\n", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ProcessRun r = run_executable(c.args, c.env, c.input);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err, c.err);
        // Holds for the cases with an id in their input too: without a token nothing is answered,
        // and after the invalid line the next one is not read.
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace app::mcp
