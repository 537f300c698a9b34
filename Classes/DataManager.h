#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "scene/Handle.h"

namespace engine {
class RenderTexture;
}

namespace bonbon {

// What one screen leaves for the next. Nothing here is saved: every run starts from these defaults.
class DataManager : public engine::Singleton<DataManager> {
public:
    using SavedFaces = std::vector<engine::Held<engine::RenderTexture>>;

    // ---- The way through the game.

    bool getFirstHome() const { return firstHome; }
    void setFirstHome(bool value) { firstHome = value; }
    bool getIsGuoChang() const { return isGuoChang; }
    void setIsGuoChang(bool value) { isGuoChang = value; }
    bool get_gk3_yindao() const { return gk3_yindao; }
    void set_gk3_yindao(bool value) { gk3_yindao = value; }
    bool get_replay() const { return replay; }
    void set_replay(bool value) { replay = value; }
    int getLastRoomBRELKAMO() const { return lastRoom; }
    void setLastRoomBRELKAMO(int value) { lastRoom = value; }
    int getFirstMapBRELKAMO() const { return firstMap; }
    void setFirstMapBRELKAMO(int value) { firstMap = value; }
    // Whether this start of a level is a replay. Only the first to ask is told so.
    bool takeReplay() { return std::exchange(replay, false); }

    // ---- The make-up choices: item numbers, with 0 for the girl's own look.

    int getTongKongBRELKAMO() const { return tongKong; }
    void setTongKongBRELKAMO(int value) { tongKong = value; }
    int getYanYingBRELKAMO() const { return yanYing; }
    void setYanYingBRELKAMO(int value) { yanYing = value; }
    int getJieMaoBRELKAMO() const { return jieMao; }
    void setJieMaoBRELKAMO(int value) { jieMao = value; }
    int getMeiBiBRELKAMO() const { return meiBi; }
    void setMeiBiBRELKAMO(int value) { meiBi = value; }
    int getSaiHongBRELKAMO() const { return saiHong; }
    void setSaiHongBRELKAMO(int value) { saiHong = value; }
    int getKouHongBRELKAMO() const { return kouHong; }
    void setKouHongBRELKAMO(int value) { kouHong = value; }
    int getTouFaBRELKAMO() const { return touFa; }
    void setTouFaBRELKAMO(int value) { touFa = value; }
    int getErHuanBRELKAMO() const { return erHuan; }
    void setErHuanBRELKAMO(int value) { erHuan = value; }
    int getXiangLianBRELKAMO() const { return xiangLian; }
    void setXiangLianBRELKAMO(int value) { xiangLian = value; }
    int getTouShiBRELKAMO() const { return touShi; }
    void setTouShiBRELKAMO(int value) { touShi = value; }
    int getShangYiBRELKAMO() const { return shangYi; }
    void setShangYiBRELKAMO(int value) { shangYi = value; }
    int getXiaYiBRELKAMO() const { return xiaYi; }
    void setXiaYiBRELKAMO(int value) { xiaYi = value; }
    int getLianYiBRELKAMO() const { return lianYi; }
    void setLianYiBRELKAMO(int value) { lianYi = value; }
    int getXieZiBRELKAMO() const { return xieZi; }
    void setXieZiBRELKAMO(int value) { xieZi = value; }
    int getShouNaBRELKAMO() const { return shouNa; }
    void setShouNaBRELKAMO(int value) { shouNa = value; }
    int getLiFuType() const { return liFuType; }
    void setLiFuType(int value) { liFuType = value; }

    const SavedFaces& getSaveFaceBRELKAMO() const { return saveFace; }
    void setSaveFaceBRELKAMO(SavedFaces faces) { saveFace = std::move(faces); }
    void onClearSaveFaceBRELKAMO(int slot);

    // ---- Ads and promotion.

    bool getBannerClose() const { return bannerClose; }
    void setBannerClose(bool value) { bannerClose = value; }
    bool getBannerCloseTime() const { return bannerCloseTime; }
    void setBannerCloseTime(bool value) { bannerCloseTime = value; }
    bool getIsATInterstitialSuccess() const { return isATInterstitialSuccess; }
    void setIsATInterstitialSuccess(bool value) { isATInterstitialSuccess = value; }
    bool getISAPPQUEST() const { return isAppQuest; }
    void setISAPPQUEST(bool value) { isAppQuest = value; }
    bool getIsCommon() const { return isCommon; }
    void setIsCommon(bool value) { isCommon = value; }
    bool getIsReview() const { return isReview; }
    void setIsReview(bool value) { isReview = value; }
    const std::vector<std::string>& getAppList() const { return appList; }
    void setAppList(std::vector<std::string> packages) { appList = std::move(packages); }

    // The pieces of the text between separators, without the empty ones.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view separator);

private:
    bool firstHome = false;   // the title screen has been built
    bool isGuoChang = false;  // the start button skips the opening comic
    bool gk3_yindao = false;  // the fireworks' tutorial has been played
    bool replay = false;      // the next level to start skips its story
    int lastRoom = 1;         // the building chosen last on the map
    int firstMap = 1;         // 0 once a building has been chosen

    int tongKong = 1;   // pupils
    int yanYing = 0;    // eye shadow
    int jieMao = 0;     // lashes
    int meiBi = 0;      // brows
    int saiHong = 1;    // blush
    int kouHong = 0;    // lipstick
    int touFa = 1;      // hair
    int erHuan = 0;     // earrings
    int xiangLian = 0;  // necklace
    int touShi = 0;     // head ornament
    int shangYi = 1;    // top
    int xiaYi = 0;      // skirt
    int lianYi = 0;     // dress
    int xieZi = 1;      // shoes
    int shouNa = 1;     // what she holds
    int liFuType = 0;   // gown
    SavedFaces saveFace = SavedFaces(2);

    bool bannerClose = false;              // the player closed the banner
    bool bannerCloseTime = true;           // and that was long enough ago
    bool isATInterstitialSuccess = false;  // the second network has an ad ready
    bool isAppQuest = false;               // the app lists have arrived
    bool isCommon = false;
    bool isReview = false;
    std::vector<std::string> appList;  // the packages installed on the device
};

inline DataManager& gameState() {
    return DataManager::getInstance();
}

}  // namespace bonbon
