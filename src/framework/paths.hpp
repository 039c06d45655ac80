#pragma once
// The program's folders and the user's folders, resolved once from the environment.
//
// Program folders: XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME (else ".config",
// ".local/share" and ".cache" in the home folder), each joined with the application identifier.
// User folders (downloads, documents, desktop) follow the XDG user-directory settings in
// "user-dirs.dirs" of the configuration home. A user folder that is not configured, or that is
// set to the home folder itself (the settings' way of turning one off), is absent; only the
// desktop falls back to "Desktop" in the home folder.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

using Environment = std::map<std::string, std::string, std::less<>>;

class Paths {
public:
    // From the process environment; HOME falls back to the user's password-database entry.
    static Paths from_environment(std::string_view identifier);
    // From an explicit environment; reads user-dirs.dirs below the configuration home it names.
    static Paths from_env(const Environment& env, std::string_view identifier);

    const std::string& home_dir() const { return home_; }
    const std::string& config_dir() const { return config_; }
    const std::string& data_dir() const { return data_; }
    const std::string& cache_dir() const { return cache_; }
    const std::optional<std::string>& download_dir() const { return download_; }
    const std::optional<std::string>& document_dir() const { return document_; }
    const std::optional<std::string>& desktop_dir() const { return desktop_; }

    // The folder a scope pattern's variable stands for: "$DOWNLOAD", "$DOCUMENT", "$DESKTOP"
    // or "$APPCACHE" (the program's cache folder). Absent for other names and unset folders.
    std::optional<std::string> folder_variable(std::string_view name) const;

private:
    std::string home_, config_, data_, cache_;
    std::optional<std::string> download_, document_, desktop_;
};

}  // namespace app
