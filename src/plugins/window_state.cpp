/*
 * Keeps one maximised flag per window label in a JSON file, with no copy held in memory between
 * calls. The created hook reads the file and maximises a window whose flag is true; the event hook
 * reads it again, changes that one window's entry and writes the whole set back. Both go through
 * parse_window_states, which turns unreadable text into an empty set, so a first start needs no
 * special case.
 */
#include "plugins/window_state.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "framework/application.hpp"
#include "framework/files.hpp"

namespace app::plugins {

namespace {

constexpr const char* kFileName = "window-state.json";

std::filesystem::path state_file(const ShellApp& app) {
    return std::filesystem::path{app.paths().config_dir()} / kFileName;
}

bool denied(const std::vector<std::string>& deny, std::string_view label) {
    return std::find(deny.begin(), deny.end(), label) != deny.end();
}

}  // namespace

WindowStates parse_window_states(const std::string& text) {
    WindowStates states;
    // The false turns exceptions off: text that does not parse becomes a discarded value, which is
    // no object and so yields no flags.
    Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return states;
    for (auto& [label, entry] : doc.items()) {
        // An entry of the wrong shape is skipped alone; the event hook's next write then drops it
        // from the file.
        if (entry.is_object() && entry.contains("maximized") && entry["maximized"].is_boolean())
            states.maximized.emplace_back(label, entry["maximized"].get<bool>());
    }
    return states;
}

std::string write_window_states(const WindowStates& states) {
    Json doc = Json::object();
    for (const auto& [label, flag] : states.maximized) doc[label] = Json{{"maximized", flag}};
    return doc.dump();
}

Plugin window_state(std::vector<std::string> deny) {
    Plugin plugin{.name = "window-state"};
    plugin.window_created = [deny](ShellApp& app, Window& window) {
        if (denied(deny, window.label()) || !window.gtk_window()) return;
        auto states = parse_window_states(read_whole_file(state_file(app)).value_or(""));
        for (const auto& [label, flag] : states.maximized)
            if (label == window.label() && flag) gtk_window_maximize(window.gtk_window());
    };
    plugin.window_event = [deny](ShellApp& app, const WindowEvent& event) {
        if (denied(deny, event.label)) return;
        if (event.kind != WindowEventKind::StateChanged && event.kind != WindowEventKind::CloseRequested)
            return;
        Window* window = app.window(event.label);
        if (!window) return;
        auto path = state_file(app);
        auto states = parse_window_states(read_whole_file(path).value_or(""));
        bool flag = window->is_maximized();
        auto it = std::find_if(states.maximized.begin(), states.maximized.end(),
                               [&](const auto& e) { return e.first == event.label; });
        // A known window whose flag is unchanged ends here without a write; a window new to the
        // file is stored even when its flag is false.
        if (it != states.maximized.end() && it->second == flag) return;
        if (it != states.maximized.end())
            it->second = flag;
        else
            states.maximized.emplace_back(std::string{event.label}, flag);
        // A write that fails leaves the state as it was before: nothing the user has to know.
        write_file_atomically(path, write_window_states(states), {.make_folders = true});
    };
    return plugin;
}

}  // namespace app::plugins
