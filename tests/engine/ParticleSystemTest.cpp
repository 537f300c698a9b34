/*
 * Runs particle systems, many of them from small property lists, and checks where the particles
 * are and how many live. The helpers put a list together: definition() sets the duration on the
 * outside and the given keys in a single layer, and start() writes it to a file and places the
 * system at (300, 300). Positions are read back from the draw list in window coordinates, so
 * nothing else that draws may be in the scene then.
 */
#include "particles/ParticleSystem.h"

#include <fmt/core.h>

#include "graphics/DrawList.h"
#include "support/EngineTest.h"
#include "support/PackagedFiles.h"

namespace engine {
namespace {

class Particles : public EngineTest {
protected:
    static std::string number(const char* key, float value) {
        return fmt::format("<key>{}</key><real>{}</real>", key, value);
    }
    // A range whose ends are equal leaves nothing to chance.
    static std::string exactly(const char* key, float value) {
        return fmt::format("<key>{0}</key><array><real>{1}</real><real>{1}</real></array>", key, value);
    }
    static std::string definition(float duration, const std::string& keys) {
        return fmt::format(
            "<plist><dict>{}<key>layers</key><array><dict><key>pictures</key>"
            "<array><string>effects/dot.png</string></array>{}</dict></array></dict></plist>",
            number("duration", duration), keys);
    }
    static ParticleSystem& start(float duration, const std::string& keys) {
        auto& system = scene().add<ParticleSystem>(makeFile("a.plist", definition(duration, keys)));
        system.setPosition({300, 300});
        return system;
    }

    // The middle of each particle that is drawn.
    static std::vector<Vec2> drawn() {
        DrawList list;
        director().buildDrawList(list);
        const auto corners = list.getVertices();
        std::vector<Vec2> middles;
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            // Corners i and i + 2 are opposite, so their mean is the middle however the quad is
            // turned.
            middles.push_back((corners[i].position + corners[i + 2].position) / 2);
        }
        return middles;
    }
};

MATCHER_P2(IsNear, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.1f;
}

TEST_F(Particles, StayWhereTheyWereBornAndLeaveAnUnbrokenTrail) {
    auto& system = start(-1, number("rate", 120));
    step();
    system.moveBy({100, 0});
    scene().moveBy({0, 40});
    step();
    // At 120 a second, two are born in a step of 1/60. The last one comes half way through the
    // second step, with the emitter half way from (300, 300) to (400, 340).
    EXPECT_THAT(drawn(), testing::ElementsAre(IsNear(300, 300), IsNear(300, 300), IsNear(300, 300), IsNear(350, 320)));
}

TEST_F(Particles, FlyAsTheEmitterIsTurnedAndScaledButFallDownTheScreen) {
    auto& system = start(1, number("burst", 1) + exactly("angle", 90) + exactly("speed", 100) + number("gravity", 80));
    system.setRotation(90);
    system.setScale(2);
    step(30);
    // Upward turned clockwise by 90 is to the right: 100 * 2 * 0.5 = 100. Gravity is scaled but
    // not turned: 80 * 2 * 0.5 * 0.5 / 2 = 20 down.
    EXPECT_THAT(drawn(), testing::ElementsAre(IsNear(400, 280)));
}

TEST_F(Particles, EmitForTheirDurationAndThenRemoveThemselvesIfAsked) {
    const Handle system =
        start(-1, number("rate", 20) + number("burst", 5) + number("every", 0.3f) + exactly("life", 2));
    system->setDuration(0.5f);
    wait(1);
    // Half a second at 20 gives 10, and bursts fall at 0 and 0.3, as 0.6 is past the end.
    EXPECT_EQ(system->getParticleCount(), 10 + 2 * 5);
    wait(2);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getParticleCount(), 0);

    // Half a second has long passed and no particle is left, so nothing holds up the removal.
    system->finishAt(0.5f);
    step(2);
    EXPECT_FALSE(system);
}

TEST_F(Particles, StopAtDurationZeroAndStartAgainWhenEndless) {
    const Handle system = start(-1, number("rate", 20));
    wait(30);
    EXPECT_NEAR(system->getParticleCount(), 20, 1);
    system->setDuration(0);
    wait(2);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->setDuration(ParticleSystem::kEndless);
    wait(0.5f);
    // The two idle seconds are not made up for, or there would be more than 10.
    EXPECT_EQ(system->getParticleCount(), 10);

    system->finishAt(0);
    // The last birth was about 1/20 of a second ago at most and a life here is a second, so the
    // end falls between 0.9 and 1.1.
    wait(0.9f);
    EXPECT_TRUE(system) << "its last particle is still alive";
    wait(0.2f);
    EXPECT_FALSE(system);
}

TEST_F(Particles, RainCoversALayoutBelowItsEmitter) {
    scene().addChild(ParticleSystem::makeRain()).setPosition({512, 680});
    wait(1.5f);
    const auto drops = drawn();
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{724, 0}, Vec2{0, 380}, Vec2{724, 380}}) {
        EXPECT_TRUE(std::ranges::any_of(drops, [&](Vec2 drop) { return Rect{corner, {300, 300}}.contains(drop); }));
    }
}

TEST_F(Particles, BrokenFileGivesOneLogLineAndNoParticles) {
    const std::string rate = number("rate", 60);
    Texts files{"absent.plist"};
    // Well-formed lists are refused too when a value is out of range or of the wrong kind, such as
    // a life that is one number and not a pair.
    for (const std::string& content :
         Texts{"", definition(1, rate).substr(0, 90), "<plist><array/></plist>", definition(1, number("rate", 1e9f)),
               definition(1, rate + number("life", 1)), definition(1, rate + number("every", 1e-9f)),
               definition(1, rate + "<key>grow</key><array/>"), definition(1, "<key>rate</key><string>x</string>")}) {
        files.push_back(makeFile(std::to_string(files.size()), content));
    }
    for (const std::string& file : files) {
        auto& system = scene().add<ParticleSystem>(file);
        // Endless, so that time running out cannot be why there are no particles.
        system.setDuration(ParticleSystem::kEndless);
        step(3);
        EXPECT_EQ(system.getParticleCount(), 0) << file;
        EXPECT_EQ(takeBadFiles(), Texts{file});
    }
}

TEST_F(Particles, EveryPackagedEffectShows) {
    const Texts files = packagedFiles(".plist");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        scene().add<ParticleSystem>(file).setPosition(windowSize().centre());
        wait(0.3f);
        EXPECT_FALSE(drawn().empty()) << file;
        // The next file must not be judged by this one's particles.
        scene().removeAllChildren();
    }
}

}  // namespace
}  // namespace engine
