#include "SceneTable.h"

#include "LogoView.h"

namespace bonbon {

Node* buildScreen(CURRENTSCENE scene) {
    switch (scene) {
        case CURRENTSCENE::Logo: return &make<LogoView>();
        default: return nullptr;
    }
}

}  // namespace bonbon
