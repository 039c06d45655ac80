// The file that keeps the page's unsaved work while the web view's storage is gone: its commands
// on a real data folder of a temporary home, answered from the worker they run on.
#include "atrest/unsaved_work.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "folder_app.hpp"
#include "temp_dir.hpp"

namespace app::at_rest {
namespace {

std::string read(const fs::path& p) { return read_whole(p); }

void write(const fs::path& p, const std::string& text) { write_whole(p, text); }

struct stat stat_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

using Body = void (*)(App&, const Args&, const Responder&);

class UnsavedWork : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("HOME")) saved_home_ = v;
        setenv("HOME", home_.path.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        dir_ = home_.path / ".local/share/app.quorvane.test";
        file_ = dir_ / kUnsavedFile;
    }
    void TearDown() override {
        if (saved_home_) setenv("HOME", saved_home_->c_str(), 1);
    }
    // Starts the command; its answer comes from the worker.
    std::future<Result<Json>> start(Body body, const Json& args = Json::object()) {
        auto answer = std::make_shared<std::promise<Result<Json>>>();
        auto future = answer->get_future();
        body(app_, Args{"unsaved", args},
             Responder{[answer](Result<Json> r) { answer->set_value(std::move(r)); }});
        return future;
    }
    Result<Json> call(Body body, const Json& args = Json::object()) { return start(body, args).get(); }

    TempDir home_;
    fs::path dir_, file_;
    FolderApp app_;
    std::optional<std::string> saved_home_;
};

TEST_F(UnsavedWork, WritesPrivatelyReadsAndRemoves) {
    EXPECT_EQ(*call(unsaved_read), Json(nullptr));  // nothing kept yet

    ASSERT_TRUE(call(unsaved_write, {{"data", "first"}}).ok());
    EXPECT_EQ(read(file_), "first");
    EXPECT_EQ(stat_of(file_).st_mode & 07777, 0600u);
    EXPECT_EQ(*call(unsaved_read), Json("first"));

    // A file someone left readable by others is replaced by a private one, never rewritten in place.
    ::chmod(file_.c_str(), 0644);
    ino_t before = stat_of(file_).st_ino;
    ASSERT_TRUE(call(unsaved_write, {{"data", "second, longer than the first"}}).ok());
    EXPECT_NE(stat_of(file_).st_ino, before);
    EXPECT_EQ(stat_of(file_).st_mode & 07777, 0600u);
    EXPECT_EQ(*call(unsaved_read), Json("second, longer than the first"));
    EXPECT_EQ(names_in(dir_), std::vector<std::string>{kUnsavedFile});  // no temporary file left

    ASSERT_TRUE(call(unsaved_remove).ok());
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(call(unsaved_remove).ok());  // no file is as good as removed
    EXPECT_EQ(*call(unsaved_read), Json(nullptr));
}

