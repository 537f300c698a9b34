/*
 * Builds the map screen, keeps its parts moving and turns a tap on a place into the opening of its
 * level. onRun loads the two layouts before it looks up nodes in them. A touch picks a building or
 * signboard; its release locks out further touches, remembers the room, zooms both layouts and
 * then changes the scene. One tag number names a building, its signboard, its level and the room
 * stored for the next visit.
 */
#include "MapView.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "Clouds.h"
#include "DataManager.h"
#include "DragonBonesManager.h"
#include "LanguageManager.h"
#include "MapManager.h"
#include "Motions.h"
#include "ScreenManager.h"
#include "SoundManager.h"
#include "story/EffectManager.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr const char* kPlaces = "gk";
constexpr const char* kBuilding = "step";
constexpr const char* kSignboard = "step_pai";

constexpr Vec2 kBob{0, -10};
constexpr float kBobStagger = 0.15f;  // seconds for each tag, so that nothing bobs in step
constexpr float kZoom = 1.2f;
constexpr float kZoomSeconds = 0.5f;

struct Place {
    const char* picture;
    CURRENTSCENE level;
};

// A building and its signboard carry the same tag, counted from 1.
const Place& placeOf(const Node& node) {
    static constexpr std::array<Place, 5> kByTag{{
        {"c_ditu/c_jianzhu_1.png", CURRENTSCENE::Cooking},
        {"c_ditu/c_jianzhu_4.png", CURRENTSCENE::Fishing},
        {"c_ditu/c_jianzhu_2.png", CURRENTSCENE::Fireworks},
        {"c_ditu/c_jianzhu_5.png", CURRENTSCENE::Volcano},
        {"c_ditu/c_jianzhu_3.png", CURRENTSCENE::MakeUp},
    }};
    // Tag 1 is entry 0. A tag outside 1 to 5 makes at() throw instead of reading beyond the table.
    return kByTag.at(node.getTag() - 1);
}

// Enlarges a layout round a point of the window, which stays where it is.
void zoomTowards(Node& layout, Vec2 point) {
    // Converted before the anchor changes, while the layout still lies where the player sees it. A
    // point halfway across the layout gives an anchor x of 0.5, and setting the position again
    // puts that anchor back under the point.
    const Vec2 local = layout.toLocal(point);
    layout.setAnchor({local.x / kLayoutSize.width, local.y / kLayoutSize.height});
    layout.setWindowPosition(point);
    layout.run(scaleBy(kZoomSeconds, kZoom));
}

Vec2 topOf(const Node& stop) {
    return stop.getPosition() + Vec2{0, stop.getHeight() / 2};
}

void settleOn(Node& walker, int stop) {
    if (const Node* place = walker.getParent()->getChildByTag(stop)) walker.setPosition(topOf(*place));
    MapView::node_jumpForever(walker);
}

void walk(Node& walker, int from, int goal) {
    // One stop nearer the goal. From 3 to 0 on a trail that starts at 1, the figure goes to 2 and
    // 1, finds no stop 0 and settles on 1.
    const int next = from + (goal > from ? 1 : -1);
    const Node* neighbour = walker.getParent()->getChildByTag(next);
    if (from == goal || !neighbour) return settleOn(walker, from);
    walker.run(sequence(moveTo(0.5f, topOf(*neighbour)), [&walker, next, goal] { walk(walker, next, goal); }));
}

}  // namespace

void MapView::onRun() {
    loadBackground("c_csb/c_ditu_bj.csb");
    loadUI("c_csb/c_ditu.csb");
    lastRoom = gameState().getLastRoomBRELKAMO();
    standAvatarOn(lastRoom);
    particles().addParticle("particle_ditu.plist", windowCentre());
    scheduleUpdate();
    addSyrup();
    startBobbing();

    // The scene file's signboards are lettered in Chinese; the others are blank, under a label.
    if (languages().getCurrentLanguage() == LANGUAGE_TYPE::Chinese) return;
    for (Node* sign : childrenNamed(child(kPlaces), kSignboard)) {
        required<Sprite>(sign, kSignboard).setPicture(fmt::format("add_tu/ditu/gk{}_pai_Eg.png", sign->getTag()));
        childOf(*sign, "words").setVisible(true);
    }
}

