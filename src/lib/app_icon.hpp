#pragma once
// The main window's icon, chosen by the page from its app icons.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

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

// The sizes a window icon is offered in, largest first. A window system property must fit one X
// request, which without big requests holds 65,535 words: a single 512 or even 256 pixel picture
// does not, and the window would be left with no icon at all.
inline constexpr int window_icon_sides[] = {128, 64, 48, 32, 16};

// The picture scaled to each of those sizes.
std::vector<Pixbuf> window_icon_sizes(const Pixbuf& picture);

// Sets a decoded picture as a window's icon, in every size of `window_icon_sides`.
void set_window_icon(GtkWindow* window, const Pixbuf& picture);

}  // namespace app::app_icon
