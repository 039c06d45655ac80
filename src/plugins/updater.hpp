#pragma once
// Keeping the program current: "check" asks the update server's manifest whether a newer version
// than the running one exists; "download_and_install" downloads the offered package, checks its
// signature against the build's key and puts it in place of the AppImage the program runs from.
// Both run on the runtime's workers, never on the GUI thread.
//
// The manifest at the endpoint is JSON of our own:
//   {"version": "1.7.0", "notes": "…", "pub_date": "…",
//    "platforms": {"linux-x86_64": {"url": "https://…", "signature": "<Base64 of the .minisig text>"}}}
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json.hpp"
#include "framework/plugin.hpp"
#include "framework/result.hpp"
#include "plugins/minisign.hpp"

namespace app::plugins {

struct Version {
    std::uint64_t major = 0, minor = 0, patch = 0;
    std::vector<std::string> pre;  // pre-release identifiers; empty for a release
};

// Semantic versions "1.2.3", "1.2.3-beta.1", "1.2.3+build"; nullopt for anything else.
std::optional<Version> parse_version(std::string_view text);
// Negative, zero or positive as `a` orders before, with or after `b` (build metadata ignored).
int compare_versions(const Version& a, const Version& b);

// This machine's entry in the manifest's "platforms", e.g. "linux-x86_64".
std::string update_platform();

struct Update {
    std::string version;
    std::string url;
    std::string signature;  // the signature file's text
    std::string notes, date;
};

// Whether a package or manifest may be fetched from `url`: https, or http on loopback when
// `loopback_http` (test builds, whose stand-in server has no certificate).
bool allowed_link(std::string_view url, bool loopback_http);

// The manifest's answer for this program: nullopt when it offers nothing newer than `running`.
Result<std::optional<Update>> read_manifest(std::string_view body, std::string_view running,
                                            std::string_view platform, bool loopback_http);

// Hands out the next bytes of a body into the buffer; 0 at its end.
using BodyReader = std::function<Result<std::size_t>(std::span<std::uint8_t>)>;

struct PackageCheck {
    minisign::PublicKey key;
    std::string signature;                // the signature file's text
    std::uint64_t max_bytes;              // a longer package is refused
    std::optional<std::uint64_t> length;  // the length the server announced, when it did
    std::string version;                  // the version the manifest offers
    std::string running;                  // the running program's version
};

// The version a signature's trusted comment names: "quorvane 1.7.0", as our releases are signed;
// nullopt when it names none.
std::optional<std::string> signed_version(std::string_view trusted_comment);

// Streams the package into a temporary file beside `target`, checks its length and signature,
// then gives it the target's mode and renames it over the target. The signed version must be the
// one the manifest offers and newer than the running one: a package signed for an older release
// cannot be passed off as a newer one. On any failure the temporary file is removed and the target
// is left as it was; a crash leaves the old file or the new one.
Result<bool> install_package(const std::string& target, const PackageCheck& check, const BodyReader& read);

struct UpdaterSettings {
    std::string endpoint;        // the manifest's URL
    std::string pubkey;          // Base64 of the public-key text; empty in a development build
    std::string running;         // the running program's version
    bool loopback_http = false;  // test builds: the stand-in server on loopback over plain http
    // Each exchange with the update server is over by then, answered or not: a check, and the
    // download of a package (some 100 MiB, on a slow line too).
    std::chrono::milliseconds check_within = std::chrono::minutes{1};
    std::chrono::milliseconds download_within = std::chrono::minutes{30};
};

// The manifest's text from `url`, whole within `within` and at most 256 KiB.
Result<std::string> fetch_manifest(const std::string& url, bool loopback_http,
                                   std::chrono::milliseconds within);

// Downloads `update` over the AppImage named by $APPIMAGE. Refused before any download when the
// build has no key or the program was not started from an AppImage.
Result<bool> download_and_install(const UpdaterSettings& settings, const Update& update);

// The settings the manifest gives the plug-in.
UpdaterSettings updater_settings(const Json& plugin_settings, std::string running);

Plugin updater(UpdaterSettings settings);

}  // namespace app::plugins
