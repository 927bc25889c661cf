# The web build. `emberline` becomes a program for node that reads and writes the machine's files, so
# that the scenario scripts run as natively; `emberline_page` is the game for a browser (web/).

# Node has fetch() now, which the toolchain would use for the wasm file: compile it in place instead.
target_link_options(emberline PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# The page: build/web/index.html with index.js, index.wasm and index.data (the assets and the font).
set(EMBERLINE_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the web page is written")
add_executable(emberline_page src/main.cpp)
target_link_libraries(emberline_page PRIVATE emberline_game)
set_target_properties(emberline_page PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${EMBERLINE_PAGE_DIR})
# The fonts are most of the data: the page ships only the glyphs the two languages need (Latin-1 and
# common punctuation), cut by fonttools when it is there, at the paths the game looks in.
find_program(PYFTSUBSET pyftsubset)
set(font_files "")
set(font_subsets "")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${EMBERLINE_FONT_DIR}/${face})
    continue()
  endif()
  set(shipped ${EMBERLINE_FONT_DIR}/${face})
  if(PYFTSUBSET)
    set(shipped ${CMAKE_BINARY_DIR}/page-fonts/${face})
    add_custom_command(OUTPUT ${shipped}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page-fonts
      COMMAND ${PYFTSUBSET} ${EMBERLINE_FONT_DIR}/${face} --output-file=${shipped}
              --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC --layout-features=* --no-hinting
      DEPENDS ${EMBERLINE_FONT_DIR}/${face} VERBATIM)
    list(APPEND font_subsets ${shipped})
  endif()
  list(APPEND font_files "SHELL:--preload-file ${shipped}@${EMBERLINE_FONT_DIR}/${face}")
endforeach()
if(NOT PYFTSUBSET)
  message(STATUS "pyftsubset (fonttools) not found: the page ships the whole fonts")
endif()
add_custom_target(emberline_page_fonts DEPENDS ${font_subsets})
add_dependencies(emberline_page emberline_page_fonts)
target_link_options(emberline_page PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -lidbfs.js
  # The page reads the game's state through ccall (window.emberline.read, for its tests).
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL's audio calls two functions of the toolchain's library that it does not pull in by itself (the
  # list is in a file, since a "$" does not survive CMake's link line).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  ${font_files})
set_property(TARGET emberline_page APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html ${font_subsets})
