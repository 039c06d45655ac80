#pragma once
// The window and monitor facts a page may read through "plugin:window|…": monitors, the pointer,
// the window's frame and flags, the theme; and the maximise toggle. Positions and sizes in
// physical pixels. GUI thread.
#include <optional>
#include <string_view>

#include "framework/json.hpp"
#include "framework/result.hpp"

typedef struct _GtkWindow GtkWindow;

namespace app {

// The answer of `op` for the calling window (null when it has no window), or nullopt for an
// operation this does not know.
std::optional<Result<Json>> window_fact(std::string_view op, const Json& args, GtkWindow* window);

}  // namespace app
