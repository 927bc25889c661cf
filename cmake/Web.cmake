# The web build. `emberline` becomes a program for node that reads and writes the machine's files, so
# that the scenario scripts run as natively; `emberline_page` is the game for a browser (web/).

# Node has fetch() now, which the toolchain would use for the wasm file: compile it in place instead.
target_link_options(emberline PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
