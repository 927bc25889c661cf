#include "platform/base/PersistentFiles.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform {

void PersistWrittenFiles() {
#if defined(__EMSCRIPTEN__)
  // The page's index.html does the copy (and again when it is hidden); under node there is no page.
  EM_ASM(if (typeof Module.persistSaves == 'function') Module.persistSaves(););
#endif
}

}  // namespace platform
