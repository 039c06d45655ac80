// The relay's reading of an input line's id and of the endpoint's answer head, on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/json.hpp"
#include "mcp/relay_wire.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

// Once per run: an id nested far deeper than any fuzzed input reaches is still written back whole.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    constexpr std::size_t depth = 1000000;
    const std::string line = "{\"id\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    const auto id = app::mcp::line_id(line);
    check(id && id->size() == 2 * depth);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};

    (void)app::mcp::parse_response_head(bytes);

    // The relay only looks at lines that are valid UTF-8.
    if (!app::is_valid_utf8(bytes)) return 0;
    (void)app::is_blank(bytes);
    if (const auto id = app::mcp::line_id(bytes)) {
        // The id goes back to the client inside an error line, which must stay one JSON text.
        const std::string line = app::mcp::relay_error_line(bytes, *id);
        check(line.back() == '\n' && line.find('\n') == line.size() - 1);
        check(app::mcp::is_one_json_line(std::string_view{line}.substr(0, line.size() - 1)));
        // An object or array id is written as the parsed value's compact text (where the parser
        // can hold every number of the line).
        const app::Json whole = app::Json::parse(bytes, nullptr, false);
        if (!whole.is_discarded() && whole["id"].is_structured()) check(*id == whole["id"].dump());
    }
    return 0;
}
