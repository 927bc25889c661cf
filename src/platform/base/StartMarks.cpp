#include "platform/base/StartMarks.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform {

void MarkStartMoment([[maybe_unused]] const char* moment) {
#if defined(__EMSCRIPTEN__)
  // The page's index.html keeps the marks; under node there is no page.
  EM_ASM({ if (typeof Module.markStart == 'function') Module.markStart(UTF8ToString($0)); }, moment);
#endif
}

}  // namespace platform
