#pragma once
#include "framework/plugin.hpp"

namespace app::plugins {

// Opens links and files with the desktop's default handlers: "open_url" (argument "url"),
// "open_path" and "reveal_item_in_dir" (argument "path"). The grant check has already held the URL
// or path against the window's scopes; the opener is started without waiting for it.
//
// Its page script takes over a primary-button click (neither Meta nor Alt held, not already
// handled by the page) on a link whose target is "_blank", or any link while Ctrl or Shift is
// held, and opens links of the outside schemes (framework/link_schemes.hpp) through "open_url".
Plugin opener();

}  // namespace app::plugins
