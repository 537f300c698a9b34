#pragma once

#include <string>

#include "BaseView.h"

namespace bonbon {

// How a chosen cell is marked: a wreath that turns behind its picture, or a glow that stands on its bottom edge.
enum class ClickMark { None, Spinning, Bottom };

// One cell of a choice list. The list decides every touch; a subclass says what a tap chooses.
class ListIconView : public BaseView {
public:
    static constexpr const char* kPicture = "icon";
    static constexpr const char* kBackground = "icon_bg";
    static constexpr const char* kMark = "list_yes";
    // The number of a cell that cannot be dragged out.
    static constexpr int kFixed = -1;

    // Adds the item's picture and its lock badges, so the cell's name and number must be set before.
    void addFile(const std::string& file, float pictureScale = 1);
    // Gives the cell the background's size. Pictures that were added earlier stay where they are.
    void addBgFile(const std::string& file);
    // Two items side by side.
    void addMoreNode(Node& first, Node& second, Size size);

    // A tap calls both, in this order.
    virtual void onClick(Vec2 /*windowPoint*/) {}
    virtual void onClick() {}
    // Puts up the selection mark, or takes it away.
    void onClickEffect(bool on);

    // The name and the number are what the locks know the item by.
    const std::string& getIconName() const { return iconName; }
    void setIconName(std::string value) { iconName = std::move(value); }
    int getIconNum() const { return iconNum; }
    void setIconNum(int value) { iconNum = value; }
    // The kind of list that the cell belongs to.
    int getIconStyle() const { return iconStyle; }
    void setIconStyle(int value) { iconStyle = value; }
    Node* getListView() const { return listView.get(); }
    void setListView(Node* list) { listView = list; }
    ClickMark getIsClickFlag() const { return isClickFlag; }
    void setIsClickFlag(ClickMark mark) { isClickFlag = mark; }
    const std::string& getFileName() const { return fileName; }
    void setFileName(std::string value) { fileName = std::move(value); }

private:
    void takeSize(Size size);
    Sprite& addBehind(const std::string& file, const char* childName);

    int iconNum = 0;
    int iconStyle = 0;
    Handle<Node> listView;
    ClickMark isClickFlag = ClickMark::None;
    std::string fileName;
    std::string iconName;
};

}  // namespace bonbon
