#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Game.h"
#include "services/promotion/AppManager.h"

// The rules of the slots in which the four promotion views show apps.
namespace bonbon::slots {

inline constexpr const char* kSpinner = "app_loading";
// The lengths to which a name is cut, in bytes. The long one only keeps a page of text out of a name tag.
inline constexpr std::size_t kShortName = 18;
inline constexpr std::size_t kLongName = 160;

// Without a server nothing is on its way, and nothing is shown as if it were.
bool areAppsComing();
// Shows the layout's children named "with_apps", or else those named "no_apps", which stand where the slots would.
void dress(const Node& layout, bool withApps);

// A slot is named after its app, and the server may call an app anything. So a layout is never searched in depth.
Node& part(const Node& parent, const char* name);

Node& addSpinner(Node& parent);
// The one pale spinner that goes from frame to frame; it starts at this slot's.
Node& addRovingSpinner(Node& parent, const Node& slot);
void showSpinnerAt(Node& spinner, const Node& slot);

// Gives the slot the app's name and shows that in the label.
void showName(Node& slot, Node& label, const APP_TYPE& app, std::size_t longest);
// Puts the app's icon behind the frame and stretches it to cover that, less `bleed` of the icon's own points.
Sprite& addIcon(Node& frame, const APP_TYPE& app, float bleed = 0);
// Opens the first app of the list that the slot is named after. False if there is none.
bool openApp(const Node& slot, AppKind kind);

// Calls `tick` again and again, until the view stops its action with that tag.
void startPoll(Node& view, int tag, std::function<void()> tick);

// Fills a view's slots one after another with apps drawn at random, none twice.
class RandomFiller {
public:
    static constexpr int kNoApp = -1;

    // Starts filling if the lists have arrived.
    void getHttp();
    // Takes the next slot and draws its app.
    virtual void addIcon();
    // Shows the app, or waits for its icon.
    virtual void addIcon(Node& slot, const APP_TYPE& app) = 0;
    int getSuiJiShu();

protected:
    struct Rules {
        AppKind drawnFrom;
        int pollTag;
        float retrySeconds;
    };

    RandomFiller(Node& view, Rules rules) : view(view), rules(rules) {}
    ~RandomFiller() = default;

    // At once, or when the lists have arrived.
    void fill(const Node& slotParent);
    virtual bool haveListsArrived() const { return promotedApps().hasArrived(rules.drawnFrom); }
    virtual void onListsArrived() {}
    // Asks for the icon of the app being placed, and tries its slot again later.
    void awaitIcon(Node& slot, const APP_TYPE& app, AppKind kind);
    std::vector<Node*> getSlots() const { return slotRoot->getChildren(); }

    int appIndex = kNoApp;  // of the app being placed
    int iconCount = 0;      // slots taken

private:
    Node& view;
    Rules rules;
    Handle<const Node> slotRoot;
    std::vector<int> randomList;  // the apps not yet drawn
};

}  // namespace bonbon::slots
