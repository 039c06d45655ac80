/*
 * Finds a newer release in a manifest on the update server and replaces the running AppImage's
 * file with it. A check downloads and reads the manifest and keeps the offer in a state shared
 * with later calls; an install works from that kept offer, so a successful check must come first.
 * The package streams into a temporary file beside the target, where its signature and signed
 * version are checked before a rename puts it in place. Network and disk work run in spawned
 * tasks, and a mutex guards the state between them and the handler. Every failure before the
 * rename leaves the installed file as it was.
 */
#include "plugins/updater.hpp"

#include <fcntl.h>
#include <libsoup/soup.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/application.hpp"
#include "framework/files.hpp"
#include "framework/gobj.hpp"

namespace app::plugins {

namespace {

// The manifest is held in memory as a whole, so its size is capped, both by the length the server
// declares and by the bytes that really arrive.
constexpr std::uint64_t manifest_max_bytes = 256 * 1024;
// An AppImage of the program is near 100 MiB; well above that is not a package of ours.
constexpr std::uint64_t package_max_bytes = 512ull * 1024 * 1024;
// Limits how long a single network operation may stall and how long a connection may idle. The
// exchange as a whole is bounded by Deadline.
constexpr unsigned network_timeout_seconds = 30;

// False for an empty text, so callers need no separate test for that. Only ASCII digits count,
// whatever the locale.
bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A numeric field without leading zeros.
std::optional<std::uint64_t> number_of(std::string_view s) {
    // "0" passes and "01" does not, as semantic versioning asks; each number then has one
    // spelling, which compare_identifiers relies on.
    if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
    std::uint64_t n = 0;
    // from_chars reports overflow instead of wrapping, so 18446744073709551616, one past the
    // largest 64-bit value, is refused.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// callers can refuse stray separators. The parts are views into the text passed in and must not
// outlive it.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (;;) {
        auto at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

bool identifier_ok(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// Orders two pre-release identifiers, answering -1, 0 or 1. It expects what parse_version lets
// through, above all numbers without leading zeros.
int compare_identifiers(const std::string& a, const std::string& b) {
    const bool na = all_digits(a), nb = all_digits(b);
    if (na && nb) {
        // Without leading zeros the longer number is the larger: "9" comes before "10", where
        // comparing as text would say the opposite. Numbers of equal length order the same way as
        // their text.
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
        return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
    }
    if (na != nb) return na ? -1 : 1;  // numeric identifiers order before alphanumeric ones
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

bool is_loopback_http(std::string_view url) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(host)) continue;
        auto rest = url.substr(host.size());
        // The character after the host must end the host name, so a longer name that merely begins
        // with "localhost" and goes on with a dot is not taken for it.
        if (rest.empty() || rest[0] == '/' || rest[0] == ':') return true;
    }
    return false;
}

Failure os_failure(const char* what, int error) {
    return Failure{std::string{what} + ": " + std::strerror(error)};
}

// Repeats until every byte is written, as one write may take fewer than asked and a signal may
// interrupt it. On false, errno still holds the reason for the caller.
bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file beside the target and its removal unless it was renamed into place.
struct TempBeside {
    // An empty path means there is no file to remove, and an fd of -1 means there is nothing to
    // close; the destructor relies on both.
    std::string path;
    int fd = -1;
    // Set once the rename has succeeded. Until then each early return in install_package removes
    // the partial file through the destructor.
    bool kept = false;
    ~TempBeside() {
        if (fd >= 0) ::close(fd);
        if (!kept && !path.empty()) ::unlink(path.c_str());
    }
};

// Checks the bytes of the temporary file without reading them onto the heap; answers the
// signature's trusted comment.
Result<std::string> verify_file(int fd, std::uint64_t size, const PackageCheck& check) {
    // mmap refuses a length of zero, so an empty file is checked as an empty message and gets the
    // signature's own verdict.
    if (size == 0) return minisign::verify(check.key, check.signature, {});
    // The mapping starts at offset 0 whatever the descriptor's position, so no seek is needed
    // after the writes that left it at the end.
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) return os_failure("cannot read the downloaded update", errno);
    auto result = minisign::verify(check.key, check.signature,
                                   {static_cast<const std::uint8_t*>(map), static_cast<std::size_t>(size)});
    ::munmap(map, size);
    return result;
}

// ---- HTTP through libsoup, on a worker thread with a session of its own ----

using Session = Gobj<SoupSession>;
using Message = Gobj<SoupMessage>;
using Stream = Gobj<GInputStream>;

// Keeps session, message and stream alive together while the body is read. The length is empty
// when the server declares none, as with chunked transfer.
struct Response {
    Session session;
    Message message;
    Stream body;
    std::optional<std::uint64_t> length;
};

std::string error_text(const GError* error) { return error ? error->message : "unknown error"; }

// Rounds down to whole seconds: 1500 ms reads "1 second" and 500 ms reads "0 seconds".
std::string seconds_text(std::chrono::milliseconds span) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return seconds == 1 ? "1 second" : std::to_string(seconds) + " seconds";
}

