#include "menu_bar/menu_bar.hpp"

// The 32 x 32 packaging picture, pulled in by cmake/assets.cmake.
extern "C" {
extern const unsigned char quorvane_manifest_icon_png[];
extern const unsigned char quorvane_manifest_icon_png_end[];
}

namespace app::menu_bar {

// The tray shows the product mark, the same picture as the windows' default icon.
const std::vector<unsigned char>& tray_icon_png() {
    static const std::vector<unsigned char> png(quorvane_manifest_icon_png, quorvane_manifest_icon_png_end);
    return png;
}

}  // namespace app::menu_bar
