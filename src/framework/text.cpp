/*
 * Checks and repairs raw bytes as UTF-8, then walks the result by code point to trim and split it.
 * One strict sequence scanner serves both the yes-or-no check and the lossy repair, so the two
 * agree on what is malformed. The white space functions step with a decoder that checks nothing
 * itself, so bytes from outside must first pass the check or the repair. The views they return
 * point into the caller's bytes and must not outlive them.
 */
#include "framework/text.hpp"

namespace app {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`; 0 when there is none, with
// `subpart` set to the length of the longest prefix of one that is there (at least 1).
std::size_t sequence_at(std::string_view s, std::size_t& subpart) {
    // Reads the first byte without a length check, so `s` must not be empty; both callers loop
    // only while bytes remain.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return 1;
    std::size_t need = 0;
    // These bounds hold for the second byte only, the one place where overlong forms, surrogates
    // and too large values show; later bytes take the full 80 to BF range.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 3;
        if (b0 == 0xE0) lo = 0xA0;  // overlong below U+0800
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 4;
        if (b0 == 0xF0) lo = 0x90;  // overlong below U+10000
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        subpart = 1;
        return 0;
    }
    std::size_t i = 1;
    for (; i < need && i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        const bool fits = i == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
        if (!fits) break;
    }
    if (i == need) return need;
    // For E2 82 41 the loop stops at i = 2, so the caller replaces two bytes with one mark and
    // reads 41 afresh as "A".
    subpart = i;
    return 0;
}

}  // namespace

// The code point at `i` of valid UTF-8 text; moves `i` past it.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte alone gives the length, and the bytes after it are read unchecked: a sequence
    // cut short would be read past its end. E2 82 AC has length 3 and builds 0x2, 0x82, then
    // 0x20AC.
    std::size_t len = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Trims Unicode white space from both ends of valid UTF-8 text.
std::string_view trim_white_space(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(s, next))) break;
        begin = next;
    }
    std::size_t end = begin;
    // UTF-8 is decoded forwards, so the tail is found by remembering where the last code point
    // that is not white space ended.
    for (std::size_t i = begin; i < s.size();) {
        if (!is_white_space(next_code_point(s, i))) end = i;
    }
    return s.substr(begin, end - begin);
}

// The pieces of valid UTF-8 text between runs of Unicode white space.
std::vector<std::string_view> split_white_space(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = std::string_view::npos;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        if (is_white_space(next_code_point(s, i))) {
            // `start` is npos between pieces, so a run of several spaces, or one at the beginning,
            // adds nothing.
            if (start != std::string_view::npos) out.push_back(s.substr(start, at - start));
            start = std::string_view::npos;
        } else if (start == std::string_view::npos) {
            start = at;
        }
    }
    if (start != std::string_view::npos) out.push_back(s.substr(start));
    return out;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z by hand, so the locale has no say and bytes outside ASCII must match
        // exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t subpart = 0;
        const std::size_t len = sequence_at(bytes.substr(i), subpart);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t subpart = 0;
        const std::size_t len = sequence_at(bytes.substr(i), subpart);
        if (len > 0) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            i += subpart;
        }
    }
    return out;
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

std::optional<std::uint64_t> parse_unsigned(std::string_view text, std::uint64_t max) {
    // Drops one plus sign only: "+7" gives 7, while "+" alone and "++7" give nothing.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace app
