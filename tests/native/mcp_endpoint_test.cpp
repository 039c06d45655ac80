// The agents endpoint over real loopback sockets, with a fake page answering through mcp_reply.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app.hpp"
#include "framework/gui_thread.hpp"
#include "mcp/bundle.hpp"
#include "mcp/endpoint.hpp"
#include "mcp/mcp_state.hpp"
#include "mcp/relay.hpp"
#include "mcp/relay_wire.hpp"
#include "mcp_support.hpp"
#include "temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using app::Json;
using app::mcp::Agent;
using app::mcp::EndpointOptions;
using app::mcp::Mcp;
using mcp_support::Client;
using mcp_support::Event;
using mcp_support::FakeApp;
using mcp_support::free_port;
using mcp_support::GuiThread;
using mcp_support::loopback;
using mcp_support::relay_run;
using mcp_support::RelayRun;

// How long the endpoint waits for the page before it answers 503. Each silent request costs a test
// this long, and the test without a main window must finish in less.
constexpr auto reply_wait = 300ms;

// Answers by the request body: "null" gets null, "silent" nothing, anything else itself.
void echo_page(FakeApp& app, const Json& request) {
    std::string body = request.at("body");
    // Leaves the request pending until the endpoint's own wait runs out.
    if (body == "silent") return;
    std::optional<std::string> answer;
    // For "null" the answer stays empty, which the endpoint turns into a 202 without a body. An
    // empty body is different: it is answered with an empty text and a 200.
    if (body != "null") answer = body;
    app::mcp::mcp_reply(app, request.at("rid").get<std::uint64_t>(), answer);
}

// Builds a complete request. The header lines must each bring their own line end, and passing ""
// sends no authorization at all. Content-Length is the size in bytes, which matters for the bodies
// that aren't plain ASCII.
std::string post(std::string_view body, std::string_view headers = "Authorization: Bearer tok1\r\n") {
    return "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string{headers} +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string{body};
}

// The extra header lines go between the status line and Content-Length. The tests compare whole
// responses, so this order is part of what they check.
std::string empty_response(std::string_view status_line, std::string_view extra = "") {
    return "HTTP/1.1 " + std::string{status_line} + "\r\n" + std::string{extra} +
           "Content-Length: 0\r\nCache-Control: no-store\r\n\r\n";
}

// The length is that of the answer, which can differ from the request's once bad bytes were
// replaced.
std::string ok_response(std::string_view body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nCache-Control: no-store\r\n\r\n" + std::string{body};
}

const std::string ok_follow_up = ok_response("again");

// Gives a test an app of its own, a port of its own and a running endpoint with two agents, a1 and
// a2. Client calls go over real sockets, the endpoint passes the request to the fake page, and the
// page's mcp_reply lets the endpoint write its response.
class McpEndpointTest : public testing::Test {
protected:
    void SetUp() override {
        // Chosen once for the test, so an endpoint that is switched off and on again comes back on
        // the same port.
        options_.port = free_port();
        options_.reply_wait = reply_wait;
        // The page is in place before the endpoint starts, so no request can arrive without one.
        app_->set_page(echo_page);
        auto started = set(true, {{"a1", "tok1"}, {"a2", "tok2"}});
        ASSERT_TRUE(started.ok()) << started.failure().text;
    }
    void TearDown() override {
        set(false, {});
        // Follows the switch-off and precedes the drain: work still running could otherwise queue
        // more for the GUI after the queue was emptied.
        app_->stop_runtime();
        gui_.drain();  // nothing queued for the GUI may outlive the app it points to
    }

    // Passes options_ as it stands at the time of the call. Tests that change a wait therefore
    // switch off and on again, so that a fresh start picks it up.
    app::Result<Json> set(bool on, std::vector<Agent> agents) {
        return app::mcp::mcp_set(*app_, on, std::move(agents), options_);
    }
    std::uint16_t port() const { return options_.port; }

    // The connection still answers: a follow-up request gets its 200.
    void expect_open(Client& client) {
        // Uses the first agent's token, so this works only while tok1 is in the current list.
        client.send(post("again"));
        EXPECT_EQ(client.response(), ok_follow_up);
    }

    // Declared before app_ and therefore destroyed after it.
    GuiThread gui_;
    std::unique_ptr<FakeApp> app_ = std::make_unique<FakeApp>();
    EndpointOptions options_;
};

