// Process entry: one executable, two modes. The first argument that is exactly "--mcp" selects
// the stdio relay for agent clients; anything else starts the desktop shell.
#include <string>
#include <string_view>
#include <vector>

#include "lib/run.hpp"
#include "mcp/relay.hpp"

int main(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) {
        if (std::string_view{argv[i]} == "--mcp") {
            return app::mcp::run_mcp_relay(std::vector<std::string>(argv, argv + argc));
        }
    }
    return app::run(argc, argv);
}
