/*
 * Checks two answers: which languages the environment asks for, and whether a path counts as
 * present. The language tests pass a lookup function over a map, so a case states its whole
 * environment and nothing leaks in from the machine running it. One list is the plain reading of
 * the variables, the other is narrowed for the web view. The path tests work in a temporary folder
 * and go from plain entries to links, broken parents and a folder without search rights.
 */
#include "lib/shell_commands.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "temp_dir.hpp"

namespace app::shell {
namespace {

using Env = std::map<std::string, std::string>;

// The lookup answers as getenv does: null for an unset name, a pointer to the text otherwise. The
// pointers lead into `env`, which outlives the call.
std::vector<std::string> languages(const Env& env) {
    return system_languages_from([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

TEST(SystemLanguages, FromTheEnvironment) {
    struct Case {
        const char* what;
        Env env;
        std::vector<std::string> expected;
    };
    // In the second case LANGUAGE splits at ':' into de_DE.UTF-8, fr_FR@euro and de_DE. Cutting
    // the suffixes and replacing '_' gives de-DE, fr-FR and de-DE again, so the repeat shows only
    // after conversion; LANG then adds en-US.
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"LANGUAGE pieces, then LANG, without repeats",
         {{"LANGUAGE", "de_DE.UTF-8:fr_FR@euro:de_DE"}, {"LANG", "en_US.UTF-8"}},
         {"de-DE", "fr-FR", "en-US"}},
        {"empty LANGUAGE is skipped", {{"LANGUAGE", ""}, {"LANG", "pt_BR"}}, {"pt-BR"}},
        {"C locale", {{"LC_ALL", "C.UTF-8"}}, {"C"}},
        {"order LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
         {{"LANG", "it_IT"}, {"LC_MESSAGES", "es_ES"}, {"LC_ALL", "nl_NL"}, {"LANGUAGE", "sv"}},
         {"sv", "nl-NL", "es-ES", "it-IT"}},
        {"empty variables are skipped", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR"}}, {"fr-FR"}},
        {"same text once, first place kept",
         {{"LANGUAGE", "en_GB:en"}, {"LC_ALL", "en_GB.UTF-8"}, {"LANG", "en"}},
         {"en-GB", "en"}},
        {"cut at whichever of '.' and '@' comes first",
         {{"LANGUAGE", "sr_RS@latin.UTF-8:ca_ES.UTF-8@valencia"}},
         {"sr-RS", "ca-ES"}},
        {"case kept, every '_' replaced", {{"LANG", "zh_hant_TW.big5"}}, {"zh-hant-TW"}},
        {"a piece without separators passes unchanged", {{"LANGUAGE", "POSIX"}}, {"POSIX"}},
        {"pieces of LANGUAGE are taken as they are, empty ones included",
         {{"LANGUAGE", "de::fr:"}},
         {"de", "", "fr"}},
        {"invalid UTF-8 counts as unset",
         {{"LANGUAGE", "de\xff"}, {"LC_ALL", "\xc3("}, {"LANG", "ja_JP.UTF-8"}},
         {"ja-JP"}},
        {"valid non-ASCII text is kept", {{"LANG", "fr_FR@€"}}, {"fr-FR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(languages(c.env), c.expected);
    }
}

TEST(SystemLanguages, ForTheWebViewsOnlyRealLanguages) {
    // The empty piece, POSIX and C, which the plain list keeps, must vanish here.
    const Env env{{"LANGUAGE", "de_DE.UTF-8::POSIX"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}};
    EXPECT_EQ(web_view_languages_from([&env](const char* name) -> const char* {
                  auto it = env.find(name);
                  return it == env.end() ? nullptr : it->second.c_str();
              }),
              (std::vector<std::string>{"de-DE", "ja-JP"}));
}

class ManagedInstall : public ::testing::Test {
protected:
    TempDir temp_;
    // Copied from `temp_`, which therefore has to be declared first.
    std::filesystem::path root_ = temp_.path;
};

TEST_F(ManagedInstall, AnyKindOfEntryCounts) {
    const auto marker = root_ / "managed-install";
    EXPECT_FALSE(path_exists(marker));

    std::ofstream{marker}.close();  // an empty file
    EXPECT_TRUE(path_exists(marker));
    std::filesystem::remove(marker);

    std::filesystem::create_directory(marker);
    EXPECT_TRUE(path_exists(marker));
    std::filesystem::remove(marker);

    // The link is made before its target, so the same link is asked about both dangling and whole.
    std::filesystem::create_symlink(root_ / "target", marker);
    EXPECT_FALSE(path_exists(marker)) << "a dangling link does not count";
    std::ofstream{root_ / "target"}.close();
    EXPECT_TRUE(path_exists(marker));
}

TEST_F(ManagedInstall, MissingParentOrFailedCheckIsFalse) {
    EXPECT_FALSE(path_exists(root_ / "quorvane" / "managed-install"));
    EXPECT_FALSE(path_exists(root_ / "a-file" / "managed-install")) << "parent is not a folder";
    std::ofstream{root_ / "a-file"}.close();
    EXPECT_FALSE(path_exists(root_ / "a-file" / "managed-install"));
    EXPECT_FALSE(path_exists(""));

    // A folder that cannot be searched; root ignores modes, so this part only means something
    // for an ordinary user.
    const auto locked = root_ / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream{locked / "managed-install"}.close();
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (geteuid() != 0) {
        EXPECT_FALSE(path_exists(locked / "managed-install"));
    }
    // TempDir gives rights back to its own top folder but not to folders below, so without this an
    // ordinary user could not clear the tree.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace app::shell
