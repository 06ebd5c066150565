// The cost of one frame of a busy interface screen (update and drawing on SDL's offscreen
// driver), next to a baseline measured in the same run:
//   BM_TableFrame/0 vs BM_BareSdlFrame_Baseline (clear, the same number of filled rectangles and
//   text textures, present; aim: <= 1.5x)
//   BM_TableFrame/1 vs BM_TableFrame/0: the same table with team names of 10,000 characters, cut
//   to their cells once when rendered (aim: <= 1.1x)
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/renderer.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/interface.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::Image;
using platform::ui::LayoutRect;
using platform::ui::TextLabel;

// Also the length of the team list in cell_text. Raised without new names, the extra entries would
// be null pointers, which a std::string must not be built from.
constexpr int rows = 14;
constexpr int columns = 7;
// One background, one header, 14 bars and 14 buttons. other_rect gives the buttons whatever is
// left after the bars, so more rows mean fewer buttons.
constexpr int images = 30;
constexpr float row_height = 60.0f;
constexpr float column_width = 720.0f / columns;

/// The text of table cell (row, column), the same for the screen and the baseline.
std::string cell_text(int row, int column, bool long_names = false) {
    static const char* const teams[rows] = {"Benfica", "Porto", "Sporting", "Braga", "Vitória", "Boavista", "Marítimo",
                                            "Nacional", "Académica", "Belenenses", "Farense", "Olhanense", "Estoril", "Gil Vicente"};
    if (column == 0) return std::to_string(row + 1);
    if (column == 1) {
        // Whole repeats of the name are added until it holds at least 10,000 bytes, so it ends a
        // little over: Benfica goes from 9,999 to 10,007.
        std::string name = teams[row];
        while (long_names && name.size() < 10000) name += std::string(" ") + teams[row];
        return name;
    }
    return std::to_string((row * 7 + column * 3) % 40);
}

/// Each rectangle of the thirty: a background, a header, one bar a row, and buttons.
SDL_FRect other_rect(int i) {
    if (i == 0) return {0, 0, 720, 1280};
    if (i == 1) return {0, 100, 720, 60};
    if (i < 2 + rows) return {0, 160 + row_height * static_cast<float>(i - 2), 720, row_height - 4};
    // Buttons are counted from 0 after the bars and laid out four to a line, 175 apart across and
    // 70 down: i = 21 is button 5, at x = 20 + 175 and y = 1040 + 70. The line number comes from
    // an integer division, done before the cast.
    const int button = i - 2 - rows;
    return {20.0f + 175.0f * static_cast<float>(button % 4), 1040.0f + 70.0f * static_cast<float>(button / 4), 160, 60};
}

/// Sets a label to the same number every frame, as the coin counters do.
class CoinCounter : public platform::engine::Behaviour {
public:
    // Needs a TextLabel on the same object, since the result of get is used unchecked. The string
    // is assigned anew on each call even though the number stays 120.
    void on_frame() override { object().get<TextLabel>()->text = std::to_string(coins); }
    int coins = 120;
};

// Adds the images before the cells, the order in which the baseline fills its rectangles and then
// copies its texts. Both take their positions from other_rect and the row and column constants, so
// a change there reaches both.
void build_table(platform::engine::Screen& screen, bool long_names) {
    auto& camera = screen.add("Main Camera");
    camera.set_tag("MainCamera");
    camera.add<platform::render::Camera>(5.0f, Color{0.05f, 0.2f, 0.1f, 1.0f});
    auto& canvas = screen.add("Canvas");
    canvas.add<LayoutRect>(LayoutRect::fill());
    for (int i = 0; i < images; ++i) {
        const SDL_FRect r = other_rect(i);
        auto& o = canvas.add_child("Image" + std::to_string(i));
        o.add<LayoutRect>(LayoutRect::at(r.x, r.y, r.w, r.h));
        o.add<Image>(Color{0.1f, 0.3f + 0.02f * static_cast<float>(i % 10), 0.2f, 1.0f});
        if (i >= 2 + rows) o.add<platform::ui::Button>();
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto& cell = canvas.add_child("Cell" + std::to_string(row) + "_" + std::to_string(column));
            cell.add<LayoutRect>(LayoutRect::at(column_width * static_cast<float>(column), 160 + row_height * static_cast<float>(row),
                                                column_width, row_height));
            auto& label = cell.add<TextLabel>(cell_text(row, column, long_names));
            label.font_size = 24.0f;
            // One cell only, and added after the label it writes to. The 18 from cell_text gives
            // way to 120.
            if (row == 0 && column == 6) cell.add<CoinCounter>();
        }
    }
}

