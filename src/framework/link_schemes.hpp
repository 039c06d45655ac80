#pragma once
// The addresses that leave the program for the desktop's own handlers, in one table for every
// place that hands one over: a link the user follows in a page (the navigation policy and the
// opener's click script) and the `open_outside` command, which takes a narrower set.
#include <string>
#include <string_view>

namespace app {

struct OutsideScheme {
    std::string_view scheme;        // a URL's protocol without its colon, e.g. "https"
    std::string_view command_form;  // how an address `open_outside` accepts starts; empty: none
};

inline constexpr OutsideScheme kOutsideSchemes[] = {
    {"http", "http://localhost:"},  // the command opens plain HTTP only on the loopback host
    {"https", "https://"},
    {"mailto", "mailto:"},
    {"tel", ""},
};

// Whether a link the user followed goes to the desktop's handler: its scheme, as written, is in
// the table.
bool is_outside_link(std::string_view url);

// Whether `open_outside` opens `target` as an address: byte for byte and case-sensitive.
bool is_outside_command_url(std::string_view target);

// The table's schemes as a page script's array of URL protocols: ['http:', 'https:', …].
std::string outside_protocols_js();

}  // namespace app
