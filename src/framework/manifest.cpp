#include "framework/manifest.hpp"

#include <map>
#include <stdexcept>

#include "framework/assets.hpp"

// The manifest's data files, pulled in by cmake/assets.cmake.
extern "C" {
extern const char quorvane_manifest_app[];
extern const char quorvane_manifest_app_end[];
extern const char quorvane_manifest_grants[];
extern const char quorvane_manifest_grants_end[];
extern const unsigned char quorvane_manifest_icon[];
extern const unsigned char quorvane_manifest_icon_end[];
}

#ifndef QUORVANE_SERVICE_ORIGIN
#error "QUORVANE_SERVICE_ORIGIN is a build setting"
#endif

namespace app {
namespace {

constexpr int icon_size = 32;

// The data is fixed when the executable is built and a test reads every file, so a parse error
// here is a defect of the build, never a state the running program must handle.
Json parse_compiled(const char* begin, const char* end, const char* what) {
    Json j = Json::parse(begin, end, nullptr, false);
    if (j.is_discarded()) throw std::logic_error{std::string{"the compiled-in "} + what + " is not JSON"};
    return j;
}

const Json& app_data() {
    static const Json data = parse_compiled(quorvane_manifest_app, quorvane_manifest_app_end, "manifest");
    return data;
}

// Whole string values equal to a placeholder become the build setting it names.
void substitute(Json& j, const std::map<std::string, std::string>& values) {
    if (j.is_string()) {
        if (auto it = values.find(j.get<std::string>()); it != values.end()) j = it->second;
    } else if (j.is_structured()) {
        for (auto& child : j) substitute(child, values);
    }
}

std::map<std::string, std::string> build_settings(const ServiceEndpoints& endpoints) {
    return {
        {"$SERVICE_ORIGIN", origin_of(endpoints.service_origin)},
        {"$UPDATE_ORIGIN", origin_of(endpoints.update_endpoint)},
        {"$UPDATE_ENDPOINT", std::string{endpoints.update_endpoint}},
        {"$UPDATER_PUBKEY", QUORVANE_UPDATER_PUBKEY},
        {"$MICROSOFT_AUTH_ORIGIN", origin_of(endpoints.microsoft_auth_base)},
        {"$MICROSOFT_GRAPH_ORIGIN", origin_of(endpoints.microsoft_graph_base)},
    };
}

}  // namespace

std::string origin_of(std::string_view url) {
    auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return std::string{url};
    auto authority_end = url.find_first_of("/?#", scheme_end + 3);
    return std::string{url.substr(0, authority_end)};
}

std::string service_origin() { return origin_of(QUORVANE_SERVICE_ORIGIN); }

ServiceEndpoints built_endpoints() {
    return {QUORVANE_SERVICE_ORIGIN, QUORVANE_UPDATE_ENDPOINT, QUORVANE_MICROSOFT_AUTH_BASE,
            QUORVANE_MICROSOFT_GRAPH_BASE};
}

std::string content_security_policy(const ServiceEndpoints& endpoints,
                                    const std::vector<std::string>& script_hashes) {
    Json directives = app_data().at("securityPolicy");
    substitute(directives, build_settings(endpoints));
    std::string policy;
    for (const auto& d : directives) {
        if (!policy.empty()) policy += "; ";
        policy += d.at(0).get<std::string>();
        for (const auto& source : d.at(1)) policy += " " + source.get<std::string>();
    }
    // The manifest names no script-src, so scripts fall under default-src 'self'. The hashes of the
    // embedded scripts go into a script-src of their own, appended so that the directives above
    // stay exactly as declared; it repeats 'self' because a script-src replaces default-src for
    // scripts, and the pages load every module from their own origin.
    if (!script_hashes.empty()) {
        policy += "; script-src 'self'";
        for (const auto& h : script_hashes) policy += " " + h;
    }
    return policy;
}

AppContext build_app_context() {
    const Json& data = app_data();
    AppContext ctx;

    const Json& id = data.at("identity");
    ctx.identity = Identity{id.at("productName"), id.at("version"),     id.at("identifier"),
                            id.at("packageName"), id.at("description"), id.at("authors")};

    const Json& w = data.at("mainWindow");
    ctx.main_window =
        WindowConfig{w.at("label"),  w.at("page"),     w.at("title"),     w.at("width"),
                     w.at("height"), w.at("minWidth"), w.at("minHeight"), w.at("backgroundThrottling")};

    ctx.csp = content_security_policy(built_endpoints(), script_hash_sources());

    ctx.plugins = data.at("plugins");
    substitute(ctx.plugins, build_settings(built_endpoints()));

    auto grants =
        resolve_grants(parse_compiled(quorvane_manifest_grants, quorvane_manifest_grants_end, "grant table"));
    if (!grants)
        throw std::logic_error{"the compiled-in grant table does not resolve: " + grants.failure().text};
    ctx.grants = std::move(grants.value());

    ctx.default_icon_rgba.assign(quorvane_manifest_icon, quorvane_manifest_icon_end);
    ctx.default_icon_size = icon_size;
    if (ctx.default_icon_rgba.size() != static_cast<std::size_t>(icon_size * icon_size * 4))
        throw std::logic_error{"the compiled-in window icon is not 32x32 RGBA"};

#ifdef QUORVANE_DEV_SERVER
    ctx.dev_url = data.at("devUrl");
#endif
    return ctx;
}

}  // namespace app
