#pragma once
// Just enough application for command bodies that work in the program's data folder: the
// identifier names the folder. And whole-file reads and writes for looking at it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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

inline void write_whole(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream{p, std::ios::binary} << text;
}

}  // namespace app
