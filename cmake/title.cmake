# The menu's title is painted once, at build time, by the game's own painter; the game embeds
# its pixels through PIXELS_SOURCE (the desktop's title_pixels.cpp, the page's
# title_pixels_wasm.cpp, whose painter runs under node).
function(parador_paint_title pixels_source)
  add_executable(parador_paint_title tools/paint_title/main.cpp src/art/title_painting.cpp src/art/paint.cpp)
  target_include_directories(parador_paint_title PRIVATE src)
  target_link_libraries(parador_paint_title PRIVATE parador_warnings)
  if(EMSCRIPTEN)
    # Compiled at once rather than fetched: node has a fetch that emscripten 3.1.6 would misuse.
    target_link_options(parador_paint_title PRIVATE -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0)
  endif()
  set(pixels ${PROJECT_BINARY_DIR}/generated/title.rgba)
  add_custom_command(
    OUTPUT ${pixels}
    COMMAND parador_paint_title ${pixels}
    DEPENDS parador_paint_title
    COMMENT "Painting the menu's title")
  set_source_files_properties(${pixels_source} PROPERTIES
    OBJECT_DEPENDS ${pixels}
    COMPILE_DEFINITIONS "PARADOR_TITLE_PIXELS=\"${pixels}\"")
endfunction()
