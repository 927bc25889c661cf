# The libraries of the game. Natively they are Debian's packages; in the web build (emcmake) they are the
# same libraries built from Debian's sources by scripts/web-deps into one prefix (CMAKE_PREFIX_PATH).

if(EMSCRIPTEN)
  # SDL2_image reads JPEG and PNG with its own built-in decoder there, but its package file still asks
  # for the outside libraries: stand-ins satisfy it.
  foreach(stand_in JPEG::JPEG PNG::PNG)
    if(NOT TARGET ${stand_in})
      add_library(${stand_in} INTERFACE IMPORTED)
    endif()
  endforeach()
endif()

find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(box2d REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

# Static builds of SDL2 and its add-ons name their targets with "-static".
foreach(library SDL2 SDL2_mixer SDL2_ttf SDL2_image)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()