// The whole of one exchange with the update server ends by a deadline, however slowly the server
// trickles its bytes: each read's own time-out alone would let one byte every few seconds go on
// for good. A watch cancels the exchange's reads when the deadline passes.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds within)
        : within_{within}, cancellable_{Gobj<GCancellable>::adopt(g_cancellable_new())}, watch_{[this] {
              // wait_for answers the predicate's value, so false means the time ran out with the
              // exchange still open. The predicate also sends the thread back to waiting after a
              // spurious wake-up.
              std::unique_lock lock{mutex_};
              if (!ended_.wait_for(lock, within_, [this] { return over_; }))
                  g_cancellable_cancel(cancellable_.get());
          }} {}
    // The watch thread holds `this`, so a copy would leave it watching the wrong object.
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        {
            // Set under the lock so that the watch cannot test the flag, miss the change and then
            // sleep through the notification. The join afterwards keeps the members alive until
            // the thread has left them.
            std::lock_guard lock{mutex_};
            over_ = true;
        }
        ended_.notify_all();
        watch_.join();
    }
    GCancellable* cancellable() const { return cancellable_.get(); }
    // The failure of an exchange: the deadline's when it passed, else what went wrong.
    Failure failure(std::string text) const {
        // A cancelled read reports just that it was cancelled, so the deadline's own text replaces
        // it. The same holds for any other failure reported after the time has passed.
        if (g_cancellable_is_cancelled(cancellable_.get()))
            return Failure{"the update could not be fetched within " + seconds_text(within_)};
        return Failure{std::move(text)};
    }

private:
    std::chrono::milliseconds within_;
    Gobj<GCancellable> cancellable_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::thread watch_;  // last: it starts once everything it uses is there
};

// Returns once the response headers are in; the body is still to be read from the stream, under
// the same deadline.
Result<Response> http_get(const std::string& url, bool loopback_http, const Deadline& deadline) {
    if (!allowed_link(url, loopback_http)) return Failure{"the update link is not an https link: " + url};
    Response r;
    r.session = Session::adopt(soup_session_new_with_options(
        "timeout", network_timeout_seconds, "idle-timeout", network_timeout_seconds, nullptr));
    SoupMessage* raw = soup_message_new("GET", url.c_str());
    if (!raw) return Failure{"the update link is not a valid address: " + url};
    r.message = Message::adopt(raw);
    GError* error = nullptr;
    // libsoup follows redirects inside this call, so afterwards the message's address may differ
    // from the one asked for and is checked again before any of the body is used.
    r.body =
        Stream::adopt(soup_session_send(r.session.get(), r.message.get(), deadline.cancellable(), &error));
    GErr owned{error};
    if (!r.body) return deadline.failure("cannot reach the update server: " + error_text(owned.get()));
    // A redirect must not lead from https to plain http.
    GStr final_url{g_uri_to_string(soup_message_get_uri(r.message.get()))};
    if (!allowed_link(final_url.get(), loopback_http))
        return Failure{std::string{"the update server redirected to a link that is not https: "} +
                       final_url.get()};
    auto status = soup_message_get_status(r.message.get());
    if (status < 200 || status > 299)
        return Failure{"the update server answered " + std::to_string(status) + " for " + url};
    SoupMessageHeaders* headers = soup_message_get_response_headers(r.message.get());
    // With another encoding the length stays empty, and the readers depend on their size limits
    // alone.
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH)
        r.length = static_cast<std::uint64_t>(soup_message_headers_get_content_length(headers));
    return r;
}

