#pragma once
#include <string_view>

#include "framework/plugin.hpp"

namespace app::plugins {

// Opens links and files with the desktop's default handlers: "open_url" (argument "url"),
// "open_path" and "reveal_item_in_dir" (argument "path"). The grant check has already held the URL
// or path against the window's scopes; the opener is started without waiting for it.
//
// Its page script takes over a primary-button click (neither Meta nor Alt held, not already
// handled by the page) on a link whose target is "_blank", or any link while Ctrl or Shift is
// held, and opens "http:", "https:", "mailto:" and "tel:" links through "open_url".
Plugin opener();

// Adds a script that runs at document start in the window's own top-level pages, after the page
// bridge (which was added when the window was made). For plug-ins' `window_created`: the window's
// first page is still loading then, so the script reaches that page too.
void add_page_script(Window& window, std::string_view source);

}  // namespace app::plugins
