/*
 * Drives the set_app_icon command and the picture code behind it with good and bad input. Command
 * calls run against an application that has no windows, so each ends in a failure, and the
 * failure's text shows how far the call got: arguments first, then PNG decoding, then the window
 * lookup. The embedded pictures are read through the asset lookup, decoded, and the dock ones
 * scaled and set on a real GTK window when there is a display.
 */
#include "lib/app_icon.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/assets.hpp"

namespace app::app_icon {
namespace {

// An application without windows.
class NoWindows final : public App {
public:
    // Aborts the test run if the command ever asks for the context, so these cases also show that
    // it is not needed on the failing paths.
    const AppContext& context() const override { std::abort(); }
    Runtime& runtime() override { return runtime_; }
    void emit_to(std::string_view, std::string_view, const Json&) override {}
    void emit(std::string_view, const Json&) override {}
    // Null for every label, which brings a call with good arguments and a good picture to "no main
    // window".
    Window* window(std::string_view) override { return nullptr; }

private:
    Runtime runtime_{1};
};

// Each id stands for three files: cobalt gives /app-icons/cobalt-64.png, cobalt-512.png and
// cobalt-dock-512.png, so the 21 ids make 63 pictures.
const char* const icon_ids[] = {"cobalt",   "founder",   "violet",  "forest",   "rose",     "crimson",
                                "plum",     "ember",     "slate",   "midnight", "bronze",   "silver",
                                "platinum", "sapphire",  "emerald", "ruby",     "amethyst", "diamond",
                                "trophy",   "christmas", "newYear"};

// An unknown path is answered with the main page, not a failure, so the content type has to be
// checked too. Empty bytes then fail in the decoder instead of HTML being taken for a picture.
Bytes embedded(const std::string& path) {
    auto answer = answer_asset_request(path);
    if (!answer || answer->content_type != "image/png") return {};
    return Bytes(answer->body.begin(), answer->body.end());
}

Result<Json> call(App& app, const Json& args) { return set_app_icon(app, Args{"set_app_icon", args}); }

TEST(AppIcon, BytesThatAreNotAPngGetTheDecodersMessage) {
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"a PNG signature and nothing after it", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto picture = decode_png(c.bytes);
        ASSERT_FALSE(picture);
        EXPECT_FALSE(picture.failure().text.empty());
        // The command answers the same text, before it looks for a window.
        NoWindows app;
        auto answer = call(app, {{"png", c.bytes}, {"isDefault", false}, {"ico", nullptr}});
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.failure().text, picture.failure().text);
    }
}

TEST(AppIcon, MissingOrMistypedArgumentsFailTheCall) {
    NoWindows app;
    const Bytes png = embedded("/app-icons/cobalt-64.png");
    // In turn: png missing, isDefault missing, isDefault as text, png as text.
    for (const Json& args :
         {Json{{"isDefault", true}, {"ico", nullptr}}, Json{{"png", png}, {"ico", nullptr}},
          Json{{"png", png}, {"isDefault", "yes"}, {"ico", nullptr}},
          Json{{"png", "not bytes"}, {"isDefault", true}, {"ico", nullptr}}}) {
        SCOPED_TRACE(args.dump().substr(0, 80));
        auto answer = call(app, args);
        ASSERT_FALSE(answer);
        // Any other text will do, since it shows the arguments were refused before the window
        // lookup.
        EXPECT_NE(answer.failure().text, "no main window");
    }
}

TEST(AppIcon, WithoutAMainWindowTheCallSaysSo) {
    NoWindows app;
    auto answer = call(
        app, {{"png", embedded("/app-icons/forest-dock-512.png")}, {"isDefault", false}, {"ico", nullptr}});
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.failure().text, "no main window");
}

TEST(AppIcon, EveryEmbeddedPictureHasItsSizeAndEveryDockPictureBecomesAWindowIcon) {
    // A window needs a display; the decoding is checked with or without one.
    const bool display = gtk_init_check(nullptr, nullptr);
    GtkWidget* window = display ? gtk_window_new(GTK_WINDOW_TOPLEVEL) : nullptr;
    for (const char* id : icon_ids) {
        for (const auto& [suffix, size] :
             {std::pair{"-64.png", 64}, std::pair{"-512.png", 512}, std::pair{"-dock-512.png", 512}}) {
            const std::string path = std::string{"/app-icons/"} + id + suffix;
            SCOPED_TRACE(path);
            auto picture = decode_png(embedded(path));
            ASSERT_TRUE(picture) << picture.failure().text;
            EXPECT_EQ(gdk_pixbuf_get_width(picture->get()), size);
            EXPECT_EQ(gdk_pixbuf_get_height(picture->get()), size);
            EXPECT_TRUE(gdk_pixbuf_get_has_alpha(picture->get()));
            // The -64 and -512 pictures are only decoded; the dock pictures go on to the window
            // icon sizes.
            if (std::string{suffix} != "-dock-512.png") continue;
            std::vector<int> sides;
            for (const Pixbuf& size : window_icon_sizes(*picture))
                sides.push_back(gdk_pixbuf_get_width(size.get()));
            // Order counts: a 512 pixel picture is scaled down to five sides, largest first.
            EXPECT_EQ(sides, (std::vector<int>{128, 64, 48, 32, 16}));
            if (!window) continue;
            set_window_icon(GTK_WINDOW(window), *picture);
            GList* set = gtk_window_get_icon_list(GTK_WINDOW(window));
            EXPECT_EQ(g_list_length(set), 5u);
            if (set) {
                EXPECT_EQ(gdk_pixbuf_get_width(GDK_PIXBUF(set->data)), 128);
            }
            // GTK hands over the list but keeps the pictures, so only the list cells are freed.
            g_list_free(set);
        }
    }
    if (window) gtk_widget_destroy(window);
}

}  // namespace
}  // namespace app::app_icon