// Wraps the stream as a function that answers the number of bytes read, with 0 at the end. It
// borrows both the stream and the deadline, so the Response and the Deadline must outlive it.
BodyReader reader_of(GInputStream* stream, const Deadline& deadline) {
    return [stream, &deadline](std::span<std::uint8_t> buffer) -> Result<std::size_t> {
        GError* error = nullptr;
        gssize n = g_input_stream_read(stream, buffer.data(), buffer.size(), deadline.cancellable(), &error);
        GErr owned{error};
        if (n < 0) return deadline.failure("the download was cut short: " + error_text(owned.get()));
        return static_cast<std::size_t>(n);
    };
}

// Why the version the package was signed as cannot be installed, if it cannot.
std::optional<Failure> signed_version_refusal(std::string_view trusted_comment, const PackageCheck& check) {
    // A valid signature shows who made the package, not which release it is. If the manifest
    // offers 2.1.0 but the package was signed as 2.0.0, the signature holds and this check refuses
    // it.
    auto named = signed_version(trusted_comment);
    auto signed_as = named ? parse_version(*named) : std::nullopt;
    if (!signed_as) return Failure{"the update's signature does not name its version"};
    auto offered = parse_version(check.version);
    // Parsed versions are compared, not texts, so a difference in build metadata alone, as in
    // 2.1.0+a against 2.1.0, is no mismatch.
    if (!offered || compare_versions(*signed_as, *offered) != 0)
        return Failure{"the update was signed as version " + *named + ", not " + check.version};
    auto running = parse_version(check.running);
    // The manifest's version was compared with the running one during the check; here the signed
    // version must pass that test too, and a version that does not parse is refused.
    if (!running || compare_versions(*signed_as, *running) <= 0)
        return Failure{"the update's version " + *named + " is not newer than the running " + check.running};
    return std::nullopt;
}

Json update_json(const Update& u) {
    return Json{{"version", u.version}, {"date", u.date}, {"body", u.notes}};
}

// What a check found, kept for the install that may follow; the page never names the link.
struct UpdaterState {
    std::mutex mutex;
    // What the last successful check found, empty if that was nothing newer. A failed check leaves
    // the earlier offer standing.
    std::optional<Update> offered;
    // True from the moment an install is accepted until its task ends, so that two never write at
    // once.
    bool installing = false;
};

}  // namespace

Result<std::string> fetch_manifest(const std::string& url, bool loopback_http,
                                   std::chrono::milliseconds within) {
    // Declared before the response and the reader, which use it, and so destroyed after them. Its
    // time covers connecting as well as reading.
    const Deadline deadline{within};
    auto response = http_get(url, loopback_http, deadline);
    if (!response) return response.failure();
    if (response->length && *response->length > manifest_max_bytes)
        return Failure{"the update manifest is too large"};
    auto read = reader_of(response->body.get(), deadline);
    std::string text;
    std::array<std::uint8_t, 16 * 1024> buffer{};
    for (;;) {
        auto n = read(buffer);
        if (!n) return n.failure();
        if (*n == 0) break;
        text.append(reinterpret_cast<const char*>(buffer.data()), *n);
        // Needed beside the check of the declared length, as a server may declare none. The text
        // can exceed the limit by at most one buffer before it is refused.
        if (text.size() > manifest_max_bytes) return Failure{"the update manifest is too large"};
    }
    // A connection that closes early can look like a normal end of the body, so the count is held
    // against the declared length.
    if (response->length && text.size() != *response->length)
        return Failure{"the update manifest was cut short"};
    return text;
}

