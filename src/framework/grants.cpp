/*
 * Decides whether a window may run an operation with the arguments it gave. resolve_grants turns
 * the declared JSON into a table once, keyed by names such as "plugin:fs|read"; is_allowed then
 * looks the key up, finds the grants that cover the window and, for operations with a restricted
 * argument, compares that argument with the scopes. Paths are compared in normalised form on both
 * sides, so links and ".." are resolved before glob_match sees them. Whatever is not granted, or
 * cannot be resolved, is refused.
 */
#include "framework/grants.hpp"

#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "framework/paths.hpp"

namespace app {
namespace {

struct ScopedArgument {
    const char* name;
    ScopeValue::Kind kind;
    bool with_picked;  // the user's dialog pickings count as allowed paths
};

// Which argument of an operation a scope restricts (documented in grants.hpp).
std::optional<ScopedArgument> scoped_argument(std::string_view area, std::string_view op) {
    // Every operation of the "fs" area is restricted by its path, whatever its name, while
    // "opener" is matched by operation. An operation that yields nullopt needs only a grant for
    // the window, so a new one with a sensitive argument has to be listed here.
    if (area == "fs") return ScopedArgument{"path", ScopeValue::Kind::path, true};
    if (area == "opener" && op == "open_path") return ScopedArgument{"path", ScopeValue::Kind::path, false};
    if (area == "opener" && op == "open_url") return ScopedArgument{"url", ScopeValue::Kind::url, false};
    return std::nullopt;
}

// Patterns are stored as written; folder variables are expanded when a path is checked. One bad
// value fails the whole scope.
Result<Scope> parse_scope(const Json& values, const std::string& where) {
    if (!values.is_array()) return Failure{where + ": a scope must be a list"};
    Scope scope;
    for (const auto& v : values) {
        if (!v.is_object() || v.size() != 1) return Failure{where + ": a scope value must have one field"};
        auto [name, pattern] = *v.items().begin();
        if (!pattern.is_string()) return Failure{where + ": a scope pattern must be a string"};
        if (name == "path")
            scope.push_back({ScopeValue::Kind::path, pattern.get<std::string>()});
        else if (name == "url")
            scope.push_back({ScopeValue::Kind::url, pattern.get<std::string>()});
        else
            return Failure{where + ": unknown scope field " + name};
    }
    return scope;
}

using Declared = std::map<std::pair<std::string, int>, std::set<std::string>>;  // (key, scope) -> windows

Result<bool> add_operations(Declared& out, const std::string& label, const std::string& area, const Json& ops,
                            int scope) {
    if (area.empty() || !ops.is_array()) return Failure{"grants of " + label + ": bad operations of " + area};
    for (const auto& op : ops) {
        if (!op.is_string() || op.get<std::string>().empty())
            return Failure{"grants of " + label + ": an operation of " + area + " is not a name"};
        // Area "fs" and operation "read" give the key "plugin:fs|read". The label joins a set, so
        // granting the same thing twice leaves one entry.
        out[{"plugin:" + area + "|" + op.get<std::string>(), scope}].insert(label);
    }
    return true;
}

// "$DOWNLOAD/**" -> "/home/u/Downloads/**", with the folder part normalised so that it compares
// with normalised arguments even when the folder itself is reached through a link.
std::optional<std::string> resolve_path_pattern(std::string_view pattern, const Paths* paths) {
    std::string expanded;
    if (pattern.starts_with("$")) {
        // Without Paths a variable cannot be expanded, and the pattern then matches nothing.
        if (paths == nullptr) return std::nullopt;
        auto slash = pattern.find('/');
        auto folder = paths->folder_variable(pattern.substr(0, slash));
        if (!folder) return std::nullopt;
        expanded = *folder + std::string{slash == std::string_view::npos ? "" : pattern.substr(slash)};
    } else {
        expanded = std::string{pattern};
    }
    auto star = expanded.find('*');
    // Without a wildcard this is the whole pattern, and tail stays empty.
    std::string fixed = expanded.substr(0, star);
    std::string tail;
    if (star != std::string::npos) {
        auto cut = fixed.rfind('/');
        if (cut == std::string::npos) return std::nullopt;
        tail = expanded.substr(cut);  // from the slash before the first wildcard component
        fixed = expanded.substr(0, cut);
        if (fixed.empty()) fixed = "/";
    }
    auto norm = normalise_path(fixed);
    if (!norm) return std::nullopt;
    if (*norm == "/" && !tail.empty()) return tail;
    return *norm + tail;
}

bool path_matches(const Scope& values, const std::string& path, const Paths* paths) {
    return std::any_of(values.begin(), values.end(), [&](const ScopeValue& v) {
        if (v.kind != ScopeValue::Kind::path) return false;
        // Resolved anew for each check, so a folder link changed since the last one is followed. A
        // pattern that cannot be resolved is passed over and the others still count.
        auto pattern = resolve_path_pattern(v.pattern, paths);
        return pattern && glob_match(*pattern, path, false);
    });
}

bool url_matches(const Scope& values, const std::string& url) {
    return std::any_of(values.begin(), values.end(), [&](const ScopeValue& v) {
        return v.kind == ScopeValue::Kind::url && glob_match(v.pattern, url, true);
    });
}

// Tells whether the path is one the user picked or lies below a picked folder. A pick that no
// longer normalises is skipped, and a picked file covers only itself.
bool picked_matches(const std::vector<PickedPath>& picked, const std::string& path) {
    for (const auto& p : picked) {
        auto base = normalise_path(p.path);
        if (!base) continue;
        if (path == *base) return true;
        // Below a picked folder: everything when picked recursively, else its direct entries.
        struct stat st {};
        if (::stat(base->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        // The closing slash keeps "/a/bc" from counting as inside "/a/b".
        const std::string prefix = *base == "/" ? "/" : *base + "/";
        if (!path.starts_with(prefix)) continue;
        // With "/d" picked without recursion, "/d/x" passes, while "/d/x/y" has another slash
        // after the prefix and does not.
        if (p.recursive || path.find('/', prefix.size()) == std::string::npos) return true;
    }
    return false;
}

// An empty string stands for failure, since a resolved path has at least its slash. realpath
// allocates the result with malloc, hence free.
std::string real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> r{::realpath(path.c_str(), nullptr), &std::free};
    return r ? std::string{r.get()} : std::string{};
}

}  // namespace

// Checks the whole declaration and stops at the first mistake, so a table is returned complete or
// not at all.
Result<GrantTable> resolve_grants(const Json& declared) {
    if (!declared.is_object()) return Failure{"grants: not an object"};
    GrantTable table;

    const Json sets = declared.value("sets", Json::object());
    if (auto g = declared.find("globalScopes"); g != declared.end()) {
        if (!g->is_object()) return Failure{"grants: globalScopes must be an object"};
        for (const auto& [area, values] : g->items()) {
            auto scope = parse_scope(values, "global scope of " + area);
            if (!scope) return scope.failure();
            table.global_scopes[area] = std::move(scope.value());
        }
    }

    auto windows = declared.find("windows");
    if (windows == declared.end() || !windows->is_object())
        return Failure{"grants: windows must be an object"};
    // Collects by key and scope number first, so that windows granted the same operation without a
    // scope end up in one Grant.
    Declared resolved;
    for (const auto& [label, entries] : windows->items()) {
        if (!entries.is_array()) return Failure{"grants of " + label + ": not a list"};
        for (const auto& entry : entries) {
            if (!entry.is_object()) return Failure{"grants of " + label + ": an entry is not an object"};
            if (auto set = entry.find("set"); set != entry.end()) {
                // A set name that is not a string takes the same end() as an unknown one, so one
                // check covers both.
                auto members = set->is_string() ? sets.find(set->get<std::string>()) : sets.end();
                if (members == sets.end() || !members->is_object())
                    return Failure{"grants of " + label + ": unknown set"};
                for (const auto& [area, ops] : members->items()) {
                    auto added = add_operations(resolved, label, area, ops, 0);
                    if (!added) return added.failure();
                }
                // Operations from a set carry scope 0, and the other fields of such an entry are
                // not read.
                continue;
            }
            int scope_number = 0;
            if (auto s = entry.find("scope"); s != entry.end()) {
                auto scope = parse_scope(*s, "grants of " + label);
                if (!scope) return scope.failure();
                table.scopes.push_back(std::move(scope.value()));
                // Taken after the push, so numbers start at 1 and 0 remains free for "no scope".
                scope_number = static_cast<int>(table.scopes.size());
            }
            auto area = entry.find("area");
            if (area == entry.end() || !area->is_string()) return Failure{"grants of " + label + ": no area"};
            // An entry without operations passes null here, which add_operations refuses because
            // it is not an array.
            auto added = add_operations(resolved, label, area->get<std::string>(),
                                        entry.value("operations", Json{}), scope_number);
            if (!added) return added.failure();
        }
    }
    for (auto& [key_scope, labels] : resolved) {
        table.keys[key_scope.first].push_back(Grant{{labels.begin(), labels.end()}, key_scope.second});
    }
    return table;
}

// One covering grant that matches is enough. A restricted operation with no scope of its own, no
// scope for its area and no fitting pick is refused.
bool is_allowed(const GrantTable& table, std::string_view label, std::string_view key, const Json& args,
                const ScopeContext& scope) {
    auto entry = table.keys.find(std::string{key});
    if (entry == table.keys.end()) return false;
    auto bar = key.find('|');
    std::string_view area = key.substr(0, bar);
    // "plugin:fs|read" leaves the area "fs" and the operation "read". A key without a bar is all
    // area, with an empty operation.
    if (auto colon = area.find(':'); colon != std::string_view::npos) area.remove_prefix(colon + 1);
    const auto scoped = scoped_argument(area, bar == std::string_view::npos ? "" : key.substr(bar + 1));

    const Scope* global = nullptr;
    if (auto g = table.global_scopes.find(std::string{area}); g != table.global_scopes.end())
        global = &g->second;

    // The argument is read and normalised once, and only when a grant covers the window.
    std::optional<std::string> argument;
    bool argument_read = false;
    for (const Grant& grant : entry->second) {
        if (std::find(grant.windows.begin(), grant.windows.end(), label) == grant.windows.end()) continue;
        if (!scoped) return true;
        if (!argument_read) {
            argument_read = true;
            auto it = args.is_object() ? args.find(scoped->name) : args.end();
            // The argument is the same for every grant, so when it is missing or unusable no later
            // grant could help.
            if (it == args.end() || !it->is_string()) return false;
            const std::string& text = it->get_ref<const std::string&>();
            // Only paths are normalised; a URL is compared exactly as the page gave it.
            argument = scoped->kind == ScopeValue::Kind::path ? normalise_path(text) : std::optional{text};
            if (!argument) return false;
        }
        static const Scope none;
        // Scope numbers start at 1, hence the - 1. Number 0, or one outside the table, gives the
        // empty scope, which matches nothing.
        const Scope& own = grant.scope > 0 && grant.scope <= static_cast<int>(table.scopes.size())
                               ? table.scopes[grant.scope - 1]
                               : none;
        const Scope& area_wide = global != nullptr ? *global : none;
        if (scoped->kind == ScopeValue::Kind::url) {
            if (url_matches(own, *argument) || url_matches(area_wide, *argument)) return true;
        } else {
            if (path_matches(own, *argument, scope.paths) || path_matches(area_wide, *argument, scope.paths))
                return true;
            if (scoped->with_picked && picked_matches(scope.picked, *argument)) return true;
        }
    }
    return false;
}

// Gives the absolute path with links, "." and ".." resolved, also for a file yet to be created.
// nullopt means the path cannot be pinned down, and callers treat that as no match.
std::optional<std::string> normalise_path(std::string_view path) {
    // Longer paths cannot be handed to the system at all; refusing them also bounds the work below.
    if (path.empty() || path.front() != '/' || path.size() >= PATH_MAX ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto part = path.substr(start, end - start);
        // Empty parts and "." vanish, so "/a//./b" becomes a and b. ".." stays, because its
        // meaning depends on links before it.
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    // The longest leading part that exists, resolved by the system itself (links and ".." alike).
    std::string joined;
    std::vector<std::size_t> ends{0};  // joined.substr(0, ends[k]) is the first k parts
    for (const auto& part : parts) {
        joined += "/" + part;
        ends.push_back(joined.size());
    }
    std::size_t known = parts.size();
    std::string base;
    // Shortens from the end until the system can resolve the rest. For "/home/u/new/x.txt" without
    // a folder "new" it stops at "/home/u" with known = 2, and the two remaining parts are
    // appended below.
    for (;; --known) {
        base = real_path(known == 0 ? std::string{"/"} : joined.substr(0, ends[known]));
        if (!base.empty() || known == 0) break;
    }
    if (base.empty()) return std::nullopt;
    // Nothing is left to append; returning here also keeps parts[known] below within range.
    if (known == parts.size()) return base;
    // What follows does not exist, so the system would not let ".." climb out of it; and a name
    // that is there although it did not resolve is a dangling link.
    struct stat st {};
    std::string first = (base == "/" ? "" : base) + "/" + parts[known];
    // lstat does not follow the link, so it sees one whose target is absent. Such a path is
    // refused, since writing to it could create a file somewhere else.
    if (::lstat(first.c_str(), &st) == 0) return std::nullopt;
    std::string result = base == "/" ? "" : base;
    for (std::size_t i = known; i < parts.size(); ++i) {
        if (parts[i] == "..") return std::nullopt;
        result += "/" + parts[i];
    }
    return result;
}

// Matches the whole text, byte by byte, in time proportional to tokens times text length, with no
// backtracking however many stars there are. URLs pass star_crosses_slash, which makes "*" behave
// like "**".
bool glob_match(std::string_view pattern, std::string_view text, bool star_crosses_slash) {
    if (!star_crosses_slash && pattern.ends_with("/**")) {
        auto folder = pattern.substr(0, pattern.size() - 3);
        if (text == (folder.empty() ? "/" : folder)) return true;
    }
    // Tokens: a literal byte, '*' (one component) or '**' (anything).
    enum class Tok { lit, star, any };
    std::vector<std::pair<Tok, char>> toks;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '*') {
            toks.emplace_back(Tok::lit, pattern[i]);
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '*') {
            // A run of three or more stars collapses into this one token.
            toks.emplace_back(Tok::any, '*');
            while (i + 1 < pattern.size() && pattern[i + 1] == '*') ++i;
        } else {
            toks.emplace_back(star_crosses_slash ? Tok::any : Tok::star, '*');
        }
    }
    // match[j]: the tokens from i on match text from j on; filled from the last token back.
    const std::size_t n = text.size();
    std::vector<char> next(n + 1, 0), cur(n + 1, 0);
    // With no tokens left, only the end of the text matches.
    next[n] = 1;
    for (std::size_t i = toks.size(); i-- > 0;) {
        const auto [tok, ch] = toks[i];
        // At the end of the text a star can still match nothing, but a literal has no byte to
        // match.
        cur[n] = tok != Tok::lit && next[n];
        // Runs downwards because the star cases read cur[j + 1] of this same row.
        for (std::size_t j = n; j-- > 0;) {
            switch (tok) {
                case Tok::lit:
                    cur[j] = text[j] == ch && next[j + 1];
                    break;
                case Tok::any:
                    // Either the star ends here and the next tokens take over, or it swallows this
                    // byte and goes on.
                    cur[j] = next[j] || cur[j + 1];
                    break;
                case Tok::star:
                    cur[j] = next[j] || (text[j] != '/' && cur[j + 1]);
                    break;
            }
        }
        std::swap(cur, next);
    }
    // The last swap left the first token's row in next. An empty pattern never enters the loop and
    // matches only empty text.
    return next[0] != 0;
}

}  // namespace app
