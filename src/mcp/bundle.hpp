#pragma once
// The one-click extension bundle for assistants that install bundles, and the program path that a
// client's command line starts for the stdio relay.
//
// The bundle is a zip of two stored entries: the manifest, and a small Node.js script that passes
// each line of its standard input to the agents endpoint and the answer back. It carries the
// agent's token in the clear, so its folder is private to the user (0700) and the file 0600.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/result.hpp"

namespace app::mcp {

inline constexpr const char* kBundleFolder = "agents";
inline constexpr const char* kBundleFile = "Quorvane.mcpb";

// `APPIMAGE` when set and not empty (its mount path changes from start to start), else the
// running executable (undecodable bytes replaced), else the empty text.
std::string mcp_exe_path(const std::optional<std::string>& appimage,
                         const std::optional<std::string>& executable);

// The manifest's exact text: sorted members, two blanks of indentation, no final line feed.
std::string bundle_manifest(std::string_view token, std::string_view version);

// The relay script with the port put in place, and the texts and time limit of the program's own
// relay mode, so both relays answer alike.
std::string bundle_script(std::uint16_t port);

struct ZipEntry {
    std::string name;
    std::string bytes;
    std::uint32_t mode;  // Unix permission bits of a regular file
};

// A zip archive of the entries in order, each stored uncompressed and dated 1980-01-01 00:00:00,
// with its Unix mode in the external attributes.
std::string zip_archive(const std::vector<ZipEntry>& entries);

// Removes the folder and everything below it without following a symbolic link anywhere: a link
// is removed as a link. A missing folder is no failure.
void remove_tree_nofollow(const std::string& path);

// Makes the bundle in `cache_dir`/agents (the folder made anew each time) and answers its path.
// Failures: "no token" for a blank token; the system's text when the folder or file cannot be made.
Result<std::string> write_bundle(const std::string& cache_dir, std::string_view token,
                                 std::string_view version);

}  // namespace app::mcp
