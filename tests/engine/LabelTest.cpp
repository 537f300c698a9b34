/*
 * Checks text as it appears on screen: a label is shown alone on black, and the box around its lit
 * pixels is compared with the label's own box or with an earlier shot. This covers scripts,
 * wrapping, shrinking, typing, outlines and malformed bytes without storing reference pictures.
 * The last test instead puts a spy in place of the host's text setter, to count how often text is
 * painted.
 */
#include "ui/Label.h"

#include "actions/Actions.h"
#include "graphics/DrawList.h"
#include "host/Host.h"
#include "host/TextSetter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Size kWindow{480, 240};

class LabelTest : public EngineTest {
protected:
    LabelTest() : EngineTest({.size = kWindow}) {}

    // Clears the scene first, so findInk sees this label only. Finish with the label of an earlier
    // call before calling again.
    Label& show(const std::string& text, TextStyle style = {}) {
        scene().removeAllChildren();
        style.ink = {255, 200, 0};
        Label& label = scene().add<Label>(text, style);
        label.setPosition(kWindow.centre());
        return label;
    }

    // The box around all that is not black, in window points.
    Rect findInk() {
        const Image shot = headless.screenshot();
        // Starts inside out, so the first lit pixel sets both corners. With no ink the size stays
        // negative, which the tests for blank text take as empty.
        Vec2 low{kWindow.width, kWindow.height};
        Vec2 high;
        for (int row = 0; row < shot.getHeight(); ++row) {
            for (int column = 0; column < shot.getWidth(); ++column) {
                if (shot.at(column, row) == kBlack) continue;
                // Rows count down from the top and points up from the bottom: in a window 240
                // high, row 10 spans 229 to 230, hence the point.y - 1 for the lower edge.
                const Vec2 point{static_cast<float>(column), kWindow.height - row};
                low = {std::min(low.x, point.x), std::min(low.y, point.y - 1)};
                high = {std::max(high.x, point.x + 1), std::max(high.y, point.y)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

    void expectInkWithin(const Label& label) {
        const Rect ink = findInk();
        const Rect box = label.getBoundingBox();
        // Guards against a box that is nearly bare. The check below allows the ink one point
        // beyond each edge.
        EXPECT_GT(ink.size.width, box.size.width / 2);
        EXPECT_TRUE(box.contains(ink.origin + Vec2{1, 1}) && box.contains({ink.right() - 1, ink.top() - 1}))
            << ink << " is not in " << box;
    }
};

TEST_F(LabelTest, AllThirteenLanguagesAreDrawnWithoutMissingGlyphs) {
    for (const char* text :
         {"我们来做糖果吧！", "Let’s make sweets!", "هيا نصنع الحلوى!", "Atenção, é açúcar!", "¡Añade azúcar!",
          "Hãy làm kẹo ngọt nhé!", "Ayo buat permen!", "Сделаем конфеты!", "Un cœur sucré à Noël", "사탕을 만들자!",
          "お菓子を作ろう！", "มาทำลูกอมกันเถอะ", "Süße Grüße!"}) {
        SCOPED_TRACE(text);
        const Label& label = show(text);
        EXPECT_FALSE(label.hasMissingGlyphs());
        expectInkWithin(label);
    }
    // A code point for private use, which ordinary fonts have no glyph for.
    EXPECT_TRUE(show("\U000F1234").hasMissingGlyphs());
}

TEST_F(LabelTest, TextWrapsInAWidthAndShrinksInABox) {
    for (const char* text : {"Stir the pot until the syrup shines", "คนหม้อไปเรื่อยๆจนกว่าน้ำเชื่อมจะเงางาม",
                             "一直搅拌锅里的糖浆，直到它闪闪发亮"}) {
        SCOPED_TRACE(text);
        // The height of a single line, since no box limits the text here.
        const float lineHeight = show(text).getHeight();
        const Label& wrapped = show(text, {.box = {200, 0}});
        EXPECT_GE(wrapped.getHeight(), 2 * lineHeight);
        EXPECT_FALSE(wrapped.overflows());
        expectInkWithin(wrapped);

        const Label& shrunk = show(text, {.box = {200, 60}});
        EXPECT_THAT(shrunk.getFittedFontSize(), testing::AllOf(testing::Gt(15), testing::Lt(30)));
        EXPECT_FALSE(shrunk.overflows());
        expectInkWithin(shrunk);
        // Too small a box for shrinking to help, so the label must admit that it overflows.
        EXPECT_TRUE(show(text, {.box = {30, 12}}).overflows());
    }

    // There is room for several lines, so ink less than 30 high shows that the word was kept on
    // one.
    show("Schokoladenbrunnen", {.box = {200, 200}});
    EXPECT_LT(findInk().size.height, 30) << "a word shrinks sooner than it is cut";
}

TEST_F(LabelTest, LinesStartAndAreTypedFromTheSideOfTheirScript) {
    for (const auto& [text, rightToLeft] : {std::pair{"Bonbon Isle", false}, {"جزيرة الحلوى", true}}) {
        SCOPED_TRACE(text);
        Label& label = show(text, {.align = TextStyle::Align::Left, .box = {400, 0}});
        // Left alignment means the side where the script begins, which for Arabic is the right.
        const auto start = [&](const Rect& box) { return rightToLeft ? box.right() : box.left(); };
        const Rect whole = findInk();
        EXPECT_NEAR(start(whole), start(label.getBoundingBox()), 5);

        label.showFirst(5);
        // The count is in bytes. Arabic letters take two each in UTF-8, so five bytes hold two
        // whole letters, and the half of the third is left out.
        EXPECT_EQ(label.getString(), rightToLeft ? "جز" : "Bonbo");
        // Typing must not shift the text: its start stays where it is in the full line.
        EXPECT_EQ(start(findInk()), start(whole));
        EXPECT_LT(findInk().size.width, whole.size.width * 0.7f);

        label.setString(text);
        EXPECT_EQ(findInk(), whole);
    }
}

TEST_F(LabelTest, TheOutlineLiesAroundTheInk) {
    show("I", {.fontSize = 100});
    const Rect bare = findInk();
    show("I", {.fontSize = 100, .outline = {0, 0, 200}, .outlineWidth = 6});
    // The outline adds its 6 points on both sides.
    EXPECT_NEAR(findInk().size.width, bare.size.width + 12, 1);
    const Image shot = headless.screenshot();
    EXPECT_EQ(shot.at(bare.centre().x, 120), (Colour{255, 200, 0}));
    // Three points outside the bare letter is the middle of the outline; 120 is half the window's
    // height.
    EXPECT_EQ(shot.at(bare.left() - 3, 120), (Colour{0, 0, 200}));
}

TEST_F(LabelTest, BytesThatAreNotUtf8BecomeReplacementMarks) {
    // Each byte that cannot be part of valid text gives one mark: stray and cut-off bytes,
    // overlong forms, surrogates, values beyond U+10FFFF, and the zero byte too.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xff-", "a�-"},    {"cut \xe7\xb3", "cut ��"},   {"\xc0\xaf", "��"}, {"\xed\xa0\x80", "���"},
        {{"a\0b", 3}, "a�b"}, {"\xf4\x90\x80\x80", "����"}, {"é糖𝄞", "é糖𝄞"},
    };
    for (const auto& [bytes, mended] : cases) {
        EXPECT_EQ(show(bytes).getString(), mended);
        EXPECT_FALSE(findInk().size.isEmpty());
    }
    for (const char* blank : {"", " \n "}) {
        show(blank);
        EXPECT_TRUE(findInk().size.isEmpty());
    }
}

TEST_F(LabelTest, ALabelIsPaintedAtTheSizeItRestsAtAndNotInEveryFrameOfAnAnimation) {
    struct Spy : TextSetter {
        TextMetrics measure(const std::string& text, const TextStyle& style) override {
            return real.measure(text, style);
        }
        PaintedText paint(const std::string& text, const TextStyle& style, std::size_t bytes, float density) override {
            densities.push_back(density);
            return real.paint(text, style, bytes, density);
        }
        // Bound when the spy is built, before the host is pointed at it, so calls go on to the
        // real setter and not back to the spy.
        TextSetter& real = *host().textSetter;
        std::vector<float> densities;
    } spy;
    host().textSetter = &spy;
    const auto play = [](int frames) {
        for (DrawList list; frames > 0; --frames) {
            step();
            // Builds the draw list in every frame, as drawing would, so that any painting a frame
            // calls for takes place.
            director().buildDrawList(list);
        }
    };

    Label& label = show("Yum!");
    label.setScale(0);
    label.run(easeBackOut(scaleTo(0.5f, 1.5f)));
    play(60);
    // Sixty frames of growth may cost three paintings at most, and the last must be at the final
    // scale of 1.5.
    EXPECT_LE(spy.densities.size(), 3u);
    EXPECT_FLOAT_EQ(spy.densities.back(), 1.5f);

    spy.densities.clear();
    label.run(repeatForever(scaleTo(0.4f, 1.8f), scaleTo(0.4f, 1.5f)));
    play(120);
    // Pulsing between 1.5 and 1.8 never rests, so the painting already made is stretched instead.
    EXPECT_THAT(spy.densities, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
