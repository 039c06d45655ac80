/*
 * Tests addresses against the shared scheme table by plain prefix, and writes that table out for
 * page scripts.
 */
#include "framework/link_schemes.hpp"

namespace app {

bool is_outside_link(std::string_view url) {
    for (const auto& s : kOutsideSchemes)
        if (url.starts_with(s.scheme) && url.substr(s.scheme.size()).starts_with(':')) return true;
    return false;
}

bool is_outside_command_url(std::string_view target) {
    // An empty form has to be skipped: every string starts with it, so "tel" would admit any
    // target.
    for (const auto& s : kOutsideSchemes)
        if (!s.command_form.empty() && target.starts_with(s.command_form)) return true;
    return false;
}

std::string outside_protocols_js() {
    std::string out = "[";
    for (const auto& s : kOutsideSchemes) {
        if (out.size() > 1) out += ", ";
        out += "'" + std::string{s.scheme} + ":'";
    }
    return out + "]";
}

}  // namespace app
