#pragma once
// The desktop's knowledge of the program as the handler of its URL scheme: a handler entry in the
// user's applications folder, then update-desktop-database and xdg-mime to make it the default.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::url_scheme {

inline constexpr const char* scheme = "quorvane";
inline constexpr const char* mime_type = "x-scheme-handler/quorvane";

// The four texts the registration thread works with.
struct RegistrationJob {
    std::string applications_dir;
    std::string file_name;  // "<executable file name>-handler.desktop"
    std::string content;
    std::string mime_type;
};

using GetEnv = std::function<const char*(const char*)>;

// XDG_DATA_HOME, else ".local/share" in HOME, joined with "applications"; nothing when neither
// is known.
std::optional<std::string> applications_dir(const GetEnv& getenv);

// A program path as one quoted argument of an Exec line: in double quotes, with the characters
// the desktop would otherwise read as quoting, expansion or field codes escaped. Undecodable
// bytes become U+FFFD. A plain path comes out as "<path>".
std::string exec_argument(std::string_view path);

// The handler entry: seven lines, each ended by a line feed.
std::string handler_entry(std::string_view product_name, std::string_view exec_program,
                          const std::vector<std::string>& mime_types);

// The job for an AppImage start, or nothing when the program does not run as one (APPIMAGE and
// APPDIR both set) or the executable's file name is unknown or not text.
std::optional<RegistrationJob> appimage_job(std::string_view product_name, const GetEnv& getenv,
                                            const std::optional<std::string>& executable_path);

// Runs a desktop program and waits for it; its outcome is of no interest.
using RunProgram = std::function<void(const std::string& program, const std::vector<std::string>& args)>;

// The registration thread's body: create the folder, write the entry unless it already holds
// exactly this content, then run update-desktop-database and xdg-mime. A failure to create the
// folder or write the file ends it without running either program.
void register_url_handler(const RegistrationJob& job, const RunProgram& run);
void register_url_handler(const RegistrationJob& job);

// Starts register_url_handler on a short-lived thread and does not wait for it.
void start_registration(RegistrationJob job);

}  // namespace app::url_scheme
