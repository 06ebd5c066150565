# The browser build (the `web` preset): the same layers compiled with emscripten into
# build/web/ — index.html, parador.js, parador.wasm and parador.data (the fonts). The libraries
# come from build/web-deps (tools/web/build-deps.sh); the page's backends (src/platform/web)
# replace the desktop's where the browser differs, and src/app picks them.

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL_image reads PNG and JPEG with its own built-in readers here, yet its package file asks
# for libpng and libjpeg all the same: empty stand-ins answer it.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

# C++ exceptions are part of the game's error handling (a routine's, a save's): caught, not aborted.
add_compile_options(-fexceptions)
# <coroutine> reaches clang's coroutines through the experimental names (src/platform/web/libcxx).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# What only the desktop has: libraries opened at run time (the page links them in), libcurl,
# fontconfig, threads' priorities, programs started (the system's opener of links, gdbus).
file(GLOB_RECURSE PARADOR_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PARADOR_PLATFORM_SOURCES EXCLUDE REGEX
     "src/platform/(loader/(shared_library|background)|http/curl_(client|library)|render/font_files_fontconfig|services/(child_processes|desktop_link_opener|notify_freedesktop))\\.cpp$")
file(GLOB_RECURSE PARADOR_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER PARADOR_APP_SOURCES EXCLUDE REGEX "src/app/(main|dev_server)\\.cpp$")
file(GLOB_RECURSE PARADOR_GAME_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER PARADOR_GAME_SOURCES EXCLUDE REGEX "src/(platform|app)/|src/art/title_pixels\\.cpp$")

add_library(parador_platform STATIC ${PARADOR_PLATFORM_SOURCES})
# The C++ library's missing C++20 headers (<coroutine>, <stop_token>) come from this folder.
target_include_directories(parador_platform BEFORE PUBLIC src/platform/web/libcxx)
target_include_directories(parador_platform PUBLIC src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(parador_platform PUBLIC PARADOR_VERSION="${PROJECT_VERSION}" PRIVATE SPDLOG_FMT_EXTERNAL)
target_link_libraries(parador_platform
  PUBLIC fmt::fmt
  PRIVATE spdlog::spdlog SDL2::SDL2-static SQLite::SQLite3 box2d::box2d SDL2_ttf::SDL2_ttf-static
          SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static parador_warnings)

add_library(parador_game STATIC ${PARADOR_GAME_SOURCES})
target_link_libraries(parador_game PUBLIC parador_platform PRIVATE parador_warnings)

include(cmake/title.cmake)
parador_paint_title(src/art/title_pixels_wasm.cpp)

add_library(parador_app STATIC ${PARADOR_APP_SOURCES})
target_link_libraries(parador_app PUBLIC parador_game PRIVATE CLI11::CLI11 parador_warnings)

# The page: the game as parador.js and parador.wasm, the fonts in parador.data, our own index.html.
set(PARADOR_PAGE_FILES src/platform/web/page)
add_executable(parador src/app/main.cpp)
target_link_libraries(parador PRIVATE parador_app parador_warnings)
find_file(PARADOR_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(PARADOR_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
target_link_options(parador PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=1048576 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sFETCH=1 -lidbfs.js
  # What SDL's web audio calls of emscripten's library: browsers start sound only after a click
  # or a key, and autoResumeAudioContext resumes SDL's audio context at the first one.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/${PARADOR_PAGE_FILES}/library_functions.json
  "-sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString]"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/${PARADOR_PAGE_FILES}/pre.js"
  "SHELL:--preload-file ${PARADOR_FONT_REGULAR}@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${PARADOR_FONT_BOLD}@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET parador APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/${PARADOR_PAGE_FILES}/pre.js)
configure_file(${PARADOR_PAGE_FILES}/index.html ${PROJECT_BINARY_DIR}/index.html COPYONLY)
