#pragma once
// File access for the main page: writes and folders only where the window's grant scopes or the
// user's own pickings in a dialog allow (the framework checks that before any operation runs).
// Every operation acts on the path as normalise_path resolves it, the same path the check saw.
#include <string>

#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/plugin.hpp"
#include "framework/result.hpp"

namespace app::plugins {

// Replaces or creates the file with `bytes` through a temporary file in the same folder and a
// rename, so that a crash leaves the old file or the new one, never a part; with `append` the
// bytes are added to the end instead. The file keeps the mode of the one it replaces.
Result<Json> write_file_at(const std::string& path, const Bytes& bytes, bool append);

// Creates the folder (and with `recursive` its missing parents); an existing folder is fine only
// with `recursive`.
Result<Json> make_folder_at(const std::string& path, bool recursive);

// "exists" ({path}) → boolean; "mkdir" ({path, options: {recursive}}) → null; "write_file" and
// "write" ({path, data, options: {append}}) → null, where data is a list of bytes or a text.
Plugin fs();

}  // namespace app::plugins
