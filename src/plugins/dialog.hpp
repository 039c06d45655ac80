#pragma once
// Native message, open and save dialogs for the main page. A file or folder the user picks in the
// open or save dialog is allowed for file access for the rest of the run (a folder with everything
// below it when the page asked for "recursive").
#include <optional>
#include <string>
#include <vector>

#include "framework/grants.hpp"
#include "framework/json.hpp"
#include "framework/plugin.hpp"
#include "framework/result.hpp"

namespace app::plugins {

enum class MessageKind { info, warning, error };

// "message": {message, title?, kind?: "info" | "warning" | "error", okLabel?, cancelLabel?}.
// With a cancel label the dialog asks a question and answers whether the user chose OK.
struct MessageRequest {
    std::string message = {};
    std::string title = {};
    MessageKind kind = MessageKind::info;
    std::string ok_label = {};      // empty: the toolkit's own "OK"
    std::string cancel_label = {};  // empty: no second button
};
Result<MessageRequest> message_request(const Json& args);

struct FileFilter {
    std::string name = {};
    std::vector<std::string> extensions = {};  // without the point
};

// "open": {options: {title?, defaultPath?, filters?, directory?, multiple?, recursive?}};
// "save": {options: {title?, defaultPath?, filters?}}.
struct FileRequest {
    bool save = false;
    std::string title = {};
    std::string default_path = {};
    std::vector<FileFilter> filters = {};
    bool directory = false;
    bool multiple = false;
    bool recursive = false;
};
Result<FileRequest> file_request(const Json& args, bool save);

// The page's answer for the paths the user chose (none: cancelled → null; one path, or a list
// when several were allowed) and the pickings to allow. A name that is not valid text cannot
// reach the page unchanged, so the choice is refused rather than answered with another path.
struct FileAnswer {
    Json answer;
    std::vector<PickedPath> picked = {};
};
Result<FileAnswer> file_answer(const FileRequest& request, const std::vector<std::string>& chosen);

// In builds made for end-to-end tests, and only in a run started for automation, the dialogs are
// answered from the environment variable QUORVANE_TEST_DIALOG (a JSON object with "message": a
// boolean, "open" and "save": a list of paths or null) instead of by a person.
Plugin dialog();

}  // namespace app::plugins
