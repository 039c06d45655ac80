/*
 * Checks both ends of the dialog commands without opening a dialog. message_request and
 * file_request turn the page's JSON into typed requests or a failure text, and file_answer turns
 * the chosen paths into the JSON answer plus the list of picked paths with their recursive flags.
 * The tests join these ends by hand, passing made-up choices where a user would pick.
 */
#include "plugins/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::plugins {
namespace {

// Message options sit at the top level of the arguments, while file options are nested under
// "options". The second argument of file_request is true for a save dialog and false for an open
// one.
TEST(DialogRequests, ReadThePagesOptions) {
    auto message = message_request({{"message", "Delete?"},
                                    {"title", "Bin"},
                                    {"kind", "warning"},
                                    {"okLabel", "Delete"},
                                    {"cancelLabel", "Keep"}});
    ASSERT_TRUE(message.ok());
    EXPECT_EQ(message->message, "Delete?");
    EXPECT_EQ(message->title, "Bin");
    EXPECT_EQ(message->kind, MessageKind::warning);
    EXPECT_EQ(message->ok_label, "Delete");
    EXPECT_EQ(message->cancel_label, "Keep");

    auto open = file_request({{"options",
                               {{"directory", true},
                                {"recursive", true},
                                {"title", "Pick"},
                                {"filters", {{{"name", "CSV"}, {"extensions", {"csv", "txt"}}}}}}}},
                             false);
    ASSERT_TRUE(open.ok());
    EXPECT_TRUE(open->directory);
    EXPECT_TRUE(open->recursive);
    EXPECT_FALSE(open->multiple);
    ASSERT_EQ(open->filters.size(), 1u);
    EXPECT_EQ(open->filters[0].extensions, (std::vector<std::string>{"csv", "txt"}));

    // A save dialog ignores the open dialog's flags; no options at all is fine.
    auto save = file_request(
        {{"options", {{"defaultPath", "review.md"}, {"multiple", true}, {"recursive", true}}}}, true);
    ASSERT_TRUE(save.ok());
    EXPECT_EQ(save->default_path, "review.md");
    EXPECT_FALSE(save->multiple);
    EXPECT_FALSE(save->recursive);
    EXPECT_TRUE(file_request(Json::object(), false).ok());
}

// Each failure names the option or list entry at fault, so the expected texts are part of the
// contract with the page.
TEST(DialogRequests, RefuseMistypedOptions) {
    struct Case {
        Json args;
        bool file;
        const char* failure;
    };
    const Case cases[] = {
        {{{"message", 3}}, false, "message must be a string"},
        {{{"message", "m"}, {"kind", "fatal"}}, false, "kind must be info, warning or error"},
        {{{"message", "m"}, {"okLabel", true}}, false, "okLabel must be a string"},
        {{{"options", "x"}}, true, "options must be an object"},
        {{{"options", {{"multiple", "yes"}}}}, true, "multiple must be a boolean"},
        {{{"options", {{"filters", {{{"name", "x"}}}}}}}, true, "a filter's extensions must be a list"},
        {{{"options", {{"filters", {{{"name", "x"}, {"extensions", {1}}}}}}}},
         true,
         "an extension must be a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.dump());
        // File cases are read as open dialogs, the kind in which "multiple" has an effect.
        std::string text =
            c.file ? file_request(c.args, false).failure().text : message_request(c.args).failure().text;
        EXPECT_EQ(text, c.failure);
    }
}

// The answer is null when nothing was chosen, a string for a single choice and an array when
// multiple is set. A pick is marked recursive only if the request asked for both a directory and
// recursion; with recursive alone, "/a" is picked as a plain file.
TEST(DialogAnswers, AnswerThePageAndAllowWhatWasPicked) {
    struct Case {
        const char* what;
        FileRequest request;
        std::vector<std::string> chosen;
        Json answer;
        std::vector<std::pair<std::string, bool>> picked;
    };
    const Case cases[] = {
        {"cancelled", {}, {}, nullptr, {}},
        {"one file", {}, {"/home/u/a.csv"}, "/home/u/a.csv", {{"/home/u/a.csv", false}}},
        {"a folder", {.directory = true}, {"/home/u/out"}, "/home/u/out", {{"/home/u/out", false}}},
        {"a folder, recursively",
         {.directory = true, .recursive = true},
         {"/home/u/out"},
         "/home/u/out",
         {{"/home/u/out", true}}},
        {"recursive means nothing for files", {.recursive = true}, {"/a"}, "/a", {{"/a", false}}},
        {"several",
         {.multiple = true},
         {"/a", "/b"},
         Json::array({"/a", "/b"}),
         {{"/a", false}, {"/b", false}}},
        {"a save",
         {.save = true},
         {"/home/u/new file.md"},
         "/home/u/new file.md",
         {{"/home/u/new file.md", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto answer = file_answer(c.request, c.chosen);
        ASSERT_TRUE(answer.ok()) << answer.failure().text;
        EXPECT_EQ(answer->answer, c.answer);
        std::vector<std::pair<std::string, bool>> picked;
        // Flattened into pairs so that one comparison covers paths, flags and order.
        for (const auto& p : answer->picked) picked.emplace_back(p.path, p.recursive);
        EXPECT_EQ(picked, c.picked);
    }
}

TEST(DialogAnswers, ANameThatIsNotTextIsRefusedRatherThanChanged) {
    // The byte e9 is an accented letter in Latin-1 but is not valid UTF-8 when a dot follows it,
    // and JSON text must be UTF-8. One such name refuses the whole choice, even though ok.txt is
    // fine.
    auto answer = file_answer({.multiple = true}, {"/home/u/ok.txt", "/home/u/caf\xe9.txt"});
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.failure().text, "the chosen name is not valid text");
    // A relative path is refused too, although its text is valid.
    EXPECT_FALSE(file_answer({}, {"relative.txt"}).ok());
}

}  // namespace
}  // namespace app::plugins
