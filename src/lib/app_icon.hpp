#pragma once
// The main window's icon, chosen by the page from its app icons.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "framework/app.hpp"
#include "framework/args.hpp"
#include "framework/gobj.hpp"
#include "framework/json.hpp"
#include "framework/result.hpp"

typedef struct _GtkWindow GtkWindow;

namespace app::app_icon {

using Pixbuf = Gobj<GdkPixbuf>;

// The picture in PNG bytes as an RGBA image, or the decoder's message.
Result<Pixbuf> decode_png(const Bytes& png);

// set_app_icon {png, isDefault, ico}: decodes the PNG and sets it as the icon of the window
// "main". `isDefault` and `ico` are checked but mean nothing on this platform. GUI thread only.
Result<Json> set_app_icon(App& app, const Args& args);

// Sets a decoded picture as a window's icon.
void set_window_icon(GtkWindow* window, const Pixbuf& picture);

}  // namespace app::app_icon
