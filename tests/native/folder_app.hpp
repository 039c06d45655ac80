#pragma once
// Just enough application for command bodies that work in the program's data folder: the
// identifier names the folder. And whole-file reads and writes, and listings, for looking at it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app.hpp"
#include "framework/manifest.hpp"

namespace app {

class FolderApp final : public App {
public:
    FolderApp() { context_.identity.identifier = "app.quorvane.test"; }
    const AppContext& context() const override { return context_; }
    Runtime& runtime() override { std::abort(); }
    void emit_to(std::string_view, std::string_view, const Json&) override {}
    void emit(std::string_view, const Json&) override {}
    Window* window(std::string_view) override { return nullptr; }

private:
    AppContext context_{};
};

inline std::string read_whole(const std::filesystem::path& p) {
    std::ifstream in{p, std::ios::binary};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in the folder, sorted; none when it cannot be listed.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it{folder, ec}, end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

inline void write_whole(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream{p, std::ios::binary} << text;
}

}  // namespace app
