#pragma once

namespace app {

// Desktop start-up: prepares the web views' environment, builds the manifest, registers the
// plug-ins, the managed state and the hooks, then runs the GUI loop. Returns the exit status.
int run(int argc, char** argv);

}  // namespace app
