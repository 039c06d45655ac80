/*
 * Tests the bundle that connects Claude Desktop to Quorvane, from the text of its parts to its
 * behaviour when run. The manifest and the script are first checked as strings, then as entries of
 * the zip file that write_bundle leaves in a temporary cache folder. Last, Node.js runs the script
 * against a local endpoint, and its output, its error text and the requests it sent are compared.
 * Outside programs are started through run, and tests that depend on python3 or node are skipped
 * where these are missing.
 */
#include "mcp/bundle.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fake_endpoint.hpp"
#include "framework/files.hpp"
#include "mcp/endpoint_http.hpp"
#include "temp_dir.hpp"

namespace app::mcp {
namespace {

namespace fs = std::filesystem;
using mcp_support::answer;
using mcp_support::DeadPort;
using mcp_support::FakeEndpoint;
using mcp_support::http;

// The code is the program's exit code, or -1 when the command could not be started or did not exit
// normally.
struct Ran {
    int code;
    std::string out;
};

// Runs a shell command line and takes its standard output.
Ran run(const std::string& command) {
    Ran ran{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    // Output is appended by length and not as a C string, because the zip test prints a zero byte
    // between two parts.
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) ran.out.append(chunk, n);
    // pclose gives a wait status, not an exit code, so the code has to be taken out of it.
    const int status = ::pclose(pipe);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// The shell's own "command -v" succeeds only for a command it can find; its output is thrown away.
bool have(const char* tool) { return run(std::string{"command -v "} + tool + " >/dev/null 2>&1").code == 0; }

// Single quotes keep spaces and other special characters from the shell. The path itself must not
// contain a single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Looks at the entry itself and not at what a link points to. The mask drops the file type and
// keeps the permission bits, so a private folder gives 0700.
unsigned mode_of(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// The order of a directory walk is not fixed, so callers compare the result with a single name or
// look only at the count.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder})
        names.push_back(entry.path().filename().string());
    return names;
}

// The stream is closed at the end of the statement, so the text is written before the next step
// reads it. The folder must exist already.
void write_text(const fs::path& p, const std::string& text) { std::ofstream{p} << text; }

// ---- the program path ------------------------------------------------------------------------

TEST(McpExe, AppImageFirstThenTheExecutableElseNothing) {
    struct Case {
        const char* name;
        // No value means that the variable or path is unknown. An empty AppImage value is treated
        // the same way, and the executable is used instead.
        std::optional<std::string> appimage, executable;
        std::string expected;
    };
    // The byte 0xff can't occur in UTF-8, so it becomes the replacement character, the three bytes
    // EF BF BD, and the path can still be stored as text.
    const Case cases[] = {
        {"AppImage wins", "/tmp/Quorvane.AppImage", "/usr/bin/quorvane", "/tmp/Quorvane.AppImage"},
        {"empty AppImage ignored", "", "/opt/Q uorvane/quorvane", "/opt/Q uorvane/quorvane"},
        {"unset AppImage", std::nullopt, "/usr/bin/quorvane", "/usr/bin/quorvane"},
        {"undecodable bytes replaced", std::nullopt, "/opt/q\xff/quorvane", "/opt/q\xef\xbf\xbd/quorvane"},
        {"nothing known", std::nullopt, std::nullopt, ""},
        {"empty AppImage, nothing known", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mcp_exe_path(c.appimage, c.executable), c.expected);
    }
}

// ---- the manifest ----------------------------------------------------------------------------

TEST(BundleManifest, IsTheExactSortedTextWithoutAFinalLineFeed) {
    // Compared character by character, so key order, indentation and the missing line feed at the
    // end all count. The token in this test is t"ok; the backslash before its quote in the
    // expected text is JSON's escape.
    const std::string expected = R"({
  "author": {
    "name": "Quorvane",
    "url": "https://quorvane.app"
  },
  "compatibility": {
    "platforms": [
      "darwin",
      "win32"
    ]
  },
  "description": "Your Quorvane tasks, from Quorvane on this computer.",
  "display_name": "Quorvane",
  "homepage": "https://quorvane.app/ai-agents",
  "manifest_version": "0.3",
  "name": "quorvane",
  "server": {
    "entry_point": "server/index.js",
    "mcp_config": {
      "args": [
        "${__dirname}/server/index.js"
      ],
      "command": "node",
      "env": {
        "QUORVANE_MCP_TOKEN": "t\"ok"
      }
    },
    "type": "node"
  },
  "version": "1.6.0"
})";
    EXPECT_EQ(bundle_manifest("t\"ok", "1.6.0"), expected);
}

TEST(BundleScript, HasThePortInEveryPlaceAndStartsWithItsComment) {
    // The placeholder must be gone from the whole script, not just from the constant, hence the
    // search for what is left of it.
    const std::string script = bundle_script(27827);
    EXPECT_EQ(script.find("__PORT__"), std::string::npos);
    EXPECT_NE(script.find("const PORT = 27827;"), std::string::npos);
    EXPECT_TRUE(
        script.starts_with("// Quorvane for Claude Desktop: passes each message to Quorvane on this "
                           "computer and its answer back.\n"));
}

// ---- the bundle on disk ----------------------------------------------------------------------

// Reads the archive back the way any zip reader does and prints what matters of each entry.
constexpr const char* kReadBack = R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    for i in z.infolist():
        print(i.filename, i.compress_type, i.date_time, oct(i.external_attr >> 16), i.create_system, len(z.read(i)))
    sys.stdout.flush()
    sys.stdout.buffer.write(z.read('manifest.json') + b'\0' + z.read('server/index.js'))
)PY";