Result<bool> download_and_install(const UpdaterSettings& settings, const Update& update) {
    // A development build has no key, so nothing it downloads could be trusted.
    if (settings.pubkey.empty()) return Failure{"this build has no update key, so it cannot install updates"};
    // The AppImage runtime sets this to the image file's path, which is the file to replace; the
    // running executable itself lies inside the mounted image.
    const char* image = std::getenv("APPIMAGE");
    if (!image || !*image)
        return Failure{"only the AppImage can update itself; this copy was installed another way"};
    // The setting holds the key file's text in Base64, so it is decoded once here and the text is
    // then parsed as a key. Both happen before any network traffic.
    auto key_text = minisign::decode_base64_text(settings.pubkey, "the update key");
    if (!key_text) return key_text.failure();
    auto key = minisign::parse_public_key(*key_text);
    if (!key) return key.failure();
    // The clock starts here and cancels network reads alone: checking and renaming after the last
    // read are not interrupted by it.
    const Deadline deadline{settings.download_within};
    auto response = http_get(update.url, settings.loopback_http, deadline);
    if (!response) return response.failure();
    PackageCheck check{*key,           update.signature, package_max_bytes, response->length,
                       update.version, settings.running};
    return install_package(image, check, reader_of(response->body.get(), deadline));
}

std::optional<Version> parse_version(std::string_view text) {
    // Build metadata goes first because it may itself contain a dash: "1.2.3+a-b" would otherwise
    // seem to have a pre-release. In full, "1.4.0-rc.2+b7" gives 1, 4, 0 and the identifiers "rc"
    // and "2".
    text = text.substr(0, text.find('+'));
    Version v;
    if (auto dash = text.find('-'); dash != std::string_view::npos) {
        for (auto id : split(text.substr(dash + 1), '.')) {
            // A numeric identifier must also have no leading zero and fit 64 bits, so "01" is
            // refused while "0a" counts as text. A trailing dash, as in "1.0.0-", yields an empty
            // identifier and is refused as well.
            if (!identifier_ok(id) || (all_digits(id) && !number_of(id))) return std::nullopt;
            v.pre.emplace_back(id);
        }
        text = text.substr(0, dash);
    }
    auto core = split(text, '.');
    if (core.size() != 3) return std::nullopt;
    auto major = number_of(core[0]), minor = number_of(core[1]), patch = number_of(core[2]);
    if (!major || !minor || !patch) return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    return v;
}

// Answers -1, 0 or 1 by semantic versioning's order: 1.0.0-rc < 1.0.0-rc.1 < 1.0.0 < 1.0.1. Build
// metadata was dropped in parsing and plays no part.
int compare_versions(const Version& a, const Version& b) {
    for (auto [x, y] : {std::pair{a.major, b.major}, {a.minor, b.minor}, {a.patch, b.patch}})
        if (x != y) return x < y ? -1 : 1;
    // A pre-release orders before its release.
    if (a.pre.empty() || b.pre.empty()) return a.pre.empty() == b.pre.empty() ? 0 : a.pre.empty() ? 1 : -1;
    for (std::size_t i = 0; i < std::min(a.pre.size(), b.pre.size()); ++i)
        if (int c = compare_identifiers(a.pre[i], b.pre[i]); c != 0) return c;
    // Here all shared identifiers are equal, so the version with more of them is the later one.
    return a.pre.size() == b.pre.size() ? 0 : a.pre.size() < b.pre.size() ? -1 : 1;
}

std::optional<std::string> signed_version(std::string_view trusted_comment) {
    constexpr std::string_view prefix = "quorvane ";
    if (!trusted_comment.starts_with(prefix)) return std::nullopt;
    auto rest = trusted_comment.substr(prefix.size());
    // The version ends at the first blank: "quorvane 1.2.3 stable" gives "1.2.3". Without a blank
    // the whole rest is taken; a second space right after the prefix gives an empty version, which
    // is refused.
    auto version = rest.substr(0, rest.find_first_of(" \t"));
    if (version.empty()) return std::nullopt;
    return std::string{version};
}

// The name must equal a key under the manifest's "platforms", so changing it means changing what
// is published.
std::string update_platform() {
#if defined(__x86_64__)
    return "linux-x86_64";
#elif defined(__aarch64__)
    return "linux-aarch64";
#else
    return "linux-unknown";
#endif
}

bool allowed_link(std::string_view url, bool loopback_http) {
    return (url.starts_with("https://") && url.size() > 8) || (loopback_http && is_loopback_http(url));
}

