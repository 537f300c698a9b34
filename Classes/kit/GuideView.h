#pragma once

#include <string>
#include <vector>

#include "BaseView.h"

namespace bonbon {

// The base of the guides, which show a gesture and tell their parent view when it has been made.
class GuideView : public BaseView {
public:
    // The word to tell at the end. An empty one is ignored.
    void setShuoMing(const std::string& word) {
        if (!word.empty()) doneName = word;
    }

protected:
    // An arrow's scene file holds the arrow "bg", whose children are the marks along it, tagged from 1.
    void loadArrow(const std::string& file) { loadUI(file, ALIGNTYPE::None); }
    Node* getArrow() const { return getWidget("bg"); }
    std::vector<Node*> getMarks() const { return getArrow() ? getArrow()->getChildren() : std::vector<Node*>{}; }

    void tellDone() const { tellParent(doneName); }

private:
    std::string doneName = "game_huadong_over";
};

}  // namespace bonbon
