// The shell's one way of putting a whole file in place: its modes, its failures and what it leaves
// behind, on real folders below the system's temporary folder.
#include "framework/files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "folder_app.hpp"
#include "temp_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Describes a symbolic link itself, not what it points at. The call's result is not checked; the
// struct starts zeroed for a path with nothing there.
struct stat lstat_of(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st;
}

// Sets the process's umask for one test and puts the old one back.
class Umask {
public:
    // umask returns the mask it replaces, which the destructor needs. The mask belongs to the
    // whole process, so files made by other threads meanwhile get it too.
    explicit Umask(mode_t mask) : old_{::umask(mask)} {}
    ~Umask() { ::umask(old_); }
    // A copy would put the old mask back while the first object still counts on the new one.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

TEST(WriteFileAtomically, PutsTheWholeFileInPlaceWithTheModeAsked) {
    // Under 027 a file created with 0666 comes out as 0640, which the default cases expect. The
    // kept modes 0604 and 0644 hold bits this mask would strip, so they survive only if the mode
    // is set apart from creation.
    const Umask mask{027};
    enum class Before { Nothing, File, Link };
    struct Case {
        const char* what;
        Before before;
        mode_t before_mode;
        FileWrite how;
        const char* name;
        mode_t mode;
    };
    // In the link case the new file is expected to have the mode of the link's target, 0644.
    const Case cases[] = {
        {"a new file gets the default mode", Before::Nothing, 0, {}, "f.json", 0640},
        {"a new private file", Before::Nothing, 0, {.mode = 0600}, "f.json", 0600},
        {"a replaced file keeps its mode", Before::File, 0604, {}, "f.json", 0604},
        {"a replaced file takes the mode asked", Before::File, 0644, {.mode = 0600}, "f.json", 0600},
        {"missing folders are made when asked",
         Before::Nothing,
         0,
         {.make_folders = true},
         "a/b/f.json",
         0640},
        // The link itself is replaced; what it points at keeps its bytes.
        {"a link in the file's place", Before::Link, 0644, {}, "f.json", 0644},
        {"the longest name the folder allows", Before::File, 0640, {}, nullptr, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, elsewhere;
        // A null name stands for 255 letters, the usual limit on Linux, where a temporary name
        // made by adding to the file's own would no longer fit.
        const fs::path file = dir.path / (c.name ? std::string{c.name} : std::string(255, 'n'));
        const fs::path pointed = elsewhere.path / "theirs";
        if (c.before == Before::File) {
            write_whole(file, "the old bytes, longer than the new ones");
            ::chmod(file.c_str(), c.before_mode);
        } else if (c.before == Before::Link) {
            // The target lives in a second folder, so the listing below still expects a single
            // name.
            write_whole(pointed, "theirs");
            ::chmod(pointed.c_str(), c.before_mode);
            fs::create_symlink(pointed, file);
        }
        // For a link this is the link's own inode; with nothing in place the number is not used.
        const ino_t inode = lstat_of(file).st_ino;

        auto written = write_file_atomically(file, "new bytes", c.how);
        ASSERT_TRUE(written.ok()) << written.failure().text;

        EXPECT_EQ(read_whole(file), "new bytes");
        const struct stat st = lstat_of(file);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        // Never rewritten in place: a reader that has the old file open keeps it whole.
        if (c.before != Before::Nothing) {
            // The two numbers must differ if the new file exists before the old one goes.
            EXPECT_NE(st.st_ino, inode);
        }
        // A leftover temporary file would show as a second name. The parent is listed because one
        // case puts the file in a/b.
        EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{file.filename().string()});
        if (c.before == Before::Link) {
            EXPECT_EQ(read_whole(pointed), "theirs");
        }
    }
}

TEST(WriteFileAtomically, FailuresAreTheSystemsWordsAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        const char* path;  // below the test's folder, which holds a file "file" and a folder "folder"
        FileWrite how;
        int error;
    };
    // One past the limit of 255. The string has to outlive the table, which keeps just its
    // pointer.
    const std::string long_name(256, 'n');
    const Case cases[] = {
        {"its folder is missing", "missing/f.json", {}, ENOENT},
        {"a file stands where its folder should be", "file/f.json", {}, ENOTDIR},
        {"a file stands where a folder to make should be", "file/f.json", {.make_folders = true}, ENOTDIR},
        {"a folder stands in its place", "folder", {}, EISDIR},
        {"its name is longer than the folder allows", long_name.c_str(), {}, ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_whole(dir.path / "file", "kept");
        write_whole(dir.path / "folder" / "inside", "kept");
        // Taken before the call, so anything added or removed by the failed write shows as a
        // difference.
        const auto before = names_in(dir.path);

        auto written = write_file_atomically(dir.path / c.path, "new bytes", c.how);
        ASSERT_FALSE(written.ok());
        // strerror gives the expected words, so the test does not depend on the C library's
        // wording or the locale.
        EXPECT_EQ(written.failure().text, std::strerror(c.error));
        EXPECT_EQ(names_in(dir.path), before);
        // Where "folder" itself is the target, a temporary file dropped inside it would show here.
        EXPECT_EQ(names_in(dir.path / "folder"), std::vector<std::string>{"inside"});
        EXPECT_EQ(read_whole(dir.path / "file"), "kept");
    }
}

TEST(WriteFileAtomically, AFolderTheUserMayNotWriteIsRefused) {
    // Root writes anywhere; the refusal is only there to see for another user.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root";
    TempDir dir;
    write_whole(dir.path / "f.json", "kept");
    ::chmod(dir.path.c_str(), 0500);
    // With 0500 the folder can be listed and entered, but no name in it can be made or replaced,
    // though f.json itself is writable. The mode goes back before the first assertion, since a
    // failed ASSERT returns at once and would leave the folder locked.
    auto written = write_file_atomically(dir.path / "f.json", "new bytes");
    ::chmod(dir.path.c_str(), 0700);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure().text, std::strerror(EACCES));
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"f.json"});
    EXPECT_EQ(read_whole(dir.path / "f.json"), "kept");
}

