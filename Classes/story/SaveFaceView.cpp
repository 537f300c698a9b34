/*
 * Dresses the figure "nv" from the picks in the game state, and carries her painted face between
 * screens as a window-size picture with four numbers that place it. Saving captures the face node
 * and hands the picture to the game state at once; a moment later it is written as a PNG and its
 * placement goes into the settings. Loading checks placement and file before it touches the
 * figure, then gives the face sprite a new picture, scale and anchor. The methods that dress her
 * share wear(), which puts a numbered picture on a named part.
 */
#include "story/SaveFaceView.h"

#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include "DataManager.h"
#include "Motions.h"
#include "ScreenManager.h"
#include "graphics/PendingPng.h"
#include "graphics/RenderTexture.h"
#include "graphics/Texture.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

constexpr int kOwnPupils = 8;
constexpr int kHairOverEars = 4;
constexpr int kHairZ = 2;
constexpr float kWritingSeconds = 0.2f;

std::filesystem::path facePath(int slot) {
    return writablePath(fmt::format("face{}.png", slot));
}

// Where the face lies in its window-size picture.
struct Placement {
    Vec2 anchor;  // as fractions of the picture
    Size size;

    // The picture covers the whole window, so the face's place is a fraction of the window: at
    // (240, 480) in one of 960 x 640 the anchor is (0.25, 0.75).
    static Placement of(const Node& face) {
        const Vec2 point = face.getWindowPosition();
        return {{point.x / windowSize().width, point.y / windowSize().height},
                {face.getWidth() * ScreenManager::getScreenNodeScaleX(face),
                 face.getHeight() * ScreenManager::getScreenNodeScaleY(face)}};
    }

    // Reads the four keys that store() writes, with the slot at their end, such as "AnchX0".
    // Nothing is checked here, so ask isUsable() before dividing by the size.
    static Placement load(int slot) {
        const auto get = [slot](const char* key) { return settings().getFloat(key + std::to_string(slot)); };
        return {{get("AnchX"), get("AnchY")}, {get("SizeX"), get("SizeY")}};
    }

    // The settings can hold anything.
    bool isUsable() const { return size.width >= 1 && size.height >= 1 && Rect{{}, {1, 1}}.contains(anchor); }

    // On the window-size picture, which is kept out of sight.
    void apply(Node& picture) const {
        picture.setAnchor(anchor);
        picture.setContentSize(size);
        picture.setPosition(windowSize().at({-1, -1}));
    }

    void store(int slot) const {
        const auto set = [slot](const char* key, float value) {
            settings().setFloat(key + std::to_string(slot), value);
        };
        // The four values describe one placement and are set as a group: an old anchor with a new
        // size would misplace the face.
        settings().setTogether([&] {
            set("AnchX", anchor.x);
            set("AnchY", anchor.y);
            set("SizeX", size.width);
            set("SizeY", size.height);
        });
    }
};

}  // namespace

void SaveFaceView::onSaveFaceBRELKAMO(int slot) {
    Node* face = GameHelper::getChildFromNodeByName(*this, "face");
    if (!face || slot != kFaceSlot) return;

    // The slot is cleared before the new picture goes into it; afterwards, clearing would hit the
    // new one.
    gameState().onClearSaveFaceBRELKAMO(slot);
    RenderTexture& picture = add<RenderTexture>(windowSize());
    picture.capture({face});
    const Placement placement = Placement::of(*face);
    placement.apply(picture);
    DataManager::SavedFaces faces = gameState().getSaveFaceBRELKAMO();
    faces[slot] = hold(picture);
    gameState().setSaveFaceBRELKAMO(std::move(faces));

    // Reading back and compressing a window's pixels takes more than a frame can spare, so the file is written over
    // the next frames. The wait runs on the scene, which outlives this screen.
    const auto writing = std::make_shared<PendingPng>(picture.getTexture(), facePath(slot));
    // The callback captures nothing of this view, which may be gone by then. It holds the picture
    // and the pending file itself.
    runningScene().after(kWritingSeconds, [writing, placement, slot, kept = hold(picture)] {
        // A false answer leaves the settings and the kept picture as they were.
        if (!writing->finish()) return;
        // Each save of a slot uses the same path, so a texture loaded from an earlier file must be
        // dropped, or setPicture() could show the old face.
        Texture::forget(facePath(slot));
        placement.store(slot);
        // It is kept for the rest of the run, and as a file it takes no memory while it is out of sight.
        kept->setPicture(facePath(slot));
        // Applied again after the change of picture, so that anchor and size are the face's once
        // more.
        placement.apply(*kept);
    });
}