void MapView::addSyrup() {
    // A hidden marker in the layout: the animation takes over its place, scale, rotation and
    // parent, so moving the marker moves the lake.
    Node& mark = child("tangjiang_fanren");
    mark.setVisible(false);
    Node& lake = DragonBonesManager::getInstance().getActionNodeFromDragonBones("yeti");
    lake.setPosition(mark.getPosition());
    lake.setScale(mark.getScaleX(), mark.getScaleY());
    lake.setRotation(mark.getRotation());
    if (Node* ground = mark.getParent()) ground->addChild(lake);

    after(0.5f, [this] { particles().addNodeParticle("Tessendrall/yanjiang.plist", child("huoshan_par_pos")); });
}

void MapView::startBobbing() {
    for (Node* node : child(kPlaces).getChildren()) {
        // Tag 2 waits 0.3 seconds as a building and 0.4 as a signboard, so a pair does not move as
        // one.
        const float lag = node->getName() == kSignboard ? 0.1f : 0;
        node->run(sequence(delay(static_cast<float>(node->getTag()) * kBobStagger + lag), bob(1.25f, kBob)));
    }
    for (Node* decoration : child("zhuangshi_root").getChildren()) {
        const float seconds = static_cast<float>(decoration->getTag()) * kBobStagger + 0.5f;
        decoration->run(bob(seconds, kBob));
        if (decoration->getName() == "yingzi") decoration->run(repeatForever(fadeTo(seconds, 150), fadeIn(seconds)));
    }
}

void MapView::standAvatarOn(int room) {
    Node& avatar = child("touxiang");
    // Called again after a choice, when the hop from onRun is still going and a second one would
    // add to it.
    avatar.stopAllActions();
    avatar.setVisible(true);
    avatar.setAnchor({0.5f, 0});
    avatar.setWindowPosition(child(kBuilding, room).getWindowPosition());
    node_jumpForever(avatar);
}

void MapView::node_jumpForever(Node& node) {
    node.run(hop(1, 30));
}

void MapView::update(float) {
    driftClouds(*this);
}

bool MapView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled) return false;
    const std::vector<Node*> nodes = child(kPlaces).getChildren();
    // Goes from the last child back, as later children are drawn over earlier ones, so the tap
    // reaches the one on top.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) {
        if (node->getName() == kSignboard) return hits(touch, *node);
        return node->getName() == kBuilding && getIsClickColor(node, placeOf(*node).picture, touch.location);
    });
    setClickNode(topmost == nodes.rend() ? nullptr : *topmost);
    return getClickNode() != nullptr;
}

void MapView::onTouchEnded(const Touch& touch) {
    Node* chosen = getClickNode();
    if (!getIsClickNode(chosen, touch.location)) return;
    // Stays off for the rest of this view's life, so a second tap cannot start another change
    // during the zoom.
    touchEnabled = false;
    gameState().setFirstMapBRELKAMO(0);
    gameState().setLastRoomBRELKAMO(chosen->getTag());
    onSeleteScene(*chosen);
    standAvatarOn(chosen->getTag());
}

void MapView::onSeleteScene(Node& chosen) {
    MapManager::getInstance().setCurrentMap(chosen.getTag());
    sounds().playClickTool();
    effects().playToFlatToInit(chosen);

    // Read once before either zoom, so both layouts grow round the same window point and stay
    // aligned.
    const Vec2 focus = chosen.getWindowPosition();
    zoomTowards(*getUINode(), focus);
    zoomTowards(*getUIBgNode(), focus);

    const auto sparkle = [&chosen] {
        sounds().playEffect("wancheng.mp3");
        particles().addParticle("particle/guanka/particle_guanka.plist", chosen).setScale(smallScale() / 2);
    };
    const auto openLevel = [level = placeOf(chosen).level] { screens().changeScene(level, true); };
    // The sparkle starts as the zoom ends at 0.5 seconds, and the level opens one second later.
    chosen.run(sequence(delay(kZoomSeconds), sparkle, delay(1), openLevel));
}

Node* MapView::findWalker() const {
    const Node* trail = getUINode()->getChildByName("shu");
    return trail ? trail->getChildByName("ren") : nullptr;
}

void MapView::enterMap() {
    Node* walker = findWalker();
    if (!walker) return;
    walker->setVisible(true);
    // An anchor below the figure's lower edge lifts it: one that is 100 high stands 30 above the
    // stop.
    walker->setAnchor({0.5f, -0.3f});
    settleOn(*walker, lastRoom);
}

void MapView::moveNode(int stop) {
    Node* walker = findWalker();
    if (!walker) return;
    walker->stopAllActions();
    walker->setVisible(true);
    // walkStop stays 0, so the figure walks down the numbers until a stop is missing.
    walk(*walker, stop == 0 ? lastRoom : stop, walkStop);
}

}  // namespace bonbon
