/*
 * Checks that a property list gives its values by key, falls back where a value is missing or of
 * another kind, and turns into nothing as a whole when the file is broken. Files are written by
 * makeFile() and read by Property::load(), and takeBadFiles() hands over the names reported since
 * it was last asked.
 */
#include "io/PropertyList.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using PropertyLists = EngineTest;

TEST_F(PropertyLists, GiveTheirValuesAndFallbacksForWhatIsNotThere) {
    const Property root = Property::load(makeFile("good.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <plist version="1.0"><dict>
            <key>speed</key> <real>-1.5</real>
            <key>count</key> <integer>12</integer> <!-- a comment -->
            <key>endless</key> <true/>
            <key>huge</key> <real>1e99</real>
            <key>none</key> <array> </array>
            <key>texts</key> <array><string>糖 &amp; salt</string><string> </string><string/></array>
        </dict></plist>)"));

    EXPECT_EQ(root["speed"].asFloat(), -1.5f);
    EXPECT_EQ(root["count"].asFloat(), 12);
    EXPECT_TRUE(root["endless"].asBool());
    EXPECT_TRUE(root["none"].isArray());
    Texts texts;
    for (const Property& item : root["texts"].items()) texts.push_back(item.asString());
    EXPECT_THAT(texts, testing::ElementsAre("糖 & salt", " ", ""));

    // 1e99 is beyond the range of a float, so it counts as no number rather than as infinity.
    for (const char* notANumber : {"huge", "texts", "absent"}) EXPECT_EQ(root[notANumber].asFloat(7), 7) << notANumber;
    EXPECT_TRUE(root["speed"]["deeper"].isEmpty());
    // The elements of an array are what items() gives, and root is a dictionary.
    EXPECT_TRUE(root.items().empty());
}

TEST_F(PropertyLists, ThatAreBrokenGiveOneLogLineAndNothing) {
    std::string bottomless = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        // All the tags open before the first one closes, so the arrays nest 100000 deep. A reader
        // that calls itself for each level could run out of stack.
        for (int depth = 0; depth < 100000; ++depth) bottomless += tag;
    }
    const Texts broken = {"",
                          "<plist><array><string>cut sho",
                          "<plist/>",
                          "<html><array/></html>",
                          "<plist><array><sweet/></array></plist>",
                          "<plist><dict><key>alone</key></dict></plist>",
                          "<plist><dict><string>a</string><string>b</string></dict></plist>",
                          bottomless + "</plist>"};
    for (const std::string& content : broken) {
        const std::string file = makeFile("broken.plist", content);
        EXPECT_TRUE(Property::load(file).isEmpty()) << content.substr(0, 80);
        EXPECT_THAT(takeBadFiles(), testing::ElementsAre(file));
    }
}

}  // namespace
}  // namespace engine