TEST(Bundle, IsAZipOfTwoStoredEntriesThatReadersAccept) {
    if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
    TempDir cache;
    // The blanks around the token are deliberate: the manifest expected below is built with plain
    // "abc123", so the token has to be trimmed.
    auto written = write_bundle(cache.path.string(), "  abc123 \t", "1.6.0");
    ASSERT_TRUE(written) << written.failure().text;
    const fs::path bundle = cache.path / "agents" / "Quorvane.mcpb";
    EXPECT_EQ(*written, bundle.string());

    write_text(cache.path / "read.py", kReadBack);
    const Ran read = run("python3 " + quoted(cache.path / "read.py") + " " + quoted(bundle));
    ASSERT_EQ(read.code, 0);
    const std::string manifest = bundle_manifest("abc123", "1.6.0");
    const std::string script = bundle_script(27827);
    // In each line, 0 means stored without compression, the date is the earliest that a zip can
    // hold, and 3 marks Unix as the creating system. The modes are those of a regular file, and
    // only the script is executable.
    const std::string expected = "manifest.json 0 (1980, 1, 1, 0, 0, 0) 0o100644 3 " +
                                 std::to_string(manifest.size()) +
                                 "\nserver/index.js 0 (1980, 1, 1, 0, 0, 0) 0o100755 3 " +
                                 std::to_string(script.size()) + "\n" + manifest + '\0' + script;
    EXPECT_EQ(read.out, expected);
    EXPECT_NE(manifest.find(R"("QUORVANE_MCP_TOKEN": "abc123")"), std::string::npos);

    // A second, independent reader, used only where both tools are installed; the checks above
    // don't depend on it.
    if (have("unzip") && have("zipinfo")) {
        const Ran tested = run("unzip -t " + quoted(bundle));
        EXPECT_EQ(tested.code, 0) << tested.out;
        EXPECT_NE(tested.out.find("No errors detected"), std::string::npos) << tested.out;
        const Ran listed = run("zipinfo " + quoted(bundle));
        EXPECT_EQ(listed.code, 0) << listed.out;
        // Unix modes, stored ("stor"), dated 1980-01-01 00:00, in this order.
        const auto first = listed.out.find("-rw-r--r--");
        const auto second = listed.out.find("-rwxr-xr-x");
        ASSERT_NE(first, std::string::npos) << listed.out;
        ASSERT_NE(second, std::string::npos) << listed.out;
        EXPECT_LT(first, second);
        EXPECT_NE(listed.out.find("stor 80-Jan-01 00:00 manifest.json"), std::string::npos) << listed.out;
        EXPECT_NE(listed.out.find("stor 80-Jan-01 00:00 server/index.js"), std::string::npos) << listed.out;
        EXPECT_NE(listed.out.find("2 files"), std::string::npos) << listed.out;
    }
}

