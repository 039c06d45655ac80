/*
 * Checks how a command call finds its table entry, where its body runs and how its answer comes
 * back. The dispatcher returns true once a name is found, even if the command then fails; the
 * outcome travels separately through the call's Responder. Gui bodies run on the calling thread,
 * task bodies on a worker, and later bodies are handed the Responder to answer when they can.
 * Answers records what comes back and expect_answer compares it. Some tests use the program's own
 * table through dispatch_command, others a small local table through dispatch_in.
 */
#include "lib/dispatch.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>

#include "framework/ipc_message.hpp"
#include "lib/shell_commands.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

// Just enough application for the dispatcher: a runtime for tasks, nothing else.
class FakeApp final : public App {
public:
    // There is no context to return a reference to, so a body that asks for one stops the test run
    // at once.
    const AppContext& context() const override { std::abort(); }
    Runtime& runtime() override { return runtime_; }
    void emit_to(std::string_view, std::string_view, const Json&) override {}
    void emit(std::string_view, const Json&) override {}
    Window* window(std::string_view) override { return nullptr; }

private:
    Runtime runtime_{2};
};

// Collects the answers given to one call.
struct Answers {
    // Shared, because the responder may be copied and may outlive this struct, for example when a
    // task answers after wait() has given up. A promise itself cannot be copied into the lambda.
    std::shared_ptr<std::promise<Result<Json>>> promise = std::make_shared<std::promise<Result<Json>>>();
    // Must stay below promise, since members are initialised in the order they are declared.
    std::future<Result<Json>> future = promise->get_future();
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);

    // Use one Answers per call: the future can be read once, and the count would add up over
    // several calls.
    CommandCall call(std::string name, Json args = Json::object()) {
        return CommandCall{std::move(name), std::move(args), "main",
                           Responder{[p = promise, n = count](Result<Json> r) {
                               // Only the first answer reaches the promise, because a second
                               // set_value would throw. The count still rises, so a test can see a
                               // double answer.
                               if (n->fetch_add(1) == 0) p->set_value(std::move(r));
                           }}};
    }
    // Polls without blocking. Call it before wait(), which uses up the future and leaves it
    // invalid.
    bool answered() const { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // The five-second limit turns a lost answer into an ordinary failure instead of a hanging test
    // run.
    Result<Json> wait() {
        return future.wait_for(std::chrono::seconds(5)) == std::future_status::ready
                   ? future.get()
                   : Result<Json>{Failure{"no answer"}};
    }
};

using Expected = std::variant<Json, std::string>;  // a value, or a failure text

// An ASSERT here leaves only this helper, so the calling test carries on after a mismatch.
// Printing the opposite outcome shows what arrived instead.
void expect_answer(Result<Json> r, const Expected& expected) {
    if (auto* v = std::get_if<Json>(&expected)) {
        ASSERT_TRUE(r.ok()) << r.failure().text;
        EXPECT_EQ(*r, *v);
    } else {
        ASSERT_FALSE(r.ok()) << r.value().dump();
        EXPECT_EQ(r.failure().text, std::get<std::string>(expected));
    }
}

TEST(Dispatch, ShellCommandsAnswerBeforeReturning) {
    struct Case {
        const char* name;
        const char* args;
        Expected expected;
    };
    // Failure texts are spelled std::string{...} because a bare literal could convert to either
    // alternative of Expected. Unknown members are ignored, as the page_ready row with "extra"
    // shows, while declared ones are checked for presence and type.
    const Case cases[] = {
        {"page_ready", "{}", Json(nullptr)},
        {"page_ready", R"({"extra":1,"more":[true]})", Json(nullptr)},
        {"reminder_sound", R"({"title":3})", Json(nullptr)},
        {"microsoft_store", "{}", Json(false)},
        // An address is only ever given the page's own mark; with no window, nothing is loaded.
        {"page_reload_fresh", R"({"mark":"17-1"})", std::string{"no page to load again"}},
        {"page_reload_fresh", R"({"mark":"1&crashed=1"})", std::string{"not a reload mark"}},
        {"page_reload_fresh", R"({"mark":""})", std::string{"not a reload mark"}},
        {"managed_install", "{}", Json(shell::path_exists(std::string{shell::managed_install_marker}))},
        {"system_languages", "{}",
         Json(shell::system_languages_from([](const char* n) { return std::getenv(n); }))},
        {"store_notify", R"({"title":"t","body":"b"})", std::string{"Windows only"}},
        {"store_notify", R"({"title":"t","body":"b","x":null})", std::string{"Windows only"}},
        {"store_notify", R"({"title":"t"})",
         std::string{"invalid args `body` for command `store_notify`: command store_notify missing required "
                     "key body"}},
        {"store_notify", R"({"body":"b","title":1})",
         std::string{"invalid args `title` for command `store_notify`: expected text, found a number"}},
        // Both wrong: the first declared argument is the one reported.
        {"store_notify", R"({"body":5})",
         std::string{"invalid args `title` for command `store_notify`: command store_notify missing required "
                     "key title"}},
        {"store_notify", R"({"title":"t","body":null})",
         std::string{"invalid args `body` for command `store_notify`: expected text, found null"}},
    };
    FakeApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name} + " " + c.args);
        Answers answers;
        // True for the failing rows as well, since it says that the name was found, not that the
        // command succeeded.
        EXPECT_TRUE(dispatch_command(app, answers.call(c.name, Json::parse(c.args))));
        // Checked before wait(), which would otherwise hide a late answer by blocking for it.
        ASSERT_TRUE(answers.answered());
        EXPECT_EQ(*answers.count, 1);
        expect_answer(answers.wait(), c.expected);
    }
}

