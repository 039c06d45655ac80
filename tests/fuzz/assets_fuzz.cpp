// The page scheme's asset lookup for any request path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/assets.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path{reinterpret_cast<const char*>(data), size};
    // Every path ends at the main page at the latest, so a request always has an answer.
    const auto answer = app::answer_asset_request(path);
    check(answer.ok());
    check(answer->is_html == (answer->content_type == "text/html"));
    check(!app::content_type_for(path).empty());
    return 0;
}