TEST_F(UnsavedWork, CommandsLandInTheOrderTheyCame) {
    // Asked one after another without waiting, as a page going away leaves them.
    std::vector<std::future<Result<Json>>> answers;
    for (int i = 0; i < 20; ++i)
        answers.push_back(start(unsaved_write, {{"data", std::string(100'000, 'a' + i % 26)}}));
    answers.push_back(start(unsaved_remove));
    answers.push_back(start(unsaved_write, {{"data", "last"}}));
    for (auto& a : answers) EXPECT_TRUE(a.get().ok());
    EXPECT_EQ(read(file_), "last");
}

TEST_F(UnsavedWork, AWriteInPiecesLandsWholeWithItsLastPiece) {
    ASSERT_TRUE(call(unsaved_write, {{"data", "kept"}}).ok());
    // Asked without waiting, as the page asks them; the file keeps its old text until the last.
    auto first = start(unsaved_write, {{"data", "new "}, {"piece", "first"}});
    auto next = start(unsaved_write, {{"data", "work, "}, {"piece", "next"}});
    EXPECT_TRUE(first.get().ok());
    EXPECT_TRUE(next.get().ok());
    EXPECT_EQ(read(file_), "kept");
    ASSERT_TRUE(call(unsaved_write, {{"data", "whole"}, {"piece", "last"}}).ok());
    EXPECT_EQ(read(file_), "new work, whole");
    EXPECT_EQ(stat_of(file_).st_mode & 0777, 0600u);

    // Pieces of a page that went away before its last are dropped by the next write, whole or in
    // pieces; a piece with no first before it is refused and leaves the file as it was.
    ASSERT_TRUE(call(unsaved_write, {{"data", "stale "}, {"piece", "first"}}).ok());
    ASSERT_TRUE(call(unsaved_write, {{"data", "again"}, {"piece", "first"}}).ok());
    ASSERT_TRUE(call(unsaved_write, {{"data", "."}, {"piece", "last"}}).ok());
    EXPECT_EQ(read(file_), "again.");
    ASSERT_TRUE(call(unsaved_write, {{"data", "stale "}, {"piece", "first"}}).ok());
    ASSERT_TRUE(call(unsaved_write, {{"data", "at once"}}).ok());
    EXPECT_EQ(read(file_), "at once");
    for (const char* piece : {"next", "last"}) {
        SCOPED_TRACE(piece);
        auto r = call(unsaved_write, {{"data", "orphan"}, {"piece", piece}});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure().text, "no unsaved work is being written in pieces");
        EXPECT_EQ(read(file_), "at once");
    }
    EXPECT_FALSE(call(unsaved_write, {{"data", "x"}, {"piece", "middle"}}).ok());
    EXPECT_FALSE(call(unsaved_write, {{"data", "x"}, {"piece", 1}}).ok());
    EXPECT_EQ(read(file_), "at once");
}

TEST_F(UnsavedWork, FailuresAreToldAndLeaveNoTemporaryFile) {
    EXPECT_FALSE(call(unsaved_write, Json::object()).ok());  // no data
    write(dir_ / "keep", "");
    // The file's name taken by a folder: the rename fails, nothing is left behind.
    fs::create_directories(file_ / "inside");
    auto written = call(unsaved_write, {{"data", "work"}});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(names_in(dir_), (std::vector<std::string>{"keep", kUnsavedFile}));
    EXPECT_FALSE(call(unsaved_read).ok());
    fs::remove_all(file_);

    // Bytes that are not text are not handed to the page as text.
    write(file_, std::string{"\xff\xfe sealed?", 10});
    auto r = call(unsaved_read);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().text, "the unsaved work's file is not text");

    unsetenv("HOME");
    EXPECT_EQ(call(unsaved_read).failure().text, "no app folder");
    EXPECT_EQ(call(unsaved_write, {{"data", "x"}}).failure().text, "no app folder");
}

TEST_F(UnsavedWork, SettingAsideKeepsEveryCopy) {
    EXPECT_EQ(*set_kept_file_aside(file_, 5), std::nullopt);  // nothing to set aside

    write(file_, "damaged one");
    EXPECT_EQ(*set_kept_file_aside(file_, 5), "unsaved-work-unreadable-5.json");
    write(file_, "damaged two");
    // The same millisecond again: the next free name, never over the first copy.
    EXPECT_EQ(*set_kept_file_aside(file_, 5), "unsaved-work-unreadable-6.json");
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(read(dir_ / "unsaved-work-unreadable-5.json"), "damaged one");
    EXPECT_EQ(read(dir_ / "unsaved-work-unreadable-6.json"), "damaged two");

    write(file_, "damaged three");
    auto name = call(unsaved_set_aside);
    ASSERT_TRUE(name.ok());
    ASSERT_TRUE(name->is_string());
    EXPECT_EQ(read(dir_ / name->get<std::string>()), "damaged three");
    EXPECT_EQ(*call(unsaved_read), Json(nullptr));
}

}  // namespace
}  // namespace app::at_rest