// Success with an empty optional means there is nothing newer; a failure means the manifest cannot
// be used. The signature is decoded here but not checked, as that needs the package.
Result<std::optional<Update>> read_manifest(std::string_view body, std::string_view running,
                                            std::string_view platform, bool loopback_http) {
    Json manifest = Json::parse(body, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) return Failure{"the update manifest is not JSON"};
    // Answers a pointer into the parsed JSON, or null when the field is missing or not a text. The
    // pointers hold as long as `manifest` is alive and unchanged.
    auto text_field = [](const Json& object, const char* name) -> const std::string* {
        auto it = object.find(name);
        return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    const std::string* version_text = text_field(manifest, "version");
    if (!version_text) return Failure{"the update manifest has no version"};
    auto offered = parse_version(*version_text);
    if (!offered) return Failure{"the update manifest's version " + *version_text + " is not a version"};
    auto current = parse_version(running);
    if (!current) return Failure{"the running version " + std::string{running} + " is not a version"};
    // Decided before the platforms are read, so a manifest for the current version is no error
    // even if it lacks an entry for this platform.
    if (compare_versions(*offered, *current) <= 0) return std::optional<Update>{};

    auto platforms = manifest.find("platforms");
    if (platforms == manifest.end() || !platforms->is_object())
        return Failure{"the update manifest has no platforms"};
    auto entry = platforms->find(std::string{platform});
    if (entry == platforms->end() || !entry->is_object())
        return Failure{"the update has no package for " + std::string{platform}};
    const std::string* url = text_field(*entry, "url");
    const std::string* signature = text_field(*entry, "signature");
    if (!url || !signature)
        return Failure{"the update manifest's " + std::string{platform} +
                       " entry lacks its url or signature"};
    if (!allowed_link(*url, loopback_http)) return Failure{"the update link is not an https link: " + *url};
    auto signature_text = minisign::decode_base64_text(*signature, "the update's signature");
    if (!signature_text) return signature_text.failure();
    Update update{*version_text, *url, *signature_text, "", ""};
    if (const auto* notes = text_field(manifest, "notes")) update.notes = *notes;
    if (const auto* date = text_field(manifest, "pub_date")) update.date = *date;
    return std::optional<Update>{std::move(update)};
}

// Answers true once the new file stands under the target's name. The order is fixed: write, flush,
// verify, set the mode, rename.
Result<bool> install_package(const std::string& target, const PackageCheck& check, const BodyReader& read) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) return os_failure(("cannot update " + target).c_str(), errno);
    if (!S_ISREG(old.st_mode)) return Failure{"cannot update " + target + ": not a regular file"};
    if (check.length && *check.length > check.max_bytes)
        return Failure{"the update is larger than any package of ours"};

    TempBeside temp;
    auto slash = target.rfind('/');
    // The same folder means the same file system, which an atomic rename needs. "/opt/Q.AppImage"
    // gives "/opt/.Q.AppImage.update-XXXXXX". Without a slash, npos + 1 wraps to 0, so the folder
    // part is empty and the whole text is the name.
    temp.path = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".update-XXXXXX";
    // Replaces the X's in the string itself, so temp.path then names the real file. The file
    // starts out readable and writable by its owner alone.
    temp.fd = ::mkostemp(temp.path.data(), O_CLOEXEC);
    if (temp.fd < 0) {
        // No file was made, so the path is cleared and the destructor has nothing to remove.
        temp.path.clear();
        return os_failure(("cannot write beside " + target).c_str(), errno);
    }
    std::vector<std::uint8_t> buffer(64 * 1024);
    std::uint64_t total = 0;
    for (;;) {
        auto n = read(buffer);
        if (!n) return n.failure();
        if (*n == 0) break;
        total += *n;
        // Counted before writing, so the temporary file does not grow past the limit even when the
        // server declared no length.
        if (total > check.max_bytes) return Failure{"the update is larger than any package of ours"};
        if (!write_all(temp.fd, buffer.data(), *n)) return os_failure("cannot write the update", errno);
    }
    if (check.length && total != *check.length) return Failure{"the download was cut short"};
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // program's name on an incomplete file.
    if (::fsync(temp.fd) != 0) return os_failure("cannot write the update", errno);

    auto verified = verify_file(temp.fd, total, check);
    if (!verified) return verified.failure();
    if (auto refused = signed_version_refusal(*verified, check)) return *refused;

    // Gives the new file the old one's permissions, the executable bit among them, once it has
    // been verified. The mask drops the file-type bits: 0100755 becomes 0755.
    if (::fchmod(temp.fd, old.st_mode & 07777) != 0) return os_failure("cannot write the update", errno);
    // The descriptor is taken out of `temp` first, so the destructor does not close it a second
    // time, even if this close fails.
    int fd = std::exchange(temp.fd, -1);
    if (::close(fd) != 0) return os_failure("cannot write the update", errno);
    // Replaces the name in one step: others see either the old file or the new one. The running
    // program keeps the old file's contents, which stay on disk while in use.
    if (::rename(temp.path.c_str(), target.c_str()) != 0)
        return os_failure(("cannot replace " + target).c_str(), errno);
    temp.kept = true;
    sync_folder(target.substr(0, slash + 1));  // the rename itself reaches the disk with the folder
    return true;
}

