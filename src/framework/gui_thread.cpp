#include "framework/gui_thread.hpp"

#include <glib.h>

#include <chrono>
#include <future>
#include <memory>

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

bool run_on_gui_and_wait(std::function<void()> fn) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    post_to_gui([done, fn = std::move(fn)] {
        fn();
        done->set_value();
    });
    // A worker may wait for the GUI thread, never the other way round; once the loop has ended
    // nothing runs posted work any more, and the worker must not hang the shutdown.
    if (finished.wait_for(std::chrono::seconds{20}) != std::future_status::ready) return false;
    try {
        finished.get();
        return true;
    } catch (const std::future_error&) {
        return false;
    }
}

}  // namespace app
