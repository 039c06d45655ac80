// The status icon through the AppIndicator library. It is loaded at run time, so the program
// starts on desktops without it; a desktop without a tray host simply shows no icon.
#include <dlfcn.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>

#include "framework/gobj.hpp"
#include "menu_bar/menu_bar.hpp"

namespace app::menu_bar {

namespace {

// Shows the tray icon by calling the indicator library through function pointers that are looked
// up once per process. create() checks the stored PNG, writes it to the icon folder, makes the
// indicator, then gives it a title and a menu and turns it active. set_menu() and set_tooltip()
// fail unless an indicator exists, and remove() hides and releases it. A click travels from GTK's
// activate signal to the handler with the id of the chosen entry.
constexpr const char* tray_id = "quorvane";
constexpr const char* icon_name = "quorvane-tray";
// The library's header is not included, so its enum values are repeated as the plain ints its
// functions take.
constexpr int category_application_status = 0;
constexpr int status_passive = 0;
constexpr int status_active = 1;

// The casts from dlsym check nothing, so each pointer type here has to match the C signature of
// the function it stands for.
struct Indicator {
    using New = GObject* (*)(const char* id, const char* icon_name, int category);
    using SetStatus = void (*)(GObject*, int);
    using SetMenu = void (*)(GObject*, GtkMenu*);
    using SetText = void (*)(GObject*, const char*);
    New make = nullptr;
    SetStatus set_status = nullptr;
    SetMenu set_menu = nullptr;
    SetText set_title = nullptr;
    SetText set_icon_theme_path = nullptr;

    // The lookup runs on the first call only and its outcome is kept, so a library installed later
    // is noticed after a restart. One absent function makes the whole table count as absent, so
    // callers need a single null check.
    static const Indicator* get() {
        static const Indicator lib = [] {
            Indicator l;
            void* handle = nullptr;
            // The first name that loads wins. The handle stays open, which keeps the function
            // pointers valid until the process ends.
            for (const char* name : {"libayatana-appindicator3.so.1", "libappindicator3.so.1"})
                if ((handle = dlopen(name, RTLD_LAZY | RTLD_LOCAL))) break;
            if (!handle) return l;
            l.make = reinterpret_cast<New>(dlsym(handle, "app_indicator_new"));
            l.set_status = reinterpret_cast<SetStatus>(dlsym(handle, "app_indicator_set_status"));
            l.set_menu = reinterpret_cast<SetMenu>(dlsym(handle, "app_indicator_set_menu"));
            l.set_title = reinterpret_cast<SetText>(dlsym(handle, "app_indicator_set_title"));
            l.set_icon_theme_path =
                reinterpret_cast<SetText>(dlsym(handle, "app_indicator_set_icon_theme_path"));
            return l;
        }();
        return lib.make && lib.set_status && lib.set_menu && lib.set_title && lib.set_icon_theme_path
                   ? &lib
                   : nullptr;
    }
};

// Bits other than these four are dropped. Shift with control gives GDK_SHIFT_MASK |
// GDK_CONTROL_MASK, which is 1 | 4 = 5.
GdkModifierType gdk_modifiers(std::uint32_t modifiers) {
    unsigned mask = 0;
    if (modifiers & plugins::mod_shift) mask |= GDK_SHIFT_MASK;
    if (modifiers & plugins::mod_control) mask |= GDK_CONTROL_MASK;
    if (modifiers & plugins::mod_alt) mask |= GDK_MOD1_MASK;
    if (modifiers & plugins::mod_super) mask |= GDK_SUPER_MASK;
    return static_cast<GdkModifierType>(mask);
}

// Checks that the stored image decodes; the decoder's text when it does not.
Result<bool> decode_icon() {
    const auto& png = tray_icon_png();
    auto loader = Gobj<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new_with_type("png", nullptr));
    GError* raw = nullptr;
    // Closing tells the loader that no more bytes follow, so an image that ends early fails there.
    // A failed write skips the close, so raw is filled at most once.
    bool ok = loader && gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), &raw) &&
              gdk_pixbuf_loader_close(loader.get(), &raw);
    GErr error{raw};
    if (!ok || !gdk_pixbuf_loader_get_pixbuf(loader.get()))
        return Failure{error ? error->message : "the tray icon image cannot be decoded"};
    return true;
}

class IndicatorTray final : public Tray {
public:
    IndicatorTray(MenuHandler on_item, std::string icon_folder)
        : on_item_{std::move(on_item)}, folder_{std::move(icon_folder)} {}
    ~IndicatorTray() override { remove(); }

