#pragma once
#include "framework/plugin.hpp"

namespace app::plugins {

// Opens links and files with the desktop's default handlers: "open_url" (argument "url"),
// "open_path" and "reveal_item_in_dir" (argument "path"). The grant check has already held the URL
// or path against the window's scopes; the opener is started without waiting for it.
Plugin opener();

}  // namespace app::plugins
