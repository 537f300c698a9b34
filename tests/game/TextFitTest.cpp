#include <filesystem>

#include "LanguageManager.h"
#include "host/Host.h"
#include "io/Files.h"
#include "layout/ScenePlan.h"
#include "support/GameTest.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

constexpr float kSmallestReadable = 16;
// A label that has to shrink further than this needs a larger box or fewer words.
constexpr float kMostShrinking = 0.55f;

class TextFit : public GameTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::Range(1, LanguageManager::kLanguageCount + 1));

void expectReadable(const NodePlan& plan) {
    const Label label(textOf(plan.textId), plan.style);
    SCOPED_TRACE(plan.textId + ": " + label.getString());
    EXPECT_NE(label.getString(), "");
    EXPECT_FALSE(label.hasMissingGlyphs());
    EXPECT_GT(plan.style.box.width, 0) << "without a size, nothing keeps the text in its place";
    EXPECT_FALSE(label.overflows());
    EXPECT_GE(label.getFittedFontSize(), std::max(kSmallestReadable, plan.style.fontSize * kMostShrinking));
}

// The story's lines and the comics' boxes name their text ids too, so they are among these.
TEST_P(TextFit, EveryLabelOfEverySceneFileIsReadable) {
    launch();
    languages().applyLanguageNumber(GetParam());

    Texts checked;
    for (const fs::path& file : fs::recursive_directory_iterator(host().resourceFolder)) {
        if (file.extension() != ".csb") continue;
        SCOPED_TRACE(file.filename());
        for (const NodePlan& plan : ScenePlan::parse(readFile(file).value()).nodes) {
            if (plan.textId.empty()) continue;
            expectReadable(plan);
            checked.push_back(plan.textId);
        }
    }
    EXPECT_THAT(checked, testing::IsSupersetOf({"1_1", "2_2", "0_1_1", "0_1_11", "try_again"}));
}

}  // namespace
}  // namespace bonbon
