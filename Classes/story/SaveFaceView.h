#pragma once

#include <string>
#include <string_view>

#include "DropView.h"

namespace bonbon {

// The base of the two screens that show the dressed girl, "nv". It dresses her from the player's picks, and carries
// her painted face, which no numbers describe, from one screen to the other as a picture.
class SaveFaceView : public DropView {
public:
    // The only slot that the game uses.
    static constexpr int kFaceSlot = 0;

    // Saves the face as it stands in the window, with its place there.
    void onSaveFaceBRELKAMO(int slot);
    // Lays the saved face over this girl's. Without a usable one it changes nothing and answers false.
    bool addSaveFaceBRELKAMO(int slot);

    // Each shows the current pick: pupils, hair, necklace, earrings, dress, shoes, headdress, bouquet.
    void addTongKongBRELKAMO(bool withEffect);
    void addTouFaBRELKAMO(bool withEffect);
    void addXiangLianBRELKAMO(bool withEffect);
    void addErHuanBRELKAMO(bool withEffect);
    void addLianYiBRELKAMO(bool withEffect);
    void addXieBRELKAMO(bool withEffect);
    void addTouShiBRELKAMO(bool withEffect);
    void addShouNaBRELKAMO(bool withEffect);

    // One of a numbered family of the girl's pictures, such as "c_yf".
    static std::string partPicture(std::string_view family, int number);

protected:
    // Hair, necklace, earrings, dress and shoes, without effects.
    void wearOutfit();
    static void startBreathing(Node& figure);

private:
    Sprite& part(std::string_view partName) const { return childOf<Sprite>(child("nv"), partName); }
    Sprite& wear(std::string_view partName, std::string_view family, int number);
};

}  // namespace bonbon
