/*
 * Turns a step's three ingredient ids into pictures at three stages. showProduct fills the tool on
 * the tray, dressPot prepares the hidden decorations in the pot, and pourProduct plays the
 * vessel's animation while those decorations fade in. The pour functions hang their sounds,
 * streams and picture changes on the animation node, timed to when the vessel tips and empties.
 * dressPot has to come before the pour, which reveals the decorations without setting their
 * pictures.
 */
#include "game/cooking/Products.h"

#include <fmt/format.h>

#include <functional>

#include "DragonBonesManager.h"
#include "Motions.h"
#include "SoundManager.h"
#include "game/cooking/BRELKAMOZhiZuoView.h"
#include "story/ParManager.h"

namespace bonbon {
namespace {

// Every pour's timeline has tipped its vessel by the first time and emptied it by the second.
constexpr float kTippedAt = 1.0f;
// The decorations finish fading in and the syrup is swapped at this moment. The tray removes the
// animation at 2.5 seconds, so a later time could be cut off.
constexpr float kEmptiedAt = 2.0f;
constexpr float kSplashTimes[] = {1.5f, 1.75f, 2.0f};
constexpr int kBehindGlass = -1;

// The pot's groups are tagged with step numbers, so step 3's decorations are the children of the
// group tagged 3.
Node& potGroup(int step) {
    return childTagged(kitchen().child(BRELKAMOZhiZuoView::kPotMouth), step);
}

std::string nutCrockPicture(int number) {
    return fmt::format("c_lv1/ui/c_jianguo_{}.png", number);
}

// Calls `dress` with each of the vessel's sprites tagged 1 to 3, and the ingredient in that place.
void forEachPlace(const Node& vessel, const Ingredients& ids, const std::function<void(Sprite&, int id)>& dress) {
    // Tags follow the order of the ids: with 4, 7, 2 the sprite tagged 1 gets 4, tag 2 gets 7 and
    // tag 3 gets 2.
    int tag = 0;
    for (const int id : ids) dress(childTagged<Sprite>(vessel, ++tag), id);
}

void fill(const Node& vessel, const Ingredients& ids, std::string_view picturePrefix, float scale = 1) {
    forEachPlace(vessel, ids, [&](Sprite& place, int id) {
        place.setVisible(true);
        place.setScale(scale);
        place.setPicture(fmt::format("{}{}.png", picturePrefix, id));
    });
}

void fillCandyJar(const Node& jar, const Ingredients& ids) {
    forEachPlace(jar, ids, [](Sprite& layer, int id) {
        layer.setVisible(true);
        // A negative z draws the layer before its parent, so the jar's own picture lies over the
        // candy.
        layer.setZ(kBehindGlass);
        layer.setPicture(candyLayerPicture(layer.getTag(), id));
    });
}

void revealDecorations(int step, Node& pourPlace) {
    // A handle rather than a reference, because this runs 2 seconds later on the decoration, and
    // the place above the pot could be gone by then. It runs once for each decoration.
    const auto praise = [place = Handle(pourPlace)] {
        if (place) particles().addWanChengParticle(*place, true);
    };
    for (Node* decoration : potGroup(step).getChildren()) {
        decoration->setVisible(true);
        decoration->setOpacity(0);
        // Waits 1 second for the vessel to tip and fades for 1 more, so the decorations are fully
        // there when it is empty.
        decoration->run(sequence(delay(kTippedAt), fadeIn(kEmptiedAt - kTippedAt), praise));
    }
}

ParticleSystem& addStream(Node& pour, const std::string& file) {
    return particles().addNodeParticle(file, childOf(pour, "par_pos"));
}

void playSplashes(Node& pour) {
    // Three separate sequences run side by side, so each delay counts from the start of the pour
    // and not from the splash before it.
    for (const float time : kSplashTimes) pour.run(sequence(delay(time), sound("Tessendrall/luorushuizhong.mp3")));
}

void pourSyrup(Node& pour) {
    pour.after(kTippedAt, [&pour] {
        addStream(pour, "Tessendrall/tangjiang.plist").setDuration(0.75f);
        sounds().playEffect("Tessendrall/daotangjiang.mp3");
        particles().addNodeParticle("Tessendrall/shanshan.plist", kitchen().child("tiaotiaotang_par_pos"));
    });
    // By now the still picture has finished fading in. It is hidden, and the moving syrup takes
    // its position inside the same group, so the change happens in place.
    pour.after(kEmptiedAt, [] {
        Node& group = potGroup(CookingStep::kSyrup);
        Node& stillSyrup = childOf(group, "tangjiang_fanren");
        stillSyrup.setVisible(false);
        Node& swirl = DragonBonesManager::getInstance().getActionNodeFromDragonBones("yeti");
        group.addChild(swirl).setPosition(stillSyrup.getPosition());
    });
}

void pourNuts(Node& pour, const Ingredients& ids) {
    // The crock has a single picture for all three nuts, and the first id chooses it.
    childOf<Sprite>(pour, "jianguo_sy").setPicture(nutCrockPicture(ids.front()));
    pour.after(kTippedAt, [&pour] { addStream(pour, "Tessendrall/qiaokelipubu.plist").setDuration(0.5f); });
    playSplashes(pour);
}

// Three things hop off their vessel, one after the other.
void pourPieces(Node& pour, std::string_view pieceName, int step, const Ingredients& ids) {
    int tag = 0;
    for (const int id : ids) childOf<Sprite>(pour, pieceName, ++tag).setPicture(ingredientPicture(step, id));
    playSplashes(pour);
}

void pourCandy(Node& pour, const Ingredients& ids) {
    fillCandyJar(childOf(pour, "pingzi"), ids);
    // The ids are captured by value, as this runs a second after the function has returned. Each
    // id adds its own stream, so three run together.
    pour.after(kTippedAt, [&pour, ids] {
        sounds().playEffect("Tessendrall/daotangdou.mp3");
        for (const int id : ids)
            addStream(pour, fmt::format("Tessendrall/tangli/tangjiang{}.plist", id)).finishAt(0.5f);
    });
}

}  // namespace

void showProduct(Sprite& tool, int step, const Ingredients& ids) {
    switch (step) {
        case CookingStep::kSyrup: return tool.setPicture("c_lv1/ui/c_tangjiang_1.png");
        case CookingStep::kNuts: return tool.setPicture(nutCrockPicture(ids.front() + 1));
        case CookingStep::kPlants: return fill(tool, ids, "c_lv1/ui/c_shu_", 0.8f);
        case CookingStep::kChocolate: return fill(tool, ids, "c_lv1/ui/c_qiaokeli_");
        case CookingStep::kCandy: return fillCandyJar(tool, ids);
    }
}

void dressPot(int step, const Ingredients& ids) {
    // The syrup has no ingredient pictures in the pot; pourSyrup deals with its still picture and
    // its moving one.
    if (step == CookingStep::kSyrup) return;
    forEachPlace(potGroup(step), ids, [step](Sprite& decoration, int id) {
        decoration.setPicture(floatingPicture(step, id));
        if (step != CookingStep::kNuts) return;
        // The tags shift the start of the bobbing: 0, 0.1 and 0.2 seconds for nuts 1 to 3, so they
        // do not move as one. It begins while they are still hidden.
        decoration.run(sequence(delay(0.1f * static_cast<float>(decoration.getTag() - 1)), bob(0.3f, {0, 5})));
    });
}

Node& pourProduct(int step, const Ingredients& ids) {
    Node& place = kitchen().child("dao_pos");
    // The node belongs to the place above the pot. Nothing here removes it; that is left to the
    // caller, which gets it back for that purpose.
    Node& pour = place.addChild(ReaderManager::playOnce(fmt::format("c_csb/c_lv1_dao_zhizuo{}_anim.csb", step)));
    revealDecorations(step, place);
    switch (step) {
        case CookingStep::kSyrup: pourSyrup(pour); break;
        case CookingStep::kNuts: pourNuts(pour, ids); break;
        case CookingStep::kPlants: pourPieces(pour, "zhiwu_hezi_icon", step, ids); break;
        case CookingStep::kChocolate: pourPieces(pour, "panzi_qiaokeli_icon", step, ids); break;
        case CookingStep::kCandy: pourCandy(pour, ids); break;
    }
    return pour;
}

}  // namespace bonbon
