/*
 * Builds a zip archive in memory and writes it to a freshly made private folder. write_bundle
 * drives the rest: it checks the token and the cache path, removes the earlier folder, makes a new
 * one, puts the token into a manifest and the port and the relay's texts into a script, and packs
 * both. The script reads the token from an environment variable that the manifest sets, so the two
 * must agree on its name. The checks come before the removal, so a call refused by them leaves an
 * earlier bundle in place.
 */
#include "mcp/bundle.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "framework/files.hpp"
#include "framework/json.hpp"
#include "framework/text.hpp"
#include "mcp/relay.hpp"  // the relay's texts and time limit, which the script shares

namespace app::mcp {
namespace {

// The assistant starts this with Node.js; it answers in input order, one request at a time.
constexpr std::string_view kScript =
    R"JS(// Quorvane for Claude Desktop: passes each message to Quorvane on this computer and its answer back.
'use strict';
const http = require('http');
const readline = require('readline');

const PORT = __PORT__;
const TOKEN = process.env.QUORVANE_MCP_TOKEN || '';
const NOT_RUNNING = __NOT_RUNNING__;
const REFUSED = __REFUSED__;
const NO_ANSWER = __NO_ANSWER__;

function post(line) {
  return new Promise((resolve) => {
    const request = http.request(
      {
        host: '127.0.0.1',
        port: PORT,
        path: '/mcp',
        method: 'POST',
        headers: {
          'Content-Type': 'application/json',
          Authorization: 'Bearer ' + TOKEN,
          'Content-Length': Buffer.byteLength(line),
        },
      },
      (response) => {
        let body = '';
        response.setEncoding('utf8');
        response.on('data', (chunk) => (body += chunk));
        response.on('end', () => resolve({ status: response.statusCode, body }));
        response.on('error', (error) => resolve({ error }));
      },
    );
    request.setTimeout(__TIMEOUT_MS__, () => request.destroy(new Error('no answer in time')));
    request.on('error', (error) => resolve({ error }));
    request.end(line);
  });
}

function idOf(line) {
  try {
    const message = JSON.parse(line);
    return message !== null && typeof message === 'object' ? message.id : undefined;
  } catch {
    return undefined;
  }
}

async function handle(line) {
  const answer = await post(line);
  if (answer.status === 200) {
    process.stdout.write(answer.body.trim() + '\n');
    return;
  }
  if (answer.status === 202) return;
  const text = answer.error ? NOT_RUNNING : answer.status === 401 ? REFUSED : NO_ANSWER;
  const why = answer.error ? answer.error.message : 'HTTP ' + answer.status;
  process.stderr.write('Quorvane: ' + text + ' ' + why + '\n');
  const id = idOf(line);
  if (id === undefined || id === null) return;
  process.stdout.write(JSON.stringify({ jsonrpc: '2.0', id, error: { code: -32000, message: text } }) + '\n');
}

let queue = Promise.resolve();
const input = readline.createInterface({ input: process.stdin });
input.on('line', (line) => {
  if (line.trim() === '') return;
  queue = queue.then(() => handle(line));
});
input.on('close', () => queue.then(() => process.exit(0)));
)JS";

// CRC-32 (IEEE, reflected), as the zip format asks of every entry.
std::uint32_t crc32(std::string_view bytes) {
    // Built once, on the first call. Each entry is what its index becomes after eight shifts: 128
    // reaches 1 after seven, and the eighth turns it into 0xEDB88320.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The start from all ones makes leading zero bytes count, and the final inversion belongs to
    // the same definition; empty input gives 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The low half goes first, and put16 writes its low byte first, whatever the host's byte order:
// 0x04034b50 comes out as 50 4b 03 04.
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A fixed time and date mean that equal entries give equal archives, byte for byte.
constexpr std::uint32_t kDosTime = 0;                           // 00:00:00
// The year since 1980 starts at bit 9, the month at bit 5 and the day at bit 0, which makes this
// 33.
constexpr std::uint32_t kDosDate = (0u << 9) | (1u << 5) | 1u;  // 1980-01-01
constexpr std::uint32_t kVersionNeeded = 10;                    // stored entries only
constexpr std::uint32_t kVersionMadeBy = (3u << 8) | 20u;       // Unix, so the modes are read

std::string system_text(int error) { return std::strerror(error); }

// The folder's entries removed through descriptors, so nothing renamed meanwhile can steer the
// removal out of it.
void remove_entries(int dir_fd) {
    // On success the stream owns dir_fd, and closedir at the end closes it; only the failure
    // branch closes it by hand. The caller gives the descriptor away and must not use it again.
    DIR* dir = ::fdopendir(dir_fd);
    if (!dir) {
        ::close(dir_fd);
        return;
    }
    // The names are collected first, so the folder is not changed while readdir is still walking
    // it.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    for (const auto& name : names) {
        struct stat st {};
        // A symbolic link is reported as a link here, so it is unlinked like a file and its target
        // is left alone.
        if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int child = ::openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The child must be emptied first, as AT_REMOVEDIR takes only an empty folder.
            if (child >= 0) remove_entries(child);
            ::unlinkat(dir_fd, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(dir_fd, name.c_str(), 0);
        }
    }
    ::closedir(dir);
}

// Creates the folder and its missing parents (0777 before the umask); the last one exactly `mode`.
Result<std::string> make_folder(const std::string& path, mode_t mode) {
    // The search starts at 1 to skip the root's slash: for /a/b/c the loop makes /a and /a/b, and
    // the last part is left for the call after it.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string parent = path.substr(0, at);
        if (::mkdir(parent.c_str(), 0777) != 0 && errno != EEXIST) return Failure{system_text(errno)};
    }
    // Unlike for the parents, EEXIST is a failure here, so a folder that could not be removed
    // beforehand is reported and not reused.
    if (::mkdir(path.c_str(), mode) != 0) return Failure{system_text(errno)};
    // The umask may have taken more away than asked; what is asked is exact.
    if (::chmod(path.c_str(), mode) != 0) return Failure{system_text(errno)};
    return path;
}

}  // namespace

