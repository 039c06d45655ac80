#include "mcp/agent.hpp"

#include <set>

namespace app::mcp {

namespace {

// Rejects any object, at any depth, that names one member twice. The parsed value keeps only the
// last of them, so this has to look at the text while it is read.
class DuplicateMemberCheck : public Json::json_sax_t {
public:
    bool duplicate = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        if (!keys_.back().insert(name).second) {
            duplicate = true;
            return false;
        }
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

Result<Agent> decode_agent(const Json& value) {
    if (value.is_object()) {
        Agent agent;
        for (auto [name, field] : {std::pair{"id", &agent.id}, std::pair{"token", &agent.token}}) {
            auto it = value.find(name);
            if (it == value.end()) return Failure{std::string{"missing member "} + name};
            if (!it->is_string()) return Failure{std::string{"member "} + name + " must be a string"};
            *field = it->get<std::string>();
        }
        return agent;
    }
    if (value.is_array()) {
        if (value.size() != 2) return Failure{"an agent array must hold exactly two elements"};
        if (!value[0].is_string() || !value[1].is_string())
            return Failure{"an agent array must hold two strings"};
        return Agent{value[0].get<std::string>(), value[1].get<std::string>()};
    }
    return Failure{"an agent must be an object or an array"};
}

Result<std::vector<Agent>> decode_agents(const Json& value) {
    if (!value.is_array()) return Failure{"expected an array of agents"};
    std::vector<Agent> agents;
    agents.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto agent = decode_agent(value[i]);
        if (!agent) return Failure{"agent " + std::to_string(i) + ": " + agent.failure().text};
        agents.push_back(std::move(agent).value());
    }
    return agents;
}

Result<std::vector<Agent>> decode_agents_text(std::string_view text) {
    DuplicateMemberCheck check;
    bool well_formed = Json::sax_parse(text, &check, Json::input_format_t::json, true);
    if (check.duplicate) return Failure{"a member is given twice"};
    if (!well_formed) return Failure{"not valid JSON"};
    return decode_agents(Json::parse(text));
}

bool same_token(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    volatile unsigned char diff = 0;  // volatile: keep the compiler from ending the loop early
    for (std::size_t i = 0; i < a.size(); ++i)
        diff = diff | static_cast<unsigned char>(static_cast<unsigned char>(a[i]) ^
                                                 static_cast<unsigned char>(b[i]));
    return diff == 0;
}

}  // namespace app::mcp
