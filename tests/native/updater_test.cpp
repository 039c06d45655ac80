/*
 * Follows an update from its manifest to the replaced program image, and checks at each stage what
 * must be refused. The lower stages come first: Ed25519 and minisign signatures, version order,
 * and fetching and reading the manifest. The install tests then feed a signed package through a
 * reader function, so no network is needed, and look at the target file, its mode and any
 * temporary files afterwards. Keys and signatures come from the real minisign program, which has
 * to be installed. A refused or interrupted install must leave a whole image in place.
 */
#include "plugins/updater.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plugins/minisign.hpp"
#include "temp_dir.hpp"

namespace app::plugins {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Takes two digits at a time, so "af82" gives the bytes 0xaf and 0x82 and an empty text gives no
// bytes. A lone last digit would be dropped.
Bytes hex(std::string_view h) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out.push_back(std::stoi(std::string{h.substr(i, 2)}, nullptr, 16));
    return out;
}

std::string base64(std::string_view text) {
    // The length libsodium gives counts the closing zero byte: three bytes of input need 5, of
    // which 4 are text.
    std::string out(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    // Drops that zero byte, which would otherwise stay in the string and end up in the manifests.
    out.resize(out.size() - 1);
    return out;
}

// A file that cannot be opened reads as an empty text. In the install tests that equals neither
// the old nor the new image, so a vanished target fails the comparison.
std::string read_text(const fs::path& p) {
    std::ifstream in{p, std::ios::binary};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writing over an existing file keeps its mode, so a target refilled between cases does not lose
// its permissions.
void write_text(const fs::path& p, std::string_view text) { std::ofstream{p, std::ios::binary} << text; }

Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// RFC 8032, section 7.1: TEST 1, 2 and 3.
TEST(Ed25519, AcceptsTheRfcVectorsAndNothingAltered) {
    struct Case {
        const char *key, *message, *signature;
    };
    // Key, message and signature are in hex; the first message is empty, which is valid input to
    // sign.
    const Case cases[] = {
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25"
         "bf5f0595bbe24655141438e7a100b"},
        {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387"
         "b2eaeb4302aeeb00d291612bb0c00"},
        {"fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7"
         "c15e9716ed28dc027beceea1ec40a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto key = hex(c.key), message = hex(c.message), signature = hex(c.signature);
        EXPECT_TRUE(minisign::verify_ed25519(key, message, signature));
        auto flipped = signature;
        // One bit is enough to test: a signature is 64 bytes, and a change in any of them has to
        // be refused.
        flipped[10] ^= 1;
        EXPECT_FALSE(minisign::verify_ed25519(key, message, flipped));
        auto longer = message;
        // Even a trailing zero byte makes another message.
        longer.push_back(0);
        EXPECT_FALSE(minisign::verify_ed25519(key, longer, signature));
    }
}

// A key pair and signatures made by the minisign program, as the release is signed.
class Minisigned : public ::testing::Test {
protected:
    TempDir temp_;
    fs::path dir_ = temp_.path;

    // Waits for the command and answers its wait status, which is 0 just when it ran and
    // succeeded. Its output is thrown away, so a failure shows through the status alone.
    static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

    // Makes a key pair named `name` and answers its public-key text.
    std::string make_key(const std::string& name) {
        // Both files go by the key's name, and `sign` finds the secret one again by the same name;
        // make_key has to come first.
        auto pk = dir_ / (name + ".pub"), sk = dir_ / (name + ".key");
        // -W makes a key without a password, so neither this call nor the signing stops to ask for
        // one.
        EXPECT_EQ(run("minisign -G -W -p '" + pk.string() + "' -s '" + sk.string() + "'"), 0)
            << "the tests need Debian's minisign";
        return read_text(pk);
    }

    // Signs `file` with the key `name`; `legacy` for the older form that signs the bytes themselves.
    std::string sign(const std::string& name, const fs::path& file, bool legacy,
                     const std::string& comment = "quorvane 1.7.0") {
        // Named after the signed file, so signing the same file again replaces the signature on
        // disk. Callers hold the returned text, and earlier signatures stay usable.
        auto sig = dir_ / (file.filename().string() + ".minisig");
        // The text after -t becomes the trusted comment, which minisign signs along with the
        // signature; the install tests put the version there.
        EXPECT_EQ(run(std::string{"minisign -S"} + (legacy ? " -l" : "") + " -s '" +
                      (dir_ / (name + ".key")).string() + "' -t '" + comment + "' -x '" + sig.string() +
                      "' -m '" + file.string() + "'"),
                  0);
        return read_text(sig);
    }

    // Takes the parsed key without asking whether there is one, so `text` has to be a valid public
    // key.
    static minisign::PublicKey key_of(const std::string& text) { return *minisign::parse_public_key(text); }
};

// Changes one byte of the Base64 line `line` of a signature file.
std::string flip_line(const std::string& sig, int line) {
    // Lines count from 0: untrusted comment, signature, trusted comment, global signature. Callers
    // therefore pass 1 or 3, the two Base64 lines.
    std::vector<std::string> lines;
    std::istringstream in{sig};
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    Bytes raw(lines[line].size());
    std::size_t n = 0;
    // Decoding first keeps the altered line valid Base64, so the refusal comes from the signature
    // check and not from parsing. The encoded length is room enough, as decoded bytes are fewer.
    sodium_base642bin(raw.data(), raw.size(), lines[line].data(), lines[line].size(), nullptr, &n, nullptr,
                      sodium_base64_VARIANT_ORIGINAL);
    raw[n - 1] ^= 0x01;
    lines[line] = base64({reinterpret_cast<const char*>(raw.data()), n});
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

TEST_F(Minisigned, VerifiesBothFormsAndRefusesEveryAlteration) {
    auto key = key_of(make_key("release"));
    auto other = key_of(make_key("other"));
    const std::string package = "#!/bin/sh\necho new\n";
    write_text(dir_ / "package", package);
    // The older form signs the package bytes and the newer one their hash, so each has to pass and
    // fail on its own.
    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy" : "prehashed");
        auto sig = sign("release", dir_ / "package", legacy);
        EXPECT_TRUE(minisign::verify(key, sig, bytes_of(package)).ok());

        std::string changed_package = package;
        // Turns the 'b' of "/bin" into 'c' and leaves the length alone.
        changed_package[3] ^= 1;
        std::string changed_comment = sig;
        // The package signature does not cover the trusted comment, so here it still matches; the
        // global signature is what catches the change.
        changed_comment[changed_comment.find("quorvane 1.7.0")] = 'Q';
        struct Case {
            const char* what;
            minisign::PublicKey key;
            std::string sig, package, message;
        };
        // The message tells which check refused. The last but one and the one before it share a
        // message, because a changed comment and a changed global signature break the same check.
        const Case cases[] = {
            {"another key", other, sig, package, "another key"},
            {"a byte of the package", key, sig, changed_package, "does not match the package"},
            {"a byte of the signature", key, flip_line(sig, 1), package, "does not match the package"},
            {"the trusted comment", key, changed_comment, package, "trusted comment"},
            {"the global signature", key, flip_line(sig, 3), package, "trusted comment"},
            {"not a signature", key, "hello", package, "not a minisign signature"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            auto result = minisign::verify(c.key, c.sig, bytes_of(c.package));
            ASSERT_FALSE(result.ok());
            EXPECT_NE(result.failure().text.find(c.message), std::string::npos) << result.failure().text;
        }
    }
}

TEST(Versions, OrderAsSemanticVersions) {
    // Each is below the next.
    const char* ordered[] = {"1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
                             "1.0.0",        "1.6.0",         "1.6.1",
                             "1.10.0",       "2.0.0"};
    // Neighbours are compared in both directions. Numeric parts count as numbers, so beta.2 is
    // below beta.11 and 1.6.1 below 1.10.0, while a pre-release is below its release.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        SCOPED_TRACE(std::string{ordered[i]} + " < " + ordered[i + 1]);
        auto a = parse_version(ordered[i]), b = parse_version(ordered[i + 1]);
        ASSERT_TRUE(a && b);
        EXPECT_LT(compare_versions(*a, *b), 0);
        EXPECT_GT(compare_versions(*b, *a), 0);
    }
    // What follows '+' has no say in the order.
    EXPECT_EQ(compare_versions(*parse_version("1.6.0+build.7"), *parse_version("1.6.0")), 0);
    for (const char* bad :
         {"", "1.6", "1.6.0.1", "v1.6.0", "01.6.0", "1.6.x", "1.6.0-", "1.6.0-a..b", "1.6.0-01"}) {
        // A version needs exactly three numbers, with no leading "v" and no leading zeros, and its
        // pre-release parts may not be empty; "1.6.0-01" fails for the zero.
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_version(bad));
    }
}

// An update server on loopback that answers its first request with `head` (a byte at a time when
// `trickle_head`), then with one byte of body every `every` for as long as the client reads (at a
// zero `every`, as fast as it can, for good).
class HostileServer {
public:
    HostileServer(std::string head, bool trickle_head, std::chrono::milliseconds every)
        : head_{std::move(head)}, trickle_head_{trickle_head}, every_{every} {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, which lets the system pick a free one; getsockname below reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket already listens and the port is known. A client that
        // connects before the thread reaches accept4 waits in the queue.
        thread_ = std::thread([this] { serve(); });
    }
    ~HostileServer() {
        // The flag comes first, so a loop that is sending sees it at its next round. The shutdown
        // then wakes a thread still waiting in accept4, without which the join would hang if no
        // client ever came.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        // The listener is closed after the join, so its number cannot be reused while the thread
        // may still hold it.
        thread_.join();
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/latest.json"; }

private:
    // Serves a single connection and then ends; a second client would wait unanswered.
    void serve() {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return;
        std::string request;
        char chunk[1024];
        // Reads up to the blank line that ends the request's head, or until the client hangs up.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(peer, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            request.append(chunk, static_cast<std::size_t>(n));
        }
        const std::string fast(64 * 1024, '#');
        for (std::size_t sent = 0; !stop_;) {
            // Body bytes come singly when there is a pause and in 64 KiB blocks when there is
            // none.
            std::string_view piece = every_.count() > 0 ? std::string_view{"#"} : std::string_view{fast};
            // While the head is unfinished it takes the place of the body. `sent` counts both, so
            // it also marks the position in the head; substr cuts a length that is too long down
            // to what is left.
            if (sent < head_.size())
                piece = std::string_view{head_}.substr(sent, trickle_head_ ? 1 : head_.size());
            // The client hangs up once its check ends. MSG_NOSIGNAL turns that into an error that
            // ends the loop, where SIGPIPE would kill the test program.
            if (::send(peer, piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) break;
            sent += piece.size();
            if (every_.count() > 0) std::this_thread::sleep_for(every_);
        }
        ::close(peer);
    }

    std::string head_;
    bool trickle_head_;
    std::chrono::milliseconds every_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    // Set by the destroying thread while the serving thread reads it, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A server that trickles, or never ends, cannot keep a check going: it ends by its deadline or at
// the manifest's cap, and says which.
TEST(UpdateCheck, EndsByItsDeadlineAndCapHoweverTheServerSends) {
    using namespace std::chrono_literals;
    const std::string announced = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    // With no length announced, the cap can be noticed only by counting what arrives.
    const std::string unannounced = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* what;
        std::string head;
        bool trickle_head;
        std::chrono::milliseconds every;
        const char* failure;
    };
    // The trickled head has 43 bytes, so at 100 ms each it takes over 4 seconds, and the announced
    // body would take hours. Some data arrives every 100 ms, so a limit of 1 second on each read
    // would not fire; the limit has to cover the whole fetch.
    const Case cases[] = {
        {"a head a byte at a time", announced, true, 100ms, "could not be fetched within 1 second"},
        {"a body a byte at a time", announced, false, 100ms, "could not be fetched within 1 second"},
        {"a body that never ends", unannounced, false, 0ms, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileServer server{c.head, c.trickle_head, c.every};
        const auto began = std::chrono::steady_clock::now();
        auto text = fetch_manifest(server.url(), true, 1s);
        ASSERT_FALSE(text.ok());
        EXPECT_NE(text.failure().text.find(c.failure), std::string::npos) << text.failure().text;
        // However loaded the machine, far short of a per-read time-out's endless renewal.
        EXPECT_LT(std::chrono::steady_clock::now() - began, 20s);
    }
}

TEST(UpdateManifest, OffersOnlyANewerSignedPackageOverAnAllowedLink) {
    // Shaped like a signature file but signed by no one. The newer package is offered all the
    // same: reading the manifest does not verify the signature, which is left to the installation.
    const std::string sig = base64("untrusted comment: x\nAAAA\ntrusted comment: y\nAAAA\n");
    auto manifest = [&](std::string version, std::string url) {
        return Json{{"version", version},
                    {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", sig}}}}}}
            .dump();
    };
    const std::string https = "https://releases.example/q.AppImage", loopback = "http://127.0.0.1:8787/q";
    struct Case {
        const char* what;
        std::string body;
        bool loopback_http;
        const char* answer;  // the offered version, "" for none, or a piece of the failure
    };
    // The running version is 1.6.0 throughout, so equal, older and pre-release versions of it give
    // no offer, which is a success and not a failure.
    const Case cases[] = {
        {"newer", manifest("1.7.0", https), false, "1.7.0"},
        {"newer patch", manifest("1.6.1", https), false, "1.6.1"},
        {"the same", manifest("1.6.0", https), false, ""},
        {"older", manifest("1.5.9", https), false, ""},
        {"a pre-release of the running one", manifest("1.6.0-rc.1", https), false, ""},
        {"loopback http in a test build", manifest("1.7.0", loopback), true, "1.7.0"},
        {"loopback http in a release", manifest("1.7.0", loopback), false, "not an https link"},
        {"plain http elsewhere", manifest("1.7.0", "http://releases.example/q"), true, "not an https link"},
        {"not JSON", "<html>", false, "not JSON"},
        {"no version", R"({"platforms":{}})", false, "no version"},
        {"a version that does not parse", manifest("1.7", https), false, "is not a version"},
        {"no platforms", R"({"version":"1.7.0"})", false, "no platforms"},
        {"no package for this machine",
         Json{{"version", "1.7.0"}, {"platforms", {{"linux-riscv64", {{"url", https}, {"signature", sig}}}}}}
             .dump(),
         false, "no package for linux-x86_64"},
        {"no signature",
         Json{{"version", "1.7.0"}, {"platforms", {{"linux-x86_64", {{"url", https}}}}}}.dump(), false,
         "lacks its url or signature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto found = read_manifest(c.body, "1.6.0", "linux-x86_64", c.loopback_http);
        // Folds the three outcomes into one text: the failure's words, the offered version, or
        // nothing when there is no update.
        std::string answer = !found ? found.failure().text : *found ? (*found)->version : "";
        // An expected answer that is empty or starts with a digit has to match exactly; other
        // answers are pieces to look for in the failure. "1.7.0" is thus compared whole, "no
        // version" is searched for.
        if (std::string{c.answer}.empty() || std::isdigit(static_cast<unsigned char>(c.answer[0])))
            EXPECT_EQ(answer, c.answer);
        else
            EXPECT_NE(answer.find(c.answer), std::string::npos) << answer;
    }
}

// A body handed out in pieces, optionally slowly, optionally failing part way.
BodyReader reader_of(std::string body, std::size_t piece, std::chrono::microseconds pause = {},
                     bool fail_half_way = false) {
    // The position is shared between copies of the reader, so a reader serves one installation,
    // and a new one has to be made for the next.
    auto at = std::make_shared<std::size_t>(0);
    return [body = std::move(body), piece, pause, fail_half_way,
            at](std::span<std::uint8_t> out) -> Result<std::size_t> {
        // Fails at the first read that starts at or past the middle, after part of the package has
        // been handed over.
        if (fail_half_way && *at >= body.size() / 2) return Failure{"the download was cut short: reset"};
        // The smallest of piece size, room offered and bytes left; at the end this is 0, which
        // tells the caller the body is over.
        std::size_t n = std::min({piece, out.size(), body.size() - *at});
        std::copy_n(body.data() + *at, n, out.data());
        *at += n;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
        return n;
    };
}

class Install : public Minisigned {
protected:
    fs::path target_ = dir_ / "Quorvane.AppImage";
    const std::string old_ = "#!/bin/sh\necho old\n";
    std::string package_;
    PackageCheck check_;

    void SetUp() override {
        write_text(target_, old_);
        // A mode that a new file would hardly get by itself, so finding it after an install shows
        // it was carried over.
        fs::permissions(target_, fs::perms(0750));
        // 307,220 bytes in all: below the usual bound of 1,048,576 and above the 65,536 that the
        // refusal cases set.
        package_ = "#!/bin/sh\necho new\n" + std::string(300 * 1024, '#') + "\n";
        write_text(dir_ / "package", package_);
        // Signing reads the package from disk, so it has to be written before. The cases copy this
        // valid check and alter single fields.
        check_ = PackageCheck{key_of(make_key("release")),
                              sign("release", dir_ / "package", false),
                              1 << 20,
                              package_.size(),
                              "1.7.0",
                              "1.6.0"};
    }

    // What is in the target's folder besides the key files and the package.
    std::vector<std::string> leftovers() {
        // Counts names holding ".update-", the mark of the installer's temporary files, which lie
        // in the same folder as the target.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".update-") != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(Install, ReplacesTheImageKeepingItsMode) {
    // 7000 does not divide the package: 43 full pieces make 301,000 bytes and the last read brings
    // 6,220.
    auto done = install_package(target_.string(), check_, reader_of(package_, 7000));
    ASSERT_TRUE(done.ok()) << done.failure().text;
    EXPECT_EQ(read_text(target_), package_);
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms(0750));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Install, RefusesABadPackageAndChangesNothing) {
    auto other = check_;
    other.key = key_of(make_key("other"));
    auto small = check_;
    small.max_bytes = 64 * 1024;
    // Without an announced length the bound has to be enforced while the body is read. The next
    // check keeps its length of 307,220 and can be refused on that number.
    small.length.reset();
    auto announced_large = check_;
    announced_large.max_bytes = 64 * 1024;
    std::string changed = package_;
    // Changes one '#' of the filling; the length stays right, so nothing but the signature gives
    // it away.
    changed[20] ^= 1;
    struct Case {
        const char* what;
        PackageCheck check;
        BodyReader read;
        const char* message;
    };
    const Case cases[] = {
        {"a changed byte", check_, reader_of(changed, 4096), "does not match the package"},
        {"another key", other, reader_of(package_, 4096), "another key"},
        {"a body over the bound", small, reader_of(package_ + std::string(1 << 20, 'x'), 4096),
         "larger than"},
        {"an announced length over the bound", announced_large, reader_of(package_, 4096), "larger than"},
        {"a body shorter than announced", check_, reader_of(package_.substr(0, 1000), 4096), "cut short"},
        {"a connection lost half way", check_, reader_of(package_, 4096, {}, true), "cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The target is not refilled between cases, since a refusal must leave it untouched for
        // the next one.
        auto done = install_package(target_.string(), c.check, c.read);
        ASSERT_FALSE(done.ok());
        EXPECT_NE(done.failure().text.find(c.message), std::string::npos) << done.failure().text;
        EXPECT_EQ(read_text(target_), old_);
        EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms(0750));
        EXPECT_TRUE(leftovers().empty());
    }
}

// A package properly signed by the release key installs only as the version it was signed as,
// and only when that is newer than the running one.
TEST_F(Install, TakesOnlyThePackageSignedAsTheOfferedNewerVersion) {
    // Signs the same package anew with the release key, so the signatures themselves are good and
    // the cases differ in the signed comment and the two versions.
    auto signed_as = [&](const std::string& comment, std::string offered, std::string running) {
        auto check = check_;
        check.signature = sign("release", dir_ / "package", false, comment);
        check.version = std::move(offered);
        check.running = std::move(running);
        return check;
    };
    struct Case {
        const char* what;
        PackageCheck check;
        const char* refusal;  // empty when it installs
    };
    // The version in the signed comment decides, not the one offered: 1.5.0 offered as 9.9.9 is
    // refused although 9.9.9 would be newer. A tab ends the version, so further fields may follow.
    const Case cases[] = {
        {"signed as the offered version", signed_as("quorvane 1.7.0", "1.7.0", "1.6.0"), ""},
        {"fields after the version", signed_as("quorvane 1.7.0\tfile:q.AppImage", "1.7.0", "1.6.0"), ""},
        {"an older release offered as a newer one", signed_as("quorvane 1.5.0", "9.9.9", "1.6.0"),
         "signed as version 1.5.0, not 9.9.9"},
        {"the running version again", signed_as("quorvane 1.6.0", "1.6.0", "1.6.0"),
         "1.6.0 is not newer than the running 1.6.0"},
        {"a comment without a version", signed_as("timestamp:1700000000\tfile:q.AppImage", "1.7.0", "1.6.0"),
         "does not name its version"},
        {"a version that is none", signed_as("quorvane latest", "1.7.0", "1.6.0"),
         "does not name its version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have installed the new image.
        write_text(target_, old_);
        auto done = install_package(target_.string(), c.check, reader_of(package_, 4096));
        if (*c.refusal == '\0') {
            ASSERT_TRUE(done.ok()) << done.failure().text;
            EXPECT_EQ(read_text(target_), package_);
        } else {
            ASSERT_FALSE(done.ok());
            EXPECT_NE(done.failure().text.find(c.refusal), std::string::npos) << done.failure().text;
            EXPECT_EQ(read_text(target_), old_);
        }
        EXPECT_TRUE(leftovers().empty());
    }
}

// The program is killed at a moment of the download or the replacement chosen by the seed;
// afterwards the image is the old one or the new one, whole.
TEST_F(Install, AKillAtAnyMomentLeavesTheOldImageOrTheNewOne) {
    // Installs in a child process, killed after `kill_after` unless it is negative; answers how
    // long the child ran.
    auto install_in_child = [&](std::chrono::microseconds kill_after) {
        write_text(target_, old_);
        auto began = std::chrono::steady_clock::now();
        pid_t child = ::fork();
        // The child must leave through _exit: returning would run the fixture's clean-up in it and
        // remove the folder the parent still uses.
        if (child == 0) {
            // At 4096 bytes a piece the package takes 76 reads with a pause of 1 ms each, which
            // stretches the download enough for kills to land inside it.
            auto done = install_package(target_.string(), check_,
                                        reader_of(package_, 4096, std::chrono::milliseconds{1}));
            ::_exit(done.ok() ? 0 : 1);
        }
        if (kill_after.count() >= 0) {
            // If the child has ended by itself, its process id stays taken until waitpid, so the
            // signal cannot reach another process.
            std::this_thread::sleep_for(kill_after);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     began);
    };
    // The whole install once, so the kills spread over its real length on a loaded machine too.
    const auto whole = install_in_child(std::chrono::microseconds{-1});
    // The measured time is worth using only if this run really installed the package.
    ASSERT_EQ(read_text(target_), package_);

    int old_seen = 0, new_seen = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random{seed};
        // Up to a tenth beyond the measured time, so a kill can also come during the replacement
        // or after it. For a run of 100,000 microseconds the delay lies between 0 and 110,000.
        auto kill_after = std::chrono::microseconds{
            std::uniform_int_distribution<std::int64_t>{0, whole.count() * 11 / 10}(random)};
        install_in_child(kill_after);
        auto now = read_text(target_);
        if (now == old_)
            ++old_seen;
        else if (now == package_)
            ++new_seen;
        else
            ADD_FAILURE() << "a partial image of " << now.size() << " bytes";
        // A killed process cannot clean up, so a leftover is accepted here, unlike in the other
        // install tests.
        for (auto& name : leftovers()) fs::remove(dir_ / name);  // a temporary file a kill left behind
    }
    // Both kinds count towards the 20, and neither has to occur, as the timing depends on the
    // machine.
    EXPECT_EQ(old_seen + new_seen, 20);
}

TEST(UpdaterInstall, RefusesBeforeDownloadingWithoutAKeyOrAnImage) {
    // The link leads nowhere: an attempt to download would fail with another message.
    const Update update{"1.7.0", "https://127.0.0.1:1/q.AppImage", "", "", ""};
    const char* saved = std::getenv("APPIMAGE");
    // Copied at once, because setenv may invalidate the pointer getenv gave; afterwards `saved`
    // serves only to tell whether the variable was set.
    std::string saved_image = saved ? saved : "";
    ::setenv("APPIMAGE", "/tmp/quorvane-test.AppImage", 1);
    // The image is named here, so the empty key is the one thing missing.
    auto no_key = download_and_install(UpdaterSettings{"", "", "1.6.0", false}, update);
    ASSERT_FALSE(no_key.ok());
    EXPECT_NE(no_key.failure().text.find("no update key"), std::string::npos) << no_key.failure().text;
    ::unsetenv("APPIMAGE");
    // The key text is not a real key, yet the missing image is what gets reported.
    auto no_image = download_and_install(UpdaterSettings{"", base64("key"), "1.6.0", false}, update);
    ASSERT_FALSE(no_image.ok());
    EXPECT_NE(no_image.failure().text.find("only the AppImage"), std::string::npos)
        << no_image.failure().text;
    // If the variable was unset at the start, the unsetenv above has already restored that.
    if (saved) ::setenv("APPIMAGE", saved_image.c_str(), 1);
}

}  // namespace
}  // namespace app::plugins
