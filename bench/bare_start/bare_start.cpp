// The least a program of ours does to put text on the screen, to time the game's start-up
// against: SDL's video (offscreen with its software renderer, as the game draws headless,
// on a plain memory framebuffer, unless --window), a window the game's size, the game's font opened from its file, one line
// of text rendered and presented, then the line the game's --exit-after-first-frame prints.
//
//   bare_start FONT_FILE [--window]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_start FONT_FILE [--window]\n");
        return 2;
    }
    const bool window = argc > 2 && std::strcmp(argv[2], "--window") == 0;
    if (!window) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* shown = SDL_CreateWindow("bare start", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                         window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    const Uint32 renderer_flags = window ? SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;  // as the game asks
    SDL_Renderer* renderer = shown ? SDL_CreateRenderer(shown, -1, renderer_flags) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "PARADOR", SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Texture* texture = renderer && text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (!texture) {
        std::fprintf(stderr, "bare_start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 10, 20, 40, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{(720 - text->w) / 2, 200, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    std::puts("first frame presented");
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(shown);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
