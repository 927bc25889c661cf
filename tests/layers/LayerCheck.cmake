cmake_minimum_required(VERSION 3.25)

# The engine's layers: fails, naming the file and the include, when a file of src/platform includes game
# code or a folder includes one of a higher layer, when the game's shared types (src/common) include
# another game folder, or when the bot's mind (the files of src/bot named in BOT_MIND) includes anything
# but the standard library, GLM, src/common and itself: whatever turns a world into sights can drive it.
#   cmake -DSOURCE=<folder holding platform/> -P LayerCheck.cmake
#
# A folder may include its own files and those of folders of a lower rank. Folders of one rank include
# each other only where the rank allows a cycle: object, reflect and time lean on each other by design
# (components are bound types, bound types know objects, routines belong to components). The files at the
# top of src/platform bind every engine type and sit above the rest. A new folder gets a line here.
set(LAYERS
  "base:0"
  "object:1" "reflect:1" "time:1"
  "input:2" "host:2" "storage:2"
  "physics:3" "audio:3" "gui:3"
  "render:4" "ads:4"
  "app:5"
  "script:6"
  "window:7"
  "web:8"
  ".:9")
set(CYCLE_RANKS 1)
set(BOT_MIND BotBrain Sight RunWatch)

if(NOT SOURCE)
  message(FATAL_ERROR "usage: cmake -DSOURCE=<folder holding platform/> -P LayerCheck.cmake")
endif()

function(rank_of folder out)
  foreach(entry ${LAYERS})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 rank)
    if(name STREQUAL folder)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The folder under platform/ a path names ("." for the files at the top).
function(folder_of path out)
  string(REGEX MATCH "^platform/([^/]+)/" found "${path}")
  if(found)
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "." PARENT_SCOPE)
  endif()
endfunction()

# The quoted includes of a file under SOURCE.
function(includes_of file out)
  file(STRINGS ${SOURCE}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(included "")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
    list(APPEND included "${name}")
  endforeach()
  set(${out} "${included}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/platform/*.h ${SOURCE}/platform/*.cpp ${SOURCE}/platform/*.h.in)
list(SORT files)
set(faults "")
foreach(file ${files})
  folder_of(${file} from)
  rank_of(${from} fromRank)
  if(fromRank STREQUAL "")
    list(APPEND faults "${file}: the folder platform/${from} has no place in the layer table of LayerCheck.cmake")
    continue()
  endif()
  includes_of(${file} includes)
  foreach(included ${includes})
    if(NOT included MATCHES "^platform/")
      list(APPEND faults "${file}: includes \"${included}\", which is not engine code")
      continue()
    endif()
    folder_of(${included} to)
    if(to STREQUAL from)
      continue()
    endif()
    rank_of(${to} toRank)
    if(toRank STREQUAL "")
      list(APPEND faults "${file}: includes \"${included}\" from platform/${to}, which has no place in the layer table")
    elseif(toRank GREATER fromRank)
      list(APPEND faults "${file}: includes \"${included}\": platform/${to} lies above platform/${from}")
    elseif(toRank EQUAL fromRank AND NOT fromRank IN_LIST CYCLE_RANKS)
      list(APPEND faults "${file}: includes \"${included}\": platform/${to} and platform/${from} share a layer")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE shared RELATIVE ${SOURCE} ${SOURCE}/common/*.h ${SOURCE}/common/*.cpp)
list(SORT shared)
foreach(file ${shared})
  includes_of(${file} includes)
  foreach(included ${includes})
    if(NOT included MATCHES "^(platform|common)/")
      list(APPEND faults "${file}: includes \"${included}\": the shared game types include no other game folder")
    endif()
  endforeach()
endforeach()

list(JOIN BOT_MIND "|" mindNames)
file(GLOB mind RELATIVE ${SOURCE} ${SOURCE}/bot/*.h ${SOURCE}/bot/*.cpp)
list(FILTER mind INCLUDE REGEX "^bot/(${mindNames})\\.(h|cpp)$")
list(SORT mind)
foreach(file ${mind})
  includes_of(${file} includes)
  foreach(included ${includes})
    if(NOT included MATCHES "^(common/|bot/(${mindNames})\\.h$)")
      list(APPEND faults "${file}: includes \"${included}\": the bot's mind knows no engine and no game folder")
    endif()
  endforeach()
  file(STRINGS ${SOURCE}/${file} angled REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line ${angled})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" name "${line}")
    if(NOT name MATCHES "^glm/" AND name MATCHES "[./]")
      list(APPEND faults "${file}: includes <${name}>: the bot's mind uses only the standard library and GLM")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "engine layers broken:\n  ${text}")
endif()
list(APPEND files ${shared} ${mind})
list(LENGTH files count)
message(STATUS "engine layers hold (${count} files)")
