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
set(font_files "")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(EXISTS ${EMBERLINE_FONT_DIR}/${face})
    list(APPEND font_files "SHELL:--preload-file ${EMBERLINE_FONT_DIR}/${face}@${EMBERLINE_FONT_DIR}/${face}")
  endif()
endforeach()
target_link_options(emberline_page PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -lidbfs.js
  # SDL's audio calls two functions of the toolchain's library that it does not pull in by itself (the
  # list is in a file, since a "$" does not survive CMake's link line).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  ${font_files})
set_property(TARGET emberline_page APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.html)
