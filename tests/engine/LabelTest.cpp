/*
 * Checks text from its bytes up to its pixels: decoding UTF-8, breaking lines, measuring labels
 * and drawing them. The first tests are pure functions and need no engine; the size tests need the
 * engine but no window; the rest draw and look at the inked part of a shot. Layout works in
 * points, while shots are in pixels, two to a point in the usual window, with rows counted from
 * the top.
 */
#include "engine/text/Label.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Utf8.h"
#include "tests/engine/DrawingTest.h"

using namespace engine;

namespace {

constexpr const char* MessageFont = "MS Pゴシック";

TEST(Utf8, ValidTextComesBackAndEachBadByteBecomesOneReplacement) {
    EXPECT_EQ(decodeUtf8("aé樽😀"), U"aé樽😀");
    EXPECT_EQ(encodeUtf8(U"aé樽😀"), "aé樽😀");
    // In turn: a continuation byte on its own, a three-byte sequence cut short, an overlong slash
    // and an encoded surrogate. Each bad byte gives its own replacement, and decoding resumes at
    // the next byte, so the z survives.
    EXPECT_EQ(decodeUtf8("\x80z"), U"\uFFFDz");
    EXPECT_EQ(decodeUtf8("z\xE6\xA8"), U"z\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(LineBreaking, FollowsTheRulesOfBothLanguages) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    // Width 0 means no limit, and a trailing newline adds an empty line while empty text has none.
    // "さします" would fit in four, but 。 may not start a line, so す moves down with it; likewise 「
    // may not end a line and a small ョ may not start one. "got 12," would fit in eight, but a
    // number is not split at its comma, and 5 stays with 本. A width below one character still
    // places one per line, so breaking always advances.
    for (const Case& c : {Case{"stab the barrel now", 10, "stab the|barrel now|"},
                          {"stab the barrel now", 0, "stab the barrel now|"},
                          {"one\n\ntwo\n", 10, "one||two||"},
                          {"unbreakable", 4, "unbr|eaka|ble|"},
                          {"one-time item", 6, "one-|time|item|"},
                          {"got 12,000 KP", 8, "got|12,000|KP|"},
                          {"たるにナイフをさす", 4, "たるにナ|イフをさ|す|"},
                          {"さします。つぎ", 4, "さしま|す。つぎ|"},
                          {"これは「たる」", 4, "これは|「たる」|"},
                          {"あたりショット", 4, "あたり|ショット|"},
                          {"ナイフSTRが", 5, "ナイフ|STRが|"},
                          {"ナイフ5本", 4, "ナイフ|5本|"},
                          {"ab", 0.5f, "a|b|"},
                          {"", 4, ""}}) {
        const std::u32string text = decodeUtf8(c.text);
        std::string lines;
        // Every character measures 1, so a width is simply a number of characters.
        for (const TextLine& line : breakLines(text, c.width, [](char32_t) { return 1.0f; })) {
            lines += encodeUtf8(line.characters) + "|";
        }
        EXPECT_EQ(lines, c.lines);
    }
}

using LabelSizeTest = EngineTest;

TEST_F(LabelSizeTest, AFullWidthSignThatTheTypefaceLacksIsItsAsciiTwin) {
    EXPECT_EQ(Label::create("25％＃Ａ", MessageFont, 20)->size(), Label::create("25%#A", MessageFont, 20)->size());
}

TEST_F(LabelSizeTest, TakesItsTextsSizeOrWrapsAndGrows) {
    Label* label = Label::create("海賊の宝の樽", MessageFont, 20);
    EXPECT_EQ(label->size(), (Size{120, 24}));
    label->setDimensions({50, 0});
    EXPECT_EQ(label->size(), (Size{50, 72}));
    label->setText("");
    EXPECT_EQ(label->size(), (Size{50, 0}));
}

TEST_F(LabelSizeTest, TextTooLongForItsBoxShrinksBeforeAnyIsLost) {
    Label* label = Label::create("海賊の宝の樽", MessageFont, 20, {100, 24});
    ASSERT_EQ(label->lines().size(), 1u);
    EXPECT_EQ(label->lines()[0].characters, U"海賊の宝の樽");
    // Six characters at 16.5 take 99 of the 100 points; at 17 they would need 102.
    EXPECT_EQ(label->shownFontSize(), 16.5f);

    label->setText(std::string(500, 'W'));
    EXPECT_EQ(label->lines().size(), 1u);
    label->setText("樽");
    // Shrinking starts from the requested size each time, so a short text after a long one is full
    // size again.
    EXPECT_EQ(label->shownFontSize(), 20);
    EXPECT_EQ(label->size(), (Size{100, 24}));
}

using LabelTest = DrawingTest;

TEST_F(LabelTest, AlignsItsTextInsideItsDimensions) {
    Label* label = show(Label::create("国", MessageFont, 20, {200, 100}), {0, 380});
    for (int place = 0; place < 3; ++place) {
        label->setAlign(static_cast<TextAlign>(place));
        label->setVerticalAlign(static_cast<VerticalAlign>(place));
        const PixelRect ink = inkedPart(screen.shot());
        EXPECT_NEAR(ink.x + ink.width / 2, 20 + place * 180, 2);
        EXPECT_NEAR(ink.y + ink.height / 2, 24 + place * 76, 2);
    }
}

TEST_F(LabelTest, IsWhiteUntilColouredAndSharpInALargerWindow) {
    Label* label = show(Label::create("■", "Arial-Bold", 20), {10, 10});
    EXPECT_EQ(screen.at(label->frame().centre()), White);

    label->setColor({255, 0, 0});
    director().viewport().setWindowSize({1280, 1920});
    const Image shot = screen.shot();
    const PixelRect ink = inkedPart(shot);
    // One pixel inside the corner is pure red only if the glyph was drawn anew for the doubled
    // window; a stretched one would have blurred edges.
    EXPECT_EQ(shot.at(ink.x + 1, ink.y + 1), Red);
}

TEST_F(LabelTest, BothFontsHaveKanjiAndSymbolsAndBearEmptyOrBadText) {
    const auto shotOf = [this](const char* text, const char* font) {
        // Each shot must hold one label alone, or the comparisons below would see earlier ones.
        scene()->removeAllChildren();
        show(Label::create(text, font, 20));
        return screen.shot();
    };
    for (const char* font : {MessageFont, "Arial-Bold"}) {
        // Characters without a glyph would all show the same box.
        EXPECT_FALSE(shotOf("樽", font) == shotOf("宝", font));
        EXPECT_FALSE(shotOf("★", font) == shotOf("♪", font));
    }
    EXPECT_FALSE(shotOf("樽", MessageFont) == shotOf("樽", "Arial-Bold"));
    EXPECT_TRUE(inkedPart(shotOf("", MessageFont)).isEmpty());
    EXPECT_FALSE(inkedPart(shotOf("\xFF\xE6", MessageFont)).isEmpty());
}

TEST_F(LabelTest, AnAtlasLabelPicksItsCellsAndLeavesGapsForOtherCharacters) {
    // Four cells of 18 by 22 pixels, which is 9 by 11 points. Counting from '0' along the rows, 0
    // is red, 1 green and 2 blue; the space and the x lie outside the cells but still take up a
    // cell's width.
    Image cells({36, 44}, Red);
    paint(cells, {18, 0, 18, 22}, Green);
    paint(cells, {0, 22, 18, 22}, Blue);
    AtlasLabel* label = show(AtlasLabel::create("2 1x0", saved("digits.png", cells), {9, 11}, '0'));

    EXPECT_EQ(label->size(), (Size{45, 11}));
    const Pixel expected[] = {Blue, Black, Green, Black, Red};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(screen.at({i * 9 + 4.0f, 5}), expected[i]) << i;
}

} // namespace
