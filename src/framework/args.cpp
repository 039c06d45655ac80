/*
 * Turns one member of a command's JSON arguments into a C++ value, or into a Failure that says
 * which key was wrong and why. The typed readers share one path: find looks the key up, missing
 * answers for an absent key, and invalid for a value of the wrong type. The readers that accept
 * null settle absent and null themselves and leave the rest to the strict reader. Nothing is
 * changed or cached, so a key can be read again.
 */
#include "framework/args.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The JSON type of a value in the words of the failure texts; values themselves are never quoted,
// since an argument may be a secret.
const char* kind_of(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

std::string found(const char* expected, const Json& v) {
    return std::string{"expected "} + expected + ", found " + kind_of(v);
}

// Why a number is not an unsigned integer written as an integer, or empty when it is one.
std::string not_unsigned(const Json& v) {
    if (v.is_number_unsigned()) return {};
    // The parser stores integers without a minus sign as unsigned, so a signed value that is not
    // negative typically comes from a Json built in code from an int. It is accepted too.
    if (v.is_number_integer()) return v.get<std::int64_t>() >= 0 ? std::string{} : "a negative number";
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN fails both comparisons below and would end up described as a fraction, so it is
        // sorted out first.
        if (std::isnan(d) || std::isinf(d)) return "a number that is not finite";
        if (d < 0) return "a negative number";
        // The parser turns an integer too large for 64 bits into a double, so 18446744073709551616
        // arrives here as exactly 2^64. The limit is 2^64 because a double cannot hold 2^64 - 1.
        if (d >= 18446744073709551616.0) return "a number above 18446744073709551615";
        return "a number with a fraction or an exponent";
    }
    return kind_of(v);
}

// Call it only after not_unsigned gave an empty text: a signed -1 would wrap to 2^64 - 1 here.
std::uint64_t as_unsigned(const Json& v) {
    return v.is_number_unsigned() ? v.get<std::uint64_t>()
                                  : static_cast<std::uint64_t>(v.get<std::int64_t>());
}

}  // namespace

const Json* Args::find(std::string_view key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    // The pointer leads into the borrowed object and holds only while that object stays unchanged.
    return it == object_.end() ? nullptr : &*it;
}

bool Args::repeats_member(std::string_view key) const {
    return std::find(repeated_.begin(), repeated_.end(), key) != repeated_.end();
}

// The default for repeated_ has to be a static: the class keeps a reference, and a temporary
// vector would be gone once the constructor call ends.
const std::vector<std::string>& Args::no_repeats() {
    static const std::vector<std::string> none;
    return none;
}

// Key "id", command "open" and reason "expected text, found null" give "invalid args `id` for
// command `open`: expected text, found null".
Failure Args::invalid(std::string_view key, std::string_view reason) const {
    std::string text{"invalid args `"};
    text.append(key).append("` for command `").append(command_).append("`: ").append(reason);
    return Failure{std::move(text)};
}

Failure Args::missing(std::string_view key) const {
    std::string reason{"command "};
    reason.append(command_).append(" missing required key ").append(key);
    return invalid(key, reason);
}

Result<std::string> Args::text(std::string_view key) const {
    const Json* v = find(key);
    if (!v) return missing(key);
    if (!v->is_string()) return invalid(key, found("text", *v));
    return v->get<std::string>();
}

Result<bool> Args::boolean(std::string_view key) const {
    const Json* v = find(key);
    if (!v) return missing(key);
    if (!v->is_boolean()) return invalid(key, found("a boolean", *v));
    return v->get<bool>();
}

Result<std::uint64_t> Args::unsigned_integer(std::string_view key) const {
    const Json* v = find(key);
    if (!v) return missing(key);
    if (auto why = not_unsigned(*v); !why.empty())
        return invalid(key, "expected an unsigned integer, found " + why);
    return as_unsigned(*v);
}

Result<Bytes> Args::bytes(std::string_view key) const {
    const Json* v = find(key);
    if (!v) return missing(key);
    if (!v->is_array()) return invalid(key, found("an array of bytes", *v));
    Bytes out;
    out.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& e = (*v)[i];
        auto why = not_unsigned(e);
        // The value is read only once it is known to be an unsigned integer. For [1, 256] the
        // failure names index 1 and "a number above 255", and the bytes gathered so far are
        // dropped.
        if (why.empty() && as_unsigned(e) > 255) why = "a number above 255";
        if (!why.empty())
            return invalid(key,
                           "expected a byte (0 to 255) at index " + std::to_string(i) + ", found " + why);
        out.push_back(static_cast<std::uint8_t>(as_unsigned(e)));
    }
    return out;
}

Result<std::optional<std::string>> Args::text_or_null(std::string_view key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::optional<std::string>{};
    // A present value of the wrong type fails with the same words as for a required key.
    auto t = text(key);
    if (!t) return t.failure();
    return std::optional<std::string>{std::move(t).value()};
}

Result<std::optional<Bytes>> Args::bytes_or_null(std::string_view key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::optional<Bytes>{};
    auto b = bytes(key);
    if (!b) return b.failure();
    return std::optional<Bytes>{std::move(b).value()};
}

}  // namespace app