void BM_TableFrame(benchmark::State& state) {
    platform::log::Log log({.to_stderr = true, .capture = false, .file = {}});
    platform::store::Store store(std::make_unique<platform::store::MemoryBackend>());
    platform::input::InputSystem input;
    platform::ui::Interface interface;
    // Held by pointer so that construction can fail inside the try block while the renderer
    // outlives it. Everything handed to the engine is declared before it, and so is destroyed
    // after it.
    std::unique_ptr<platform::render::Renderer> renderer;
    try {
        renderer = std::make_unique<platform::render::Renderer>(platform::render::DisplayMode::offscreen);
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    platform::engine::Engine engine(store, 1);
    engine.add_system(input);
    engine.add_system(interface);
    engine.add_system(*renderer);
    const bool long_names = state.range(0) != 0;
    engine.register_screen("table", [long_names](platform::engine::Screen& screen) { build_table(screen, long_names); });
    engine.load_screen("table");
    engine.apply_pending_loads();
    engine.frame(1.0 / 60.0);  // text rendered once, as on the screen's first frame

    for (auto _ : state) engine.frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BareSdlFrame_Baseline(benchmark::State& state) {
    // Set before video starts, because SDL reads the driver choice at that point.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("baseline", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
    // A failed window gives a null renderer too, so the one check below covers both.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return state.SkipWithError(SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        // The inner scope ends the life of the fonts before SDL video is shut down.
        platform::render::Fonts fonts;
        TTF_Font* font = fonts.get(24, false);
        struct Text {
            SDL_Texture* texture;
            SDL_FRect at;
        };
        std::vector<Text> texts;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                SDL_Surface* surface = TTF_RenderUTF8_Blended(font, cell_text(row, column).c_str(), SDL_Color{255, 255, 255, 255});
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
                // Centres the text in its cell: a text 40 wide in a cell of about 102.86 leaves
                // 62.86, so 31.43 on each side.
                const float x = column_width * static_cast<float>(column) + (column_width - static_cast<float>(surface->w)) / 2.0f;
                const float y = 160 + row_height * static_cast<float>(row) + (row_height - static_cast<float>(surface->h)) / 2.0f;
                texts.push_back({texture, {x, y, static_cast<float>(surface->w), static_cast<float>(surface->h)}});
                // The texture has its own copy of the pixels and the size was read above, so the
                // surface can go.
                SDL_FreeSurface(surface);
            }
        }
        for (auto _ : state) {
            // The clear uses the current draw colour, which the rectangles of the previous frame
            // left changed.
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (int i = 0; i < images; ++i) {
                // The table's image colour in bytes: 0.1 * 255 is about 26, 0.3 * 255 about 77,
                // 0.02 * 255 about 5 and 0.2 * 255 is 51.
                SDL_SetRenderDrawColor(renderer, 26, static_cast<Uint8>(77 + 5 * (i % 10)), 51, 255);
                const SDL_FRect r = other_rect(i);
                SDL_RenderFillRectF(renderer, &r);
            }
            for (const Text& text : texts) SDL_RenderCopyF(renderer, text.texture, nullptr, &text.at);
            SDL_RenderPresent(renderer);
        }
        // Textures belong to the renderer, so they are destroyed while it still exists.
        for (const Text& text : texts) SDL_DestroyTexture(text.texture);
    }
    state.SetItemsProcessed(state.iterations());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BareSdlFrame_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
