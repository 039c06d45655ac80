#include "mcp/relay_wire.hpp"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "framework/json.hpp"
#include "framework/text.hpp"

namespace app::mcp {
namespace {

// Walks the line once without building it and keeps what the last top-level "id" member holds.
class IdFinder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return scalar(Json(nullptr).dump()); }
    bool boolean(bool v) { return scalar(Json(v).dump()); }
    bool number_integer(number_integer_t v) { return scalar(Json(v).dump()); }
    bool number_unsigned(number_unsigned_t v) { return scalar(Json(v).dump()); }
    // Fractions, exponents and integers too large for 64 bits come as doubles; their text as
    // written is what the client will look for, not the double's shortest form.
    bool number_float(number_float_t, const string_t& raw) { return scalar(raw); }
    bool string(string_t& v) { return scalar(Json(v).dump()); }
    bool binary(binary_t&) { return true; }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t& name) {
        if (depth_ == 1 && top_is_object_) next_is_id_ = name == "id";
        return true;
    }
    bool parse_error(std::size_t at, const std::string&, const Json::exception&) {
        error_at_ = at;
        return false;
    }

    bool top_is_object() const { return top_is_object_; }
    bool found() const { return found_; }
    bool compound() const { return compound_; }
    const std::string& text() const { return text_; }
    std::size_t error_at() const { return error_at_; }

private:
    bool scalar(std::string text) {
        if (depth_ == 1 && next_is_id_) {
            found_ = true;
            compound_ = false;
            text_ = std::move(text);
            next_is_id_ = false;
        }
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0) top_is_object_ = object;
        if (depth_ == 1 && next_is_id_) {
            found_ = true;
            compound_ = true;
            text_.clear();
            next_is_id_ = false;
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
    bool top_is_object_ = false;
    bool next_is_id_ = false;
    bool found_ = false;
    bool compound_ = false;
    std::string text_;
    std::size_t error_at_ = 0;
};

// The compact text of a parsed value, exactly as dump() writes it, but with a stack of its own
// instead of one call per level: a line may nest its id a million levels deep, which would
// exhaust the thread's stack.
std::string compact_text(const Json& root) {
    struct Level {
        Json::const_iterator at, end;
        bool object;
        bool first = true;
    };
    std::string out;
    std::vector<Level> open;
    const Json* next = &root;
    for (;;) {
        if (next->is_array() || next->is_object()) {
            out += next->is_object() ? '{' : '[';
            open.push_back(Level{next->cbegin(), next->cend(), next->is_object()});
        } else {
            out += next->dump();
        }
        while (!open.empty() && open.back().at == open.back().end) {
            out += open.back().object ? '}' : ']';
            open.pop_back();
        }
        if (open.empty()) return out;
        Level& level = open.back();
        if (!level.first) out += ',';
        level.first = false;
        if (level.object) {
            out += Json(level.at.key()).dump();
            out += ':';
        }
        next = &*level.at;
        ++level.at;
    }
}

// The k-th stand-in for a number too large for a double: a JSON text no input line writes for
// itself by chance.
std::string stand_in(std::size_t k) {
    return Json(std::string("\x00\x01huge:", 7) + std::to_string(k)).dump();
}

// JSON allows numbers of any size, the parser only those a double holds. Each number outside
// strings that does not fit becomes a distinct stand-in, so the rest of the text parses;
// `originals` keeps what was written, in order. Nothing when every number fits.
std::optional<std::string> tame_huge_numbers(std::string_view text, std::vector<std::string>* originals) {
    std::string out;
    bool changed = false;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\' && i + 1 < text.size()) {
                out.append(text.substr(i, 2));
                i += 2;
                continue;
            }
            if (c == '"') in_string = false;
            out += c;
            ++i;
            continue;
        }
        if (c == '"') in_string = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() &&
               std::string_view{"+-.0123456789eE"}.find(text[end]) != std::string_view::npos)
            ++end;
        const std::string token{text.substr(i, end - i)};
        static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", nullptr);  // "." whatever the user's
        const double value = ::strtod_l(token.c_str(), nullptr, c_locale);
        if (std::isinf(value)) {
            out += stand_in(originals ? originals->size() : 0);
            if (originals) originals->push_back(token);
            changed = true;
        } else {
            out += token;
        }
        i = end;
    }
    if (!changed) return std::nullopt;
    return out;
}

std::optional<std::string> id_of(std::string_view line, bool cut) {
    IdFinder finder;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(line, &finder);
    } catch (const std::exception&) {
        parsed = false;
    }
    // A line cut short fails where the cut is; what came before it still counts.
    const bool usable = parsed || (cut && finder.error_at() >= line.size());
    if (!usable || !finder.top_is_object() || !finder.found()) return std::nullopt;
    if (!finder.compound()) return finder.text();
    if (cut) return std::nullopt;  // the value may go on past the cut
    // An object or array as id is rare enough to parse the whole line for it.
    const Json whole = Json::parse(line, nullptr, false);
    if (whole.is_discarded() || !whole.is_object() || !whole.contains("id")) return std::nullopt;
    return compact_text(whole["id"]);
}

}  // namespace

std::optional<std::string> line_id(std::string_view line, bool cut) {
    if (auto id = id_of(line, cut)) return id;
    std::vector<std::string> originals;
    auto tamed = tame_huge_numbers(line, &originals);
    if (!tamed) return std::nullopt;
    auto id = id_of(*tamed, cut);
    if (!id) return std::nullopt;
    // The id may hold huge numbers, or be one: give them back as written.
    for (std::size_t k = 0; k < originals.size(); ++k) {
        const std::string mark = stand_in(k);
        for (std::size_t at = id->find(mark); at != std::string::npos;
             at = id->find(mark, at + originals[k].size()))
            id->replace(at, mark.size(), originals[k]);
    }
    return id;
}

bool is_one_json_line(std::string_view text) {
    if (!is_valid_utf8(text) || text.find_first_of("\r\n") != std::string_view::npos) return false;
    if (Json::accept(text)) return true;
    auto tamed = tame_huge_numbers(text, nullptr);
    return tamed && Json::accept(*tamed);
}

ResponseHead parse_response_head(std::string_view head) {
    const std::string text = decode_utf8_lossy(head);
    const std::string_view all{text};
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t lf = all.find('\n', start);
        std::string_view line = all.substr(start, lf == std::string_view::npos ? all.npos : lf - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }

    ResponseHead result;
    const auto status_line = split_white_space(lines.front());
    if (status_line.size() >= 2) {
        result.status = static_cast<std::uint16_t>(
            parse_unsigned(status_line[1], std::numeric_limits<std::uint16_t>::max()).value_or(0));
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) continue;
        if (!equals_ignoring_ascii_case(trim_white_space(lines[i].substr(0, colon)), "content-length"))
            continue;
        const auto length = parse_unsigned(trim_white_space(lines[i].substr(colon + 1)),
                                           std::numeric_limits<std::uint64_t>::max());
        if (length) {
            result.content_length = length;
            break;
        }
    }
    return result;
}

std::string relay_error_line(std::string_view message, std::string_view id_json) {
    std::string line = R"({"error":{"code":-32000,"message":)";
    line += Json(std::string(message)).dump();
    line += R"(},"id":)";
    line += id_json;
    line += R"(,"jsonrpc":"2.0"})";
    line += '\n';
    return line;
}

}  // namespace app::mcp
