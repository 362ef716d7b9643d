#pragma once
// The system's copies of the two fonts the bake puts into the assets.

#include "platform/display/Fonts.h"

namespace orl::test {

inline bool registerSystemFonts() {
    const bool main = fonts::registerFont("main", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    const bool title = fonts::registerFont("title", "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
                                           "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf");
    return main && title;
}

}  // namespace orl::test
