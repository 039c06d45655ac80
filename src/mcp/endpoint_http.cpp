/*
 * Splits request heads into fields and builds response heads, keeping no state between calls. A
 * connection first finds the blank line in its buffer, has the bytes before it parsed, and then
 * passes single header values to the small readers below. Malformed input raises no error: absent
 * pieces stay empty and an unreadable length becomes 0.
 */
#include "mcp/endpoint_http.hpp"

#include <limits>
#include <vector>

namespace app::mcp {

namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t find_head_end(std::string_view buffer, std::size_t from) {
    if (from > buffer.size()) return std::string_view::npos;
    // The result is where the blank line's four bytes begin, so the body starts 4 further on. With
    // "a\r\n\r" buffered the caller resumes at 4 - 3 = 1, and finds the end there once "\n"
    // arrives.
    return buffer.find("\r\n\r\n", from);
}

RequestHead parse_request_head(std::string_view head_bytes) {
    std::string text = decode_utf8_lossy(head_bytes);
    // The views below point into `text`, so what the head keeps is copied out of them.
    std::string_view rest = text;
    RequestHead head;
    bool first = true;
    for (;;) {
        std::size_t end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        if (first) {
            auto pieces = split_white_space(line);
            if (pieces.size() > 0) head.method = pieces[0];
            if (pieces.size() > 1) head.path = pieces[1];
            first = false;
        } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string name{trim_white_space(line.substr(0, colon))};
            for (char& c : name) c = ascii_lower(c);
            head.headers[std::move(name)] = std::string{trim_white_space(line.substr(colon + 1))};
        }
        // The last line has no CR LF; leaving here matters, as npos + 2 would wrap round to 1.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
    return head;
}

std::uint64_t parse_content_length(std::string_view value) {
    return parse_unsigned(value, std::numeric_limits<std::uint64_t>::max()).value_or(0);
}

std::optional<std::string_view> bearer_token(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    // The scheme is matched with its letter case and one blank.
    if (authorization.size() < scheme.size() || authorization.substr(0, scheme.size()) != scheme)
        return std::nullopt;
    return authorization.substr(scheme.size());
}

bool asks_to_close(std::string_view connection) {
    constexpr std::string_view close = "close";
    if (connection.size() != close.size()) return false;
    for (std::size_t i = 0; i < close.size(); ++i)
        if (ascii_lower(connection[i]) != close[i]) return false;
    return true;
}

std::string_view reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 202:
            return "Accepted";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Service Unavailable";
    }
}

std::string response_head(int status, std::string_view extra_headers, std::size_t body_length) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " ";
    head += reason_phrase(status);
    head += "\r\n";
    head += extra_headers;
    // Sent for an empty body too, so a client keeping the connection knows where the answer ends.
    head += "Content-Length: " + std::to_string(body_length) + "\r\n";
    head += "Cache-Control: no-store\r\n\r\n";
    return head;
}

}  // namespace app::mcp
