#pragma once
// What the page's layout test reads: every interface element on the screen, in the screen's pixels from
// its top-left corner. Each has its path and rectangle, whether it takes a finger, and, for a text, the
// pixel size it is drawn at and the box its lines take (a text's rectangle may be wider than its words).

#include <string>

namespace platform {

class World;

// JSON: {screen: [width, height] as the game last saw it, world: {x, y, width, height, top, bottom} (the
// world's view and the world's heights at its top and bottom edges), elements: [{path, x, y, width,
// height, touch, fontPixels, drawn: {x, y, width, height}}]}.
std::string PageLayout(const World& world);

}  // namespace platform
