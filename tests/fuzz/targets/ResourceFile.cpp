#include "Layers.h"
#include "fuzz/Target.h"
#include "io/PropertyList.h"
#include "layout/SceneFile.h"
#include "particles/ParticleSystem.h"

namespace bonbon::fuzz {

// The same bytes as a scene, a particle effect and a property list.
void feedResourceFile(std::string_view bytes) {
    const std::string file = placeFile("resource", bytes);
    Property::load(file);
    mainLayer().addChild(loadScene(file)).run(timeline(file));
    mainLayer().add<ParticleSystem>(file);
    play(10);
    director().purgeCachedData();
}

}  // namespace bonbon::fuzz
