#pragma once
// In a browser the game's files live in memory until the page copies them to the browser's own storage;
// whoever has written a file that must outlive the page (a save) calls this. Elsewhere it does nothing.

namespace platform {

void PersistWrittenFiles();

}  // namespace platform
