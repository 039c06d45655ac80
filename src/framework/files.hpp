#pragma once
// Small whole-file helpers for the shell's own files.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/result.hpp"

namespace app {

// The file's bytes, or none when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// How a whole file is put in place.
struct FileWrite {
    // The new file's permission bits. None keeps those of the file it replaces, and gives a new
    // file the default ones (0666 less the umask).
    std::optional<mode_t> mode = std::nullopt;
    // Creates the missing folders above the file first.
    bool make_folders = false;
};

// Puts `bytes` at `path` so that a crash or a power cut at any moment leaves the old file or the
// new one whole, never a part or an empty file: the bytes go to a file of their own beside it
// ("." + its name, cut short to fit, + six random characters), are flushed to the disk with its
// mode set, and that file is renamed over `path`; then the folder is flushed so that the rename
// lasts too. Two writes at once each install a whole file. A link at `path` is replaced, not
// followed. The temporary file is gone after any failure, which is the system's message.
Result<bool> write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                   const FileWrite& how = {});

// Writes all of `bytes` to the descriptor, then flushes it to the disk: 0, or the system's error.
int write_all_and_sync(int fd, std::string_view bytes);

// Flushes a folder's entries (a rename, creation or removal in it) to the disk. Failures are
// ignored: what it holds is in place already, only its lasting through a power cut is at stake.
void sync_folder(const std::filesystem::path& folder);

// The running executable's path as the system gives it (bytes, not checked as text), or none.
std::optional<std::string> executable_path();

}  // namespace app
