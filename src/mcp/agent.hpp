#pragma once
// An agent client that may use the loopback endpoint, as the page hands the list to the shell.
#include <string>
#include <string_view>
#include <vector>

#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app::mcp {

struct Agent {
    std::string id;     // the agent's identifier on the page; passed along with each of its requests
    std::string token;  // its bearer token
};

// One agent: an object with the text members "id" and "token" (others ignored), or a two-element
// array of texts [id, token]. The failure text is the reason, for the invalid-arguments message.
Result<Agent> decode_agent(const Json& value);

// A JSON array of agents, in order.
Result<std::vector<Agent>> decode_agents(const Json& value);

// Byte-for-byte equality whose time depends only on the lengths, never on where the texts differ,
// so a client cannot find a token one byte at a time by timing refusals.
bool same_token(std::string_view a, std::string_view b);

}  // namespace app::mcp
