// Path normalising and scope pattern matching on any bytes. The input is split at its first NUL
// byte into a pattern and a text; the first byte's low bit picks the URL form of matching.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/grants.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// A normalised path is absolute, with no empty, "." or ".." component and no trailing slash.
void check_normal(const std::string& path) {
    check(!path.empty() && path.front() == '/');
    if (path == "/") return;
    check(path.back() != '/');
    for (std::size_t start = 1; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view part = std::string_view{path}.substr(start, end - start);
        check(!part.empty() && part != "." && part != "..");
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};

    if (const auto path = app::normalise_path(bytes)) {
        check_normal(*path);
        // Normalising is idempotent, so checking and using a path see the same file.
        const auto again = app::normalise_path(*path);
        check(again && *again == *path);
    }

    if (size == 0) return 0;
    const bool url = (data[0] & 1) != 0;
    const std::string_view rest = bytes.substr(1);
    const std::size_t nul = rest.find('\0');
    const std::string_view pattern = rest.substr(0, nul);
    const std::string_view text = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
    const bool matched = app::glob_match(pattern, text, url);

    // Without wildcards a pattern is the text itself.
    if (pattern.find('*') == std::string_view::npos) check(matched == (pattern == text));
    // "**" takes anything, and a text always matches itself once its stars are literal ones.
    check(app::glob_match("**", text, url));
    if (text.find('*') == std::string_view::npos) check(app::glob_match(text, text, url));
    return 0;
}
