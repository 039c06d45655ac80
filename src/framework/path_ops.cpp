/*
 * Answers path questions for the page by working on the text alone; only "resolve" asks the
 * process for its working folder, and resolve_directory takes a folder from Paths. path_operation
 * picks the operation by name, reads its arguments through Args and hands the text to the small
 * helpers before it. A bad argument comes back as a Failure inside the optional, so that nullopt
 * can only mean an unknown operation. Joined paths end in normalize, which works out "." and ".."
 * without following symbolic links: "a/link/.." is "a" wherever the link leads.
 */
#include "framework/path_ops.hpp"

#include <unistd.h>

#include <string>
#include <vector>

namespace app {

namespace {

// "." and ".." worked out and repeated slashes folded; a relative path stays relative and keeps
// the ".." it cannot resolve; the empty path is ".".
std::string normalize(std::string_view path) {
    const bool absolute = path.starts_with('/');
    std::vector<std::string_view> parts;
    // The bound is <= so that an empty path or a final slash gives one last empty part, which is
    // skipped; slash + 1 then passes the end and stops the loop.
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(at, slash - at);
        at = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." removes the name before it but not another "..", so "a/../../b" becomes
            // "../b". At the root there is nothing above, so "/../b" becomes "/b".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    if (absolute) out.push_back('/');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.push_back('/');
        out.append(parts[i].data(), parts[i].size());
    }
    if (out.empty()) out.push_back('.');
    // A closing slash survives, "a//b/" giving "a/b/"; callers that don't want it cut it
    // themselves. The root already ends in one.
    if (path.size() > 1 && path.ends_with('/') && out != "/") out += '/';
    return out;
}

// Stops at one character, so "///" becomes "/" and not the empty path.
std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

std::string basename(std::string_view path) {
    path = without_trailing_slashes(path);
    if (path == "/") return "";
    auto slash = path.rfind('/');
    return std::string{slash == std::string_view::npos ? path : path.substr(slash + 1)};
}

// "a" gives ".", "/a" and "/" give "/", and "/a//b" gives "/a" because the slashes left before the
// name are cut too.
std::string dirname(std::string_view path) {
    path = without_trailing_slashes(path);
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string{without_trailing_slashes(path.substr(0, slash))};
}

// The name's extension without its dot; none for a name without one or a dot file.
std::optional<std::string> extname(std::string_view path) {
    std::string name = basename(path);
    auto dot = name.rfind('.');
    // A dot in first place marks a dot file, so ".profile" has no extension. "a.tar.gz" gives
    // "gz", and "a." gives an empty extension, which is not the same as none.
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    return name.substr(dot + 1);
}

Result<std::vector<std::string>> paths_of(const Args& args) {
    const Json* value = args.find("paths");
    if (!value) return args.missing("paths");
    if (!value->is_array()) return args.invalid("paths", "expected an array of texts");
    std::vector<std::string> paths;
    for (const auto& p : *value) {
        if (!p.is_string()) return args.invalid("paths", "expected an array of texts");
        paths.push_back(p.get<std::string>());
    }
    return paths;
}

std::string join(const std::vector<std::string>& paths) {
    std::string joined;
    for (const auto& p : paths) {
        // An empty last element would otherwise leave a closing slash that normalize keeps: "a"
        // and "" join to "a", not "a/".
        if (p.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += p;
    }
    return normalize(joined);
}

std::string working_folder() {
    std::string buffer(4096, '\0');
    // Fails when the folder was removed or its path is longer than the buffer; the root still
    // gives "resolve" an absolute start.
    if (!::getcwd(buffer.data(), buffer.size())) return "/";
    // Cut at the terminating zero, or the rest of the 4096 characters would stay part of the path.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace

std::optional<Result<Json>> path_operation(std::string_view op, const Args& args) {
    if (op == "join" || op == "resolve") {
        auto paths = paths_of(args);
        if (!paths) return Result<Json>{paths.failure()};
        if (op == "join") return Result<Json>{join(*paths)};
        // From the right, the first absolute path is where resolving starts.
        std::vector<std::string> from{working_folder()};
        // Each absolute path discards what came before it: in "/w", the paths "a", "/b" and "c"
        // give "/b/c".
        for (const auto& p : *paths) {
            if (p.starts_with('/')) from.clear();
            from.push_back(p);
        }
        return Result<Json>{std::string{without_trailing_slashes(join(from))}};
    }
    // Unknown names leave before "path" is read, so they give nullopt and not a complaint about a
    // missing argument.
    if (op != "basename" && op != "dirname" && op != "extname" && op != "is_absolute" && op != "normalize")
        return std::nullopt;
    auto path = args.text("path");
    if (!path) return Result<Json>{path.failure()};
    if (op == "is_absolute") return Result<Json>{path->starts_with('/')};
    if (op == "normalize") return Result<Json>{normalize(*path)};
    if (op == "dirname") return Result<Json>{dirname(*path)};
    if (op == "extname") {
        auto ext = extname(*path);
        if (!ext) return Result<Json>{Failure{"the path has no extension"}};
        return Result<Json>{*ext};
    }
    auto ext = args.text_or_null("ext");
    if (!ext) return Result<Json>{ext.failure()};
    std::string name = basename(*path);
    // The ending is compared as given, dot included: "a.txt" with ".txt" gives "a". A name that
    // equals the ending stays whole, so the answer is not cut down to nothing.
    if (*ext && !(*ext)->empty() && name.ends_with(**ext) && name.size() > (*ext)->size())
        name.resize(name.size() - (*ext)->size());
    return Result<Json>{name};
}

Result<Json> resolve_directory(const Args& args, const Paths& paths) {
    auto directory = args.text("directory");
    if (!directory) return directory.failure();
    auto below = args.text_or_null("path");
    if (!below) return below.failure();
    static constexpr std::pair<std::string_view, std::string_view> kFolders[] = {{"AppCache", "$APPCACHE"},
                                                                                 {"Download", "$DOWNLOAD"},
                                                                                 {"Document", "$DOCUMENT"},
                                                                                 {"Desktop", "$DESKTOP"}};
    std::string_view variable;
    for (const auto& [name, folder_name] : kFolders)
        if (name == *directory) variable = folder_name;
    if (variable.empty())
        return args.invalid("directory", "expected AppCache, Download, Document or Desktop");
    const auto folder = paths.folder_variable(variable);
    if (!folder || folder->empty()) return Failure{"the folder " + *directory + " is not set"};
    const std::string rest = below->value_or("");
    if (rest.empty()) return Result<Json>{normalize(*folder)};
    // Worked out on its own first: a relative path that still starts with ".." would leave the folder.
    const std::string inside = normalize(rest);
    // Tested with the slash so that a name such as "..notes" passes. "a/../../b" works out to
    // "../b" and is refused, while "a/../b" is just "b".
    if (rest.starts_with('/') || inside == ".." || inside.starts_with("../"))
        return Failure{"the path must stay inside the folder"};
    return Result<Json>{std::string{without_trailing_slashes(join({*folder, inside}))}};
}

}  // namespace app
