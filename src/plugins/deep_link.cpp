/*
 * Recognises links of the configured URL schemes in start arguments, keeps the latest one and
 * tells the pages about it. The constructor looks at the first start's arguments and
 * take_arguments at those of later starts, both through link_in_arguments. A page can fetch the
 * kept link with get_current or wait for the event. register_schemes separately makes the desktop
 * send such links to this program.
 */
#include "plugins/deep_link.hpp"

#include <glib.h>

#include <filesystem>
#include <thread>

#include "desk/url_scheme.hpp"
#include "framework/application.hpp"

namespace app::plugins {

// The bytes are compared as unsigned: as a signed char, the UTF-8 byte 0xC3 would be -61 and count
// as a control byte. A relative reference has no scheme and yields nothing, while "NOTES:today"
// yields "notes".
std::optional<std::string> url_scheme_of(std::string_view text) {
    // A link handed over on a command line has no business holding blanks or control bytes.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) return std::nullopt;
    std::string copy{text};
    if (!g_uri_is_valid(copy.c_str(), G_URI_FLAGS_NONE, nullptr)) return std::nullopt;
    const char* scheme = g_uri_peek_scheme(copy.c_str());  // interned, lower case
    if (!scheme) return std::nullopt;
    return std::string{scheme};
}

std::optional<std::string> link_in_arguments(const std::vector<std::string>& args,
                                             const std::vector<std::string>& schemes) {
    if (args.size() != 2) return std::nullopt;
    auto scheme = url_scheme_of(args[1]);
    if (!scheme) return std::nullopt;
    // Case is ignored because the configured schemes may hold capitals. The link is returned as it
    // was given, not lowered.
    for (const auto& s : schemes)
        if (g_ascii_strcasecmp(s.c_str(), scheme->c_str()) == 0) return args[1];
    return std::nullopt;
}

// Missing or mistyped settings give an empty list and entries that are not text are skipped. With
// an empty list no link is recognised and nothing is registered.
std::vector<std::string> configured_schemes(const Json& settings) {
    std::vector<std::string> schemes;
    if (!settings.is_object()) return schemes;
    auto desktop = settings.find("desktop");
    if (desktop == settings.end() || !desktop->is_object()) return schemes;
    auto list = desktop->find("schemes");
    if (list == desktop->end() || !list->is_array()) return schemes;
    for (const auto& s : *list)
        if (s.is_string()) schemes.push_back(s.get<std::string>());
    return schemes;
}

// current_ is computed from schemes_, so schemes_ must stay declared first in the class.
DeepLinks::DeepLinks(std::vector<std::string> schemes, const std::vector<std::string>& first_start_args)
    : schemes_{std::move(schemes)}, current_{link_in_arguments(first_start_args, schemes_)} {}

Json DeepLinks::current() const {
    if (!current_) return Json{};
    return Json::array({*current_});
}

bool DeepLinks::take_arguments(App& app, const std::vector<std::string>& args) {
    auto link = link_in_arguments(args, schemes_);
    if (!link) return false;
    // Set before the event goes out, so a page that reacts by asking for the current link gets the
    // new one.
    current_ = *link;
    app.emit(new_url_event, Json::array({*link}));
    return true;
}

void DeepLinks::register_schemes(const std::string& product_name, const std::string& applications_dir,
                                 const std::string& executable) const {
    if (schemes_.empty()) return;
    std::vector<std::string> mimes;
    for (const auto& s : schemes_) mimes.push_back("x-scheme-handler/" + s);
    // "/opt/notes/bin/notes" gives the entry name "notes-handler.desktop". A path ending in a
    // slash has no file name and registers nothing.
    std::string file = std::filesystem::path{executable}.filename().string();
    if (file.empty()) return;
    std::string content = url_scheme::handler_entry(product_name, executable, mimes);
    // One entry names every scheme; the desktop makes it the default for each of them in turn.
    std::thread{[applications_dir, file = file + "-handler.desktop", content, mimes] {
        for (const auto& mime : mimes)
            url_scheme::register_url_handler({applications_dir, file, content, mime});
    }}.detach();
}

Plugin deep_link(std::shared_ptr<DeepLinks> links) {
    Plugin plugin{.name = "deep-link", .areas = {"deep-link"}};
    // The handler shares ownership of the state, keeping it alive as long as the plug-in.
    plugin.handle = [links](ShellApp&, std::string_view op, CommandCall& call) {
        if (op == "get_current") {
            call.responder.ok(links->current());
            return true;
        }
        return false;
    };
    return plugin;
}

}  // namespace app::plugins