// The rows also pin down the order of the checks: origin, path, method, token. A GET to another
// path with an Origin header gets 403 and not 404, the same without Origin gets 404 and not 405,
// and a PUT without a token gets 405 and not 401.
TEST_F(McpEndpointTest, AnswersEveryOutcomeWithItsExactBytes) {
    // The answers after which the connection ends say so.
    const std::string unauthorized = empty_response("401 Unauthorized", "Connection: close\r\n");
    const std::string forbidden = empty_response("403 Forbidden", "Connection: close\r\n");
    const std::string not_found = empty_response("404 Not Found");
    const std::string not_allowed = empty_response("405 Method Not Allowed", "Allow: POST\r\n");
    // The flag tells whether the connection must end after the response. A client that asks for
    // the close itself gets the ordinary response, without a Connection line. The value counts
    // only if it is "close" alone, in any letter case; in a list of options it is ignored.
    struct Case {
        std::string name, request, response;
        bool closes;
    } cases[] = {
        {"answered", post("{\"id\":1}"), ok_response("{\"id\":1}"), false},
        {"answered, then closed on request", post("x", "Authorization: Bearer tok1\r\nConnection: CLOSE\r\n"),
         ok_response("x"), true},
        {"close among other options keeps it open",
         post("x", "Authorization: Bearer tok1\r\nConnection: keep-alive, close\r\n"), ok_response("x"),
         false},
        {"second agent", post("y", "Authorization: Bearer tok2\r\n"), ok_response("y"), false},
        {"notification", post("null"), empty_response("202 Accepted"), false},
        {"no answer in time", post("silent"), empty_response("503 Service Unavailable", "Retry-After: 2\r\n"),
         false},
        {"origin with a valid token", post("x", "Authorization: Bearer tok1\r\nOrigin: http://127.0.0.1\r\n"),
         forbidden, true},
        {"empty origin", post("x", "Authorization: Bearer tok1\r\norigin:\r\n"), forbidden, true},
        {"origin before path", "GET /elsewhere HTTP/1.1\r\nOrigin: null\r\n\r\n", forbidden, true},
        {"trailing slash", "POST /mcp/ HTTP/1.1\r\nAuthorization: Bearer tok1\r\n\r\n", not_found, false},
        {"query", "POST /mcp?x=1 HTTP/1.1\r\nAuthorization: Bearer tok1\r\n\r\n", not_found, false},
        {"letter case of the path", "POST /MCP HTTP/1.1\r\n\r\n", not_found, false},
        {"no path", "POST\r\n\r\n", not_found, false},
        {"path before method", "GET /other HTTP/1.1\r\n\r\n", not_found, false},
        {"GET", "GET /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\n\r\n", not_allowed, false},
        {"method in lower case", "post /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\n\r\n", not_allowed,
         false},
        {"method before token", "PUT /mcp HTTP/1.1\r\n\r\n", not_allowed, false},
        {"405 then close on request", "GET /mcp HTTP/1.1\r\nConnection: close\r\n\r\n", not_allowed, true},
        {"no authorization", post("x", ""), unauthorized, true},
        {"scheme in lower case", post("x", "Authorization: bearer tok1\r\n"), unauthorized, true},
        {"empty token", post("x", "Authorization: Bearer \r\n"), unauthorized, true},
        {"other scheme", post("x", "Authorization: Basic tok1\r\n"), unauthorized, true},
        {"unknown token", post("x", "Authorization: Bearer tok3\r\n"), unauthorized, true},
        {"token prefix", post("x", "Authorization: Bearer tok\r\n"), unauthorized, true},
        {"body too large",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nContent-Length: 1048577\r\n\r\n",
         empty_response("413 Payload Too Large", "Connection: close\r\n"), true},
        {"head too large", std::string(65537, 'a'),
         empty_response("431 Request Header Fields Too Large", "Connection: close\r\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection per row, as several rows end theirs.
        Client client{port()};
        ASSERT_TRUE(client.connected());
        // The two oversized rows are one byte over their limits. The body of 1048577 bytes is
        // announced but not sent, so the refusal must come from the head alone; the head of 65537
        // letters has no line end at all.
        client.send(c.request);
        EXPECT_EQ(client.response(), c.response);
        if (c.closes)
            EXPECT_TRUE(client.closed());
        else
            expect_open(client);
    }
    // The row that got no answer in time must have been forgotten too, not just the answered ones.
    EXPECT_EQ(app_->pending_count(), 0u);
}

TEST_F(McpEndpointTest, TellsTheMainWindowWithNumbersFromZeroAcrossConnections) {
    // Both connections stay open throughout and share one counter: the requests on first, second
    // and first again get the numbers 0, 1 and 2.
    Client first{port()}, second{port()};
    first.send(post("one"));
    // Reading the response before the next request goes out fixes the order of the events.
    EXPECT_EQ(first.response(), ok_response("one"));
    second.send(post("two", "Authorization: Bearer tok2\r\n"));
    EXPECT_EQ(second.response(), ok_response("two"));
    first.send(post("three"));
    EXPECT_EQ(first.response(), ok_response("three"));

    auto events = app_->events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].label, "main");
    EXPECT_EQ(events[0].name, "mcp:request");
    // The dump sorts its members by name, hence agent, body, rid.
    EXPECT_EQ(events[0].payload.dump(), R"({"agent":"a1","body":"one","rid":0})");
    EXPECT_EQ(events[1].payload.dump(), R"({"agent":"a2","body":"two","rid":1})");
    EXPECT_EQ(events[2].payload.dump(), R"({"agent":"a1","body":"three","rid":2})");
}

