/*
 * Turns a page's JSON text into a checked command message, and a command's result back into JSON
 * text. Decoding checks in a fixed order: nesting depth on the raw text, NUL bytes, the parse,
 * then the shape of "cmd" and "args". When "args" is an object, the text is read a second time
 * through a SAX handler, because the parsed value no longer shows which members were repeated. Bad
 * input comes back as a failure value, and exceptions in either direction become a fixed error
 * text.
 */
#include "framework/ipc_message.hpp"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

namespace app {

namespace {

// Whether arrays and objects in `text` nest deeper than `limit`. Brackets inside strings do not
// count; for text that is not JSON the answer does not matter, the parser refuses it anyway.
bool nests_deeper_than(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            // The character after a backslash is passed over, so an escaped quote doesn't end the
            // string and expose the brackets after it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        switch (c) {
            case '"':
                in_string = true;
                break;
            case '[':
            case '{':
                // The level is counted before the test: with a limit of 128, the 128th open
                // bracket passes and the 129th ends the scan.
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                // A stray closing bracket at depth 0 is ignored, since the unsigned count would
                // wrap.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

// Collects the arguments (members of the message's "args" object) whose text gives a member
// twice in one object, at any depth.
class RepeatedMembers : public Json::json_sax_t {
public:
    std::vector<std::string> found;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // Marks only an object that is the direct value of the root's "args"; a member of that
        // name deeper down is ordinary data.
        const bool args = levels_.size() == 1 && levels_.back().object && last_top_key_ == "args";
        levels_.push_back(Level{true, args, {}});
        return true;
    }
    bool start_array(std::size_t) override {
        levels_.push_back(Level{false, false, {}});
        return true;
    }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }
    bool key(string_t& name) override {
        Level& level = levels_.back();
        if (levels_.size() == 1) last_top_key_ = name;
        // Keys of nested objects leave argument_ alone, so a repeat deep inside is reported under
        // the argument holding it: {"args":{"a":{"x":1,"x":2}}} gives "a".
        if (level.args) argument_ = name;
        const bool inside_args = levels_.size() >= 2 && levels_[1].args;
        // The insert must come first, as it records the key in every object; a repeat counts only
        // inside "args", and each argument is listed once.
        if (!level.keys.insert(name).second && inside_args &&
            std::find(found.begin(), found.end(), argument_) == found.end())
            found.push_back(argument_);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // One open object or array; the bottom of the stack is the message itself, and keys stays
    // empty for arrays.
    struct Level {
        bool object;
        bool args;  // the message's "args" object
        std::set<std::string> keys;
    };
    bool end() {
        levels_.pop_back();
        return true;
    }
    std::vector<Level> levels_;
    std::string last_top_key_;
    std::string argument_;
};

Failure malformed(const char* why) { return Failure{std::string{"malformed command message: "} + why}; }

// Writes on one line and replaces invalid UTF-8, where the default strict handler would throw.
std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Result<IpcMessage> decode_ipc_message(std::string_view text) {
    try {
        if (nests_deeper_than(text, max_ipc_depth)) return malformed("nested too deeply");
        // The parser takes a NUL byte for the end of the input and would ignore what follows; valid
        // JSON never holds one unescaped.
        if (text.find('\0') != std::string_view::npos) return malformed("not valid JSON");
        Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) return malformed("not valid JSON");
        if (!root.is_object()) return malformed("not a JSON object");

        auto cmd = root.find("cmd");
        if (cmd == root.end()) return malformed("no \"cmd\"");
        if (!cmd->is_string()) return malformed("\"cmd\" is not text");
        if (cmd->get_ref<const std::string&>().empty()) return malformed("\"cmd\" is empty");

        IpcMessage message{std::move(cmd->get_ref<std::string&>()), Json::object()};
        if (auto args = root.find("args"); args != root.end() && !args->is_null()) {
            if (!args->is_object()) return malformed("\"args\" is not an object");
            message.args = std::move(*args);
            RepeatedMembers repeated;
            // The result can be ignored: this same text has already parsed.
            Json::sax_parse(text, &repeated);
            message.repeated = std::move(repeated.found);
        }
        return message;
    } catch (const std::exception&) {
        // Only running out of memory gets here.
        return malformed("could not be read");
    }
}

std::string encode_ipc_reply(const Result<Json>& answer) {
    try {
        if (answer.ok()) return "{\"ok\":true,\"value\":" + dump(answer.value()) + "}";
        return "{\"ok\":false,\"error\":" + dump(Json(answer.failure().text)) + "}";
    } catch (const std::exception&) {
        return R"({"ok":false,"error":"the reply could not be written"})";
    }
}

}  // namespace app
