#pragma once

#include <string_view>

namespace platform {

// What a screenshot, from a script or --screenshot, comes to until drawing exists.
inline constexpr std::string_view kScreenshotsUnavailable =
    "screenshots need the drawing layer, which this build does not have yet";

}  // namespace platform
