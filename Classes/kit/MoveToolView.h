#pragma once

#include "kit/ToolView.h"

namespace bonbon {

// A tool bar whose groups "tool1", "tool2" ... are the pages of one sliding strip. The arrows "left" and "right" or a
// swipe turn the page, and the button "up" folds the strip and its background "bg" away and brings them back.
class MoveToolView : public ToolView {
public:
    // Puts the strip on the current page and redraws the dots. A slide that is not quick runs in from the last page.
    void initPage(bool quick, bool animated);
    // Opens or folds the strip; with `force`, also if it already is so.
    void setToolEnable(bool opened, bool force);

    // Pages count from 1.
    int getMaxPage() const { return maxPage; }
    void setMaxPage(int page) { maxPage = page; }
    int getCurrentPage() const { return currentPage; }
    void setCurrentPage(int page) { currentPage = page; }
    int getLastPage() const { return lastPage; }
    void setLastPage(int page) { lastPage = page; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    // Another page shows now.
    virtual void decodePage() {}

    void onEnter() override;

    // The strip's x while it shows that page.
    static float pageOffset(int page) { return static_cast<float>(1 - page) * kLayoutSize.width; }

    // A page that no swipe leads to; 0 for none.
    int blockedPage = 0;
    bool pagingEnabled = true;

private:
    float restHeight() const;
    void turnPage(int by);
    void showArrows();
    void drawDots();

    Handle<Node> pageNode;
    bool open = true;
    int maxPage = 1;
    int currentPage = 1;
    // The page that decodePage() last heard of.
    int lastPage = 1;
};

}  // namespace bonbon
