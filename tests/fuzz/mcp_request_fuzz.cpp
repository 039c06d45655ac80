// The agents endpoint's reading of a request head and of the page's agent list, on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mcp/agent.hpp"
#include "mcp/endpoint_http.hpp"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};

    // The head ends at the first blank line wherever the search starts before it, so reading a
    // connection chunk by chunk finds the same end as reading it whole.
    const std::size_t end = app::mcp::find_head_end(bytes);
    if (end != std::string_view::npos) {
        check(bytes.substr(end, 4) == "\r\n\r\n");
        for (std::size_t from : {std::size_t{0}, end / 2, end})
            check(app::mcp::find_head_end(bytes, from) == end);
    }
    check(app::mcp::find_head_end(bytes, size + 1) == std::string_view::npos);

    const app::mcp::RequestHead head = app::mcp::parse_request_head(bytes.substr(0, end));
    check(app::is_valid_utf8(head.method) && app::is_valid_utf8(head.path));
    for (const auto& [name, value] : head.headers) {
        check(app::is_valid_utf8(name) && app::is_valid_utf8(value));
        check(name.find("\r\n") == std::string::npos && value.find("\r\n") == std::string::npos);
        for (char c : name) check(c < 'A' || c > 'Z');
        (void)app::mcp::parse_content_length(value);
        if (auto token = app::mcp::bearer_token(value)) check(value.ends_with(*token));
        (void)app::mcp::asks_to_close(value);
    }

    check(app::is_valid_utf8(app::decode_utf8_lossy(bytes)));
    if (app::is_valid_utf8(bytes)) check(app::decode_utf8_lossy(bytes) == bytes);

    if (size % 2 == 0) {
        const auto half = bytes.substr(0, size / 2);
        check(app::mcp::same_token(half, bytes.substr(size / 2)) == (half == bytes.substr(size / 2)));
    }
    return 0;
}
