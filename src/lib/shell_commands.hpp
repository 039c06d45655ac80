#pragma once
// The shell's own command bodies: page start, notifications and sounds that the desktop handles
// itself, the install-kind questions and the user's languages.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app::shell {

// Placed by a distribution package that keeps the program up to date itself.
inline constexpr std::string_view managed_install_marker = "/usr/share/quorvane/managed-install";

// Whether `path` exists (a symbolic link counts when its target does). A failed check, for lack of
// permission for example, counts as absent; the content is never read.
bool path_exists(const std::string& path);

// Reads one environment variable: its value, or nullptr when it is not set.
using GetEnv = std::function<const char*(const char*)>;

// The user's languages from LANGUAGE (split at ':'), then LC_ALL, LC_MESSAGES and LANG, each cut at
// the first '.' or '@' with '_' turned into '-', most preferred first and without repeats. A value
// that is not valid UTF-8 counts as unset.
std::vector<std::string> system_languages_from(const GetEnv& getenv);

// The same languages as locales for the web views: without "C", "POSIX" and empty pieces, which
// name no language and would leave the pages' formats to chance.
std::vector<std::string> web_view_languages_from(const GetEnv& getenv);

// The command bodies.
Result<Json> page_ready(App& app, const Args& args);
// Loads the main window's page again in a new web process, its address carrying `mark` (the
// page's count of reloads); the page's unsaved state waits for it in the file of unsaved work.
Result<Json> page_reload_fresh(App& app, const Args& args);
Result<Json> store_notify(App& app, const Args& args);
Result<Json> reminder_sound(App& app, const Args& args);
Result<Json> managed_install(App& app, const Args& args);
Result<Json> microsoft_store(App& app, const Args& args);
Result<Json> system_languages(App& app, const Args& args);
// Answers "unsupported" and writes nothing: this desktop prints through the browser.
Result<Json> export_pdf(App& app, const Args& args);

}  // namespace app::shell
