#pragma once
// The application manifest: the program's fixed configuration, compiled in from manifest/ and the
// build settings (service origin, update endpoint, updater key). Nothing in it changes while the
// program runs, and no file or environment variable overrides it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/grants.hpp"
#include "framework/json.hpp"

namespace app {

struct Identity {
    std::string product_name, version, identifier, package_name, description, authors;
};

struct WindowConfig {
    std::string label, page, title;
    int width, height, min_width, min_height;
    bool background_throttling;
};

struct AppContext {
    Identity identity;
    WindowConfig main_window;
    std::string csp;  // the full policy sent with HTML answers, script hashes included
    Json plugins;     // plug-in settings, e.g. plugins["deep-link"]["desktop"]["schemes"], plugins["updater"]
    GrantTable grants;
    std::vector<std::uint8_t> default_icon_rgba;  // default_icon_size² pixels, 4 bytes each
    int default_icon_size;
    std::string dev_url;  // the development server; empty in a build that embeds its pages
};

// Builds the whole context from the compiled-in data. Called once by start-up.
AppContext build_app_context();

// Where the build's services are: the program's service, its updates, and the task service whose
// To Do lists can be imported (its sign-in and its Graph interface).
struct ServiceEndpoints {
    std::string_view service_origin;
    std::string_view update_endpoint;
    std::string_view microsoft_auth_base;
    std::string_view microsoft_graph_base;
};

// The endpoints this executable was built with.
ServiceEndpoints built_endpoints();

// The content security policy for the given endpoints: the manifest's directives in their order,
// then, when there are script hashes, a script-src of 'self' and those hashes.
std::string content_security_policy(const ServiceEndpoints& endpoints,
                                    const std::vector<std::string>& script_hashes);

// "https://host:port" of a URL: its scheme and authority, without path, query or fragment.
std::string origin_of(std::string_view url);

// The origin of the service this build talks to (a build setting; loopback in a test build).
std::string service_origin();

}  // namespace app
