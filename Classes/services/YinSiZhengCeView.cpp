/*
 * Shows the button that leads to the privacy policy, and a page that scrolls its text. The page
 * starts with a spinner and polls the policy manager until the text is there. Then showText()
 * fills the label, moves the loaded layout into a scroll view and sends it the touches that miss
 * the close button.
 */
#include "services/YinSiZhengCeView.h"

#include "LanguageManager.h"
#include "Motions.h"
#include "SoundManager.h"
#include "services/SDKManager.h"
#include "services/Server.h"
#include "services/YinSiZhengCeManager.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace bonbon {
namespace {

constexpr const char* kButton = "yinsizhengce";
constexpr const char* kSpinner = "video_loading";
constexpr int kTitleBarZ = 1;

}  // namespace

void YinSiZhengCeView::onRun() {
    loadUI("yinsizhengce/yinsizhengce_hengping.csb", ALIGNTYPE::TopRight, SCALETYPE::Height);
    addAction();
}

void YinSiZhengCeView::addAction() {
    // The pictures are told apart by tag, so their tags must equal the numbers of the language
    // enum.
    showOnlyTagged(child(kButton), static_cast<int>(languages().getCurrentLanguage()));
}

bool YinSiZhengCeView::onTouchBegan(const Touch& touch) {
    return pressFirstHit(touch, child(kButton).getChildren());
}

void YinSiZhengCeView::onTouchEnded(const Touch& touch) {
    // The finger must also be lifted on the button; sliding off it cancels the press.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sounds().playClickToolDouDou();
    sdk().onYinSiZhengCe();
}

void YinSiZhengCeKuangView::onRun() {
    loadBackground("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb");
    loadUI("yinsizhengcekuang/yinsizhengcekuang_heng.csb", ALIGNTYPE::TopCentre);
    addTitleBar();

    Sprite& spinner = add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinner);
    spinner.setPosition(windowCentre());
    spinner.setScale(smallScale());
    // With no server set no request is made, so there is nothing to wait for.
    spinner.setVisible(server().isSet());
    spinner.run(spinForever(8));
    waitForText();
}

void YinSiZhengCeKuangView::addTitleBar() {
    Node& bar = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb",
                                                 ALIGNTYPE::TopCentre, SCALETYPE::Width);
    // The bar and the strip are placed above the default order, so that text scrolled upwards
    // passes behind them.
    addChild(bar, kTitleBarZ).moveBy({safeArea().left(), 0});

    Sprite& strip = addChild(make<Sprite>("hei.png"), kTitleBarZ);
    strip.setAnchor({});
    // Fills the margin to the left of the safe area, over the full height of the window.
    stretchTo(strip, {safeArea().left(), windowSize().height});
}

void YinSiZhengCeKuangView::onEnter() {
    sdk().hideBanner();
}

void YinSiZhengCeKuangView::onExit() {
    sdk().showBanner();
}

void YinSiZhengCeKuangView::waitForText() {
    // Text kept from an earlier visit is shown at once. Otherwise this repeats every half second:
    // a request under way is left alone, and after a failed one the next round sends another.
    if (!policyText().getYinSiNeiRong().empty()) return showText();
    policyText().addYinSiHttp();
    after(0.5f, [this] { waitForText(); });
}

void YinSiZhengCeKuangView::showText() {
    constexpr float kRoomBelowText = 50;
    removeChildByName(kSpinner);

    Label& info = child<Label>("info");
    info.setString(policyText().getYinSiNeiRong());

    // The view reaches from the bottom of the window up to the origin of "tiao".
    const Size view{windowSize().width, child("tiao").toWindow({}).y};
    // Measured after the text is set, since the label's height depends on it. With a view 600 high
    // and a scale of 0.5, a label of 900 needs 475, so the length stays 600 and nothing scrolls;
    // one of 1350 needs 700, which leaves 100 to scroll.
    const float length = std::max(view.height, (info.getHeight() + kRoomBelowText) * smallScale());
    scrollView = add<ScrollView>(view);
    scrollView->setName("scroll_view");
    scrollView->setContainerSize({view.width, length});
    // The page hung from the top of the window, and now hangs from the top of the container.
    scrollView->getContainer().addChild(*getUINode()).moveBy({0, length - windowSize().height});
    // The lowest offset brings the top of the container to the top of the view, so reading starts
    // at the first line.
    scrollView->setContentOffset(scrollView->getMinOffset());
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch) {
    // The scroll view does not exist until the text has come, hence the test here and in the two
    // handlers below.
    if (!pressFirstHit(touch, {&child("close")}) && scrollView) scrollView->onTouchBegan(touch);
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch) {
    if (!getClickNode() && scrollView) scrollView->onTouchMoved(touch);
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch) {
    // Only the press is tested, so lifting the finger anywhere closes the page.
    if (getClickNode()) return removeFromParent();
    if (scrollView) scrollView->onTouchEnded(touch);
}

}  // namespace bonbon
