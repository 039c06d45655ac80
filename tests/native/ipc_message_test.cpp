/*
 * Checks the text protocol between a page and its native commands, in both directions and without
 * a window or a page. Decoding turns a JSON text into a command name, its arguments and a list of
 * arguments that hold repeated members, or into a failure with a fixed wording. Encoding turns a
 * result or a failure into the exact reply text. The tests are mostly tables whose rows are traced
 * by their own text, and they share no state, so their order doesn't matter.
 */
#include "framework/ipc_message.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Gives depth opening brackets and, if closed, as many closing ones: nested(3, true) is "[[[]]]",
// nested(3, false) is "[[[". The open form lets a test be both too deep and incomplete.
std::string nested(std::size_t depth, bool closed) {
    std::string s = std::string(depth, '[');
    if (closed) s += std::string(depth, ']');
    return s;
}

TEST(IpcMessage, DecodesCommandAndArguments) {
    struct Case {
        std::string text;
        const char* cmd;
        Json args;
    };
    // Missing, null and empty "args" must all decode to an empty object, so a command handler can
    // look arguments up without first checking for null. The other rows allow any member order, an
    // extra "id", blanks around the text, brackets within strings and escaped characters.
    const Case cases[] = {
        {R"({"cmd":"page_ready"})", "page_ready", Json::object()},
        {R"({"cmd":"page_ready","args":null})", "page_ready", Json::object()},
        {R"({"cmd":"page_ready","args":{}})", "page_ready", Json::object()},
        {R"({"args":{"rid":7,"body":null},"cmd":"mcp_reply","id":3})", "mcp_reply",
         Json{{"rid", 7}, {"body", nullptr}}},
        {" \n{\"cmd\" : \"plugin:window|show\" , \"args\":{\"label\":\"main\"}}\t", "plugin:window|show",
         Json{{"label", "main"}}},
        {R"({"cmd":"x","args":{"s":"[[[[{{{{\"]]"}})", "x", Json{{"s", "[[[[{{{{\"]]"}}},
        {R"({"cmd":"\u00e9t\u00e9","args":{"t":"\ud83d\ude00"}})", "été", Json{{"t", "😀"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = decode_ipc_message(c.text);
        // Has to stop the test on failure, because the next lines reach into the decoded value.
        ASSERT_TRUE(m.ok()) << m.failure().text;
        EXPECT_EQ(m->cmd, c.cmd);
        EXPECT_EQ(m->args, c.args);
    }
}

TEST(IpcMessage, NamesTheArgumentsWhoseTextRepeatsAMember) {
    struct Case {
        std::string text;
        std::vector<std::string> repeated;
    };
    // The expected names are members of "args" itself, however deep the repeat lies. In the last
    // row "a" is there twice, "b" holds an object with two "c", and "d" holds two "g" several
    // levels down, which gives a, b, d and not c or g.
    const Case cases[] = {
        {R"({"cmd":"mcp_set","args":{"on":true,"agents":[{"id":"u","token":"t","x":{"a":1}}]}})", {}},
        {R"({"cmd":"mcp_set","args":{"agents":[{"id":"u","token":"t","id":"v"}]}})", {"agents"}},
        {R"({"cmd":"mcp_set","args":{"agents":[{"id":"u","token":"t","x":{"a":1,"a":2}}],"on":true}})",
         {"agents"}},
        {R"({"cmd":"set_menu_bar","args":{"labels":{"open":"O","quit":"Q","open":"P"},"on":true}})",
         {"labels"}},
        // The same name in sibling objects is no repeat; nor outside the arguments.
        {R"({"cmd":"mcp_set","args":{"agents":[{"id":"u","token":"t"},{"id":"v","token":"w"}]}})", {}},
        {R"({"cmd":"x","cmd":"x","args":{"a":1},"id":1,"id":2})", {}},
        {R"({"cmd":"x","args":{"a":1,"a":2,"b":[{"c":0,"c":0}],"d":{"e":{"f":[{"g":1,"g":1}]}}}})",
         {"a", "b", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = decode_ipc_message(c.text);
        ASSERT_TRUE(m.ok()) << m.failure().text;
        EXPECT_EQ(m->repeated, c.repeated);
    }
}

TEST(IpcMessage, MalformedMessagesFailWithAClearText) {
    struct Case {
        std::string text;
        const char* why;
    };
    // The rows with a NUL byte pass their length explicitly, since a plain literal would end at
    // the NUL. The 12-byte text that ends in one would then shrink to 11 bytes and be a valid
    // message.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"   ", "not valid JSON"},
        {"{", "not valid JSON"},
        {R"({"cmd":})", "not valid JSON"},
        {R"({"cmd":"a"} trailing)", "not valid JSON"},
        {R"({"cmd":"a"}{"cmd":"b"})", "not valid JSON"},
        {R"({'cmd':'a'})", "not valid JSON"},
        {R"({"cmd":"a",})", "not valid JSON"},
        {R"({"cmd":"a" /* note */})", "not valid JSON"},
        {"{\"cmd\":\"a\xff\"}", "not valid JSON"},
        {"{\"cmd\":\"\xc3\"}", "not valid JSON"},
        {std::string{"{\"cmd\":\"a\0\"}", 12}, "not valid JSON"},
        {std::string{"{\"cmd\":\"a\"}\0", 12}, "not valid JSON"},
        {std::string{"{\"cmd\":\"a\"}\0{\"x\"", 16}, "not valid JSON"},
        {R"({"cmd":"\ud800"})", "not valid JSON"},
        {"null", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"(["cmd","a"])", "not a JSON object"},
        {R"("cmd")", "not a JSON object"},
        {"3", "not a JSON object"},
        {"{}", "no \"cmd\""},
        {R"({"args":{}})", "no \"cmd\""},
        {R"({"Cmd":"a"})", "no \"cmd\""},
        {R"({"cmd":null})", "\"cmd\" is not text"},
        {R"({"cmd":1})", "\"cmd\" is not text"},
        {R"({"cmd":["a"]})", "\"cmd\" is not text"},
        {R"({"cmd":""})", "\"cmd\" is empty"},
        {R"({"cmd":"a","args":[]})", "\"args\" is not an object"},
        {R"({"cmd":"a","args":"{}"})", "\"args\" is not an object"},
        {R"({"cmd":"a","args":0})", "\"args\" is not an object"},
        {R"({"cmd":"a","args":false})", "\"args\" is not an object"},
        {nested(100000, true), "nested too deeply"},
        {nested(100000, false), "nested too deeply"},
        {R"({"cmd":"a","args":{"x":)" + nested(max_ipc_depth, true) + "}}", "nested too deeply"},
    };
    for (const auto& c : cases) {
        // Cuts the trace short, as the deepest row is 200,000 characters long.
        SCOPED_TRACE(c.text.substr(0, 80));
        auto m = decode_ipc_message(c.text);
        ASSERT_FALSE(m.ok());
        // The unclosed row of 100,000 brackets must report its depth and not a syntax error, so
        // the depth verdict has to win over the missing end.
        EXPECT_EQ(m.failure().text, std::string{"malformed command message: "} + c.why);
    }
}

TEST(IpcMessage, DepthLimitCountsOnlyStructure) {
    // The object itself and "args" take two levels; the limit is reached, not passed.
    const std::string at_limit = R"({"cmd":"a","args":{"x":)" + nested(max_ipc_depth - 2, true) + "}}";
    // The array takes max_ipc_depth - 2 levels and the two objects around it the rest, so the text
    // sits exactly on the limit. The failing row in the table above leaves out the - 2 and is two
    // levels over.
    EXPECT_TRUE(decode_ipc_message(at_limit).ok());
    // Brackets inside strings are text, however many there are.
    const std::string in_text = R"({"cmd":"a","args":{"x":")" + nested(100000, false) + "\"}}";
    auto m = decode_ipc_message(in_text);
    ASSERT_TRUE(m.ok()) << m.failure().text;
    EXPECT_EQ(m->args["x"].get<std::string>().size(), 100000u);
    // An escaped quote does not end the string early.
    const std::string escaped = R"({"cmd":"a","args":{"x":"\"[[[[\\"}})";
    // The text of "x" starts with an escaped quote and ends with an escaped backslash, so the
    // quote after that backslash does close the string. A scan that mistook either one would lose
    // track of what is inside a string.
    EXPECT_TRUE(decode_ipc_message(escaped).ok());
}

TEST(IpcMessage, LongTextsPassWhole) {
    // Two MiB in one argument, then 100,000 characters in the command name: neither may be cut or
    // refused for its length.
    const std::string big(2 * 1024 * 1024, 'q');
    auto m = decode_ipc_message(R"({"cmd":"at_rest_prepare","args":{"data":")" + big + "\"}}");
    ASSERT_TRUE(m.ok()) << m.failure().text;
    EXPECT_EQ(m->args["data"].get<std::string>(), big);

    const std::string long_name(100000, 'c');
    auto n = decode_ipc_message(R"({"cmd":")" + long_name + "\"}");
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n->cmd, long_name);
}

TEST(IpcMessage, ArbitraryBytesNeverThrow) {
    // Every prefix of a valid message, and every single-byte corruption of it.
    const std::string valid =
        R"({"cmd":"set_app_icon","args":{"png":[1,2,255],"isDefault":true,"ico":null}})";
    // Runs up to and including the full size, so the empty text and the whole message are both
    // tried.
    for (std::size_t n = 0; n <= valid.size(); ++n) {
        EXPECT_NO_THROW((void)decode_ipc_message(valid.substr(0, n)));
    }
    for (std::size_t i = 0; i < valid.size(); ++i) {
        // NUL, a quote, a backslash, an opening brace, a closing bracket, a stray UTF-8
        // continuation byte and a byte that UTF-8 never uses. Some results may still decode, so
        // only the absence of an exception is checked.
        for (int b : {0x00, 0x22, 0x5c, 0x7b, 0x5d, 0x80, 0xff}) {
            std::string s = valid;
            s[i] = static_cast<char>(b);
            EXPECT_NO_THROW((void)decode_ipc_message(s));
        }
    }
}

TEST(IpcMessage, Replies) {
    struct Case {
        Result<Json> answer;
        std::string expected;
    };
    // Replies are compared byte for byte. "ok" comes first, even before "error", while members
    // inside a value come out sorted: wayland, command goes in and command, wayland comes out. The
    // largest 64-bit number must keep all its digits.
    const Case cases[] = {
        {Json(nullptr), R"({"ok":true,"value":null})"},
        {Json(false), R"({"ok":true,"value":false})"},
        {Json::array({"de-DE", "en-US"}), R"({"ok":true,"value":["de-DE","en-US"]})"},
        {Json{{"wayland", false}, {"command", "x"}},
         R"({"ok":true,"value":{"command":"x","wayland":false}})"},
        {Json(std::uint64_t{18446744073709551615ull}), R"({"ok":true,"value":18446744073709551615})"},
        {Json("é\n"), "{\"ok\":true,\"value\":\"é\\n\"}"},
        {Failure{"Windows only"}, R"({"ok":false,"error":"Windows only"})"},
        {Failure{""}, R"({"ok":false,"error":""})"},
        {Failure{"say \"no\"\\\n</script>"}, R"({"ok":false,"error":"say \"no\"\\\n</script>"})"},
        // Text that is not UTF-8 is written with replacement characters rather than failing.
        {Failure{"bad \xff byte"}, "{\"ok\":false,\"error\":\"bad \xef\xbf\xbd byte\"}"},
        {Json("\xc3"), "{\"ok\":true,\"value\":\"\xef\xbf\xbd\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string text = encode_ipc_reply(c.answer);
        EXPECT_EQ(text, c.expected);
        // Guards against an expected text that is itself wrong: whatever is sent must parse as
        // JSON, also after bad bytes were replaced.
        EXPECT_TRUE(Json::accept(text));
    }
}

}  // namespace
}  // namespace app
