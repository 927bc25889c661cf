// The page's font library: FreeType with the modules the game's fonts need and no others. FreeType's own
// start (FT_Init_FreeType, which SDL_ttf calls) registers every driver the library was built with, so
// each is linked and downloaded; the game draws TrueType outlines only (DejaVu Sans), through the smooth
// rasterizer, so this start, which replaces that one in the page, registers just those and the linker
// leaves the rest out (the CFF, Type 1, bitmap and hinting modules: a quarter of the page's code).

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstdlib>
#include <initializer_list>

extern "C" {

// The module classes, as FreeType's configuration names them.
extern const FT_Module_Class tt_driver_class;
extern const FT_Module_Class sfnt_module_class;
extern const FT_Module_Class ft_smooth_renderer_class;

namespace {

void* Allocate(FT_Memory, long size) { return std::malloc(static_cast<size_t>(size)); }
void Release(FT_Memory, void* block) { std::free(block); }
void* Reallocate(FT_Memory, long, long size, void* block) { return std::realloc(block, static_cast<size_t>(size)); }

FT_MemoryRec_ memory{nullptr, Allocate, Release, Reallocate};

}  // namespace

FT_Error FT_Init_FreeType(FT_Library* library) {
  if (const FT_Error error = FT_New_Library(&memory, library)) return error;
  for (const FT_Module_Class* module : {&sfnt_module_class, &tt_driver_class, &ft_smooth_renderer_class}) {
    if (const FT_Error error = FT_Add_Module(*library, module)) {
      FT_Done_Library(*library);
      *library = nullptr;
      return error;
    }
  }
  return 0;
}

FT_Error FT_Done_FreeType(FT_Library library) { return FT_Done_Library(library); }

}  // extern "C"