std::string mcp_exe_path(const std::optional<std::string>& appimage,
                         const std::optional<std::string>& executable) {
    // An AppImage runs from a temporary mount, so the image's own path is the one that still works
    // later. An empty value counts as none, and with neither path the result is empty.
    if (appimage && !appimage->empty()) return *appimage;
    if (executable) return decode_utf8_lossy(*executable);
    return {};
}

std::string bundle_manifest(std::string_view token, std::string_view version) {
    // Json::array marks the real lists, while braces holding key and value pairs become objects.
    // The token is escaped by the dump, and ${__dirname} reaches the file as it stands.
    Json manifest = {
        {"author", {{"name", "Quorvane"}, {"url", "https://quorvane.app"}}},
        {"compatibility", {{"platforms", Json::array({"darwin", "win32"})}}},
        {"description", "Your Quorvane tasks, from Quorvane on this computer."},
        {"display_name", "Quorvane"},
        {"homepage", "https://quorvane.app/ai-agents"},
        {"manifest_version", "0.3"},
        {"name", "quorvane"},
        {"server",
         {{"entry_point", "server/index.js"},
          {"mcp_config",
           {{"args", Json::array({"${__dirname}/server/index.js"})},
            {"command", "node"},
            {"env", {{"QUORVANE_MCP_TOKEN", std::string{token}}}}}},
          {"type", "node"}}},
        {"version", std::string{version}},
    };
    return manifest.dump(2);
}

std::string bundle_script(std::uint16_t port) {
    // The texts are dumped as JSON, which gives quoted and escaped JavaScript strings, so a quote
    // inside one cannot end it early. The two numbers go in bare.
    const std::pair<std::string_view, std::string> values[] = {
        {"__PORT__", std::to_string(port)},
        {"__TIMEOUT_MS__", std::to_string(kRelayReceiveTimeout.count())},
        {"__NOT_RUNNING__", Json(kRelayNotRunningText).dump()},
        {"__REFUSED__", Json(kRelayRefusedText).dump()},
        {"__NO_ANSWER__", Json(kRelayNoAnswerText).dump()},
    };
    std::string script{kScript};
    // The search goes on after the inserted value, so a value that held its own placeholder could
    // not make the loop endless.
    for (const auto& [placeholder, value] : values)
        for (auto at = script.find(placeholder); at != std::string::npos;
             at = script.find(placeholder, at + value.size()))
            script.replace(at, placeholder.size(), value);
    return script;
}

