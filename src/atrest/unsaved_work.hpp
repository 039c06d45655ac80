#pragma once
// The page's unsaved work, kept in a file of the program's data folder while the web view's
// storage cannot take it. The web view's own copy of that work (the window's name) dies with the
// program's process; this file does not. The shell never reads what is inside it: the page seals
// it as it seals its stored data.
#include <filesystem>
#include <optional>
#include <string>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/command.hpp"
#include "framework/result.hpp"

namespace app::at_rest {

namespace fs = std::filesystem;

inline constexpr const char* kUnsavedFile = "unsaved-work.json";

// The file's bytes; none when there is no file. Any other failure is the system's message.
Result<std::optional<std::string>> read_kept_file(const fs::path& path);
// Removes the file; no file is as good as removed.
Result<bool> remove_kept_file(const fs::path& path);
// Renames the file to "<stem>-unreadable-<ms>.json" beside it, never over another file; the new
// name, or none when there was no file.
Result<std::optional<std::string>> set_kept_file_aside(const fs::path& path, long long ms);

// The page's commands. Each runs off the GUI thread, one after another in the order they came,
// so that a removal asked after a write never lands before it. A write's text may come in pieces
// ("piece": "first", "next" …, "last"); the file is written once the last one is there.
void unsaved_write(App& app, const Args& args, const Responder& responder);
void unsaved_read(App& app, const Args& args, const Responder& responder);
void unsaved_remove(App& app, const Args& args, const Responder& responder);
void unsaved_set_aside(App& app, const Args& args, const Responder& responder);

}  // namespace app::at_rest