    bool exists() const override { return indicator_ != nullptr; }

    Result<bool> set_menu(const std::vector<MenuEntry>& entries) override {
        const Indicator* lib = Indicator::get();
        if (!indicator_ || !lib) return Failure{"the tray icon does not exist"};
        lib->set_menu(indicator_, build_menu(entries));
        return true;
    }

    Result<bool> set_tooltip(const std::string& tooltip) override {
        const Indicator* lib = Indicator::get();
        if (!indicator_ || !lib) return Failure{"the tray icon does not exist"};
        lib->set_title(indicator_, tooltip.c_str());
        return true;
    }

    Result<bool> create(const std::vector<MenuEntry>& entries, const std::string& tooltip) override {
        auto decoded = decode_icon();
        if (!decoded) return decoded;
        const Indicator* lib = Indicator::get();
        if (!lib) return Failure{"the tray needs libayatana-appindicator3 or libappindicator3"};
        std::error_code ec;
        // The error code overload does not throw. A folder that could not be made shows up as a
        // failed stream below.
        std::filesystem::create_directories(folder_, ec);
        const auto& png = tray_icon_png();
        {
            // The file's base name must equal the icon name passed to make(), because the library
            // finds the image by that name in the theme path. The inner block closes the file
            // before the indicator is made.
            std::ofstream out{std::filesystem::path{folder_} / (std::string{icon_name} + ".png"),
                              std::ios::binary | std::ios::trunc};
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            if (!out) return Failure{"the tray icon image cannot be written to " + folder_};
        }
        indicator_ = lib->make(tray_id, icon_name, category_application_status);
        if (!indicator_) return Failure{"the tray icon cannot be created"};
        lib->set_icon_theme_path(indicator_, folder_.c_str());
        lib->set_title(indicator_, tooltip.c_str());
        lib->set_menu(indicator_, build_menu(entries));
        // Activated last, so the icon appears with its image path, title and menu already in
        // place.
        lib->set_status(indicator_, status_active);
        return true;
    }

    // Does nothing without an indicator, so the destructor may run it after an explicit call.
    void remove() override {
        if (!indicator_) return;
        if (const Indicator* lib = Indicator::get()) lib->set_status(indicator_, status_passive);
        g_object_unref(indicator_);
        indicator_ = nullptr;
    }

private:
    // The id is a copy because a click can come long after the caller's entries are gone. The tray
    // is a plain pointer and must outlive the menu items.
    struct ItemData {
        IndicatorTray* tray;
        std::string id;
    };

    // The indicator keeps the menu (it sinks the floating reference).
    GtkMenu* build_menu(const std::vector<MenuEntry>& entries) {
        GtkWidget* menu = gtk_menu_new();
        for (const MenuEntry& entry : entries) {
            // An empty id marks a separator; the entry's text and accelerator are then ignored.
            if (entry.id.empty()) {
                gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_separator_menu_item_new());
                continue;
            }
            GtkWidget* item = gtk_menu_item_new_with_label(entry.text.c_str());
            if (entry.accelerator) {
                // The label that GTK puts inside the item can draw a shortcut beside the text.
                // This only displays it: no accelerator group is involved, so the key press itself
                // is not bound here.
                GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
                if (child && GTK_IS_ACCEL_LABEL(child))
                    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(child), entry.accelerator->keysym,
                                              gdk_modifiers(entry.accelerator->modifiers));
            }
            // The signal connection owns the ItemData: GTK calls the second lambda to delete it
            // when the handler is disconnected, as happens when the item is destroyed.
            g_signal_connect_data(
                item, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer p) {
                    auto* data = static_cast<ItemData*>(p);
                    if (data->tray->on_item_) data->tray->on_item_(data->id);
                }),
                new ItemData{this, entry.id}, [](gpointer p, GClosure*) { delete static_cast<ItemData*>(p); },
                GConnectFlags{});
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
        }
        // GTK 3 widgets start hidden, so the items would be missing from the menu without this.
        gtk_widget_show_all(menu);
        return GTK_MENU(menu);
    }

    MenuHandler on_item_;
    std::string folder_;
    GObject* indicator_ = nullptr;  // owned
};

}  // namespace

// No icon appears yet; that takes a call to create() on the returned tray.
std::unique_ptr<Tray> indicator_tray(MenuHandler on_item, std::string icon_folder) {
    return std::make_unique<IndicatorTray>(std::move(on_item), std::move(icon_folder));
}

}  // namespace app::menu_bar
