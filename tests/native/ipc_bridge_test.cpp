// Only the page bridge, which alone knows its window's key, gets a message through.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

#include "framework/bridge_script.hpp"
#include "framework/gobj.hpp"
#include "framework/window.hpp"

namespace app {
namespace {

// The key is a plain prefix, compared with its case, and the message is what follows it. An empty
// key lets nothing through, although any text starts with an empty prefix.
TEST(IpcBridge, TakesOnlyMessagesThatStartWithTheWindowsKey) {
    struct Case {
        std::string posted;
        std::string key;
        std::optional<std::string> message;
    };
    // The second case gives its lengths so that the zero byte does not end the string: 18
    // characters go in and 15 come out, three fewer for the key.
    const Case cases[] = {
        {"k3y{\"cmd\":\"x\"}", "k3y", "{\"cmd\":\"x\"}"},
        {std::string{"k3y{\"cmd\":\"x\"}\0tail", 18}, "k3y", std::string{"{\"cmd\":\"x\"}\0tail", 15}},
        {"{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"k3{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"K3Y{\"cmd\":\"x\"}", "k3y", std::nullopt},
        {"{\"cmd\":\"x\"}", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        EXPECT_EQ(message_from_bridge(c.posted, c.key), c.message);
    }
}

// The bridge script run in a bare JavaScript context with a stand-in message handler that records
// what it was given; `probe` runs after it, as a page script would, and its value is returned.
std::string run_after_bridge(const std::string& key, const std::string& probe) {
    auto context = Gobj<JSCContext>::adopt(jsc_context_new());
    // A bare context has no window object, so the global object takes its place. The promise never
    // settles, which leaves calls made through the bridge pending.
    const std::string setup = R"JS(
      var posted = [];
      var window = globalThis;
      window.webkit = { messageHandlers: { ipc: { postMessage(m) { posted.push(m); return new Promise(() => {}); } } } };
    )JS";
    std::string value;
    // The three scripts share one context and their order matters: the bridge needs the handler to
    // exist, and the probe needs the bridge. The value left at the end is the probe's.
    for (const std::string& code : {setup, bridge_script("main", key, "http://127.0.0.1:1"), probe}) {
        auto result = Gobj<JSCValue>::adopt(jsc_context_evaluate(context.get(), code.c_str(), -1));
        // The context keeps ownership of the exception, so it is not adopted. Its text is
        // returned, which makes a broken script show up as a mismatch with a reason.
        if (auto* exception = jsc_context_get_exception(context.get()))
            return std::string{"exception: "} + jsc_exception_get_message(exception);
        GStr text{jsc_value_to_string(result.get())};
        value = text.get();
    }
    return value;
}

TEST(IpcBridge, PageScriptsCannotReadTheWindowsKey) {
    // Has to be distinctive, since the probes search function sources for it.
    const std::string key = "k-5f1e9a0c";
    struct Case {
        const char* name;
        std::string probe;
        std::string expected;
    } cases[] = {
        {"the bridge still posts with its key", "window.__QUORVANE__.invoke('x', {a: 1}); posted.join()",
         key + R"({"cmd":"x","args":{"a":1}})"},
        {"invoke's source", "String(window.__QUORVANE__.invoke).includes('" + key + "')", "false"},
        {"every member's source",
         "Object.values(window.__QUORVANE__).some(v => String(v).includes('" + key + "'))", "false"},
        {"a replaced postMessage sees nothing",
         "var seen = []; window.webkit.messageHandlers.ipc.postMessage = (m) => { seen.push(m); return "
         "Promise.resolve('{}'); }; window.__QUORVANE__.invoke('y'); seen.length + ' ' + posted.length",
         "0 1"},
    };
    // Each probe gets its own context, so "posted" starts empty. In the last case "0 1" means that
    // the replacement saw nothing and the original handler got the one message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run_after_bridge(key, c.probe), c.expected);
    }
}

}  // namespace
}  // namespace app
