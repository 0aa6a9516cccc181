/*
 * Runs the string helpers over tables of inputs and expected results: splitting, replacing,
 * filling patterns, writing amounts and Base64. The cases share no state, so each row can be
 * changed by itself.
 */
#include "tavlo/TVLStringUtil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Util = Tavlo::TVLStringUtil;

// Each character of the separators splits by itself. All empty pieces at the end are dropped, so
// "a//" gives one piece and "/" none, but a text without a separator comes back whole, even when
// it is empty.
TEST(StringUtil, SplitKeepsEmptyPiecesExceptAtTheEnd) {
    const struct {
        const char *text, *separators;
        std::vector<std::string> pieces;
    } cases[] = {{"a/b/c", "/", {"a", "b", "c"}},
                 {"a//b", "/", {"a", "", "b"}},
                 {"/a", "/", {"", "a"}},
                 {"a//", "/", {"a"}},
                 {"/", "/", {}},
                 {"", "/", {""}},
                 {"a,b;c", ",;", {"a", "b", "c"}},
                 {"a/b", "", {"a/b"}}};
    for (const auto& [text, separators, pieces] : cases) EXPECT_EQ(Util::split(text, separators), pieces) << text;
}

// The search goes on behind the inserted text. "aaaa" becomes "aa" and is not shortened again, and
// "a" to "aa" comes to an end. An empty search text changes nothing.
TEST(StringUtil, ReplacementsDoNotCascade) {
    const struct {
        const char *text, *from, *to, *result;
    } cases[] = {
        {"aaaa", "aa", "a", "aa"}, {"aba", "a", "aa", "aabaa"}, {"a.b.", ".", "", "ab"}, {"ab", "", "x", "ab"}};
    for (const auto& [original, from, to, result] : cases) {
        std::string text = original;
        Util::stringReplace(text, from, to);
        EXPECT_EQ(text, result);
    }
}

TEST(StringUtil, FillPutsValuesInPlaceAndBearsAnyPattern) {
    // The amount does not fit into 32 bits.
    EXPECT_EQ(Util::fill("%s: %lld KP, 100%%", std::string("樽"), 5'000'000'000), "樽: 5000000000 KP, 100%");
    // A width is a minimum, so 123 keeps its three digits under %02d, and the minus of -4 counts
    // towards the three places.
    EXPECT_EQ(Util::fill("tool_%04d_%02d_%3d_%03d", 7, 123, 5, -4), "tool_0007_123_  5_-04");
    // The inserted "%d" is not filled in turn, and a placeholder without a value, or an unknown
    // one such as %n, stays as it stands.
    EXPECT_EQ(Util::fill("%s %s %n %d", 1, "%d"), "1 %d %n %d");
    EXPECT_EQ(Util::fill("50% off, %", 1), "50% off, %");
    // A width too large to use is dropped rather than padded out.
    EXPECT_EQ(Util::fill("%99999999999d", 1), "1");
}

TEST(StringUtil, MoneyHasACommaEveryThreeDigits) {
    // -999 must not get a comma behind its sign. The smallest 64-bit number has no positive
    // counterpart, so the digits cannot be had by simply negating it.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1005, "1,005"},
        {2345678, "2,345,678"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Util::moneyFormat(amount), text);
    // The second argument goes before the amount, and the third, if given, replaces a zero
    // together with that prefix.
    EXPECT_EQ(Util::moneyFormat(2500, "x", "free"), "x2,500");
    EXPECT_EQ(Util::moneyFormat(0, "x", "free"), "free");
    EXPECT_EQ(Util::moneyFormat(0, "x"), "x0");
}

TEST(StringUtil, Base64FollowsTheRfcAndStopsAtAForeignCharacter) {
    // The last case yields both + and / and ends in a zero byte, so its length is given
    // explicitly.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\xfe\0", 4}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Util::encodeBase64(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), text);
        EXPECT_EQ(Util::decodeBase64(text), bytes);
    }
    // Decoding ends at the blank: the four characters before it give "foo", and the lone Y holds
    // too few bits for a byte.
    EXPECT_EQ(Util::decodeBase64("Zm9vY Fy"), "foo");
}

} // namespace