// The bundle holds the token, so folder and file must be closed to other users. A second write
// must also leave nothing of the first, neither its token nor files added in between.
TEST(Bundle, FolderIsPrivateAndMadeAnewWithOnlyTheBundle) {
    TempDir cache;
    ASSERT_TRUE(write_bundle(cache.path.string(), "first", "1.6.0"));
    write_text(cache.path / "agents" / "stray.txt", "left over");
    fs::create_directories(cache.path / "agents" / "old" / "deeper");
    auto second = write_bundle(cache.path.string(), "second", "1.6.0");
    ASSERT_TRUE(second) << second.failure().text;

    EXPECT_EQ(names_in(cache.path / "agents"), std::vector<std::string>{"Quorvane.mcpb"});
    EXPECT_EQ(mode_of(cache.path / "agents"), 0700u);
    EXPECT_EQ(mode_of(cache.path / "agents" / "Quorvane.mcpb"), 0600u);
    auto bytes = read_whole_file(*second);
    ASSERT_TRUE(bytes);
    // Entries are stored uncompressed, so the token can be searched for in the raw bytes of the
    // archive.
    EXPECT_NE(bytes->find(R"("QUORVANE_MCP_TOKEN": "second")"), std::string::npos);
    EXPECT_EQ(bytes->find("first"), std::string::npos);
}

TEST(Bundle, OldFolderGoesWithoutFollowingLinks) {
    TempDir cache;
    TempDir elsewhere;
    write_text(elsewhere.path / "keep.txt", "not the bundle's");
    // A link in place of the folder, and a link inside it: both go, what they point at stays.
    fs::create_directory_symlink(elsewhere.path, cache.path / "agents");
    ASSERT_TRUE(write_bundle(cache.path.string(), "tok", "1.6.0"));
    // The link was replaced by a real folder, so the inner link made next lies in the bundle's
    // folder and not in the other one.
    EXPECT_FALSE(fs::is_symlink(cache.path / "agents"));
    fs::create_directory_symlink(elsewhere.path, cache.path / "agents" / "inner");
    ASSERT_TRUE(write_bundle(cache.path.string(), "tok", "1.6.0"));

    EXPECT_EQ(names_in(cache.path / "agents"), std::vector<std::string>{"Quorvane.mcpb"});
    EXPECT_EQ(names_in(elsewhere.path), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(read_whole_file(elsewhere.path / "keep.txt"), "not the bundle's");
}

TEST(Bundle, RefusalsChangeNothingOnDisk) {
    TempDir cache;
    ASSERT_TRUE(write_bundle(cache.path.string(), "tok", "1.6.0"));
    // Serves as a witness: a successful write would make the folder anew and remove this file. Two
    // names afterwards show that the refused calls did not get that far.
    write_text(cache.path / "agents" / "stray.txt", "x");
    for (const char* blank : {"", "   ", "\t\n "}) {
        SCOPED_TRACE(blank);
        auto refused = write_bundle(cache.path.string(), blank, "1.6.0");
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().text, "no token");
    }
    EXPECT_EQ(names_in(cache.path / "agents").size(), 2u);

    // A cache folder that cannot hold a folder (a file stands where its parent should be).
    write_text(cache.path / "file", "x");
    // The path runs through a plain file, so the folder can't be made; the failure carries the
    // system's own error text.
    auto failed = write_bundle((cache.path / "file" / "cache").string(), "tok", "1.6.0");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.failure().text, "Not a directory");
    EXPECT_EQ(read_whole_file(cache.path / "file"), "x");
}

// ---- the script, run by Node.js against a stand-in endpoint ----------------------------------

struct ScriptRun {
    // Answers for the assistant go to standard output and messages for people to standard error,
    // so the two are checked apart.
    std::string out, err;
    int code;
};

// Runs the script as the manifest describes, with the token in the environment. Input comes from a
// file, so Node.js sees its end and can exit. The error text is read before the temporary folder
// goes.
ScriptRun run_script(std::uint16_t port, const std::string& input) {
    TempDir dir;
    write_text(dir.path / "index.js", bundle_script(port));
    write_text(dir.path / "in.txt", input);
    const Ran ran =
        run("cd " + quoted(dir.path) + " && QUORVANE_MCP_TOKEN=tok123 node index.js < in.txt 2> err.txt");
    return {ran.out, read_whole_file(dir.path / "err.txt").value_or(""), ran.code};
}

