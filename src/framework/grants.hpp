#pragma once
// Per-window grants for the operations that the framework and its plug-ins offer to pages
// ("plugin:<area>|<operation>"). The program's own commands are in no grant table.
//
// The declared form (manifest/grants.json) holds one grant set per window label; resolving it
// gives one entry per operation key listing which windows may call it and under which scope.
// What no set grants is refused.
//
// Scoped arguments. A scope restricts one argument of the call:
//   fs (every operation)  "path"  a path; file and folder pickings of this run count as well
//   opener|open_path      "path"  a path
//   opener|open_url       "url"   a URL
// Other operations carry no scoped argument: a grant to the window is all they need. For a scoped
// operation the argument must be a string that matches a value of the grant's own scope or of the
// area's global scope; when neither has a value of the argument's kind, the call is refused.
//
// Paths must be absolute. Before matching, ".." is resolved and symbolic links are followed for
// the part of the path that exists (a dangling link at the end of that part is refused), so a path
// that only looks as if it were inside an allowed folder does not match. Operations should act on
// the path normalise_path gives, not on the page's text, so the check and the use see one file.
//
// Patterns: a path pattern may begin with a folder variable ("$DOWNLOAD", "$DOCUMENT",
// "$DESKTOP", "$APPCACHE"); a final "/**" means that folder and everything below it, "*" matches
// within one path component. In a URL pattern "*" matches any text.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app {

class Paths;

struct ScopeValue {
    enum class Kind { path, url };
    Kind kind;
    std::string pattern;
};
using Scope = std::vector<ScopeValue>;

struct Grant {
    std::vector<std::string> windows;  // labels, sorted
    int scope = 0;                     // 1-based number in GrantTable::scopes; 0: none of its own
};

struct GrantTable {
    std::map<std::string, std::vector<Grant>> keys;  // "plugin:fs|write_file" -> grants, sorted by key
    std::vector<Scope> scopes;                       // scope n is scopes[n - 1], in declaration order
    std::map<std::string, Scope> global_scopes;      // by area, e.g. "opener"
};

// Resolves the declared grant sets (the shape of manifest/grants.json).
Result<GrantTable> resolve_grants(const Json& declared);

struct PickedPath {
    std::string path;
    bool recursive;  // a folder with everything below it; otherwise the folder and its direct entries
};
struct ScopeContext {
    const Paths* paths;
    std::vector<PickedPath> picked;  // files and folders the user chose in dialogs this run
};

bool is_allowed(const GrantTable& table, std::string_view label, std::string_view key, const Json& args,
                const ScopeContext& scope);

// The absolute path with "." and ".." resolved and symbolic links followed where the path
// exists; absent for a relative path, a NUL byte, ".." below a missing folder or a dangling link.
std::optional<std::string> normalise_path(std::string_view path);

// Glob matching as the scopes use it; `star_crosses_slash` for URLs. A path pattern ending in
// "/**" also matches the folder itself.
bool glob_match(std::string_view pattern, std::string_view text, bool star_crosses_slash);

}  // namespace app
