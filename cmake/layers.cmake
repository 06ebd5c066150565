# The layers as build targets. The platform links every outside library PRIVATE behind its own
# headers; the game links the platform only; the program (app/) picks the backends.
#
# Game and program code reach the outside libraries only through the platform's headers. Their
# targets search a folder of stand-ins first: every header of SDL, SQLite, Box2D, libcurl and
# fontconfig has one there that stops the build with a line naming the rule.

set(PARADOR_LAYER_GUARD ${PROJECT_BINARY_DIR}/layer_guard)

# parador_guard_headers(ROOT PATTERN [PREFIX P]): a stand-in for each header under ROOT that
# matches PATTERN, at its path below ROOT (and again below P, as `<SDL2/SDL.h>` reaches `<SDL.h>`).
function(parador_guard_headers root pattern)
  cmake_parse_arguments(PARSE_ARGV 2 guard "" "PREFIX" "")
  file(GLOB_RECURSE headers RELATIVE ${root} ${root}/${pattern})
  foreach(header IN LISTS headers)
    foreach(path IN ITEMS ${header} ${guard_PREFIX}/${header})
      string(REGEX REPLACE "^/" "" path "${path}")
      file(CONFIGURE OUTPUT ${PARADOR_LAYER_GUARD}/${path}
           CONTENT "#error \"<${path}> belongs to the platform layer: the game reaches it through platform/ headers\"\n")
    endforeach()
  endforeach()
endfunction()

find_path(PARADOR_SDL2_HEADERS SDL.h PATH_SUFFIXES SDL2 REQUIRED)
find_path(PARADOR_SQLITE_HEADERS sqlite3.h REQUIRED)
find_path(PARADOR_BOX2D_HEADERS box2d/box2d.h REQUIRED)
find_path(PARADOR_CURL_HEADERS curl/curl.h REQUIRED)
find_path(PARADOR_FONTCONFIG_HEADERS fontconfig/fontconfig.h REQUIRED)
parador_guard_headers(${PARADOR_SDL2_HEADERS} "*.h" PREFIX SDL2)
parador_guard_headers(${PARADOR_SQLITE_HEADERS} "sqlite3*.h")
parador_guard_headers(${PARADOR_BOX2D_HEADERS} "box2d/*.h")
parador_guard_headers(${PARADOR_CURL_HEADERS} "curl/*.h")
parador_guard_headers(${PARADOR_FONTCONFIG_HEADERS} "fontconfig/*.h")

add_library(parador_above_platform INTERFACE)
target_include_directories(parador_above_platform BEFORE INTERFACE ${PARADOR_LAYER_GUARD})

file(GLOB_RECURSE PARADOR_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PARADOR_PLATFORM_SOURCES EXCLUDE REGEX "src/platform/web/")
file(GLOB_RECURSE PARADOR_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER PARADOR_APP_SOURCES EXCLUDE REGEX "src/app/main\\.cpp$")
file(GLOB_RECURSE PARADOR_GAME_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER PARADOR_GAME_SOURCES EXCLUDE REGEX "src/(platform|app)/|src/art/title_pixels_wasm\\.cpp$")

add_library(parador_platform STATIC ${PARADOR_PLATFORM_SOURCES})
target_include_directories(parador_platform PUBLIC src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(parador_platform PUBLIC PARADOR_VERSION="${PROJECT_VERSION}" PRIVATE SPDLOG_FMT_EXTERNAL)
target_link_libraries(parador_platform
  PUBLIC fmt::fmt
  PRIVATE spdlog::spdlog SDL2::SDL2 SQLite::SQLite3 box2d::box2d SDL2_ttf::SDL2_ttf
          Fontconfig::Fontconfig parador_warnings)
# SDL2_mixer, SDL2_image and libcurl are loaded at run time (platform/loader): only their headers
# at build time.
target_include_directories(parador_platform SYSTEM PRIVATE
  $<TARGET_PROPERTY:SDL2_image::SDL2_image,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)

add_library(parador_game STATIC ${PARADOR_GAME_SOURCES})
target_link_libraries(parador_game PUBLIC parador_platform PRIVATE parador_above_platform parador_warnings)

include(cmake/title.cmake)
parador_paint_title(src/art/title_pixels.cpp)

add_library(parador_app STATIC ${PARADOR_APP_SOURCES})
target_link_libraries(parador_app PUBLIC parador_game PRIVATE CLI11::CLI11 parador_above_platform parador_warnings)
# In a unity build the layers' sources go sixteen to a batch: they parse the same engine headers.
set_target_properties(parador_platform parador_game parador_app PROPERTIES UNITY_BUILD_BATCH_SIZE 16)

# What the tests, the benchmarks and the build's own tools link: every layer, and the outside
# libraries themselves, since they check the backends and measure against the bare libraries.
add_library(parador_core INTERFACE)
target_link_libraries(parador_core INTERFACE parador_app
  fmt::fmt spdlog::spdlog SDL2::SDL2 SQLite::SQLite3 CLI11::CLI11 box2d::box2d
  SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image Fontconfig::Fontconfig)
target_compile_definitions(parador_core INTERFACE SPDLOG_FMT_EXTERNAL)

# The rule holds: a game file that includes an outside library's header does not build.
if(PARADOR_BUILD_TESTS)
  foreach(probe IN ITEMS "SDL.h" "SDL2/SDL_ttf.h" "sqlite3.h" "box2d/box2d.h" "curl/curl.h")
    string(MAKE_C_IDENTIFIER "${probe}" name)
    set(source ${PROJECT_BINARY_DIR}/layer_probes/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include <${probe}>\n")
    add_library(parador_layer_probe_${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(parador_layer_probe_${name} PRIVATE parador_game parador_above_platform)
    add_test(NAME "Layers.AGameFileIncluding_${name}_DoesNotBuild"
             COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target parador_layer_probe_${name})
    set_tests_properties("Layers.AGameFileIncluding_${name}_DoesNotBuild" PROPERTIES
      PASS_REGULAR_EXPRESSION "<${probe}> belongs to the platform layer" RESOURCE_LOCK parador_build_tree)
  endforeach()
endif()
