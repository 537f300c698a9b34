/*
 * Declares the syrup step, whose touch overrides feed two private stages: pouring bottles into the
 * jar, then stirring with a chosen stick. The counters and the stirDone flag are plain members, so
 * they start afresh with a new view.
 */
#pragma once

#include "game/cooking/SubStepView.h"
#include "particles/ParticleSystem.h"

namespace bonbon {

// The syrup step: the child pours three potions into a jar, picks a stick and stirs until a bar is full.
class BRELKAMOZhiZuoTangJiangView : public SubStepView {
public:
    BRELKAMOZhiZuoTangJiangView() : SubStepView(CookingStep::kSyrup) {}

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onPress(const Touch& touch) override;
    void onDragOver(Node& item, Vec2 dropPoint) override;

    void bringShelf(Vec2 jarHome);
    void pour(Node& bottle);
    void fillLayer(int id);
    void clearShelf();

    void offerSticks();
    void startStirring(const Node& stick);
    void stir(const Touch& touch);
    void advanceBar();

    // The accessors look their nodes up by layout name on each call instead of storing pointers.
    // Renaming a node in the layout therefore means changing the string here.
    Node& jar() const { return child("guanzi_root"); }
    Node& jarMouth() const { return child("guanzi_chufa"); }
    Node& jarFront() const { return child("tangguan_qian"); }
    Sprite& stirrer() const { return child<Sprite>("sy_jiaoban"); }
    std::vector<Node*> sticks() const { return {&child("bangzi", 1), &child("bangzi", 2)}; }
    Vec2 centredJarPosition() const;
    ParticleSystem* bubbles() const;

    int pourCount = 0;
    int stirCount = 0;
    bool stirDone = false;
    Handle<Node> progressBar;
};

}  // namespace bonbon
