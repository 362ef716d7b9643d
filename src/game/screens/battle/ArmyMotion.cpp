/*
 * Moves a whole army by frame ticks: a lunge runs towards the enemy and reports the hit, a recoil
 * steps back and sends both armies home. Both share one subscription, so starting either replaces
 * the other.
 */
#include "screens/battle/ArmyMotion.h"

#include "platform/core/Loop.h"

namespace orl::game {

double ArmyMotion::lungeSpeed(int units) {
    if (units >= 15 && units <= 21) return 25;
    if (units >= 22 && units <= 28) return 30;
    if (units >= 29 && units <= 35) return 40;
    return 20;
}

void ArmyMotion::lunge(Node& acting, bool bottom, double speed, const std::function<void()>& onHit) {
    Handle<Node> army = acting.handle<Node>();
    frames_ = Loop::current().enterFrame().connect(whileAlive([this, army, bottom, speed, onHit] {
        Node* a = army.get();
        if (!a) {
            stop();
            return;
        }
        if (!a->onStage()) return;
        a->y += bottom ? -speed : speed;
        // At speed 25 the bottom army goes from 800 to 600 in eight frames; off-stage frames do
        // not count.
        if (bottom ? a->y > kBottomLungeTo : a->y < kTopLungeTo) return;
        const Point h = home(bottom);
        a->moveTo(h.x, h.y);
        // Ended before onHit, because onHit may start a new motion in frames_, which a later stop
        // would cut off.
        stop();
        if (onHit) onHit();
    }));
}

void ArmyMotion::recoil(Node& struck, bool bottom, Node& other) {
    Handle<Node> s = struck.handle<Node>();
    Handle<Node> o = other.handle<Node>();
    frames_ = Loop::current().enterFrame().connect(whileAlive([this, s, o, bottom] {
        Node* a = s.get();
        if (!a) {
            stop();
            return;
        }
        if (!a->onStage()) return;
        a->y += bottom ? kRecoilStep : -kRecoilStep;
        // From 800 the bottom army passes 820 on its third step, at 830.
        if (bottom ? a->y <= kBottomRecoilPast : a->y >= kTopRecoilPast) return;
        const Point h = home(bottom);
        a->moveTo(h.x, h.y);
        if (Node* b = o.get()) {
            const Point ho = home(!bottom);
            b->moveTo(ho.x, ho.y);
        }
        stop();
    }));
}

}  // namespace orl::game
