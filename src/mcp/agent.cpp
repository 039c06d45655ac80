/*
 * Turns the page's JSON list of agents into typed values and compares tokens. decode_agents runs
 * decode_agent on each element and stops at the first bad one, so a caller gets either the full
 * list or one reason.
 */
#include "mcp/agent.hpp"

namespace app::mcp {

Result<Agent> decode_agent(const Json& value) {
    if (value.is_object()) {
        Agent agent;
        // The id is checked before the token, so an empty object is reported as lacking "id".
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
        // The index counts from 0, so a bad second element is reported as "agent 1".
        if (!agent) return Failure{"agent " + std::to_string(i) + ": " + agent.failure().text};
        agents.push_back(std::move(agent).value());
    }
    return agents;
}

bool same_token(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    volatile unsigned char diff = 0;  // volatile: keep the compiler from ending the loop early
    // OR keeps every difference: 'a' against 'b' gives 0x61 ^ 0x62 = 3, and equal bytes after it
    // cannot clear those bits.
    for (std::size_t i = 0; i < a.size(); ++i)
        diff = diff | static_cast<unsigned char>(static_cast<unsigned char>(a[i]) ^
                                                 static_cast<unsigned char>(b[i]));
    return diff == 0;
}

}  // namespace app::mcp
