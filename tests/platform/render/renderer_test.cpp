/*
 * Draws scenes with the real renderer on SDL's offscreen driver and checks the result. Most tests
 * take one path: a fixture puts objects on the screen, a frame runs with a capture request, and
 * pixels of the captured picture are compared at canvas positions worked out from the layout or
 * the camera. Others read back the text a label was fitted to, send SDL mouse events through a
 * resized window, or choose which frames are drawn. A capture runs a frame of its own, so whatever
 * was changed just before it is what it shows.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/input/sdl_events.hpp"
#include "platform/render/art.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"
#include "support/harness.hpp"

using platform::engine::Color;
using platform::engine::Screen;
using platform::render::RgbImage;
using platform::ui::Image;
using platform::ui::LayoutRect;
using test_support::Harness;

namespace {

using Rgb = std::array<int, 3>;

// The bytes lie row by row from the top, three a pixel: in a picture 720 wide, (10, 2) starts at
// (2 * 720 + 10) * 3 = 4350. x and y have to lie inside the picture.
Rgb pixel(const RgbImage& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

/// Runs a frame with a screenshot request and returns what was captured.
RgbImage capture(Harness& h) {
    // The request's callback writes to this local, so the frame that answers it has to run before
    // the function returns.
    std::optional<RgbImage> shot;
    h.engine.service<platform::render::FrameCapture>().request([&](const RgbImage& image) { shot = image; });
    h.frames(1);
    // ASSERT cannot be used in a function that returns a value, so a missing capture is recorded
    // as a failure and an empty picture is returned.
    EXPECT_TRUE(shot.has_value());
    return shot.value_or(RgbImage{});
}

// x and y are the upper left corner in canvas pixels. The screen keeps the image; the reference
// lets a test set further properties on it.
Image& image_at(Screen& s, const std::string& name, float x, float y, float w, float h, Color color) {
    auto& o = s.add(name);
    o.add<LayoutRect>(LayoutRect::at(x, y, w, h));
    return o.add<Image>(color);
}

/// The real renderer on SDL's offscreen driver, drawing the harness's engine.
struct Drawn {
    // Members are made in this order, so engine and renderer both exist when the constructor joins
    // them.
    Harness h;
    platform::render::Renderer renderer{platform::render::DisplayMode::offscreen};
    Drawn() { h.engine.add_system(renderer); }
};

}  // namespace

TEST(Renderer, ScreenshotShowsTheWorldAndTheInterfaceAsLaidOut) {
    Drawn d;
    // A two-pixel picture: red on the left, blue on the right, stretched over its image.
    d.h.engine.service<platform::render::Art>().add("flag", [] {
        // Pixels are written 0xRRGGBBAA: opaque red, then opaque blue.
        return platform::render::PixelImage{2, 1, {0xFF0000FFu, 0x0000FFFFu}};
    });
    d.h.fixture([](Screen& s) {
        // White leaves the picture's colours as they are. Stretched over 200 pixels, each of its
        // two pixels covers 100, so x 20 is red and x 180 blue.
        image_at(s, "Flag", 0, 900, 200, 50, {1.0f, 1.0f, 1.0f, 1.0f}).sprite = "flag";
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        // Half the view's height is 5 units, so 10 units fill 1280 pixels. The clear colour
        // becomes 0.2 * 255 = 51, then 102 and 153, the background the probes expect.
        camera.add<platform::render::Camera>(5.0f, Color{0.2f, 0.4f, 0.6f, 1.0f});
        auto& ball = s.add("Ball");
        ball.placement.position = {0.0f, -3.0f, 0.0f};  // 128 px a unit: canvas (360, 1024)
        // One unit is 128 pixels, so the sprite covers x 296 to 424 and y 960 to 1088. The cover
        // starts at its centre, which leaves (330, 1000) showing the sprite and (380, 1040) the
        // cover.
        ball.add<platform::render::Sprite>("", platform::engine::Vec2{1.0f, 1.0f}, Color{1.0f, 0.0f, 1.0f, 1.0f});

        image_at(s, "Solid", 100, 100, 200, 100, {1.0f, 0.0f, 0.0f, 1.0f});
        image_at(s, "Half", 100, 300, 200, 100, {0.0f, 1.0f, 0.0f, 1.0f}).fill_amount = 0.5f;
        image_at(s, "Round", 400, 100, 200, 200, {0.0f, 0.0f, 1.0f, 1.0f}).corner_radius = 50.0f;
        auto& quarter = image_at(s, "Quarter", 400, 400, 200, 200, {1.0f, 1.0f, 0.0f, 1.0f});
        quarter.fill_amount = 0.25f;
        quarter.fill_direction = platform::ui::FillDirection::radial;
        image_at(s, "Faded", 0, 1200, 720, 80, {1.0f, 1.0f, 1.0f, 1.0f}).set_fade_alpha(0.0f);
        image_at(s, "Cover", 360, 1024, 100, 100, {0.0f, 0.0f, 0.0f, 1.0f});  // the interface lies over the world

        auto& title = s.add("Title");
        title.add<LayoutRect>(LayoutRect::at(0, 700, 720, 100));
        auto& label = title.add<platform::ui::TextLabel>("PARADOR");
        label.font_size = 80.0f;
        label.bold = true;
    });
    const RgbImage shot = capture(d.h);
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);

    const Rgb background{51, 102, 153};
    struct Probe {
        const char* what;
        int x, y;
        Rgb expected;
    };
    // The corner probe (403, 103) is 47 pixels from the corner circle's centre (450, 150) on both
    // axes, about 66 away and so outside the radius of 50. The radial fill turns about (500, 500),
    // and a quarter of it covers the upper right part, where (560, 440) lies.
    const Probe probes[] = {
        {"background", 20, 20, background},
        {"solid image", 150, 150, {255, 0, 0}},
        {"filled half", 150, 350, {0, 255, 0}},
        {"unfilled half", 250, 350, background},
        {"rounded corner cut", 403, 103, background},
        {"rounded image inside", 500, 200, {0, 0, 255}},
        {"radial quarter filled", 560, 440, {255, 255, 0}},
        {"radial rest empty", 440, 440, background},
        {"radial lower half empty", 560, 560, background},
        {"sprite in the world", 330, 1000, {255, 0, 255}},
        {"interface over the sprite", 380, 1040, {0, 0, 0}},
        {"faded image", 20, 1250, background},
        {"around the text", 5, 705, background},
        {"art, left half", 20, 925, {255, 0, 0}},
        {"art, right half", 180, 925, {0, 0, 255}},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(pixel(shot, p.x, p.y), p.expected);
    }
    // The letters are counted, not probed one by one, because where their strokes fall depends on
    // the font.
    int white = 0;
    for (int y = 700; y < 800; ++y) {
        for (int x = 0; x < 720; ++x) white += pixel(shot, x, y) == Rgb{255, 255, 255} ? 1 : 0;
    }
    EXPECT_GT(white, 2000) << "the title's letters";
}

// Opaque pictures are written without blending at full alpha; the same texture must still
// blend when a sprite or an image shows it see-through, and pictures with holes always blend.
// A picture replaced under its name (not merely registered again) is drawn as it is now, not as first painted; one removed is
// drawn no more (the image shows its own colour only).
TEST(Renderer, ArtReplacedOrRemovedIsDrawnAsItIsNow) {
    Drawn d;
    auto& art = d.h.engine.service<platform::render::Art>();
    // Makes a painter for a picture of one pixel. The colour is captured by value, so the painter
    // can still be called after solid() has returned.
    const auto solid = [](std::uint32_t rgba) { return [rgba] { return platform::render::PixelImage{1, 1, {rgba}}; }; };
    art.add("poster", solid(0xFF0000FFu));
    d.h.fixture([](Screen& s) {
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(5.0f, Color{0.0f, 0.0f, 0.0f, 1.0f});
        image_at(s, "Poster", 100, 100, 200, 200, {1.0f, 1.0f, 1.0f, 1.0f}).sprite = "poster";
    });
    // This capture gets the first picture painted, so the replacement has to displace something
    // already in use.
    EXPECT_EQ(pixel(capture(d.h), 200, 200), (Rgb{255, 0, 0}));
    art.replace("poster", solid(0x0000FFFFu));
    EXPECT_EQ(pixel(capture(d.h), 200, 200), (Rgb{0, 0, 255})) << "the replaced picture";
    art.remove("poster");
    EXPECT_EQ(art.find("poster"), nullptr);
    EXPECT_EQ(pixel(capture(d.h), 200, 200), (Rgb{255, 255, 255})) << "no picture: the image's own white";
}

TEST(Renderer, OpaqueArtCoversAtFullAlphaAndBlendsWhenSeeThrough) {
    Drawn d;
    auto& art = d.h.engine.service<platform::render::Art>();
    // Every pixel has alpha 0xFF, which makes the picture opaque. The one below has a second pixel
    // with alpha 0, a hole.
    art.add("board", [] { return platform::render::PixelImage{2, 2, std::vector<std::uint32_t>(4, 0x20A040FFu)}; });
    art.add("holed", [] { return platform::render::PixelImage{2, 1, {0xFF0000FFu, 0x00000000u}}; });
    d.h.fixture([](Screen& s) {
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(5.0f, Color{0.2f, 0.4f, 0.6f, 1.0f});  // 128 px a unit
        // Returns the object so that the caller can still turn it.
        auto sprite = [&](const char* name, const char* picture, float x, float y, float alpha, platform::engine::Vec2 size) {
            auto& o = s.add(name);
            o.placement.position = {x, y, 0.0f};
            o.add<platform::render::Sprite>(picture, size, Color{1.0f, 1.0f, 1.0f, alpha});
            return &o;
        };
        // Canvas x is 360 - 2 * 128 = 104. World y grows upwards and canvas y downwards, so y is
        // 640 - 2 * 128 = 384.
        sprite("Full", "board", -2.0f, 2.0f, 1.0f, {1.0f, 1.0f});  // canvas (104, 384)
        sprite("Half", "board", 2.0f, 2.0f, 0.5f, {1.0f, 1.0f});   // canvas (616, 384)
        sprite("Turned", "board", 0.0f, 0.0f, 0.5f, {1.0f, 1.0f})->placement.rotation = 30.0f;  // canvas (360, 640)
        sprite("Holed", "holed", 0.0f, -2.0f, 1.0f, {2.0f, 1.0f});  // canvas (232..488, 832..960)
        image_at(s, "HalfImage", 50, 1100, 100, 100, {1.0f, 1.0f, 1.0f, 0.5f}).sprite = "board";
    });
    const RgbImage shot = capture(d.h);
    const Rgb background{51, 102, 153};
    const Rgb board{32, 160, 64};
    // The mean of board and background, with 1 added to odd sums to round up: (32 + 51 + 1) / 2 =
    // 42, (160 + 102) / 2 = 131, (64 + 153 + 1) / 2 = 109.
    const Rgb half{(32 + 51 + 1) / 2, (160 + 102) / 2, (64 + 153 + 1) / 2};
    // Half alpha has no exact value in 8 bits, so a blended channel may be off by 2. Covered
    // pixels are compared exactly.
    auto near = [](Rgb a, Rgb b) {
        for (int i = 0; i < 3; ++i) {
            if (std::abs(a[i] - b[i]) > 2) return false;
        }
        return true;
    };
    EXPECT_EQ(pixel(shot, 104, 384), board) << "full alpha covers";
    EXPECT_TRUE(near(pixel(shot, 616, 384), half)) << "the same picture at half alpha blends";
    EXPECT_TRUE(near(pixel(shot, 360, 640), half)) << "turned at half alpha blends";
    EXPECT_TRUE(near(pixel(shot, 100, 1150), half)) << "an image at half alpha blends";
    // The picture's two pixels meet at canvas x 360. Both probes are more than 100 pixels from
    // there, clear of any smoothing at the seam.
    EXPECT_EQ(pixel(shot, 250, 896), (Rgb{255, 0, 0})) << "a holed picture's opaque side";
    EXPECT_EQ(pixel(shot, 470, 896), background) << "the hole shows what lies under it";
}

TEST(Renderer, WindowPointsReachTheCanvasThroughTheLetterbox) {
    Drawn d;
    platform::input::SdlEvents events(d.renderer, {});
    // Takes the systems out to add them again with the events first, so that a click pushed before
    // a frame is read, turned into input and handled within that same frame.
    d.h.engine.remove_system(d.renderer);
    d.h.engine.remove_system(d.h.input_system);
    d.h.engine.remove_system(d.h.interface);
    for (auto* system : std::initializer_list<platform::engine::System*>{&events, &d.h.input_system, &d.h.interface, &d.renderer}) {
        d.h.engine.add_system(*system);
    }
    d.h.fixture([](Screen& s) { image_at(s, "Everything", 0, 0, 720, 1280, {1.0f, 1.0f, 1.0f, 1.0f}); });

    struct Case {
        int width, height;
        int window_x, window_y;
        platform::engine::Vec2 canvas;
    };
    // In the 1440 wide window the canvas keeps its size and starts at x 360, so 365 becomes 5. In
    // the 360 wide one the scale is 0.5 and the canvas is 640 high below a bar of 320, so (90,
    // 340) becomes (180, (340 - 320) * 2 = 40).
    const Case cases[] = {
        {1440, 1280, 720, 640, {360, 640}},  // bars left and right, 360 px each
        {1440, 1280, 365, 10, {5, 10}},
        {360, 1280, 180, 640, {360, 640}},  // half scale, bars above and below
        {360, 1280, 90, 340, {180, 40}},
    };
    // SDL numbers windows from 1, so this relies on the renderer's window being the first one
    // made.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(window, c.width, c.height);
        // Lets the renderer take in the new size before the click is converted.
        d.h.frames(1);
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = c.window_x;
        click.button.y = c.window_y;
        SDL_PushEvent(&click);
        d.h.frames(1);
        EXPECT_TRUE(d.h.input().primary_held());
        EXPECT_NEAR(d.h.input().pointer().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(d.h.input().pointer().y, c.canvas.y, 0.01f);
        // Releases the button, so that the held state in the next case comes from its own click.
        click.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&click);
        d.h.frames(1);

        const RgbImage shot = capture(d.h);  // the canvas only, at the window's scale
        EXPECT_EQ(shot.width, c.width == 1440 ? 720 : 360);
        EXPECT_EQ(shot.height, c.width == 1440 ? 1280 : 640);
    }
}

TEST(Renderer, EveryLabelKeepsInsideItsRectangle) {
    Drawn d;
    std::string endless;
    while (endless.size() < 10000) endless += "Lobos da Serrania ";
    struct Case {
        const char* what;
        std::string text;
        bool wrap;
        platform::ui::HorizontalAlign align;
    };
    // The row of W's has no space to break at, so it can only be shortened in the middle of a
    // word.
    const Case cases[] = {
        {"one line, left", endless, false, platform::ui::HorizontalAlign::left},
        {"one line, centred", std::string(10000, 'W'), false, platform::ui::HorizontalAlign::center},
        {"one line, right", endless, false, platform::ui::HorizontalAlign::right},
        {"wrapped", endless, true, platform::ui::HorizontalAlign::center},
    };
    const float x = 200.0f, y = 400.0f, w = 296.0f, h = 120.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ui::TextLabel* label = nullptr;
        // Each round builds its own label, so the pointer is set again here and used in this round
        // only.
        d.h.fixture([&](Screen& s) {
            auto& camera = s.add("Main Camera");
            camera.set_tag("MainCamera");
            camera.add<platform::render::Camera>(5.0f, Color{0.0f, 0.0f, 0.0f, 1.0f});
            auto& cell = s.add("Cell");
            cell.add<LayoutRect>(LayoutRect::at(x, y, w, h));
            label = &cell.add<platform::ui::TextLabel>(c.text);
            label->font_size = 24.0f;
            label->wrap = c.wrap;
            label->align = c.align;
        });
        const RgbImage shot = capture(d.h);
        ASSERT_EQ(shot.width, 720);
        int inside = 0;
        int outside = 0;
        for (int py = 0; py < shot.height; ++py) {
            for (int px = 0; px < shot.width; ++px) {
                // The camera clears to black and the label is the only thing on show, so any other
                // colour belongs to the text.
                if (pixel(shot, px, py) == Rgb{0, 0, 0}) continue;
                const bool in = px >= x && px < x + w && py >= y && py < y + h;
                (in ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 500) << "the text shows";
        EXPECT_EQ(outside, 0) << "nothing drawn past the rectangle";
        const std::string shown(d.renderer.shown_text(*label));
        // The ellipsis takes three bytes in UTF-8, hence the last three. It shows that the text
        // was shortened to fit and not just clipped at the edge.
        EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
        EXPECT_LT(shown.size(), 200u);
    }
}

TEST(Renderer, ALabelDrawsNoControlCharactersAndReplacesInvalidBytes) {
    Drawn d;
    platform::ui::TextLabel* label = nullptr;
    d.h.fixture([&](Screen& s) {
        auto& cell = s.add("Cell");
        cell.add<LayoutRect>(LayoutRect::at(0, 0, 720, 60));
        // Bell, tab and newline are dropped with no space in their place, which joins the words.
        // The byte 0xFF occurs nowhere in valid UTF-8 and becomes one replacement character.
        label = &cell.add<platform::ui::TextLabel>("Naval\x07\tMar\nvento \xFF");
    });
    d.h.frames(1);
    EXPECT_EQ(d.renderer.shown_text(*label), "NavalMarvento \uFFFD");
    // The text is a plain field, so the renderer has to notice the change by itself in the next
    // frame.
    label->text = "Costazul SC";
    d.h.frames(1);
    EXPECT_EQ(d.renderer.shown_text(*label), "Costazul SC") << "fitted again when the text changes";
}

TEST(Renderer, RoundedPanelsLookTheSameOnceTheyAreKeptPainted) {
    Drawn d;
    d.h.engine.service<platform::render::Art>().add("stripes", [] {
        // The stripes are opaque, half see-through, opaque and empty, so the rounded shape has to
        // combine with the picture's own alpha as well as the image's.
        return platform::render::PixelImage{4, 1, {0xFF0000FFu, 0x00FF0080u, 0x0000FFFFu, 0xFFFFFF00u}};
    });
    d.h.fixture([](Screen& s) {
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(5.0f, Color{0.05f, 0.2f, 0.12f, 1.0f});
        image_at(s, "Panel", 16, 96, 688, 590, {0.04f, 0.12f, 0.08f, 1.0f}).corner_radius = 14.0f;
        image_at(s, "Row", 20, 148, 680, 36, {0.15f, 0.35f, 0.25f, 0.85f}).corner_radius = 6.0f;
        // Reaches over the panel's lower edge, from y 640 to 686, so blending over another rounded
        // shape is compared too.
        image_at(s, "Veil", 0, 640, 720, 300, {0.0f, 0.0f, 0.0f, 0.5f}).corner_radius = 30.0f;
        auto& art = image_at(s, "Art", 101, 1000, 333, 170, {1.0f, 0.8f, 0.6f, 0.9f});
        art.corner_radius = 40.0f;
        art.sprite = "stripes";
    });
    const RgbImage first = capture(d.h);  // drawn as fans
    d.h.frames(2);
    const RgbImage kept = capture(d.h);  // copied from the painted shapes
    ASSERT_EQ(first.rgb.size(), kept.rgb.size());
    int largest = 0;
    for (std::size_t i = 0; i < first.rgb.size(); ++i) largest = std::max(largest, std::abs(first.rgb[i] - kept.rgb[i]));
    // Painting a shape first and copying it later rounds differently from drawing it directly; two
    // levels a channel are allowed for that.
    EXPECT_LE(largest, 2);
}

namespace {

/// A panel, a moving ball and a label whose text changes each frame: things drawn differently
/// the first time (the panel as a fan, then kept painted) and things that move.
void changing_scene(Harness& h, platform::ui::TextLabel*& label) {
    h.fixture([&label](Screen& s) {
        auto& camera = s.add("Main Camera");
        camera.set_tag("MainCamera");
        camera.add<platform::render::Camera>(5.0f, Color{0.05f, 0.2f, 0.12f, 1.0f});
        image_at(s, "Panel", 16, 96, 688, 590, {0.04f, 0.12f, 0.08f, 1.0f}).corner_radius = 14.0f;
        auto& ball = s.add("Ball");
        ball.add<platform::render::Sprite>("", platform::engine::Vec2{1.0f, 1.0f}, Color{1.0f, 0.0f, 1.0f, 1.0f});
        auto& caption = s.add("Caption");
        caption.add<LayoutRect>(LayoutRect::at(100, 800, 500, 80));
        label = &caption.add<platform::ui::TextLabel>("");
    });
}

/// Runs `frames` frames of the changing scene under `drawing`, then captures the next one.
RgbImage after_frames(platform::render::Drawing drawing, int frames, std::string& shown_before_capture) {
    // Each run has its own engine and renderer, so no painted shape is carried from one way of
    // drawing to the other.
    Drawn d;
    d.renderer.set_drawing(drawing);
    platform::ui::TextLabel* label = nullptr;
    changing_scene(d.h, label);
    for (int i = 0; i < frames; ++i) {
        label->text = "Frame " + std::to_string(i);
        // 0.1 units are 12.8 pixels a frame, so a capture that showed an earlier frame would have
        // the ball in another place.
        d.h.find("Ball")->placement.position = {0.1f * static_cast<float>(i), 0.0f, 0.0f};
        d.h.frames(1);
    }
    // Read before the capture, which draws a frame in either mode and would fill in the text.
    shown_before_capture = std::string(d.renderer.shown_text(*label));
    label->text = "Captured";
    return capture(d.h);
}

}  // namespace

TEST(Renderer, DrawingOnlyWhenAskedSkipsTheFramesNobodyLooksAtAndCapturesTheSamePixels) {
    std::string every_shown;
    std::string asked_shown;
    const RgbImage every = after_frames(platform::render::Drawing::every_frame, 5, every_shown);
    const RgbImage asked = after_frames(platform::render::Drawing::when_asked, 5, asked_shown);
    EXPECT_EQ(every_shown, "Frame 4");
    EXPECT_EQ(asked_shown, "") << "no frame before the capture was drawn";
    ASSERT_EQ(asked.width, 720);
    // The pictures must match exactly, although one renderer has drawn five frames before and the
    // other none. Comparing inside EXPECT_TRUE keeps a failure from printing some 2.7 million
    // bytes.
    EXPECT_TRUE(asked.rgb == every.rgb) << "the capture is the frame every-frame drawing gives";
}

TEST(Renderer, DrawingOnlyWhenAskedDrawsTheFrameAskedFor) {
    Drawn d;
    d.renderer.set_drawing(platform::render::Drawing::when_asked);
    platform::ui::TextLabel* label = nullptr;
    changing_scene(d.h, label);
    label->text = "First";
    // The request holds for one frame. The engine still runs the next one, but the label's shown
    // text stays what was last drawn.
    d.renderer.draw_next_frame();
    d.h.frames(1);
    EXPECT_EQ(d.renderer.shown_text(*label), "First");
    label->text = "Second";
    d.h.frames(1);
    EXPECT_EQ(d.renderer.shown_text(*label), "First") << "only the frame asked for";
}

// SDL's scan for game controllers is not what a player waits for at start: it runs once the
// first frame is shown.
TEST(SdlEvents, TheGamepadsStartOnlyOnceTheFirstFrameIsShown) {
    Drawn d;
    platform::input::SdlEvents events(d.renderer, {});
    d.h.engine.add_system(events);
    d.h.fixture([](Screen& s) { image_at(s, "Everything", 0, 0, 720, 1280, {1.0f, 1.0f, 1.0f, 1.0f}); });
    // One frame is not enough to start the gamepads; the second one does it, with the first
    // already shown.
    d.h.frames(1);
    EXPECT_FALSE(events.gamepads_started()) << "started before the first present";
    d.h.frames(1);
    EXPECT_TRUE(events.gamepads_started());
    // events is destroyed before d, so it leaves the engine while both still exist.
    d.h.engine.remove_system(events);
}
