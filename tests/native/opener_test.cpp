/*
 * Runs the opener plug-in's commands against a shell script that takes the place of xdg-open.
 * call() sends one command through a fresh plug-in and returns its answer; opened() then waits for
 * the script's record and reads back the arguments it got. PATH decides which opener is found, so
 * the fixture swaps it for each test.
 */
#include "plugins/opener.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/application.hpp"
#include "temp_dir.hpp"

namespace app::plugins {
namespace {

namespace fs = std::filesystem;

// The opener plug-in with a stand-in xdg-open first on the process's PATH that records its
// arguments.
class Opener : public ::testing::Test {
protected:
    TempDir temp_;
    fs::path root_ = temp_.path, record_;
    std::optional<std::string> saved_path_;

    void SetUp() override {
        record_ = root_ / "record";
        fs::create_directories(root_ / "bin");
        // The script writes one argument per line into record.tmp and then renames it, so a reader
        // that finds the record finds it whole. It names /bin/mv in full because PATH holds just
        // the test's bin folder.
        std::ofstream{root_ / "bin" / "xdg-open"}
            << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << record_.string()
            << ".tmp'\n/bin/mv '" << record_.string() << ".tmp' '" << record_.string() << "'\n";
        fs::permissions(root_ / "bin" / "xdg-open", fs::perms::owner_all);
        if (const char* p = std::getenv("PATH")) saved_path_ = p;
        ::setenv("PATH", (root_ / "bin").c_str(), 1);
    }
    void TearDown() override {
        if (saved_path_) ::setenv("PATH", saved_path_->c_str(), 1);
    }

    Result<Json> call(std::string_view op, Json args) {
        ShellApp shell{AppContext{}, Paths::from_env({}, "x")};
        Plugin plugin = opener();
        // The responder writes into this local, so the answer has to arrive before call returns;
        // if none has come, the result is the failure "no answer".
        std::optional<Result<Json>> answer;
        CommandCall c{"plugin:opener|" + std::string{op}, std::move(args), "main",
                      Responder{[&answer](Result<Json> r) { answer = std::move(r); }}};
        EXPECT_TRUE(plugin.handle(shell, op, c));
        return answer ? *answer : Result<Json>{Failure{"no answer"}};
    }

    std::vector<std::string> opened() {
        // Waits at most 200 times 20 ms, about four seconds, as the script runs in its own
        // process. Without a record the list comes back empty.
        for (int i = 0; i < 200 && !fs::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in{record_};
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Removed so that the next opened() waits for a new record instead of reading this one.
        fs::remove(record_);
        return lines;
    }
};

TEST_F(Opener, OpensWhatTheCheckSaw) {
    fs::create_directories(root_ / "cache" / "exports");
    std::ofstream{root_ / "cache" / "exports" / "a b.html"} << "x";
    fs::create_symlink(root_ / "cache" / "exports", root_ / "link");

    ASSERT_TRUE(call("open_url", {{"url", "mailto:ada@example.com"}}).ok());
    EXPECT_EQ(opened(), std::vector<std::string>{"mailto:ada@example.com"});
    // The path as resolved, so that the file the check allowed is the one opened.
    ASSERT_TRUE(call("open_path", {{"path", (root_ / "link" / "." / "a b.html").string()}}).ok());
    EXPECT_EQ(opened(), std::vector<std::string>{(root_ / "cache" / "exports" / "a b.html").string()});
    // Revealing an item opens the folder that holds it, again with the link resolved.
    ASSERT_TRUE(call("reveal_item_in_dir", {{"path", (root_ / "link" / "a b.html").string()}}).ok());
    EXPECT_EQ(opened(), std::vector<std::string>{(root_ / "cache" / "exports").string()});
}

TEST_F(Opener, RefusesMistypedArgumentsAndMissingOpeners) {
    EXPECT_FALSE(call("open_url", {{"url", 1}}).ok());
    EXPECT_EQ(call("open_path", {{"path", "relative"}}).failure().text, "path must be an absolute path");
    ::setenv("PATH", (root_ / "nothing").c_str(), 1);
    // PATH now names a folder that does not exist, so the opener cannot be found and the system's
    // text for ENOENT becomes the failure.
    auto none = call("open_url", {{"url", "https://example.com"}});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.failure().text, std::strerror(ENOENT));
}

}  // namespace
}  // namespace app::plugins