std::string zip_archive(const std::vector<ZipEntry>& entries) {
    std::string out;
    std::string directory;
    for (const auto& entry : entries) {
        // Taken before the header is written, because the directory record must point at the start
        // of that header; the first entry gets 0. Sizes and offsets have 32 bits and the entry
        // count 16, which the caller's entries must fit.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = crc32(entry.bytes);
        const auto size = static_cast<std::uint32_t>(entry.bytes.size());
        const auto name_size = static_cast<std::uint32_t>(entry.name.size());

        put32(out, 0x04034b50);
        put16(out, kVersionNeeded);
        put16(out, 0);  // flags
        put16(out, 0);  // stored
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, crc);
        // The compressed and the full size, equal because the bytes are stored as they are.
        put32(out, size);
        put32(out, size);
        put16(out, name_size);
        put16(out, 0);  // no extra field
        out += entry.name;
        out += entry.bytes;

        // The directory is gathered aside in the same pass, since it has to follow the last
        // entry's bytes.
        put32(directory, 0x02014b50);
        put16(directory, kVersionMadeBy);
        put16(directory, kVersionNeeded);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, kDosTime);
        put16(directory, kDosDate);
        put32(directory, crc);
        put32(directory, size);
        put32(directory, size);
        put16(directory, name_size);
        put16(directory, 0);  // extra
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        // The Unix mode sits in the upper 16 bits: 0755 with the regular-file bit is 0x81ED,
        // written as 0x81ED0000.
        put32(directory, (S_IFREG | (entry.mode & 07777)) << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    // Read before the directory is appended, as the end record must say where it begins.
    const auto directory_offset = static_cast<std::uint32_t>(out.size());
    out += directory;
    put32(out, 0x06054b50);
    // Both disk numbers are 0 for an archive in one piece; the entry count then comes twice, for
    // this disk and for the whole.
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(directory.size()));
    put32(out, directory_offset);
    put16(out, 0);  // no comment
    return out;
}

void remove_tree_nofollow(const std::string& path) {
    // A missing path ends in the unlink branch, whose failure is ignored, so a first run needs no
    // special case.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        remove_entries(fd);
        ::rmdir(path.c_str());
    } else {
        // Not a folder: a link or a file in its place goes as it is, its target untouched.
        ::unlink(path.c_str());
    }
}

Result<std::string> write_bundle(const std::string& cache_dir, std::string_view token,
                                 std::string_view version) {
    // The trimmed text is what goes into the manifest, so a line break copied along with the token
    // does not reach the Authorization header.
    const std::string_view trimmed = trim_white_space(token);
    if (trimmed.empty()) return Failure{"no token"};
    // A relative folder would be removed and rebuilt under whatever the working directory happens
    // to be.
    if (cache_dir.empty() || cache_dir.front() != '/') return Failure{"unknown path"};
    const std::string folder = cache_dir + "/" + kBundleFolder;
    remove_tree_nofollow(folder);
    auto made = make_folder(folder, 0700);
    if (!made) return made.failure();
    // The second name must match the entry_point and the args path in the manifest.
    const std::string archive = zip_archive({
        {"manifest.json", bundle_manifest(trimmed, version), 0644},
        {"server/index.js", bundle_script(mcp_port), 0755},
    });
    // Private: the archive holds the token. Put in place whole, so the agent's client never
    // picks up a part of it.
    const std::string path = folder + "/" + kBundleFile;
    auto written = write_file_atomically(path, archive, {.mode = 0600});
    if (!written) return written.failure();
    return path;
}

}  // namespace app::mcp
