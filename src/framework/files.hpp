#pragma once
// Small whole-file helpers for the shell's own files.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The file's bytes, or none when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Writes beside the file under its name plus ".tmp", then renames over it, so a crash leaves the
// old file or the new one whole. Creates the parent folders. False when any step failed.
bool write_file_atomically(const std::filesystem::path& path, const std::string& text);

// The running executable's path as the system gives it (bytes, not checked as text), or none.
std::optional<std::string> executable_path();

}  // namespace app
