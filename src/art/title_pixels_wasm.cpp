// The painted title's pixels as parador_title_pixels (see title_pixels.cpp), in a read-only
// data segment of the WebAssembly object: its assembler names sections without push and pop.
asm(".section .rodata.parador_title_pixels,\"\",@\n"
    ".hidden parador_title_pixels\n"
    ".globl parador_title_pixels\n"
    ".type parador_title_pixels,@object\n"
    ".p2align 2\n"
    "parador_title_pixels:\n"
    ".incbin \"" PARADOR_TITLE_PIXELS "\"\n"
    ".size parador_title_pixels, . - parador_title_pixels\n");
