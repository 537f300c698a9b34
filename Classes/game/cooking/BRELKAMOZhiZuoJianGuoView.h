#pragma once

#include "game/cooking/NutPlot.h"
#include "game/cooking/SubStepView.h"

namespace bonbon {

// The nut step: the child picks three seed bags, waters the three sprouts and harvests the trees, all by tapping.
class BRELKAMOZhiZuoJianGuoView : public SubStepView {
public:
    BRELKAMOZhiZuoJianGuoView() : SubStepView(CookingStep::kNuts) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // Brings the seed popup and the order box in, or takes them away.
    void enter_tankuang(bool show);

private:
    void onRun() override;
    void onPress(const Touch& touch) override;

    void openSeedPopup();
    void chooseBag(Node& bag);
    void sowAll();
    void harvest(int spot);
    void fillJar(int seedId);

    // Spots count from 1.
    Node& spotNode(int spot) const { return child("zhongzi_jiedian", spot); }
    NutPlot plot(int spot) const { return NutPlot(spotNode(spot)); }
    int seedOf(int spot) const { return seedIds.at(spot - 1); }
    Node& jar() const { return child("jianguoguan_root"); }

    Handle<Node> seedPopup;
    // By spot, in the order chosen.
    Ingredients seedIds{};
    int seedCount = 0;
    int harvestCount = 0;
};

}  // namespace bonbon
