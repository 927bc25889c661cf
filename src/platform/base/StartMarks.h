#pragma once
// In a browser, names a moment of the game's start on the page's performance timeline (the page records
// it, and the start's benchmark reads where the time went); elsewhere it does nothing.

namespace platform {

void MarkStartMoment(const char* moment);

}  // namespace platform
