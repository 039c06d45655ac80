#include "framework/gui_thread.hpp"

#include <glib.h>

namespace app {

void post_to_gui(std::function<void()> fn) {
    using Fn = std::function<void()>;
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            (*static_cast<Fn*>(p))();
            return G_SOURCE_REMOVE;
        },
        new Fn{std::move(fn)}, [](gpointer p) { delete static_cast<Fn*>(p); });  // GLib frees it, run or not
}

}  // namespace app
