/*
 * Checks the two steps behind a global shortcut: parse_shortcut turns text such as
 * "Control+Alt+KeyN" into a modifier mask and an X11 keysym, and read_key_event sorts raw key
 * events into press, repeat, release or other. The parser is driven by a table of texts and by
 * loops over whole key ranges. The event reader gets sequences that share one held flag, so the
 * meaning of an event depends on those before it.
 */
#include "plugins/global_shortcut.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <vector>

namespace app::plugins {
namespace {

// Modifier names are read in any case, but key codes are not: "control+ALT+KeyN" parses while
// "Control+keyn" fails. Blanks around a part are dropped, the key has to come last, and a modifier
// given twice is refused even under two names, as in "Ctrl+Control+KeyN".
TEST(ShortcutGrammarTest, ModifiersAndOneKeyJoinedByPlus) {
    struct Case {
        const char* text;
        std::optional<Shortcut> expected;
    } cases[] = {
        {"Control+Alt+KeyN", Shortcut{mod_control | mod_alt, XK_n}},
        {"control+ALT+KeyN", Shortcut{mod_control | mod_alt, XK_n}},
        {"Ctrl+Shift+Space", Shortcut{mod_control | mod_shift, XK_space}},
        {" Super + Digit5 ", Shortcut{mod_super, XK_5}},
        {"Meta+F12", Shortcut{mod_super, XK_F12}},
        {"F24", Shortcut{0, XK_F24}},
        {"Alt+n", Shortcut{mod_alt, XK_n}},
        {"Alt+7", Shortcut{mod_alt, XK_7}},
        {"Control+Alt+Backquote", Shortcut{mod_control | mod_alt, XK_grave}},
        {"Control+Quote", Shortcut{mod_control, XK_apostrophe}},
        {"Shift+ArrowUp", Shortcut{mod_shift, XK_Up}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Control+", std::nullopt},
        {"+KeyN", std::nullopt},
        {"Control++KeyN", std::nullopt},
        {"Control+Control+KeyN", std::nullopt},
        {"Ctrl+Control+KeyN", std::nullopt},
        {"Hyper+KeyN", std::nullopt},
        {"Control+Alt", std::nullopt},
        {"Control+KeyNN", std::nullopt},
        {"Control+keyn", std::nullopt},
        {"F0", std::nullopt},
        {"F25", std::nullopt},
        {"F05", std::nullopt},
        {"Control+Digit", std::nullopt},
        {"Control+\xc3\xa9", std::nullopt},
        {"KeyN+Control", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parse_shortcut(c.text);
        // Stops the test on a mismatch, so the branches below read the value of a parse that
        // succeeded or the text of one that failed.
        ASSERT_EQ(parsed.ok(), c.expected.has_value()) << (parsed ? "" : parsed.failure().text);
        if (c.expected) {
            EXPECT_EQ(*parsed, *c.expected);
        } else {
            EXPECT_FALSE(parsed.failure().text.empty());
        }
    }
}

TEST(ShortcutGrammarTest, EveryLetterDigitAndFunctionKeyCodeReads) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto parsed = parse_shortcut(std::string{"Alt+Key"} + c);
        ASSERT_TRUE(parsed) << c;
        // The codes use capitals but the keysyms are the lower-case ones: "KeyC" gives XK_a + 2,
        // which is XK_c.
        EXPECT_EQ(parsed->keysym, static_cast<std::uint32_t>(XK_a + (c - 'A')));
    }
    for (char c = '0'; c <= '9'; ++c) {
        auto parsed = parse_shortcut(std::string{"Alt+Digit"} + c);
        ASSERT_TRUE(parsed) << c;
        EXPECT_EQ(parsed->keysym, static_cast<std::uint32_t>(XK_0 + (c - '0')));
    }
    for (int n = 1; n <= 24; ++n) {
        auto parsed = parse_shortcut("F" + std::to_string(n));
        ASSERT_TRUE(parsed) << n;
        // Function keysyms are consecutive and n starts at 1, so F5 is XK_F1 + 5 - 1.
        EXPECT_EQ(parsed->keysym, static_cast<std::uint32_t>(XK_F1 + n - 1));
    }
}

TEST(ShortcutKeysTest, EveryPressCountsWhicheverKeyComesUpFirst) {
    // The wanted mask is 4 | 8 = 12, so a press with mask 4 lacks a modifier and counts as other.
    constexpr unsigned n = 57, m = 58, ctrl_alt = 4 | 8, ctrl = 4;
    struct Key {
        unsigned keycode, mask;
        bool press;
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::vector<KeyEvent> meanings;
    };
    using enum KeyEvent;
    const Case cases[] = {
        {"modifiers come up last",
         {{n, ctrl_alt, true}, {n, ctrl_alt, false}, {n, ctrl_alt, true}},
         {press, release, press}},
        {"modifiers come up first",
         {{n, ctrl_alt, true}, {n, 0, false}, {n, ctrl_alt, true}, {n, ctrl, false}},
         {press, release, press, release}},
        {"auto-repeat while held",
         {{n, ctrl_alt, true}, {n, ctrl_alt, true}, {n, 0, false}, {n, ctrl_alt, true}},
         {press, repeat, release, press}},
        {"other modifiers or keys",
         {{n, ctrl, true}, {m, ctrl_alt, true}, {n, ctrl_alt, false}},
         {other, other, other}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Carries the state from event to event and starts afresh for each case. It makes a second
        // press a repeat, and lets a release count with mask 0 once the modifiers are already up.
        bool held = false;
        std::vector<KeyEvent> meanings;
        for (const Key& k : c.keys)
            meanings.push_back(read_key_event(held, n, ctrl_alt, k.keycode, k.mask, k.press));
        EXPECT_EQ(meanings, c.meanings);
    }
}

}  // namespace
}  // namespace app::plugins
