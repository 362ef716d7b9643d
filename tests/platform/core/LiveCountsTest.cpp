/*
 * Checks that the live object counts rise and fall with nodes, timers, listeners and textures. All
 * comparisons are relative to a snapshot taken first, so objects alive elsewhere in the process do
 * not matter.
 */
#include <gtest/gtest.h>

#include "platform/core/LiveCounts.h"
#include "platform/core/Timer.h"
#include "platform/display/Node.h"
#include "platform/render/Texture.h"

using namespace orl;

namespace {
struct Probe : Node {
    using Node::endLife;
};
}  // namespace

TEST(LiveCounts, FollowTheLifeOfEachKind) {
    const LiveCounts start = LiveCounts::now();
    Signal<int> signal;
    {
        auto node = std::make_unique<Probe>();
        node->makeTimer(100, 1, [] {});
        node->listen(signal, [](int) {});
        Subscription extra = signal.connect([](int) {});
        auto texture = std::make_shared<Texture>(2, 2, std::vector<std::uint8_t>{});
        const LiveCounts during = LiveCounts::now();
        EXPECT_EQ(during.nodes, start.nodes + 1);
        EXPECT_EQ(during.timers, start.timers + 1);
        // One listener belongs to the node and one to the separate subscription.
        EXPECT_EQ(during.listeners, start.listeners + 2);
        EXPECT_EQ(during.textures, start.textures + 1);
        // An ended receiver no longer counts, though the signal still holds it until it next fires.
        extra.reset();
        // Ends the node's listening while its memory, and so its timer, stays until the scope
        // closes.
        node->endLife();
        EXPECT_EQ(LiveCounts::now().listeners, start.listeners);
        EXPECT_EQ(LiveCounts::now().timers, start.timers + 1);  // freed with its owner
    }
    EXPECT_EQ(LiveCounts::now(), start) << LiveCounts::now().describe() << " against " << start.describe();
}
