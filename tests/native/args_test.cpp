/*
 * Checks how command arguments are read out of JSON into typed values, and the exact failure
 * texts. Each case parses an object, wraps it in Args with a command name, asks for one key and
 * compares either the value or the failure. Failures share one form, naming the key and the
 * command and then the reason, so the tables list just the reason. The later tests cover optional
 * arguments, values that are not objects, key matching and keeping argument values out of failure
 * texts.
 */
#include "framework/args.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace app {
namespace {

// Arguments arrive as JSON text parsed by the IPC layer, so the cases are written as the page
// would send them.
Json parse(const std::string& text) { return Json::parse(text); }

// The rule goes by how the number is written, not by its value: 1.0 and 1e3 are whole but refused.
// The sign is reported before the fraction, so -1.5 counts as negative, while -0 is accepted as 0.
// The top of the range is 18446744073709551615, and one more must fail instead of wrapping or
// being rounded.
TEST(Args, UnsignedIntegerAcceptsOnlyWholeNumbersWrittenAsIntegers) {
    struct Case {
        const char* json;
        // The type of the initialiser picks the alternative, which is why numbers are spelled
        // std::uint64_t{...}; a string literal becomes the expected reason.
        std::variant<std::uint64_t, std::string> expected;  // the value, or the failure's reason
    };
    const Case cases[] = {
        {R"({"rid":0})", std::uint64_t{0}},
        {R"({"rid":42})", std::uint64_t{42}},
        {R"({"rid":-0})", std::uint64_t{0}},
        {R"({"rid":18446744073709551615})", std::uint64_t{18446744073709551615ull}},
        {R"({"rid":18446744073709551616})",
         "expected an unsigned integer, found a number above 18446744073709551615"},
        {R"({"rid":-1})", "expected an unsigned integer, found a negative number"},
        {R"({"rid":-9223372036854775808})", "expected an unsigned integer, found a negative number"},
        {R"({"rid":1.5})", "expected an unsigned integer, found a number with a fraction or an exponent"},
        {R"({"rid":1.0})", "expected an unsigned integer, found a number with a fraction or an exponent"},
        {R"({"rid":1e3})", "expected an unsigned integer, found a number with a fraction or an exponent"},
        {R"({"rid":-1.5})", "expected an unsigned integer, found a negative number"},
        {R"({"rid":"7"})", "expected an unsigned integer, found text"},
        {R"({"rid":true})", "expected an unsigned integer, found a boolean"},
        {R"({"rid":null})", "expected an unsigned integer, found null"},
        {R"({"rid":[1]})", "expected an unsigned integer, found an array"},
        {R"({})", "command mcp_reply missing required key rid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json object = parse(c.json);
        auto r = Args{"mcp_reply", object}.unsigned_integer("rid");
        // The alternative held by the case decides whether success or failure is expected.
        if (auto* v = std::get_if<std::uint64_t>(&c.expected)) {
            ASSERT_TRUE(r.ok()) << r.failure().text;
            EXPECT_EQ(*r, *v);
        } else {
            ASSERT_FALSE(r.ok());
            // A missing key gets this prefix as well, so its message names the command twice.
            EXPECT_EQ(r.failure().text,
                      "invalid args `rid` for command `mcp_reply`: " + std::get<std::string>(c.expected));
        }
    }
}

// The JSON library stores a parsed 7 as unsigned but an int 7 given in code as signed. Both must
// read as 7, so the check can't go by the stored number type alone. 7.0 is stored as floating
// point and is refused like a parsed 1.0.
TEST(Args, ValuesBuiltInCodeFollowTheSameRule) {
    const Json object = {{"a", 7}, {"b", -7}, {"c", 7.0}};
    EXPECT_EQ(*Args("x", object).unsigned_integer("a"), 7u);
    EXPECT_FALSE(Args("x", object).unsigned_integer("b").ok());
    EXPECT_FALSE(Args("x", object).unsigned_integer("c").ok());
}

TEST(Args, TextAndBoolean) {
    const Json object = parse(R"({"t":"héllo","e":"","b":false,"n":null,"num":3,"o":{}})");
    const Args args{"cmd", object};
    EXPECT_EQ(*args.text("t"), "héllo");
    // Empty text is a value, not a missing argument.
    EXPECT_EQ(*args.text("e"), "");
    EXPECT_EQ(*args.boolean("b"), false);

    // For a required argument, null is a wrong type and is reported as such; only an absent key
    // gets the "missing required key" reason.
    EXPECT_EQ((args.text("n").failure().text),
              "invalid args `n` for command `cmd`: expected text, found null");
    EXPECT_EQ((args.text("num").failure().text),
              "invalid args `num` for command `cmd`: expected text, found a number");
    EXPECT_EQ((args.text("missing").failure().text),
              "invalid args `missing` for command `cmd`: command cmd missing required key missing");
    EXPECT_EQ((args.boolean("t").failure().text),
              "invalid args `t` for command `cmd`: expected a boolean, found text");
    // Numbers are not converted to booleans, so a 3 does not count as true.
    EXPECT_EQ((args.boolean("num").failure().text),
              "invalid args `num` for command `cmd`: expected a boolean, found a number");
    EXPECT_EQ((args.boolean("o").failure().text),
              "invalid args `o` for command `cmd`: expected a boolean, found an object");
}

// The results have two layers: the outer one says whether the argument was acceptable, the inner
// one whether there was a value. Null and absent both give success with an empty inner value.
TEST(Args, OrNullTreatsMissingAndNullAlike) {
    const Json object = parse(R"({"n":null,"s":"x","w":5,"b":[1,2],"bw":"AQI="})");
    const Args args{"quick_add_set", object};

    for (const char* key : {"n", "absent"}) {
        SCOPED_TRACE(key);
        auto t = args.text_or_null(key);
        ASSERT_TRUE(t.ok());
        EXPECT_FALSE(t->has_value());
        auto b = args.bytes_or_null(key);
        ASSERT_TRUE(b.ok());
        EXPECT_FALSE(b->has_value());
    }
    EXPECT_EQ(args.text_or_null("s")->value(), "x");
    EXPECT_EQ(args.bytes_or_null("b")->value(), (Bytes{1, 2}));
    // Being optional only covers null and absent. A value of the wrong type still fails, so a
    // caller can't mistake a bad argument for one left out.
    EXPECT_EQ(args.text_or_null("w").failure().text,
              "invalid args `w` for command `quick_add_set`: expected text, found a number");
    EXPECT_EQ(args.bytes_or_null("bw").failure().text,
              "invalid args `bw` for command `quick_add_set`: expected an array of bytes, found text");
}

// Each element follows the unsigned integer rule with an upper limit of 255. The first bad element
// fails the whole argument, and its index counts from 0: in [0,256] the 256 is reported at index
// 1. An empty array is a valid, empty value.
TEST(Args, Bytes) {
    struct Case {
        const char* json;
        std::variant<Bytes, std::string> expected;
    };
    const Case cases[] = {
        {R"({"png":[]})", Bytes{}},
        {R"({"png":[0,1,127,128,255]})", Bytes{0, 1, 127, 128, 255}},
        {R"({"png":[0,256]})", "expected a byte (0 to 255) at index 1, found a number above 255"},
        {R"({"png":[-1]})", "expected a byte (0 to 255) at index 0, found a negative number"},
        {R"({"png":[1,2.5]})",
         "expected a byte (0 to 255) at index 1, found a number with a fraction or an exponent"},
        {R"({"png":[1.0]})",
         "expected a byte (0 to 255) at index 0, found a number with a fraction or an exponent"},
        {R"({"png":["1"]})", "expected a byte (0 to 255) at index 0, found text"},
        {R"({"png":[null]})", "expected a byte (0 to 255) at index 0, found null"},
        {R"({"png":[[1]]})", "expected a byte (0 to 255) at index 0, found an array"},
        {R"({"png":{"0":1}})", "expected an array of bytes, found an object"},
        {R"({"png":"iVBOR"})", "expected an array of bytes, found text"},
        {R"({"png":null})", "expected an array of bytes, found null"},
        {R"({})", "command set_app_icon missing required key png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json object = parse(c.json);
        auto r = Args{"set_app_icon", object}.bytes("png");
        // As with the integers, the held alternative tells whether the case expects bytes or a
        // reason.
        if (auto* v = std::get_if<Bytes>(&c.expected)) {
            ASSERT_TRUE(r.ok()) << r.failure().text;
            EXPECT_EQ(*r, *v);
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.failure().text,
                      "invalid args `png` for command `set_app_icon`: " + std::get<std::string>(c.expected));
        }
    }
}

// Both values are given as the wrong type on purpose, since only a failing read produces a text to
// search. The reason names the kind of value found, such as an array or a number, never its
// content.
TEST(Args, FailureTextsNeverQuoteTheValue) {
    // A token sent as the wrong type must not end up in a failure that the page may log.
    const Json object = parse(R"({"token":["s3cr3t-token-value"],"n":12345678})");
    const Args args{"mcp_claude_extension", object};
    EXPECT_EQ(args.text("token").failure().text.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(args.text("n").failure().text.find("12345678"), std::string::npos);
}

TEST(Args, AnythingButAnObjectHasNoKeys) {
    // The array holding "a" and the text "a" contain the key's name but no key, so the lookup must
    // not find them.
    for (const char* json : {"null", "[]", "[\"a\"]", "\"a\"", "3"}) {
        SCOPED_TRACE(json);
        const Json value = parse(json);
        const Args args{"cmd", value};
        // An absent key is a null pointer here, not a failure, and looking up a key in a
        // non-object must not throw.
        EXPECT_EQ(args.find("a"), nullptr);
        EXPECT_EQ(args.text("a").failure().text,
                  "invalid args `a` for command `cmd`: command cmd missing required key a");
        // With no keys to find, an optional argument counts as left out, even when the whole value
        // is not an object.
        EXPECT_TRUE(args.text_or_null("a").ok());
    }
}

// A key that differs only in case counts as missing: isdefault does not find isDefault, and title
// does not find Title.
TEST(Args, KeysAreMatchedExactly) {
    const Json object = parse(R"({"isDefault":true,"Title":"x"})");
    const Args args{"cmd", object};
    EXPECT_TRUE(*args.boolean("isDefault"));
    EXPECT_FALSE(args.boolean("isdefault").ok());
    EXPECT_FALSE(args.text("title").ok());
}

}  // namespace
}  // namespace app
