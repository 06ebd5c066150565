/*
 * Runs one table of texts through both escaping functions, so each row shows where the two agree
 * and where they part.
 */
#include <gtest/gtest.h>

#include "career/social_escape.hpp"

using career::escape_address;
using career::escape_data;

TEST(SocialEscape, DataComponentAndWholeAddress) {
    struct Case {
        const char* text;
        const char* data;
        const char* address;
    };
    // The address form leaves : & # / ? and = as they are, while the data form escapes them. Both
    // escape a percent sign, and ã becomes its two UTF-8 bytes, %C3%A3.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"Super Score: 12", "Super%20Score%3A%2012", "Super%20Score:%2012"},
        {"a&b", "a%26b", "a&b"},
        {"#brightmoor", "%23brightmoor", "#brightmoor"},
        {"a/b", "a%2Fb", "a/b"},
        {"a?b=c", "a%3Fb%3Dc", "a?b=c"},
        {"100%", "100%25", "100%25"},
        {"Campeão", "Campe%C3%A3o", "Campe%C3%A3o"},
        {"\"<x>\"", "%22%3Cx%3E%22", "%22%3Cx%3E%22"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(escape_data(c.text), c.data);
        EXPECT_EQ(escape_address(c.text), c.address);
    }
}
