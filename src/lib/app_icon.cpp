/*
 * Turns PNG bytes from a page into the main window's icon: they are decoded to an RGBA picture,
 * scaled to a fixed set of square sizes and handed to GTK as one list. Failures travel back as a
 * Result, and the window is touched last, so a call that fails leaves the old icon in place.
 */
#include "lib/app_icon.hpp"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "framework/window.hpp"

namespace app::app_icon {

Result<Pixbuf> decode_png(const Bytes& png) {
    GError* raw = nullptr;
    auto loader = Gobj<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new_with_type("png", &raw));
    GErr error{raw};
    if (!loader) return Failure{error ? error->message : "no PNG decoder"};
    // The loader must be closed even after a failed write, or it warns when it is released.
    const bool wrote = gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), &raw);
    // `error` takes ownership of the GError, and `raw` is cleared because GLib wants a null error
    // location for the next call.
    error.reset(raw);
    raw = nullptr;
    // After a failed write, close gets no error location, so the write's message is the one
    // reported.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), wrote ? &raw : nullptr);
    if (!wrote) return Failure{error ? error->message : "not a PNG picture"};
    error.reset(raw);
    if (!closed) return Failure{error ? error->message : "not a PNG picture"};
    GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!picture) return Failure{"not a PNG picture"};
    // The loader owns its picture: keep our own reference past the loader's life.
    Pixbuf rgba = Pixbuf::retain(picture);
    if (!gdk_pixbuf_get_has_alpha(rgba.get()))
        rgba = Pixbuf::adopt(gdk_pixbuf_add_alpha(rgba.get(), FALSE, 0, 0, 0));
    return rgba;
}

std::vector<Pixbuf> window_icon_sizes(const Pixbuf& picture) {
    std::vector<Pixbuf> sizes;
    for (int side : window_icon_sides) {
        // Both sides get the same length whatever the picture's shape: 200 by 100 is stretched to
        // 64 by 64, for example.
        sizes.push_back(Pixbuf::adopt(gdk_pixbuf_scale_simple(picture.get(), side, side, GDK_INTERP_HYPER)));
    }
    return sizes;
}

void set_window_icon(GtkWindow* window, const Pixbuf& picture) {
    const std::vector<Pixbuf> sizes = window_icon_sizes(picture);
    GList* list = nullptr;
    // The list borrows its pointers from `sizes`, which must live until GTK has taken the list.
    for (const Pixbuf& size : sizes) list = g_list_append(list, size.get());
    // The window keeps its own references; the list itself is ours.
    gtk_window_set_icon_list(window, list);
    g_list_free(list);
}

Result<Json> set_app_icon(App& app, const Args& args) {
    auto png = args.bytes("png");
    if (!png) return png.failure();
    if (auto is_default = args.boolean("isDefault"); !is_default) return is_default.failure();
    if (auto ico = args.bytes_or_null("ico"); !ico) return ico.failure();
    auto picture = decode_png(*png);
    if (!picture) return picture.failure();
    Window* main = app.window("main");
    if (!main || !main->gtk_window()) return Failure{"no main window"};
    set_window_icon(main->gtk_window(), *picture);
    return Json{};
}

}  // namespace app::app_icon
