#pragma once
// Links of the program's URL schemes ("quorvane:"): the link the program was started for, links
// handed over by a later start, and the desktop's registration of the program as their handler.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app.hpp"
#include "framework/json.hpp"
#include "framework/plugin.hpp"

namespace app::plugins {

inline constexpr const char* new_url_event = "deep-link://new-url";

// The scheme of `text` in lower case when it parses as an absolute URL; nothing otherwise.
std::optional<std::string> url_scheme_of(std::string_view text);

// The link a start's arguments carry: exactly one argument after the program path, a URL of
// one of `schemes`.
std::optional<std::string> link_in_arguments(const std::vector<std::string>& args,
                                             const std::vector<std::string>& schemes);

// The schemes of the manifest's deep-link settings ("desktop" → "schemes").
std::vector<std::string> configured_schemes(const Json& plugin_settings);

// The plug-in's state, shared by its operations, the second start and the setup hook.
class DeepLinks {
public:
    DeepLinks(std::vector<std::string> schemes, const std::vector<std::string>& first_start_args);

    const std::vector<std::string>& schemes() const { return schemes_; }
    // "plugin:deep-link|get_current": a list of the one current link, or null.
    Json current() const;
    // A later start's arguments: when they carry a link it becomes the current one and is
    // announced to every page. True when it did.
    bool take_arguments(App& app, const std::vector<std::string>& args);

    // The handler entry for the running executable and its schemes, written into
    // `applications_dir`, then the desktop's two registration programs; on a thread of its own,
    // not waited for.
    void register_schemes(const std::string& product_name, const std::string& applications_dir,
                          const std::string& executable) const;

private:
    std::vector<std::string> schemes_;
    std::optional<std::string> current_;  // GUI thread only
};

// The plug-in over `links`.
Plugin deep_link(std::shared_ptr<DeepLinks> links);

}  // namespace app::plugins
