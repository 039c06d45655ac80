#pragma once
#include <string>
#include <string_view>

namespace app {

// The page bridge injected at document start into the top-level page of our scheme: `invoke`
// posts one JSON message to the window's "ipc" handler and resolves with the reply; events
// arrive through `__deliver`. Each message starts with the window's `key`, which only the bridge
// knows: the handler is visible to every frame of the page, the bridge only to its main frame.
// `service_origin` tells the page which service this build talks to (in a test build, the
// loopback stand-in).
std::string bridge_script(std::string_view label, std::string_view key, std::string_view service_origin);

// The script that hands one event to a page's listeners. `payload_json` is JSON text.
std::string deliver_event_script(std::string_view event, std::string_view payload_json);

}  // namespace app
