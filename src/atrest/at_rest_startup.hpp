#pragma once
// The start-up step that moves the web view's old storage away when the page parked a sealed copy
// of it, so the new web view starts empty and the page puts the copy back. Runs on the starting
// thread before any window, web view or other thread exists, and never stops the start.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace app::at_rest {

// True once this run's clearing failed; read by the page's request for another clearing.
bool startup_clear_failed();

// What the step needs from the world, so tests can drive it on real folders.
struct StartupHooks {
    // The clock, in whole seconds since the epoch (0 before it).
    std::function<std::int64_t()> now_seconds;
    // Waits between two tries of a rename.
    std::function<void()> retry_pause;
    // Another running instance of the program owns the single-instance name.
    std::function<bool()> other_instance_running;
    // The diagnostic lines.
    std::function<void(const std::string&)> diagnose;
};

StartupHooks default_startup_hooks(std::string identifier);

void at_rest_startup(const std::filesystem::path& data_folder, const StartupHooks& hooks);
// The process start-up's call: the data folder from the environment, the real clock and bus.
void at_rest_startup(std::string_view identifier);

// For tests: the flag back to false.
void reset_startup_clear_failed_for_test();

}  // namespace app::at_rest
