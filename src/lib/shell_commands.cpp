#include "lib/shell_commands.hpp"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/web_process_watch.hpp"
#include "framework/window.hpp"

namespace app::shell {

namespace {

// The value of a variable that is set, valid UTF-8 and not empty; nullptr otherwise.
const char* usable(const GetEnv& getenv, const char* name) {
    const char* value = getenv(name);
    if (!value || !*value || !g_utf8_validate(value, -1, nullptr)) return nullptr;
    return value;
}

std::string normalise(std::string_view piece) {
    std::string out{piece.substr(0, piece.find_first_of(".@"))};
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

void append_unique(std::vector<std::string>& list, std::string piece) {
    if (std::find(list.begin(), list.end(), piece) == list.end()) list.push_back(std::move(piece));
}

}  // namespace

bool path_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) && !ec;
}

std::vector<std::string> system_languages_from(const GetEnv& getenv) {
    std::vector<std::string> list;
    if (const char* language = usable(getenv, "LANGUAGE")) {
        std::string_view rest{language};
        for (;;) {
            const auto colon = rest.find(':');
            append_unique(list, normalise(rest.substr(0, colon)));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = usable(getenv, name)) append_unique(list, normalise(value));
    }
    return list;
}

std::vector<std::string> web_view_languages_from(const GetEnv& getenv) {
    auto list = system_languages_from(getenv);
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const std::string& tag) { return tag.empty() || tag == "C" || tag == "POSIX"; }),
        list.end());
    return list;
}

Result<Json> page_ready(App&, const Args&) { return Json{}; }

Result<Json> page_reload_fresh(App& app, const Args& args) {
    auto mark = args.text("mark");
    if (!mark) return mark.failure();
    if (!is_reload_mark(*mark)) return Failure{"not a reload mark"};
    Window* main = app.window("main");
    if (!main || !reload_in_new_process(main->web_view(), "?unsaved=" + *mark))
        return Failure{"no page to load again"};
    return Json{};
}

// Store notifications exist only on Windows; the arguments are still checked first so that a
// malformed call reports what is wrong with it.
Result<Json> store_notify(App&, const Args& args) {
    if (auto title = args.text("title"); !title) return title.failure();
    if (auto body = args.text("body"); !body) return body.failure();
    return Failure{"Windows only"};
}

// The desktop notification plays its own sound.
Result<Json> reminder_sound(App&, const Args&) { return Json{}; }

Result<Json> managed_install(App&, const Args&) {
    std::string marker{managed_install_marker};
#ifdef QUORVANE_AUTOMATION
    // Test builds may name another marker, so a test shows a managed install without writing under /usr.
    if (const char* other = std::getenv("QUORVANE_MANAGED_INSTALL_MARKER"); other && *other) marker = other;
#endif
    return Json(path_exists(marker));
}

Result<Json> microsoft_store(App&, const Args&) { return Json(false); }

// WebKitGTK has no print-to-file that keeps the page's own layout, so printable pages go to the
// desktop's browser instead; the arguments are still checked so a wrong call fails the same way
// everywhere.
Result<Json> export_pdf(App&, const Args& args) {
    if (auto html = args.text("html"); !html) return html.failure();
    if (auto path = args.text("path"); !path) return path.failure();
    return Failure{"unsupported"};
}

Result<Json> system_languages(App&, const Args&) {
    return Json(system_languages_from([](const char* name) { return std::getenv(name); }));
}

}  // namespace app::shell
