/*
 * Feeds bytes to the lists of promoted apps and to the icon decoder. feedAppList renews the
 * manager, so that no list survives from the last input, and names one installed package before
 * receiveList hands over an answer and then an icon for each app in it.
 */
#include "DataManager.h"
#include "Layers.h"
#include "fuzz/Target.h"
#include "io/Files.h"
#include "services/promotion/AppIcon.h"
#include "services/promotion/AppManager.h"
#include "services/promotion/AppView.h"
#include "services/promotion/CaiNiXiHuanView.h"
#include "services/promotion/TuiChuView.h"

namespace bonbon::fuzz {
namespace {

// With every icon too, so that no URL of the fuzzer's making is ever fetched.
void receiveList(AppKind kind, const std::string& word, std::string_view bytes) {
    static const std::string icon = readResource("hei.png").value();
    promotedApps().onResponseCallback({.succeeded = true, .tag = "http_" + word + "_app", .body = std::string(bytes)});
    for (const APP_TYPE& app : promotedApps().getList(kind)) {
        promotedApps().onResponseCallbackApp({.succeeded = true, .tag = word + "_" + app.app_name, .body = icon});
        require(app.icon != nullptr, "an icon reaches its app");
        require(app.package != "installed", "what is installed is not offered");
    }
}

}  // namespace

// The same answer for all three lists, and then a view that shows them.
void feedAppList(std::string_view bytes) {
    renew(promotedApps());
    gameState().setAppList({"installed"});
    receiveList(AppKind::TuiChu, "tuichu", bytes);
    receiveList(AppKind::Xin, "xin", bytes);
    receiveList(AppKind::HuoBao, "huobao", bytes);
    // Without an app in this list the input ends here, and no view is built.
    if (promotedApps().getList(AppKind::Xin).empty()) return;

    // The length picks the view, so no byte of the answer is spent on the choice: 10 bytes leave 1
    // and show TuiChuView.
    switch (bytes.size() % 3) {
        case 0: uiLayer().add<AppView>(); break;
        case 1: uiLayer().add<TuiChuView>(); break;
        default: uiLayer().add<CaiNiXiHuanView>();
    }
    play(10);
}

void feedIcon(std::string_view bytes) {
    // Right checksums let a changed PNG reach the decoding that lies behind a checksum test.
    const Image icon = decodeIcon(withSoundChecksums(bytes));
    require(icon.getWidth() <= kLargestIconSide && icon.getHeight() <= kLargestIconSide, "an icon is kept small");
}

}  // namespace bonbon::fuzz
