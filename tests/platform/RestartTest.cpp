#include "LanguageManager.h"
#include "host/Host.h"
#include "services/NativeEntryPoints.h"
#include "support/GameTest.h"
#include "support/Program.h"

namespace bonbon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Restart = GameTest;

// The singletons are never reset, so the second run is another program on the same data folder.
TEST_F(Restart, RemembersTheConsentLanguageAndSilenceChosenOnTheWayToTheMap) {
    launch();
    tap("agree");
    callNative("ADSplashActivity", "onSplashClose");
    waitForScene(CURRENTSCENE::Title);

    tap("paopao");
    tap(node("language", static_cast<int>(LANGUAGE_TYPE::French)));
    waitForScene(CURRENTSCENE::Title);
    ASSERT_TRUE(stepUntil([] { return node("kaishi").getOpacity() == kOpaque; }));
    tap("kaishi");
    waitForScene(CURRENTSCENE::Comic);
    tapPicture("mainbtn_next.png");
    waitForScene(CURRENTSCENE::Map);

    tapPicture("mainbtn_set_on.png");
    wait(0.5f);
    tapPicture("mainbtn_music_on.png");

    // Long enough for the comic to turn in its first panel, which is not silent, and to type its words.
    Program again({Program::built("drive"), "--data-dir", host().writableFolder},
                  "tree\nscene 5\nstep 900\ntree\nevents\n");
    ASSERT_EQ(again.finish(), 0) << again.getErrors();
    EXPECT_THAT(again.getOutput(), AllOf(HasSubstr("LogoView"), Not(HasSubstr("YinSiView")), HasSubstr(textOf("1_1")),
                                         Not(HasSubstr("getLanguage")), Not(HasSubstr(R"({"sound":)"))));
}

}  // namespace
}  // namespace bonbon
