#pragma once
// nlohmann::json keeps object members in a std::map, so every object the shell assembles is
// written with its members in ascending order of their names.
#include <nlohmann/json.hpp>

namespace app {
using Json = nlohmann::json;
}