TEST(BundleScript, AnswersAsTheAssistantExpects) {
    if (!have("node")) GTEST_SKIP() << "node is not installed";
    const std::string no_answer = "Quorvane didn't answer. Try again in a moment.";
    const std::string refused =
        "Quorvane didn't accept this token. Make a new one in Settings \u2192 AI agents.";
    // Each row pairs one reply from the endpoint with one input line. A request with an id gets an
    // answer even when HTTP fails; without a usable id, only standard error says something.
    struct Case {
        const char* name;
        std::string reply;  // the endpoint's whole answer
        std::string line;
        std::string out, err;
    };
    const Case cases[] = {
        {"200 trimmed", http("HTTP/1.1 200 OK", "  {\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{}} \n"),
         R"({"jsonrpc":"2.0","id":1,"method":"ping"})", "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{}}\n", ""},
        {"202 silent", http("HTTP/1.1 202 Accepted", ""), R"({"jsonrpc":"2.0","method":"x"})", "", ""},
        {"503 with an id", http("HTTP/1.1 503 Service Unavailable", ""),
         R"({"jsonrpc":"2.0","id":"a","method":"x"})",
         "{\"jsonrpc\":\"2.0\",\"id\":\"a\",\"error\":{\"code\":-32000,\"message\":\"" + no_answer + "\"}}\n",
         "Quorvane: " + no_answer + " HTTP 503\n"},
        {"401 refused", http("HTTP/1.1 401 Unauthorized", ""), R"({"id":7})",
         "{\"jsonrpc\":\"2.0\",\"id\":7,\"error\":{\"code\":-32000,\"message\":\"" + refused + "\"}}\n",
         "Quorvane: " + refused + " HTTP 401\n"},
        {"id null gets no answer", http("HTTP/1.1 503 Service Unavailable", ""), R"({"id":null})", "",
         "Quorvane: " + no_answer + " HTTP 503\n"},
        {"not JSON gets no answer", http("HTTP/1.1 404 Not Found", ""), "not json", "",
         "Quorvane: " + no_answer + " HTTP 404\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The endpoint is given one reply, to match the single request expected; its port is built
        // into the script.
        FakeEndpoint endpoint{{answer(c.reply)}};
        const ScriptRun ran = run_script(endpoint.port(), "\n  \n" + c.line + "\n");
        // An HTTP error is passed on as a message and does not change the exit code.
        EXPECT_EQ(ran.code, 0);
        EXPECT_EQ(ran.out, c.out);
        EXPECT_EQ(ran.err, c.err);
        const auto requests = endpoint.requests();
        ASSERT_EQ(requests.size(), 1u) << "blank lines are not posted";
        EXPECT_TRUE(requests[0].starts_with("POST /mcp HTTP/1.1\r\n")) << requests[0];
        EXPECT_NE(requests[0].find("Authorization: Bearer tok123\r\n"), std::string::npos) << requests[0];
        EXPECT_NE(requests[0].find("Content-Type: application/json\r\n"), std::string::npos) << requests[0];
        // The body must be the input line byte for byte: {"id":7} is posted with a length of 8,
        // without its line feed.
        EXPECT_NE(requests[0].find("Content-Length: " + std::to_string(c.line.size()) + "\r\n"),
                  std::string::npos);
        EXPECT_TRUE(requests[0].ends_with("\r\n\r\n" + c.line));
    }
}

// With nothing listening on the port, each request must still be answered under its own id, or the
// assistant would wait for it. The first failure must not stop the second line from being handled.
TEST(BundleScript, NoEndpointAnswersEachLineWithAnIdInOrder) {
    if (!have("node")) GTEST_SKIP() << "node is not installed";
    DeadPort dead;
    const std::string text = "Quorvane isn't running, or AI agents are off in its Settings.";
    const ScriptRun ran = run_script(dead.port(), "{\"id\":1}\n{\"id\":2}\n");
    EXPECT_EQ(ran.code, 0);
    EXPECT_EQ(ran.out, "{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32000,\"message\":\"" + text +
                           "\"}}\n{\"jsonrpc\":\"2.0\",\"id\":2,\"error\":{\"code\":-32000,\"message\":\"" +
                           text + "\"}}\n");
    const std::string line =
        "Quorvane: " + text + " connect ECONNREFUSED 127.0.0.1:" + std::to_string(dead.port()) + "\n";
    // One message for each input line, so the same text appears twice.
    EXPECT_EQ(ran.err, line + line);
}

}  // namespace
}  // namespace app::mcp