bool SaveFaceView::addSaveFaceBRELKAMO(int slot) {
    const std::filesystem::path path = facePath(slot);
    const Placement placement = Placement::load(slot);
    // A file that was cut short would leave her without a face. Its checksums tell, without decoding a window's pixels.
    if (!placement.isUsable() || !Image::isWholePng(readFile(path).value_or(""))) return false;

    Sprite& face = part("face");
    // The saved picture already shows what was painted on the face, so children left here would be
    // drawn over it.
    face.removeAllChildren();
    // The new picture is as large as the window, in which the face once stood placement.size.width
    // wide. A face 200 wide at scale 0.5, saved at 400, gets 200 * 0.5 / 400 = 0.25. This needs
    // the old picture's width, so it comes before setPicture().
    face.setScale(face.getWidth() * face.getScaleX() / placement.size.width);
    face.setPicture(path);
    // The picture's point where the face stood now falls on the sprite's position.
    face.setAnchor(placement.anchor);
    return true;
}

void SaveFaceView::addTongKongBRELKAMO(bool withEffect) {
    const int pick = gameState().getTongKongBRELKAMO();
    const Sprite& pupils = wear("tongkong", "c_mt", pick == 0 ? kOwnPupils : pick);
    if (withEffect) particles().addYanJingPar(pupils);
}

// For a pick of 0 or less the hair keeps its last pictures and is only hidden, and the "_moren"
// layers show instead.
void SaveFaceView::addTouFaBRELKAMO(bool withEffect) {
    const int pick = gameState().getTouFaBRELKAMO();
    if (pick > 0) {
        wear("toufahou", "c_tfh", pick);
        wear("toufa", "c_tfq", pick);
    }
    for (const std::string layer : {"toufa", "toufahou"}) {
        part(layer).setVisible(pick > 0);
        child(layer + "_moren").setVisible(pick <= 0);
    }
    part("toufa").setZ(kHairZ);
    // Pick 4 puts the earrings at z 3, in front of the hair's 2; with any other pick they get 1
    // and lie behind it.
    part("erhuan").setZ(pick == kHairOverEars ? kHairZ + 1 : kHairZ - 1);
    if (withEffect) particles().addXiangLianPar(part("toufa"), 0.5f);
}

void SaveFaceView::addXiangLianBRELKAMO(bool withEffect) {
    const Sprite& necklace = wear("xianglian", "c_xl", gameState().getXiangLianBRELKAMO());
    if (withEffect) particles().addXiangLianPar(necklace, 0.3f);
}

// The necklace that comes with them has the effect.
void SaveFaceView::addErHuanBRELKAMO(bool /*withEffect*/) {
    wear("erhuan", "c_eh", gameState().getErHuanBRELKAMO());
}

void SaveFaceView::addLianYiBRELKAMO(bool withEffect) {
    const int pick = gameState().getLianYiBRELKAMO();
    part("yifu").setVisible(pick > 0);
    part("yifu_moren").setVisible(pick <= 0);
    // The effect goes to whichever dress is visible.
    const Sprite& dress = pick > 0 ? wear("yifu", "c_yf", pick) : part("yifu_moren");
    if (withEffect) particles().addHuanZhuangParticle2(dress, true);
}

// A pick of 0 is worn like the others, as "c_xie_0.png", and also brings out "xiezi_moren".
void SaveFaceView::addXieBRELKAMO(bool withEffect) {
    const int pick = gameState().getXieZiBRELKAMO();
    const Sprite& shoes = wear("xiezi", "c_xie", pick);
    part("xiezi_moren").setVisible(pick == 0);
    if (withEffect) particles().addHuanZhuangParticle(shoes, false);
}

void SaveFaceView::addTouShiBRELKAMO(bool withEffect) {
    const int pick = gameState().getTouShiBRELKAMO();
    const Sprite& headdress = wear("toushi", "l_tsh", pick);
    part("tousha_qian").setVisible(pick != 0);
    if (withEffect) particles().addXiangLianPar(headdress, 1);
}

void SaveFaceView::addShouNaBRELKAMO(bool withEffect) {
    const Sprite& bouquet = wear("shouna", "l_ph", gameState().getShouNaBRELKAMO());
    if (withEffect) particles().addXiangLianPar(bouquet, 1);
}

std::string SaveFaceView::partPicture(std::string_view family, int number) {
    return fmt::format("lv5/ren/{}_{}.png", family, number);
}

// Pupils, headdress and bouquet are left out, so a screen that wants them calls their methods
// itself.
void SaveFaceView::wearOutfit() {
    addTouFaBRELKAMO(false);
    addXiangLianBRELKAMO(false);
    addErHuanBRELKAMO(false);
    addLianYiBRELKAMO(false);
    addXieBRELKAMO(false);
}

void SaveFaceView::startBreathing(Node& figure) {
    figure.run(breathe(0.75f, 1.01f));
    figure.run(bob(0.75f, {0, 5}));
}

// Changes the picture alone. Showing or hiding the part is up to the caller.
Sprite& SaveFaceView::wear(std::string_view partName, std::string_view family, int number) {
    Sprite& sprite = part(partName);
    sprite.setPicture(partPicture(family, number));
    return sprite;
}

}  // namespace bonbon
