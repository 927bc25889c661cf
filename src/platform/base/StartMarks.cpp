#include "platform/base/StartMarks.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page's index.html keeps the marks; under node there is no page.
EM_JS(void, MarkOnPage, (const char* moment), {
  if (typeof Module.markStart == 'function') Module.markStart(UTF8ToString(moment));
});
#endif

namespace platform {

void MarkStartMoment([[maybe_unused]] const char* moment) {
#if defined(__EMSCRIPTEN__)
  MarkOnPage(moment);
#endif
}

}  // namespace platform
