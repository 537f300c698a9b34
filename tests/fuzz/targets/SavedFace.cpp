/*
 * Gives a girl a saved face from arbitrary bytes and checks that it lands at a finite place. The
 * first 16 bytes go to the settings and the rest to the face file, both before addSaveFaceBRELKAMO
 * is called.
 */
#include <cmath>
#include <cstring>

#include "Layers.h"
#include "fuzz/Target.h"
#include "graphics/Texture.h"
#include "io/Settings.h"
#include "story/SaveFaceView.h"

namespace bonbon::fuzz {
namespace {

// Overrides the set-up with a small tree: a figure named nv in the window's centre, holding a
// sprite named face.
class BareGirl : public SaveFaceView {
    void onRun() override {
        Node& girl = add<Node>();
        setUINode(&girl);
        girl.setPosition(windowCentre());
        Node& figure = girl.add<Node>();
        figure.setName("nv");
        figure.add<Sprite>("hei.png").setName("face");
    }
};

}  // namespace

// Four floats, which are the face's stored place, and then its file.
void feedSavedFace(std::string_view bytes) {
    float place[4];
    if (bytes.size() < sizeof place) return;
    std::memcpy(place, bytes.data(), sizeof place);
    settings().setTogether([&] {
        const float* value = place;
        for (const char* key : {"AnchX0", "AnchY0", "SizeX0", "SizeY0"}) {
            // NaN and the infinities become 0, while huge finite numbers go through.
            settings().setFloat(key, std::isfinite(*value) ? *value : 0);
            ++value;
        }
    });
    // The file name is the same for each input, so the texture of the last one has to be
    // forgotten.
    Texture::forget(placeFile("face0.png", withSoundChecksums(bytes.substr(sizeof place))));

    BareGirl& girl = mainLayer().add<BareGirl>();
    const Sprite& face = girl.child<Sprite>("face");
    if (!girl.addSaveFaceBRELKAMO(SaveFaceView::kFaceSlot)) {
        return require(face.getFile() == "hei.png", "without a saved face she keeps her own");
    }
    const Vec2 corner = face.toWindow({});
    require(std::isfinite(corner.x) && std::isfinite(corner.y), "the face is somewhere");
    play(1);
}

}  // namespace bonbon::fuzz
