#pragma once

#include <string>

#include "DropView.h"
#include "game/cooking/Recipe.h"

namespace bonbon {

class BRELKAMOZhiZuoUIView;

// The cooking level: five steps are made and poured into a pot, and the result is judged against a secret order.
class BRELKAMOZhiZuoView : public DropView {
public:
    static constexpr const char* kPotMouth = "fanren_dongxi";
    // The word with which a sub-step reports that it is over.
    static std::string stepEndWord(int step);

    void callback(const std::string& word) override;

    const Recipe& getOrder() const { return order; }
    const Recipe& getChosen() const { return chosen; }
    void setChosen(int step, const Ingredients& ids) { chosen.of(step) = ids; }

private:
    void onRun() override;

    void clearKitchen();
    void dropPot();
    void endSubStep(int step);
    void playFinale();
    void judge();

    Recipe order;
    Recipe chosen;
    Handle<BRELKAMOZhiZuoUIView> stepBar;
};

// The level that is being played, for the views that belong to it.
BRELKAMOZhiZuoView& kitchen();

}  // namespace bonbon
