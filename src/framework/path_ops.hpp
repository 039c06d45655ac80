#pragma once
// The page's path operations ("plugin:path|…"): text work on absolute Unix paths, nothing on disk.
#include <string_view>

#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/paths.hpp"
#include "framework/result.hpp"

namespace app {

// "basename" (path, optional ext cut from the end), "dirname", "extname", "is_absolute",
// "join" (paths), "normalize" (path), "resolve" (paths, against the process's working folder).
// Nullopt for an operation this does not know.
std::optional<Result<Json>> path_operation(std::string_view op, const Args& args);

// "resolve_directory": the absolute path of one of the program's or the user's folders
// ("directory": "AppCache", "Download", "Document" or "Desktop"), with an optional relative
// "path" below it. A path that is absolute or would climb out of the folder is refused, and so is
// a user folder that is not set.
Result<Json> resolve_directory(const Args& args, const Paths& paths);

}  // namespace app
