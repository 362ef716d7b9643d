// The side modes: the mode hub with its tips, and each mode's screen and
// dialogs, drawn from the real local server's replies.

#include "foundation/tools/GameConst.h"
#include "platform/host/HeadlessHost.h"
#include "screens/modes/yaosai/ShuxingTishiDialog.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "steps/ModesGame.h"

namespace tour {
namespace {

using namespace orl;
using namespace orl::game;

constexpr int kModesRank = 60;

Register hub("Modes-hub", kModesRank, [](Context& ctx) {
    ModesGame g(ctx);
    // A first opening brings the hints; the second shows their dots.
    auto& first = g.root().add<YaoSaiPanel>();
    g.wait([&] { return !first.statTexts()[4].empty(); }, "the hub's reply");
    first.disPose();
    auto& panel = g.root().add<YaoSaiPanel>();
    g.wait([&] { return !panel.statTexts()[4].empty(); }, "the hub's reply");
    g.settle();
    ctx.shot("YaoSaiPanel");
    panel.add<ShuxingTishiDialog>();
    ctx.host.step(5);
    ctx.shot("ShuxingTishiDialog");
});

}  // namespace
}  // namespace tour
