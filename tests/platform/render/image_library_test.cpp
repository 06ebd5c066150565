/*
 * Checks that SDL_image is opened at run time: a successful open fills the function pointers, a
 * failed one leaves a message, and the program's binary does not list the library as needed. The
 * last test runs readelf on that binary, so the tool has to be installed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/image_library.hpp"

using platform::render::ImageLibrary;

TEST(ImageLibrary, OpensAtItsFirstUseWithEveryFunctionTheGameCalls) {
    const ImageLibrary& images = platform::render::image_library();
    ASSERT_TRUE(images.ready()) << images.problem();
    EXPECT_NE(images.load, nullptr);
    EXPECT_NE(images.load_png, nullptr);
    EXPECT_NE(images.load_jpg, nullptr);
    EXPECT_NE(images.save_png, nullptr);
}

TEST(ImageLibrary, ALibraryThatCannotBeOpenedSaysWhy) {
    const ImageLibrary missing("libno-such-image-library.so.0");
    // The constructor does not throw when the library is missing; ready() and problem() carry the
    // failure.
    EXPECT_FALSE(missing.ready());
    EXPECT_NE(missing.problem().find("SDL_image could not be loaded"), std::string::npos) << missing.problem();
}

// The libraries the first frame does not use are opened when first needed, not linked: the
// program's own list of needed libraries names none of them.
TEST(ImageLibrary, TheProgramIsNotLinkedToTheLibrariesItOpensLater) {
    const std::string command = std::string("readelf -d '") + PARADOR_BINARY + "'";
    // pclose as the deleter closes the pipe on every way out, also when an assertion returns
    // early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string listing;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) listing.append(buffer, n);
    // popen succeeds even if the shell cannot run readelf. An empty listing would then pass the
    // loop below, which only looks for names that must be absent.
    ASSERT_NE(listing.find("(NEEDED)"), std::string::npos) << "readelf gave no dynamic section:\n" << listing;
    for (const char* later : {"libSDL2_image", "libSDL2_mixer", "libcurl"}) {
        EXPECT_EQ(listing.find(later), std::string::npos) << later << " is linked:\n" << listing;
    }
}
