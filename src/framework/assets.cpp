/*
 * Answers page requests from tables and compressed bytes linked into the executable. A request
 * path is percent-decoded and turned into a short list of candidates, each looked up by its exact
 * name; the first hit is unpacked into a fresh string of its recorded size. The media type follows
 * the path that was found, not the one asked for, so a page reached through a fallback is still
 * sent as HTML. The remaining functions only hand out what the generated tables hold.
 */
#include "framework/assets.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

// Made by scripts/embed-assets.mjs when the executable is built.
extern "C" {
extern const unsigned char quorvane_asset_blob[];
bool quorvane_asset_find(const char* path, std::size_t length, std::uint32_t* offset, std::uint32_t* size,
                         std::uint32_t* raw_size);
std::size_t quorvane_asset_count();
const char* quorvane_asset_path(std::size_t i);
std::size_t quorvane_script_hash_count();
const char* quorvane_script_hash(std::size_t i);
std::size_t quorvane_asset_compressed_size();
std::size_t quorvane_asset_unpacked_size();
}

namespace app {
namespace {

// One table entry: where the compressed body starts in the blob, its compressed length and its
// unpacked length. The path is the name that matched, kept for the media type and the failure
// text.
struct Stored {
    std::string path;
    std::uint32_t offset, size, raw_size;
};

std::optional<Stored> find(std::string path) {
    Stored s{std::move(path), 0, 0, 0};
    if (!quorvane_asset_find(s.path.data(), s.path.size(), &s.offset, &s.size, &s.raw_size))
        return std::nullopt;
    return s;
}

// The value of a hex digit in either case, or -1 for any other character, which percent_decoded
// uses as its test.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; a '%' not followed by two hex digits stays as it is.
std::string percent_decoded(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The bound keeps both digits inside the path, so a trailing "%4" is copied as it is.
        // "%2F" gives 2 * 16 + 15 = 47, a slash. The output is not decoded again: "%2541" ends as
        // "%41".
        if (path[i] == '%' && i + 2 < path.size() && hex_value(path[i + 1]) >= 0 &&
            hex_value(path[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex_value(path[i + 1]) * 16 + hex_value(path[i + 2])));
            i += 2;
        } else {
            out.push_back(path[i]);
        }
    }
    return out;
}

std::optional<Stored> find_with_fallbacks(std::string_view request) {
    std::string path = percent_decoded(request);
    // An empty request becomes "/", which also makes the back() below valid.
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
    const std::string folder_index = path.back() == '/' ? path + "index.html" : path + "/index.html";
    // "/notes" tries "/notes", "/notes.html", "/notes/index.html" and "/index.html", in that
    // order. An unknown path therefore gets the main page instead of a failure.
    for (std::string candidate : {path, path + ".html", folder_index, std::string{"/index.html"}}) {
        if (auto found = find(std::move(candidate))) return found;
    }
    return std::nullopt;
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
    // Must stay sorted by extension, since the lookup below is a binary search; a new entry goes
    // in its place and the array size grows with it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 27> types{{
        {"css", "text/css"},
        {"gif", "image/gif"},
        {"htm", "text/html"},
        {"html", "text/html"},
        {"ico", "image/vnd.microsoft.icon"},
        {"jpeg", "image/jpeg"},
        {"jpg", "image/jpeg"},
        {"js", "text/javascript"},
        {"json", "application/json"},
        {"map", "application/json"},
        {"mjs", "text/javascript"},
        {"mp3", "audio/mpeg"},
        {"mp4", "video/mp4"},
        {"ogg", "audio/ogg"},
        {"otf", "font/otf"},
        {"pdf", "application/pdf"},
        {"png", "image/png"},
        {"svg", "image/svg+xml"},
        {"ttf", "font/ttf"},
        {"txt", "text/plain"},
        {"wasm", "application/wasm"},
        {"wav", "audio/wav"},
        {"webm", "video/webm"},
        {"webmanifest", "application/manifest+json"},
        {"webp", "image/webp"},
        {"woff", "font/woff"},
        {"woff2", "font/woff2"},
    }};
    // Only the part after the last slash counts, so the dot in "/v1.2/readme" is not taken for the
    // start of an extension.
    auto name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    auto dot = name.rfind('.');
    // A name that merely begins with a dot, such as ".css", has no extension.
    if (dot == std::string_view::npos || dot == 0) return "application/octet-stream";
    std::string ext{name.substr(dot + 1)};
    // tolower is undefined for negative values, so each character passes through unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = std::lower_bound(types.begin(), types.end(), ext,
                               [](const auto& entry, const std::string& e) { return entry.first < e; });
    return it != types.end() && it->first == ext ? it->second : "application/octet-stream";
}

Result<AssetAnswer> answer_asset_request(std::string_view path) {
    auto found = find_with_fallbacks(path);
    if (!found) return Failure{"not found"};
    std::string body(found->raw_size, '\0');
    // Goes in as the room available and comes back as the number of bytes written.
    std::size_t decoded = body.size();
    // An empty body has no byte to write into, so the decoder gets the address of this one with a
    // room of 0.
    uint8_t empty = 0;
    auto* out = body.empty() ? &empty : reinterpret_cast<uint8_t*>(body.data());
    // A stream that decodes well but falls short of the recorded size also counts as damaged;
    // otherwise the body would end in zero bytes.
    if (BrotliDecoderDecompress(found->size, quorvane_asset_blob + found->offset, &decoded, out) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        decoded != body.size())
        return Failure{"damaged asset: " + found->path};
    auto type = content_type_for(found->path);
    return AssetAnswer{std::move(body), std::string{type}, type == "text/html"};
}

// The views borrow the characters of the generated table; script_hash_sources below returns
// copies.
std::vector<std::string_view> asset_paths() {
    std::vector<std::string_view> paths;
    for (std::size_t i = 0; i < quorvane_asset_count(); ++i) paths.emplace_back(quorvane_asset_path(i));
    return paths;
}

std::vector<std::string> script_hash_sources() {
    std::vector<std::string> hashes;
    for (std::size_t i = 0; i < quorvane_script_hash_count(); ++i)
        hashes.emplace_back(quorvane_script_hash(i));
    return hashes;
}

AssetSetSize asset_set_size() { return {quorvane_asset_compressed_size(), quorvane_asset_unpacked_size()}; }

}  // namespace app