TEST(Dispatch, SystemLanguagesReadsTheProcessEnvironment) {
    FakeApp app;
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Copied into strings because the pointer from getenv may stop being valid once setenv changes
    // the variable. An empty optional records that the variable was not set.
    std::optional<std::string> saved[4];
    for (int i = 0; i < 4; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;

    // The list is split at colons, the codeset and modifier are cut off and the underscore becomes
    // a hyphen, giving de-DE, fr-FR and de-DE. The repeat is dropped, and LANG then adds en-US at
    // the end.
    setenv("LANGUAGE", "de_DE.UTF-8:fr_FR@euro:de_DE", 1);
    // Cleared so that the locale of the machine running the test cannot influence the list.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_US.UTF-8", 1);
    Answers answers;
    dispatch_command(app, answers.call("system_languages"));
    expect_answer(answers.wait(), Json::array({"de-DE", "fr-FR", "en-US"}));

    // The environment belongs to the whole process, so it is put back for the other tests,
    // including variables that were unset. This is reached even after a mismatch, because
    // expect_answer returns here.
    for (int i = 0; i < 4; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

// Names must match exactly, with no trimming, case folding or prefix match. For an unknown name
// the dispatcher returns false and must leave the responder unused, so that the framework can
// still answer the call.
TEST(Dispatch, UnknownNamesAreLeftToTheFramework) {
    FakeApp app;
    for (const char* name : {"PAGE_READY", "page_ready ", " page_ready", "page_ready\n", "Page_ready",
                             "page_read", "", "no_such_command", "plugin:window|show"}) {
        SCOPED_TRACE(name);
        Answers answers;
        EXPECT_FALSE(dispatch_command(app, answers.call(name)));
        EXPECT_EQ(*answers.count, 0);
    }
    // A name with an embedded NUL must not match on its prefix.
    Answers answers;
    // The length is explicit because a string built from the bare literal would stop at the NUL
    // and become a valid name. Ten letters, the NUL and the x make 12.
    EXPECT_FALSE(dispatch_command(app, answers.call(std::string{"page_ready\0x", 12})));
    EXPECT_EQ(*answers.count, 0);
}

// The names a table entry may have. The test below checks the table against this set but not the
// reverse, so a name may stand here without having an entry.
const std::set<std::string> declared_commands = {
    "page_ready",
    "page_reload_fresh",
    "open_outside",
    "store_notify",
    "reminder_sound",
    "managed_install",
    "microsoft_store",
    "system_languages",
    "at_rest_key",
    "at_rest_interim_keys",
    "at_rest_interim_keep",
    "at_rest_interim_forget",
    "at_rest_prepare",
    "at_rest_restart",
    "at_rest_prepare_undo",
    "at_rest_keep_unreadable",
    "at_rest_recovery_list",
    "at_rest_recovery_forget",
    "at_rest_unreadable_list",
    "at_rest_recovery_save",
    "at_rest_restore_waiting",
    "at_rest_restore_take",
    "at_rest_restore_done",
    "at_rest_clear_again",
    "at_rest_unreadable_recovered",
    "unsaved_write",
    "unsaved_read",
    "unsaved_remove",
    "unsaved_set_aside",
    "export_pdf",
    "set_app_icon",
    "mcp_set",
    "mcp_reply",
    "mcp_exe",
    "mcp_claude_extension",
    "quick_add_set",
    "quick_add_info",
    "quick_add_hide",
    "set_menu_bar",
    "menu_bar_count",
    "menu_bar_open_main",
    "menu_bar_hide",
};

TEST(Dispatch, TableHoldsOnlyDeclaredCommandsOnceEach) {
    // Commands expected to run on a worker. Together with the set below, this must be updated when
    // an entry changes where it runs.
    const std::set<std::string> tasks = {"export_pdf", "mcp_set", "mcp_claude_extension", "quick_add_set",
                                         "set_menu_bar"};
    const std::set<std::string> later = {
        "at_rest_key",   "at_rest_interim_keys", "at_rest_interim_keep", "at_rest_interim_forget",
        "unsaved_write", "unsaved_read",         "unsaved_remove",       "unsaved_set_aside"};
    std::set<std::string> seen;
    for (const Command& c : program_commands()) {
        const std::string name{c.name};
        SCOPED_TRACE(name);
        EXPECT_TRUE(declared_commands.count(name));
        // insert reports false for a name already seen, which is how a duplicate entry is caught.
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        // A name in neither set is expected to be gui, so a new task or later command fails here
        // until it is listed.
        EXPECT_EQ(c.runs, tasks.count(name) ? Runs::task : later.count(name) ? Runs::later : Runs::gui);
        // Exactly one of the two function pointers is set: later for Runs::later, body for the
        // other kinds.
        EXPECT_EQ(c.body != nullptr, c.runs != Runs::later);
        EXPECT_EQ(c.later != nullptr, c.runs == Runs::later);
    }
    // The loop above would pass on an empty table, so these names are required to be present.
    for (const char* built : {"page_ready", "store_notify", "reminder_sound", "managed_install",
                              "microsoft_store", "system_languages", "export_pdf"})
        EXPECT_TRUE(seen.count(built)) << built;
}

// Arguments are checked before the platform's answer, so a bad call gets its own failure text and
// only a well-formed one reaches "unsupported".
TEST(Dispatch, ExportPdfChecksItsArgumentsThenAnswersUnsupportedAndWritesNothing) {
    // A real directory that could be written to, so that finding it empty at the end means
    // something.
    TempDir dir;
    const std::string target = (dir.path / "out.pdf").string();
    struct Case {
        Json args;
        std::string failure;
    };
    const Case cases[] = {
        {Json{{"html", "<p>x</p>"}, {"path", target}}, "unsupported"},
        {Json{{"path", target}},
         "invalid args `html` for command `export_pdf`: command export_pdf missing required key html"},
        {Json{{"html", "<p>x</p>"}, {"path", 3}},
         "invalid args `path` for command `export_pdf`: expected text, found a number"},
        {Json{{"html", nullptr}, {"path", target}},
         "invalid args `html` for command `export_pdf`: expected text, found null"},
    };
    FakeApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        Answers answers;
        EXPECT_TRUE(dispatch_command(app, answers.call("export_pdf", c.args)));
        expect_answer(answers.wait(), c.failure);
        // Read after the answer has arrived; the count is raised before the promise is set, so it
        // is already up to date.
        EXPECT_EQ(*answers.count, 1);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

// A table of its own shows the task path and the failure paths without the program's bodies.
std::atomic<std::thread::id> task_thread;

Result<Json> echo_rid(App&, const Args& args) {
    // Stored before the arguments are decoded, so that cases which fail to decode also show their
    // thread.
    task_thread = std::this_thread::get_id();
    auto rid = args.unsigned_integer("rid");
    // rid is checked before body, and the first failure is the one returned.
    if (!rid) return rid.failure();
    auto body = args.text_or_null("body");
    if (!body) return body.failure();
    // The first star unwraps the Result and the second the optional. A missing body and a null one
    // both come back as null.
    return Json{{"rid", *rid}, {"body", body->has_value() ? Json(**body) : Json(nullptr)}};
}

Result<Json> throws(App&, const Args&) { throw std::runtime_error("boom"); }

// A body answered later: it keeps the responder until the test answers it.
std::optional<Responder> kept;
std::optional<std::uint64_t> kept_rid;
void keeps(App&, const Args& args, const Responder& responder) {
    // What is needed later is copied out now, because the arguments are only borrowed for this
    // call. The copied responder still leads to the same promise and count.
    auto rid = args.unsigned_integer("rid");
    kept_rid = rid ? std::optional<std::uint64_t>{*rid} : std::nullopt;
    kept = responder;
}
void throws_later(App&, const Args&, const Responder&) { throw std::runtime_error("boom"); }

// The third column is the body for gui and task entries. Later entries leave it null and put their
// function in the fourth.
constexpr Command test_table[] = {
    {"echo_gui", Runs::gui, echo_rid},
    {"echo_task", Runs::task, echo_rid},
    {"throws_gui", Runs::gui, throws},
    {"throws_task", Runs::task, throws},
    {"keeps_later", Runs::later, nullptr, keeps},
    {"throws_later", Runs::later, nullptr, throws_later},
};

TEST(Dispatch, TasksDecodeAndAnswerOnAWorker) {
    struct Case {
        const char* args;
        Expected expected;
    };
    // In the row with rid 1.5 and body 3 both are wrong, and rid is reported because echo_rid
    // reads it first.
    const Case cases[] = {
        {R"({"rid":7,"body":"x"})", Json{{"rid", 7}, {"body", "x"}}},
        {R"({"rid":7})", Json{{"rid", 7}, {"body", nullptr}}},
        {R"({"rid":7,"body":null})", Json{{"rid", 7}, {"body", nullptr}}},
        {R"({"rid":-1})", std::string{"invalid args `rid` for command `echo_task`: expected an unsigned "
                                      "integer, found a negative number"}},
        {R"({"rid":1.5,"body":3})",
         std::string{"invalid args `rid` for command `echo_task`: expected an unsigned integer, found a "
                     "number with a fraction or an exponent"}},
        {R"({"rid":1,"body":3})",
         std::string{"invalid args `body` for command `echo_task`: expected text, found a number"}},
    };
    FakeApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        Answers answers;
        // Cleared so that an id left by an earlier case is not taken for this one's.
        task_thread = std::thread::id{};
        EXPECT_TRUE(dispatch_in(test_table, app, answers.call("echo_task", Json::parse(c.args))));
        expect_answer(answers.wait(), c.expected);
        // Must come after the wait: the body stores its thread before it answers, so by now the id
        // is in place.
        EXPECT_NE(task_thread.load(), std::this_thread::get_id());
        EXPECT_EQ(*answers.count, 1);
    }
}

TEST(Dispatch, RecordArgumentsThatRepeatAMemberInTheirTextAreRefused) {
    struct Case {
        const char* message;
        std::string failure;
    };
    // The repeated member lies deep inside the value, but the failure names the top-level argument
    // holding it: the second "token" is reported as `agents`, the second "quit" as `labels`.
    const Case cases[] = {
        {R"({"cmd":"mcp_set","args":{"on":false,"agents":[{"id":"a","token":"t","token":"u"}]}})",
         "invalid args `agents` for command `mcp_set`: a member is given twice"},
        {R"({"cmd":"set_menu_bar","args":{"on":false,"labels":{"open":"O","quit":"Q","tooltip":"T","quit":"R"}}})",
         "invalid args `labels` for command `set_menu_bar`: a member is given twice"},
    };
    FakeApp app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases start from message text because a parsed object holds one value per name and
        // no longer shows the repeat.
        auto message = decode_ipc_message(c.message);
        ASSERT_TRUE(message.ok());
        Answers answers;
        CommandCall call = answers.call(message->cmd, message->args);
        // Carries what the decoder noticed over to the call. Without it the arguments would look
        // well formed and the refusal could not happen.
        call.repeated = message->repeated;
        EXPECT_TRUE(dispatch_command(app, std::move(call)));
        expect_answer(answers.wait(), c.failure);
    }
}

TEST(Dispatch, GuiBodiesRunOnTheCallingThread) {
    FakeApp app;
    Answers answers;
    dispatch_in(test_table, app, answers.call("echo_gui", Json{{"rid", 1}}));
    // No wait is needed, as the body has finished by the time dispatch_in returns.
    ASSERT_TRUE(answers.answered());
    EXPECT_EQ(task_thread.load(), std::this_thread::get_id());
}

// The dispatcher returns true with no answer given yet. The call stays open for as long as a copy
// of its responder is kept.
TEST(Dispatch, LaterBodiesDecodeAtOnceAndAnswerWhenTheirWorkEnds) {
    FakeApp app;
    Answers answers;
    EXPECT_TRUE(dispatch_in(test_table, app, answers.call("keeps_later", Json{{"rid", 4}})));
    EXPECT_EQ(kept_rid, 4u);  // the arguments were read before the dispatcher returned
    EXPECT_FALSE(answers.answered());
    kept->ok(Json("done"));
    // The Responder itself drops the second answer. Had it been passed on, the callback in Answers
    // would have raised the count to 2.
    kept->ok(Json("twice"));
    expect_answer(answers.wait(), Json("done"));
    EXPECT_EQ(*answers.count, 1);
    // Releases the stored callback, so that its promise does not stay alive in a global after the
    // test.
    kept.reset();
}

// Covers the three ways of running a body. On a worker the exception has to be caught there, since
// one that escapes a thread ends the process. The caller still gets exactly one answer, such as
// "command throws_gui failed: boom".
TEST(Dispatch, AnEscapedExceptionBecomesAFailure) {
    FakeApp app;
    for (const char* name : {"throws_gui", "throws_task", "throws_later"}) {
        SCOPED_TRACE(name);
        Answers answers;
        EXPECT_TRUE(dispatch_in(test_table, app, answers.call(name)));
        expect_answer(answers.wait(), std::string{"command "} + name + " failed: boom");
        EXPECT_EQ(*answers.count, 1);
    }
}

}  // namespace
}  // namespace app