TEST_F(McpEndpointTest, AnswersPipelinedRequestsInOrder) {
    Client client{port()};
    // Four requests in one write. The endpoint must keep what it has read past the first request
    // and answer 200, 202, 200 and 405 in that order, though only three of them go to the page.
    client.send(post("one") + post("null") + post("three") + "GET /mcp HTTP/1.1\r\n\r\n");
    EXPECT_EQ(client.response(), ok_response("one"));
    EXPECT_EQ(client.response(), empty_response("202 Accepted"));
    EXPECT_EQ(client.response(), ok_response("three"));
    EXPECT_EQ(client.response(), empty_response("405 Method Not Allowed", "Allow: POST\r\n"));
}

TEST_F(McpEndpointTest, WaitsForARequestSentOneByteAtATime) {
    Client client{port()};
    std::string request = post("{\"slow\":true}");
    for (char byte : request) {
        // Splits the request at every possible place, including inside line ends and between head
        // and body, so a partial read must not be taken for a whole or a broken request.
        client.send(std::string_view{&byte, 1});
        std::this_thread::sleep_for(std::chrono::microseconds{200});
    }
    EXPECT_EQ(client.response(), ok_response("{\"slow\":true}"));
}

TEST_F(McpEndpointTest, FramesBodiesByContentLengthOnly) {
    const std::string not_allowed = empty_response("405 Method Not Allowed", "Allow: POST\r\n");
    const std::string empty_ok = ok_response("");
    // Where the length counts as 0, the request is complete at once with an empty body and the
    // bytes after it begin the next one. Had "5abc" been read as 5, the body would have swallowed
    // "GET /" and the second response would be missing. The overflow row uses 2 to the power of
    // 64, one more than 64 bits can hold, while "+3" is accepted as 3.
    struct Case {
        std::string name, request;
        std::vector<std::string> responses;
    } cases[] = {
        {"letters count as 0, the rest is the next request",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nContent-Length: 5abc\r\n\r\nGET /mcp "
         "HTTP/1.1\r\n\r\n",
         {empty_ok, not_allowed}},
        {"a minus sign counts as 0",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nContent-Length: -5\r\n\r\nGET /mcp "
         "HTTP/1.1\r\n\r\n",
         {empty_ok, not_allowed}},
        {"overflow counts as 0",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nContent-Length: "
         "18446744073709551616\r\n\r\nGET "
         "/mcp HTTP/1.1\r\n\r\n",
         {empty_ok, not_allowed}},
        {"name in capitals",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nCONTENT-LENGTH: +3\r\n\r\nabc",
         {ok_response("abc")}},
        {"the later header wins",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nContent-Length: 1\r\ncontent-length: "
         "2\r\n\r\nab",
         {ok_response("ab")}},
        {"chunked framing is not understood",
         "POST /mcp HTTP/1.1\r\nAuthorization: Bearer tok1\r\nTransfer-Encoding: chunked\r\n\r\n"
         "GET /mcp HTTP/1.1\r\n\r\n",
         {empty_ok, not_allowed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client client{port()};
        client.send(c.request);
        // Reads the responses in order from the one connection.
        for (const auto& expected : c.responses) EXPECT_EQ(client.response(), expected);
    }
}

TEST_F(McpEndpointTest, ReadsABodyOfExactlyTheLimit) {
    // One byte less than the length that the table of outcomes sees refused with 413.
    std::string body(1048576, 'b');
    Client client{port()};
    client.send(post(body));
    EXPECT_EQ(client.response(), ok_response(body));
    expect_open(client);
}

TEST_F(McpEndpointTest, PassesInvalidUtf8OnWithReplacementCharacters) {
    Client client{port()};
    // Five bytes go in and eight come out: the stray byte becomes one replacement character, and
    // so do the two bytes of the unfinished sequence together, at three bytes each. The response's
    // length must count the new text.
    client.send(
        post("a\xFF"
             "b\xE2\x82"));
    EXPECT_EQ(client.response(), ok_response("a\xEF\xBF\xBD"
                                             "b\xEF\xBF\xBD"));
    // Invalid bytes in the head neither break parsing nor the token check.
    client.send(
        "POST /mcp HTTP/1.1\r\nX-Junk: \xC0\xFF\r\nAuthorization: Bearer tok1\r\nContent-Length: 1\r\n\r\nz");
    EXPECT_EQ(client.response(), ok_response("z"));
}

TEST_F(McpEndpointTest, AppliesANewAgentListToOpenConnectionsFromTheNextRequest) {
    Client client{port()};
    client.send(post("before"));
    EXPECT_EQ(client.response(), ok_response("before"));

    // Replaces the list without a restart. The open connection has to look its token up again for
    // the next request and not remember that it was accepted once.
    ASSERT_TRUE(set(true, {{"a2", "tok2"}}).ok());  // tok1 removed while the connection is open
    client.send(post("after"));
    EXPECT_EQ(client.response(), empty_response("401 Unauthorized", "Connection: close\r\n"));
    EXPECT_TRUE(client.closed());

    Client other{port()};
    other.send(post("still", "Authorization: Bearer tok2\r\n"));
    EXPECT_EQ(other.response(), ok_response("still"));

    // An empty list is not the same as switching off: the port still accepts and the refusal is a
    // proper 401.
    ASSERT_TRUE(set(true, {}).ok());  // no agents: the endpoint stays open and refuses everyone
    Client refused{port()};
    ASSERT_TRUE(refused.connected());
    refused.send(post("x", "Authorization: Bearer tok2\r\n"));
    EXPECT_EQ(refused.response(), empty_response("401 Unauthorized", "Connection: close\r\n"));
}

// The assistants' script (the bundle's) run by Node.js against this endpoint with `token`, the
// lines on its standard input; its standard output.
std::string script_output(std::uint16_t port, const std::string& token, const std::string& lines) {
    // Removed with its files when the function returns, which is after the script has ended.
    app::TempDir dir;
    std::ofstream{dir.path / "index.js"} << app::mcp::bundle_script(port);
    std::ofstream{dir.path / "in.txt"} << lines;
    // The token and the folder go into a shell command, and the token isn't quoted, so pass plain
    // words. The script's error output is discarded.
    const std::string command = "cd '" + dir.path.string() + "' && QUORVANE_MCP_TOKEN=" + token +
                                " node index.js < in.txt 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    // An empty output then makes the caller's comparison fail.
    if (!pipe) return out;
    char chunk[4096];
    // Reads until the script closes its output, which may take several chunks.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    ::pclose(pipe);
    return out;
}

// Node keeps connections open between requests; after a refusal the endpoint closes its end, and
// a client that sent the next line down that connection would hear nothing and say Quorvane is
// not running.
TEST_F(McpEndpointTest, TheAssistantsScriptHearsAWrongTokenAsOneOnEveryLine) {
    if (std::system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
    std::string lines, refused, answered;
    // Six lines, so that those after the first refusal are tested as well. Each must bring its own
    // answer with its own id.
    for (int id = 1; id <= 6; ++id) {
        const std::string line =
            "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) + ",\"method\":\"ping\"}";
        lines += line + "\n";
        // The page echoes the body, so with a valid token the script must print the very lines
        // that it was given.
        answered += line + "\n";
        refused += "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) +
                   ",\"error\":{\"code\":-32000,\"message\":\"Quorvane didn't accept this token. Make a new "
                   "one in Settings \u2192 AI agents.\"}}\n";
    }
    EXPECT_EQ(script_output(port(), "wrong", lines), refused);
    EXPECT_EQ(script_output(port(), "tok1", lines), answered);
}

TEST_F(McpEndpointTest, AnswersTheFirstAgentWithAMatchingToken) {
    // With a shared token the order of the list decides, and the request is reported under the
    // first agent's name.
    ASSERT_TRUE(set(true, {{"first", "same"}, {"second", "same"}}).ok());
    Client client{port()};
    client.send(post("x", "Authorization: Bearer same\r\n"));
    EXPECT_EQ(client.response(), ok_response("x"));
    EXPECT_EQ(app_->events().back().payload.at("agent"), "first");
}

TEST_F(McpEndpointTest, DropsALateReplyAfterTheWait) {
    Client client{port()};
    client.send(post("silent"));
    EXPECT_EQ(client.response(), empty_response("503 Service Unavailable", "Retry-After: 2\r\n"));
    // Running out of time removes the request, so a late reply finds nothing to answer.
    EXPECT_EQ(app_->pending_count(), 0u);

    std::uint64_t rid = app_->events().back().payload.at("rid");
    auto late = app::mcp::mcp_reply(*app_, rid, std::string{"too late"});
    ASSERT_TRUE(late.ok());
    EXPECT_TRUE(late->is_null());
    // Numbers that were not handed out are accepted quietly as well. The first of them, rid + 1,
    // is the next one in line: were this early reply kept, the follow-up request below would get
    // it as a 202 and not its own text.
    for (std::uint64_t never : {rid + 1, std::uint64_t{12345}, UINT64_MAX}) {
        auto reply = app::mcp::mcp_reply(*app_, never, std::nullopt);
        ASSERT_TRUE(reply.ok());
        EXPECT_TRUE(reply->is_null());
    }
    // The connection is still usable, and the late text never reaches it.
    expect_open(client);
}

TEST_F(McpEndpointTest, IgnoresASecondReplyToOneRequest) {
    // The first reply settles the request, and the second comes for a number that is no longer
    // waiting. It must neither replace the first nor fail.
    app_->set_page([](FakeApp& app, const Json& request) {
        auto rid = request.at("rid").get<std::uint64_t>();
        app::mcp::mcp_reply(app, rid, std::string{"first"});
        app::mcp::mcp_reply(app, rid, std::string{"second"});
    });
    Client client{port()};
    client.send(post("x"));
    EXPECT_EQ(client.response(), ok_response("first"));
}

TEST_F(McpEndpointTest, AnswersAtOnceWhenThereIsNoMainWindow) {
    // With no window to tell, waiting for an answer would be pointless. The endpoint gives the
    // same 503 as for a silent page, but must give it before the usual wait has passed.
    app_->has_main_ = false;
    Client client{port()};
    auto start = std::chrono::steady_clock::now();
    client.send(post("x"));
    EXPECT_EQ(client.response(), empty_response("503 Service Unavailable", "Retry-After: 2\r\n"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, reply_wait);
    // Nobody was told, and the request was not left behind in the list of pending ones.
    EXPECT_TRUE(app_->events().empty());
    EXPECT_EQ(app_->pending_count(), 0u);
}

TEST_F(McpEndpointTest, SwitchingOffStopsAcceptingButServesOpenConnections) {
    Client open{port()};
    open.send(post("accepted"));  // answered, so accepted before the switch
    ASSERT_EQ(open.response(), ok_response("accepted"));
    // Stops the listener but keeps the agent list, which is why the open connection is still let
    // in below.
    ASSERT_TRUE(set(false, {{"a1", "tok1"}}).ok());
    ASSERT_TRUE(set(false, {{"a1", "tok1"}}).ok());  // again while stopped: only the list changes

    // The port closes a little after the call returns, so this tries for about half a second
    // before it counts as a failure.
    bool refused = false;
    for (int i = 0; i < 100 && !refused; ++i) {  // the loop closes its socket on a worker
        refused = !Client{port()}.connected();
        if (!refused) std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(refused);
    open.send(post("still served"));
    EXPECT_EQ(open.response(), ok_response("still served"));

    // Starting again after a stop needs the same port to be free again.
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    Client again{port()};
    again.send(post("back"));
    EXPECT_EQ(again.response(), ok_response("back"));
}

TEST_F(McpEndpointTest, SwitchesOffAndStraightBackOn) {
    // Turns back on without waiting for the old listener to close, the moment at which a start
    // could meet its own predecessor on the port. Twenty rounds give that overlap many chances to
    // occur.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(set(false, {{"a1", "tok1"}}).ok());
        auto again = set(true, {{"a1", "tok1"}});
        ASSERT_TRUE(again.ok()) << "round " << i << ": " << again.failure().text;
    }
    Client client{port()};
    client.send(post("on"));
    EXPECT_EQ(client.response(), ok_response("on"));
}

TEST_F(McpEndpointTest, ReportsATakenPortAndTriesAgainNextTime) {
    ASSERT_TRUE(set(false, {}).ok());
    // Waits until our own listener no longer accepts, so that the clash below is with the other
    // socket.
    for (int i = 0; i < 100 && Client{port()}.connected(); ++i) std::this_thread::sleep_for(5ms);

    int other = ::socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;  // our stopped listener may not have closed yet; it no longer listens
    ::setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address = loopback(port());
    ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(other, 1), 0);
    // The other socket is listening now, so binding must fail and the system's reason must appear
    // in the text together with the port.
    auto taken = set(true, {{"a1", "tok1"}});
    ASSERT_FALSE(taken.ok());
    EXPECT_EQ(taken.failure().text, "port " + std::to_string(port()) + ": Address already in use");
    // The list was replaced all the same.
    {
        // The list is shared with the endpoint's threads, so it is read under its lock. It was
        // emptied at the start of this test, so the one agent in it can only come from the failed
        // start.
        auto& agents = app_->state<Mcp>().agents;
        std::lock_guard hold{agents.lock};
        ASSERT_EQ(agents.value.size(), 1u);
    }
    ::close(other);

    // The other socket is closed by now. An earlier failure must not be remembered as a running
    // endpoint, or this call would do nothing.
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    Client client{port()};
    client.send(post("mine now"));
    EXPECT_EQ(client.response(), ok_response("mine now"));
}

TEST_F(McpEndpointTest, RunsOverlappingStartsOneAtATime) {
    ASSERT_TRUE(set(false, {}).ok());
    for (int i = 0; i < 100 && Client{port()}.connected(); ++i) std::this_thread::sleep_for(5ms);

    // Eight threads ask for the same start at once. If two of them tried to bind, one would report
    // the port as taken, so every single call has to succeed.
    std::vector<std::future<app::Result<Json>>> starts;
    for (int i = 0; i < 8; ++i)
        starts.push_back(std::async(std::launch::async, [this] { return set(true, {{"a1", "tok1"}}); }));
    for (auto& start : starts) {
        auto result = start.get();
        EXPECT_TRUE(result.ok()) << result.failure().text;
    }
    Client client{port()};
    client.send(post("one listener"));
    EXPECT_EQ(client.response(), ok_response("one listener"));
}

// The listening socket of this process on `port`, or -1.
int listening_socket(std::uint16_t port) {
    // Lists the descriptors of this process through the proc filesystem, so this works on Linux
    // alone.
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return -1;
    int found = -1;
    while (dirent* entry = ::readdir(fds)) {
        int fd = std::atoi(entry->d_name);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        int listening = 0;
        socklen_t flag_size = sizeof listening;
        // Skips the "." and ".." entries and whatever isn't a socket, for which getsockname fails.
        if (entry->d_name[0] == '.' || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            continue;
        if (address.sin_family != AF_INET || ntohs(address.sin_port) != port) continue;
        // Accepted connections have the same local port as their listener. This option is what
        // tells them apart.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flag_size) == 0 && listening) found = fd;
    }
    ::closedir(fds);
    return found;
}

TEST_F(McpEndpointTest, ListensAgainAfterTheAcceptLoopEnded) {
    // Taken from the process and not from the endpoint, so the loop can be ended from outside
    // without the endpoint being told to stop.
    int listener = listening_socket(port());
    ASSERT_GE(listener, 0);
    ::shutdown(listener, SHUT_RDWR);  // the next accept fails and ends the loop
    auto& server = app_->state<Mcp>().server;
    bool ended = false;
    for (int i = 0; i < 400 && !ended; ++i) {
        {
            std::lock_guard hold{server.lock};
            // The flag is read under the server's lock. The loop allows about two seconds for the
            // accept loop to notice.
            ended = server.value && server.value->ended;
        }
        if (!ended) std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(ended);
    // The ended server is still recorded in the state, but nothing accepts connections any more.
    EXPECT_FALSE(Client{port()}.connected());

    // A server that is recorded but has ended must count as stopped. Otherwise this call would
    // succeed and leave the port dead.
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    Client client{port()};
    ASSERT_TRUE(client.connected());
    client.send(post("alive"));
    EXPECT_EQ(client.response(), ok_response("alive"));
}

TEST_F(McpEndpointTest, KeepsServingWhileManyConnectionsComeAndGo) {
    // Stays open during the whole test, so one unfinished client must not hold up the others.
    Client slow{port()};
    slow.send("POST /mcp HTTP/1.1\r\nAuthorization: Bear");  // a head that never ends
    // A third of the clients leave without a byte, a third after the request line, and a third
    // after 60 bytes, which cuts the request off inside its token. None of them completes a
    // request.
    for (int i = 0; i < 300; ++i) {
        Client dropped{port()};
        if (i % 3 == 1) dropped.send("POST /mcp HTTP/1.1\r\n");
        if (i % 3 == 2) dropped.send(post("silent").substr(0, 60));
    }
    Client client{port()};
    client.send(post("fine"));
    EXPECT_EQ(client.response(), ok_response("fine"));
    // No dropped client may have left a request waiting for the page.
    EXPECT_EQ(app_->pending_count(), 0u);
}

// Descriptors of this process that a started program would inherit.
std::vector<int> inheritable_descriptors() {
    std::vector<int> found;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return found;
    // The open directory has a descriptor of its own, which would otherwise turn up in its own
    // listing.
    const int own = ::dirfd(fds);
    while (dirent* entry = ::readdir(fds)) {
        if (entry->d_name[0] == '.') continue;
        const int fd = std::atoi(entry->d_name);
        const int flags = ::fcntl(fd, F_GETFD);
        // Leaves out the three standard streams, which are meant to be inherited. What remains
        // lacks the close-on-exec flag.
        if (fd > 2 && fd != own && flags >= 0 && !(flags & FD_CLOEXEC)) found.push_back(fd);
    }
    ::closedir(fds);
    return found;
}

TEST_F(McpEndpointTest, AcceptedConnectionsAreClosedOnExec) {
    const auto before = inheritable_descriptors();
    Client client{port()};
    client.send(post("held"));
    EXPECT_EQ(client.response(), ok_response("held"));  // accepted and served, still open
    // Both ends of the connection belong to this process and are open now, so an unflagged one on
    // either side would make the list longer.
    EXPECT_EQ(inheritable_descriptors(), before);
}

TEST_F(McpEndpointTest, OutlivesAFloodThatUsesUpTheDescriptors) {
    rlimit saved{};
    // Keeps the old limit so that it can be restored; the limit applies to the whole process and
    // with it to later tests.
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    std::vector<std::unique_ptr<Client>> flood;
    {
        // Few descriptors, so that the clients' own and the accepted ones run out together.
        rlimit low = saved;
        low.rlim_cur = 96;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        // A connection takes two descriptors here, the client's and the accepted one, so 96 run
        // out well before 120 clients are made. The loop then ends at the first client that can't
        // connect.
        for (int i = 0; i < 120; ++i) {
            auto client = std::make_unique<Client>(port());
            if (!client->connected()) break;
            flood.push_back(std::move(client));
        }
        std::this_thread::sleep_for(300ms);  // the accept loop meets EMFILE meanwhile
        // Closes the clients' ends first and then lifts the limit. From here on accepting is
        // possible again, and the accept loop must still be there to do it.
        flood.clear();
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    }
    Client client{port()};
    ASSERT_TRUE(client.connected());
    client.send(post("after the flood"));
    EXPECT_EQ(client.response(), ok_response("after the flood"));
}

TEST_F(McpEndpointTest, AFullHouseMakesRoomByTheConnectionWaitingLongestOnItsClient) {
    auto& server = app_->state<Mcp>().server;
    // Reads the number of connections under the server's lock; without a server it is 0.
    auto connections = [&] {
        std::lock_guard hold{server.lock};
        return server.value ? server.value->connections.load() : 0;
    };
    // Waits up to about two seconds for the count to become n but doesn't report if it fails to,
    // so the caller must check.
    auto settle_at = [&](std::size_t n) {
        for (int i = 0; i < 400 && connections() != n; ++i) std::this_thread::sleep_for(5ms);
    };
    std::vector<std::unique_ptr<Client>> held;
    // Fills every slot with a client that sends nothing. They are made in order, so the front one
    // has been waiting the longest.
    for (std::size_t i = 0; i < app::mcp::max_connections; ++i)
        held.push_back(std::make_unique<Client>(port()));
    settle_at(app::mcp::max_connections);
    ASSERT_EQ(connections(), app::mcp::max_connections);

    // Every slot idle: the newcomer is served, and the oldest idle connection is the one let go.
    {
        Client newcomer{port()};
        newcomer.send(post("served"));
        EXPECT_EQ(newcomer.response(), ok_response("served"));
        EXPECT_TRUE(held.front()->closed());
        held.erase(held.begin());
        // The count is back at the maximum: one connection was let go and the newcomer took its
        // place.
        settle_at(app::mcp::max_connections);
        // The youngest of the idle connections must have been spared.
        expect_open(*held.back());
    }

    // Every slot waiting for the page: nothing is the client's fault, so the newcomer is closed.
    held.clear();
    settle_at(0);
    // Long enough that the silent requests are still pending when the last client arrives. With
    // the usual 300 ms they would be answered and turn idle again.
    options_.reply_wait = 20s;
    ASSERT_TRUE(set(false, {}).ok());
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    std::vector<std::unique_ptr<Client>> asking;
    // Lets the count catch up after each client. It rises only once a connection is accepted, so
    // without the wait the loop would make more clients than there are slots.
    while (connections() < app::mcp::max_connections) {
        asking.push_back(std::make_unique<Client>(port()));
        asking.back()->send(post("silent"));
        settle_at(asking.size());
    }
    // A connection counts as waiting on its client until its request is read: only once every
    // request has reached the page is no slot the client's fault.
    for (int i = 0; i < 400 && app_->pending_count() < asking.size(); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(app_->pending_count(), asking.size());
    // Here no existing connection may be sacrificed, so the new one is closed although it has sent
    // nothing wrong.
    Client over{port()};
    EXPECT_TRUE(over.closed());
}

TEST_F(McpEndpointTest, EndsAConnectionWhoseClientMissesItsDeadline) {
    // One limit for waiting between requests, one for the head and one for the body, each
    // shortened so that the test can see it expire. The restart below puts them into effect.
    options_.idle_wait = 200ms;
    options_.head_wait = 200ms;
    options_.body_wait = 200ms;
    ASSERT_TRUE(set(false, {}).ok());
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    const std::string request = post("{}");
    // Includes the four bytes of the blank line, so it is the position of the first body byte.
    const std::size_t head_length = request.find("\r\n\r\n") + 4;
    struct Case {
        std::string name;
        std::function<void(Client&)> act;
    } cases[] = {
        {"never sends", [](Client&) {}},
        {"answered once, then idle",
         [&](Client& c) {
             c.send(request);
             EXPECT_EQ(c.response(), ok_response("{}"));
         }},
        // A byte every 50 ms keeps it busy but never finishes the head.
        {"trickles its head",
         [&](Client& c) {
             // Eight bytes at 50 ms take 400 ms, twice the limit for the head. A limit that
             // started afresh with each byte would not run out while they are being sent.
             for (std::size_t i = 0; i < 8; ++i) {
                 c.send(request.substr(i, 1));
                 std::this_thread::sleep_for(50ms);
             }
         }},
        {"stops in its body", [&](Client& c) { c.send(request.substr(0, head_length + 1)); }},
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        Client client{port()};
        ASSERT_TRUE(client.connected());
        row.act(client);
        auto start = std::chrono::steady_clock::now();
        // The two seconds checked next lie below the client's own wait, so a client that merely
        // gave up can't pass for a closed connection.
        EXPECT_TRUE(client.closed());  // the client's own receive wait is 5 s
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    }
}

TEST_F(McpEndpointTest, AThousandIdleAndSlowConnectionsDoNotShutOutAGoodClient) {
    // Long enough to keep the crowd around while it builds up, so the good client meets a busy
    // endpoint.
    options_.idle_wait = 1s;
    options_.head_wait = 1s;
    ASSERT_TRUE(set(false, {}).ok());
    ASSERT_TRUE(set(true, {{"a1", "tok1"}}).ok());
    std::vector<std::unique_ptr<Client>> crowd;
    // 334 of the thousand send a request line and stop there; the others send nothing. All of them
    // are kept open until the test ends.
    for (int i = 0; i < 1000; ++i) {
        crowd.push_back(std::make_unique<Client>(port()));
        if (i % 3 == 0) crowd.back()->send("POST /mcp HTTP/1.1\r\n");  // a head that never ends
    }
    // Three rounds, each with a new connection, show that getting in wasn't a matter of luck.
    for (int round = 0; round < 3; ++round) {
        Client client{port()};
        ASSERT_TRUE(client.connected());
        client.send(post("through"));
        EXPECT_EQ(client.response(), ok_response("through"));
    }
}

TEST_F(McpEndpointTest, CarriesTheRelaysLinesEndToEnd) {
    // A page that answers requests, stays silent on "slow" and has nothing to say to notifications.
    app_->set_page([](FakeApp& app, const Json& request) {
        Json message = Json::parse(request.at("body").get<std::string>());
        // Returning without a reply makes the endpoint answer 503 after its wait, which the relay
        // has to report as no answer.
        if (message.value("method", "") == "slow") return;
        // Stays empty for a message without an id. The endpoint then sends 202 and the relay must
        // print nothing.
        std::optional<std::string> answer;
        if (message.contains("id"))
            answer =
                Json{{"id", message["id"]}, {"jsonrpc", "2.0"}, {"result", {{"agent", request["agent"]}}}}
                    .dump();
        app::mcp::mcp_reply(app, request.at("rid").get<std::uint64_t>(), answer);
    });
    const std::vector<std::string> tok2 = {"quorvane", "--mcp", "--token", "tok2"};
    // Three lines go in and two come out: the answer to 7 and the error for "s". The relay must go
    // on to the next line after the notification.
    RelayRun run = relay_run(
        "{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"ping\"}\n"
        "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n"
        "{\"jsonrpc\":\"2.0\",\"id\":\"s\",\"method\":\"slow\"}\n",
        port(), tok2, std::nullopt, 5s);
    EXPECT_EQ(run.code, 0);
    // The agent in the answer is a2, which shows that the token given on the command line was the
    // one used. The id is passed on as JSON text, so "s" keeps its quotes.
    EXPECT_EQ(run.out, std::string{"{\"id\":7,\"jsonrpc\":\"2.0\",\"result\":{\"agent\":\"a2\"}}\n"} +
                           app::mcp::relay_error_line(app::mcp::kRelayNoAnswerText, "\"s\""));

    // A refused token has a text of its own, distinct from a missing answer and from an endpoint
    // that isn't running.
    RelayRun refused = relay_run("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}\n", port(),
                                 {"quorvane", "--mcp", "--token", "not-a-token"}, std::nullopt, 5s);
    EXPECT_EQ(refused.out, app::mcp::relay_error_line(app::mcp::kRelayRefusedText, "1"));

    ASSERT_TRUE(set(false, {}).ok());
    // Waits until the port refuses connections. Before that the relay could still get through and
    // be refused or answered.
    for (int i = 0; i < 100 && Client{port()}.connected(); ++i) std::this_thread::sleep_for(5ms);
    RelayRun off =
        relay_run("{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"ping\"}\n", port(), tok2, std::nullopt, 5s);
    EXPECT_EQ(off.out, app::mcp::relay_error_line(app::mcp::kRelayNotRunningText, "2"));
}

}  // namespace
