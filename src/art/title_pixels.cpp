// The painted title's pixels (PARADOR_TITLE_PIXELS, the file `parador_paint_title` wrote) as
// the symbol parador_title_pixels, in the program's read-only data. The browser build assembles
// the same with WebAssembly's directives (title_pixels_wasm.cpp).
asm(".pushsection .rodata\n"
    ".balign 4\n"
    ".hidden parador_title_pixels\n"
    ".globl parador_title_pixels\n"
    ".type parador_title_pixels, @object\n"
    "parador_title_pixels:\n"
    ".incbin \"" PARADOR_TITLE_PIXELS "\"\n"
    ".size parador_title_pixels, . - parador_title_pixels\n"
    ".popsection\n");