TEST(WriteFileAtomically, WritesAtOnceEachLeaveAWholeFile) {
    TempDir dir;
    const fs::path file = dir.path / "f.json";
    constexpr std::size_t kSize = 64 * 1024;
    // The file must exist before the reader starts, because a read that finds none counts as
    // broken.
    ASSERT_TRUE(write_file_atomically(file, std::string(kSize, '-')).ok());

    // Each write is one letter throughout: a file mixing two, or cut short, is a broken one.
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            // Neighbouring writes of one thread differ in letter: for w = 1, i = 5 gives 25, a
            // 'z', and i = 6 gives 26, which wraps to 'a'.
            for (int i = 0; i < 20; ++i)
                if (!write_file_atomically(file,
                                           std::string(kSize, static_cast<char>('a' + (w * 20 + i) % 26)))
                         .ok())
                    ++failures;
        });
    std::atomic<bool> done{false};
    // Needs no lock: the reader thread alone touches it until it is joined.
    std::vector<std::string> broken;
    std::thread reader{[&] {
        while (!done.load()) {
            auto text = read_whole_file(file);
            // The size is compared first, so front is never asked of an empty text.
            if (!text || text->size() != kSize || text->find_first_not_of(text->front()) != std::string::npos)
                broken.push_back(text ? text->substr(0, 40) : "(none)");
        }
    }};
    for (auto& t : writers) t.join();
    // Set after the writers are joined, so the reader keeps going until the last write is over.
    done.store(true);
    reader.join();

    EXPECT_EQ(failures.load(), 0);
    // gtest evaluates the streamed message only on failure, so front is not called on an empty
    // list.
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken reads, the first: " << broken.front();
    // Which writer comes last is open, so the test asks for one whole write and not for a certain
    // letter.
    auto last = read_whole_file(file);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->size(), kSize);
    EXPECT_EQ(last->find_first_not_of(last->front()), std::string::npos);
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"f.json"});
}

}  // namespace
}  // namespace app
