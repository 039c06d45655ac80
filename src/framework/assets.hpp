#pragma once
// The pages compiled into the executable: every file of the built pages, brotli-compressed, found
// by exact path through a perfect hash made when the executable is built. Bodies are unpacked per
// request; nothing is cached.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/result.hpp"

namespace app {

struct AssetAnswer {
    std::string body;
    std::string content_type;
    bool is_html;
};

// Answers a page's request for `path` (without query and fragment). Tries the path, the path
// followed by ".html", the folder's "index.html", then the main page "/index.html"; percent-escapes
// are decoded first. Failure{"not found"} only when none of them exists.
Result<AssetAnswer> answer_asset_request(std::string_view path);

// The media type for a file name, by its extension; "application/octet-stream" when unknown.
std::string_view content_type_for(std::string_view path);

// Every embedded path, sorted.
std::vector<std::string_view> asset_paths();

// The script sources of the set as a policy writes them: "'sha256-<base64>'" for every script file
// and every inline script of a page.
std::vector<std::string> script_hash_sources();

struct AssetSetSize {
    std::size_t compressed;  // stored bytes (bodies shared by several paths counted once)
    std::size_t unpacked;
};
AssetSetSize asset_set_size();

}  // namespace app
