#pragma once
// The application handle every command body, hook and plug-in gets: windows, events, managed
// state, the runtime and the program folders. Window and event calls are made on the GUI thread;
// from a worker, post them with post_to_gui.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "framework/json.hpp"
#include "framework/runtime.hpp"

namespace app {

struct AppContext;
class Window;

class App {
public:
    virtual ~App() = default;

    virtual const AppContext& context() const = 0;
    virtual Runtime& runtime() = 0;

    // Events to the pages: one window by label, or every window.
    virtual void emit_to(std::string_view label, std::string_view event, const Json& payload) = 0;
    virtual void emit(std::string_view event, const Json& payload) = 0;

    // The window with this label, or nullptr while it does not exist.
    virtual Window* window(std::string_view label) = 0;

    // Managed state, created once at start-up and looked up by type for the life of the app.
    template <typename T, typename... Args>
    T& manage(Args&&... args) {
        auto p = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *p;
        states_[std::type_index(typeid(T))] = std::move(p);
        return ref;
    }
    // Throws std::out_of_range when start-up never created it.
    template <typename T>
    T& state() {
        return *static_cast<T*>(states_.at(std::type_index(typeid(T))).get());
    }
    // State the program cannot run without: a missing one is a start-up bug, reported with
    // `what` before the process aborts.
    template <typename T>
    T& required_state(const char* what) {
        auto it = states_.find(std::type_index(typeid(T)));
        if (it == states_.end()) {
            std::fprintf(stderr, "%s was never created\n", what);
            std::abort();
        }
        return *static_cast<T*>(it->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace app
