#pragma once

#include <string>

#include "Layers.h"
#include "support/GameTest.h"

namespace bonbon {

// A plain box, anchored at its middle.
inline Node& addBox(Node& parent, const std::string& name, Vec2 at, Size size = {80, 80}, int tag = kNoTag) {
    Node& box = parent.add<Sprite>();
    box.setName(name);
    box.setTag(tag);
    box.setContentSize(size);
    box.setPosition(at);
    return box;
}

inline Sprite& addPicture(Node& parent, const std::string& file, Vec2 at) {
    Sprite& picture = parent.add<Sprite>(file);
    picture.setPosition(at);
    return picture;
}

// An empty screen in a window of the layout's size, for a widget to be tried on.
class WidgetTest : public GameTest {
public:
    // Notes the words that it is told and the touches that get through to it.
    struct Screen : BaseView {
        void callback(const std::string& word) override { heard.push_back(word); }
        bool onTouchBegan(const Touch&) override {
            ++touches;
            return false;
        }

        Texts heard;
        int touches = 0;
    };

protected:
    explicit WidgetTest(Size window = kLayoutSize) : GameTest({.size = window}) {}

    // With a meadow behind the widgets, since they have no backdrop of their own.
    void shootOnMeadow(const std::string& name) {
        Node& meadow = ReaderManager::getNodeFromStudio("c_csb/c_kaichang_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Big);
        screen.addChild(meadow, -1);
        shoot(name);
        meadow.removeFromParent();
    }

    Screen& screen = openScreen();

private:
    Screen& openScreen() {
        launchInto(CURRENTSCENE::Logo);
        mainLayer().removeAllChildren();
        Screen& blank = make<Screen>();
        mainLayer().addUINode(&blank);
        return blank;
    }
};

}  // namespace bonbon