UpdaterSettings updater_settings(const Json& plugin_settings, std::string running) {
    UpdaterSettings s;
    s.running = std::move(running);
    auto endpoints = plugin_settings.find("endpoints");
    // Takes the first endpoint and ignores the rest. The tests run left to right, and front()
    // needs the one for an empty list before it. A missing or unfit setting keeps the default.
    if (endpoints != plugin_settings.end() && endpoints->is_array() && !endpoints->empty() &&
        endpoints->front().is_string())
        s.endpoint = endpoints->front().get<std::string>();
    if (auto key = plugin_settings.find("pubkey"); key != plugin_settings.end() && key->is_string())
        s.pubkey = key->get<std::string>();
#ifdef QUORVANE_AUTOMATION
    s.loopback_http = true;
    // Test builds may name an update server of their own, so a test's stand-in hears its own
    // program only, never the checks of others started beside it.
    if (const char* other = std::getenv("QUORVANE_UPDATE_ENDPOINT"); other && *other) s.endpoint = other;
#endif
    return s;
}

Plugin updater(UpdaterSettings settings) {
    Plugin plugin{.name = "updater", .areas = {"updater"}};
    auto state = std::make_shared<UpdaterState>();
    plugin.handle = [settings = std::move(settings), state](ShellApp& app, std::string_view op,
                                                            CommandCall& call) {
        if (op == "check") {
            // The task gets its own copies of the settings and the responder and a share of the
            // state, as it goes on after this handler has returned.
            app.runtime().spawn([settings, state, responder = call.responder] {
                auto body = fetch_manifest(settings.endpoint, settings.loopback_http, settings.check_within);
                if (!body) return responder.fail(body.failure().text);
                auto found =
                    read_manifest(*body, settings.running, update_platform(), settings.loopback_http);
                if (!found) return responder.fail(found.failure().text);
                // Taken after the download, so a slow server does not hold up a handler that needs
                // the state.
                std::lock_guard lock{state->mutex};
                // Overwrites the earlier offer even with an empty one, so an install cannot use a
                // release that the latest check no longer offers. The page then receives null.
                state->offered = *found;
                responder.ok(*found ? update_json(**found) : Json{});
            });
            return true;
        }
        if (op == "download_and_install") {
            std::optional<Update> update;
            {
                // Testing and setting `installing` under one lock lets just one of two
                // near-simultaneous requests through.
                std::lock_guard lock{state->mutex};
                if (state->installing) {
                    call.responder.fail("an update is already being installed");
                    return true;
                }
                update = state->offered;
                // Set only when there is an offer: without one no task starts, and nothing would
                // clear the flag again.
                state->installing = update.has_value();
            }
            if (!update) {
                call.responder.fail("no update is on offer; check for updates first");
                return true;
            }
            // The task works on its own copy of the offer, so a check that finishes meanwhile
            // cannot change what is being installed.
            app.runtime().spawn([settings, state, update = *update, responder = call.responder] {
                auto done = download_and_install(settings, update);
                {
                    std::lock_guard lock{state->mutex};
                    // Cleared on success and failure alike, and before the answer, so a page that
                    // tries again on hearing of a failure is not refused. The offer stays, so a
                    // retry needs no new check.
                    state->installing = false;
                }
                if (!done) return responder.fail(done.failure().text);
                responder.ok();
            });
            return true;
        }
        return false;
    };
    return plugin;
}

}  // namespace app::plugins
