/*
 * Checks the pictures and animation clips of the match by painting them and measuring the pixels,
 * with no window or renderer. The fixture registers the painters in its own `Art`, and `paint`
 * looks one up by name and runs it. The small helpers read a pixel, turn a picture and compute how
 * much two pictures differ. The tests then ask for visible qualities, such as clear corners,
 * stripes or enough difference, through thresholds, so the art can be retouched without changing
 * them as long as those qualities remain.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "art/match_art.hpp"

using platform::render::Art;
using platform::render::PixelImage;

namespace {

// The sizes below follow from the world size: a pitch of 720 by 1280 pixels is 9 by 16 units at 80
// pixels each.
struct Expected {
    std::string name;
    int width;
    int height;
};

/// Every picture of the match, at 80 pixels per world unit.
const Expected expected[] = {
    {"pitch_0", 720, 1280}, {"pitch_1", 720, 1280}, {"pitch_2", 720, 1280}, {"goal", 440, 128},      {"post", 20, 128},
    {"ball_0", 56, 56},     {"ball_1", 56, 56},     {"ball_2", 56, 56},     {"keeper_body", 128, 128}, {"glove_0", 144, 48},
    {"glove_1", 144, 48},   {"glove_2", 144, 48},   {"glove_3", 144, 48},   {"glove_4", 144, 48},    {"glove_5", 144, 48},
    {"glove_6", 144, 48},   {"coin", 48, 48},       {"coin_glint", 48, 48},
};

// Channels are ints from 0 to 255, so that they can be subtracted without wrapping.
struct Rgba8 {
    int r, g, b, a;
};
Rgba8 at(const PixelImage& image, int x, int y) {
    // Red is in the highest byte and alpha in the lowest: 0x208040FF gives 32, 128, 64, 255.
    // Nothing checks the coordinates, so x and y must lie inside the picture.
    const std::uint32_t p = image.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x];
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
// Runs from 0 for equal pixels to 1020 when all four channels are at opposite ends.
int difference(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a); }

/// The share of pixels that two pictures of one size show clearly differently.
double share_different(const PixelImage& a, const PixelImage& b) {
    int different = 0;
    for (int y = 0; y < a.height; ++y) {
        // A change of 20 in red, green and blue adds up to 60 and does not count; 21 in each gives
        // 63 and does. `b` is read at the coordinates of `a`, so the two must have the same size.
        for (int x = 0; x < a.width; ++x) different += difference(at(a, x, y), at(b, x, y)) > 60 ? 1 : 0;
    }
    return static_cast<double>(different) / (a.width * a.height);
}

/// The picture turned a quarter turn clockwise (for square pictures).
PixelImage quarter_turn(const PixelImage& image) {
    PixelImage out{image.height, image.width, std::vector<std::uint32_t>(image.rgba.size())};
    for (int y = 0; y < image.height; ++y) {
        // Pixel (x, y) moves to column width - 1 - y of row x. In a 56 pixel ball the top left
        // corner (0, 0) goes to (55, 0), the top right, which is clockwise.
        for (int x = 0; x < image.width; ++x) out.rgba[static_cast<std::size_t>(x) * out.width + (out.width - 1 - y)] = image.rgba[static_cast<std::size_t>(y) * image.width + x];
    }
    return out;
}

struct MatchArt : ::testing::Test {
    Art art;
    // GoogleTest builds a new fixture for each test, so pictures registered in one are not seen by
    // another.
    MatchArt() { art::register_match_art(art); }
    PixelImage paint(const std::string& name) const {
        const Art::Painter* painter = art.find(name);
        // An ASSERT cannot be used in a function that returns a value. A missing painter is
        // reported here and gives an empty picture.
        EXPECT_NE(painter, nullptr) << name;
        return painter ? (*painter)() : PixelImage{};
    }
};

TEST_F(MatchArt, EveryPictureIsRegisteredAndPaintsTheSameAtItsSizeEachTime) {
    art::register_match_art(art);  // a second registration changes nothing
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const PixelImage image = paint(e.name);
        ASSERT_EQ(image.width, e.width);
        ASSERT_EQ(image.height, e.height);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(e.width) * e.height);
        std::set<std::uint32_t> colours(image.rgba.begin(), image.rgba.end());
        EXPECT_GT(colours.size(), 50u) << "a picture, not a flat fill";
        // Paints a second time and compares all the pixels, so a painter must not depend on
        // unseeded randomness or on what was painted before.
        EXPECT_EQ(paint(e.name).rgba, image.rgba);
    }
}

TEST_F(MatchArt, RoundThingsAreRoundWithClearCornersAndSolidMiddles) {
    for (const char* name : {"ball_0", "ball_1", "ball_2", "coin", "coin_glint"}) {
        SCOPED_TRACE(name);
        const PixelImage image = paint(name);
        const int last = image.width - 1;
        // The point (4, 4) tells a disc from a square with slightly cut corners. In a 56 pixel
        // ball it is about 34 pixels from the centre, outside the radius of 28; in a 48 pixel coin
        // about 28, outside 24.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}, std::pair{4, 4}}) {
            EXPECT_EQ(at(image, x, y).a, 0);
        }
        EXPECT_EQ(at(image, image.width / 2, image.height / 2).a, 255);
        EXPECT_EQ(at(image, image.width / 2, 2).a, 255);  // the disc reaches the edge
        // Smooth edges: partly covered pixels round the rim.
        int partial = 0;
        for (std::uint32_t p : image.rgba) partial += (p & 0xFF) > 0 && (p & 0xFF) < 255 ? 1 : 0;
        EXPECT_GT(partial, image.width);
    }
}

TEST_F(MatchArt, BallsShowTheirSpinAndDifferFromEachOther) {
    const PixelImage balls[] = {paint("ball_0"), paint("ball_1"), paint("ball_2")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A quarter turn and a half turn look different: a spinning ball is seen to spin.
        const PixelImage quarter = quarter_turn(balls[i]);
        EXPECT_GT(share_different(balls[i], quarter), 0.1);
        // `quarter` has been turned once already, so two more turns put it 270 degrees from the
        // original.
        EXPECT_GT(share_different(balls[i], quarter_turn(quarter_turn(quarter))), 0.1);
        // The remainder wraps round, giving the pairs 0 and 1, 1 and 2, 2 and 0.
        EXPECT_GT(share_different(balls[i], balls[(i + 1) % 3]), 0.2);
    }
}

TEST_F(MatchArt, PitchesAreOpaqueStripedGreenWithWhiteLinesAndDifferFromEachOther) {
    PixelImage pitches[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        pitches[i] = paint("pitch_" + std::to_string(i));
        const PixelImage& pitch = pitches[i];
        std::set<int> greens;
        int white = 0;
        for (int y = 0; y < pitch.height; ++y) {
            for (int x = 0; x < pitch.width; ++x) {
                const Rgba8 c = at(pitch, x, y);
                ASSERT_EQ(c.a, 255);
                // Blue has a lower bar than red and green, so slightly warm whites still count as
                // lines.
                if (c.r > 170 && c.g > 170 && c.b > 150) ++white;
                // Greens are grouped in steps of 12, so that tiny variations within a shade do not
                // pass for stripes: 96 to 107 fall in group 8 and 108 starts group 9.
                if (c.g > c.r && c.g > c.b) greens.insert(c.g / 12);
            }
        }
        EXPECT_GE(greens.size(), 2u);
        EXPECT_GT(white, 5000) << "the lines";
        // Mowing stripes: the middle column, away from the lines, swings between light and dark.
        int darkest = 255, lightest = 0;
        // Samples column 200 at every fourth row from 40 to 556, 130 points, enough to cross both
        // light and dark bands.
        for (int y = 40; y < 560; y += 4) {
            const int g = at(pitch, 200, y).g;
            darkest = std::min(darkest, g);
            lightest = std::max(lightest, g);
        }
        EXPECT_GT(lightest - darkest, 15);
    }
    EXPECT_GT(share_different(pitches[0], pitches[1]), 0.3);
    EXPECT_GT(share_different(pitches[1], pitches[2]), 0.3);
    EXPECT_GT(share_different(pitches[0], pitches[2]), 0.3);
}

TEST_F(MatchArt, SevenPairsOfGlovesAllDifferent) {
    std::vector<PixelImage> gloves;
    for (int i = 0; i < 7; ++i) gloves.push_back(paint("glove_" + std::to_string(i)));
    for (int i = 0; i < 7; ++i) {
        // A pair: gloves at both ends, nothing in the middle between them.
        EXPECT_EQ(at(gloves[i], 72, 24).a, 0);
        EXPECT_EQ(at(gloves[i], 20, 24).a, 255);
        EXPECT_EQ(at(gloves[i], 124, 24).a, 255);
        // Starting at i + 1 compares each pair once, 21 comparisons for seven pictures.
        for (int j = i + 1; j < 7; ++j) {
            SCOPED_TRACE(testing::Message() << "glove_" << i << " and glove_" << j);
            EXPECT_GT(share_different(gloves[i], gloves[j]), 0.1);
        }
    }
    // The most expensive pair is gold: warm, bright, little blue.
    const Rgba8 gold = at(gloves[6], 20, 28);
    EXPECT_GT(gold.r, gold.b + 60);
    EXPECT_GT(gold.g, gold.b + 30);
}

TEST_F(MatchArt, TheGoalHasASolidFrameAndANetToSeeThrough) {
    const PixelImage goal = paint("goal");
    int see_through = 0;
    // Counts faintly covered pixels, alpha 1 to 127. Fully clear ones are left out, so an empty
    // picture would not pass as a net. More than 18773 of the 56320 pixels must qualify.
    for (std::uint32_t p : goal.rgba) see_through += (p & 0xFF) > 0 && (p & 0xFF) < 128 ? 1 : 0;
    EXPECT_GT(see_through, goal.width * goal.height / 3) << "the net's holes";
    const Rgba8 crossbar = at(goal, goal.width / 2, 9);
    EXPECT_EQ(crossbar.a, 255);
    // The sum can reach 765, so above 600 means a nearly white bar.
    EXPECT_GT(crossbar.r + crossbar.g + crossbar.b, 600);

    const PixelImage keeper = paint("keeper_body");
    EXPECT_EQ(at(keeper, 0, 0).a, 0);
    EXPECT_EQ(at(keeper, 64, 60).a, 255);  // the jersey's back
}

TEST_F(MatchArt, TheClipsPunchOutAndBackAndPulseTheCoin) {
    const auto save = art::keeper_save_clip();
    EXPECT_EQ(save.name, "stopped");
    EXPECT_FALSE(save.looping);
    EXPECT_NEAR(save.duration(), 0.35f, 0.05f);
    ASSERT_GE(save.keys.size(), 3u);
    // The clip starts and ends at the scale of 1 and ends unrotated, so the keeper is back at rest
    // when it stops.
    EXPECT_EQ(save.keys.front().scale.x, 1.0f);
    EXPECT_EQ(save.keys.back().scale.x, 1.0f);
    EXPECT_EQ(save.keys.back().rotation, 0.0f);
    float biggest = 0.0f;
    for (const auto& key : save.keys) biggest = std::max(biggest, key.scale.x);
    EXPECT_GT(biggest, 1.15f);

    const auto idle = art::coin_idle_clip();
    EXPECT_TRUE(idle.looping);
    EXPECT_GT(idle.duration(), 0.5f);
    for (const auto& key : idle.keys) {
        // A key may leave its picture name empty. Where it names one, that picture must be among
        // those registered, or the coin would have nothing to show.
        if (!key.art.empty()) {
            EXPECT_NE(art.find(key.art), nullptr) << key.art;
        }
    }
}

}  // namespace
