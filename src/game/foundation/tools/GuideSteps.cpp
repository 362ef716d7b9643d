/*
 * Holds the tutorial's script as a fixed table and answers questions about the step the player has
 * stored. Screens call finishIf, finishAndPlay or playIf with the steps they care about; each
 * compares with stored() first and touches the overlay only on a match. Both the preferences and
 * the overlay are looked up in the registry on each call, so either may be absent. Control checks
 * live in a separate map that screens fill at run time.
 */
#include "foundation/tools/GuideSteps.h"

#include <algorithm>
#include <map>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"

namespace orl::game::GuideSteps {

namespace {

// Builds a bubble step; the pointer fields keep their defaults, so holes is empty and the area is
// 0 by 0.
GuideStep talk(int step, std::string line, bool hides) {
    GuideStep s;
    s.step = step;
    s.talk = true;
    s.line = std::move(line);
    s.hides = hides;
    return s;
}

// Builds a pointer step; line stays empty and hides keeps its default of true, which has no
// meaning here because talk is false.
GuideStep pointer(int step, std::vector<int> holes, Point at, double w, double h, bool takesTouches) {
    GuideStep s;
    s.step = step;
    s.talk = false;
    s.holes = std::move(holes);
    s.pointer = at;
    s.areaW = w;
    s.areaH = h;
    s.pointerTakesTouches = takesTouches;
    return s;
}

// Both ends are included: range(30, 39) gives the ten cells 30 to 39. When from is greater than to
// the result is empty.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Names for the bare bool arguments in the table: kStays and kHides go to talk's hides, kTakes and
// kPasses to pointer's takesTouches.
constexpr bool kStays = false;
constexpr bool kHides = true;
constexpr bool kTakes = true;
constexpr bool kPasses = false;

// Built once, at the first call, and never changed, so pointers into it stay good for the rest of
// the run. The numbers have gaps (47 to 49, 54 to 58, 68 to 70 and 72), so a step's number is not
// its index: step 50 sits at index 47. A new gap also needs its entries in jumpOf and shownAs.
const std::vector<GuideStep>& table() {
    static const std::vector<GuideStep> steps = {
        talk(0, "你好呀，远行者！我是向导小魔女莉拉。欢迎来到奥伦迪亚，从今天起我陪你一起踏上远征之路！", kStays),
        talk(1,
             "远征队会一直沿着道路前进，不论你在线还是离线，都会源源不断地获得金币和经验。每张地图上有两段剧情和一位首"
             "领。",
             kStays),
        talk(2, "只有击败地图的首领才能开启下一张地图。先来看看这张地图的第一段剧情吧！", kHides),
        pointer(3, {59}, {600, 710}, 120, 50, kPasses),
        pointer(4, {77}, {300, 950}, 120, 50, kPasses),
        talk(5, "第二段剧情里会有一场战斗，带上你的伙伴，勇敢地去挑战吧！", kHides),
        pointer(6, {64, 69}, {610, 800}, 100, 60, kPasses),
        pointer(7, {77}, {300, 950}, 120, 50, kPasses),
        talk(8, "接下来就是这张地图的首领了！打败它，下一张地图就会向你敞开。", kHides),
        pointer(9, {74}, {610, 900}, 100, 70, kPasses),
        pointer(10, {77}, {300, 950}, 120, 50, kPasses),
        talk(11, "每当有新的玩法开启，我都会第一时间通知你。", kHides),
        talk(12, "新开启的玩法都在要塞里，我们去看看吧！", kHides),
        pointer(13, {90, 95}, {10, 1180}, 110, 80, kTakes),
        talk(14, "农场刚刚开启了，快进去看看吧！", kHides),
        pointer(15, {26, 27, 31, 32}, {210, 320}, 130, 130, kTakes),
        talk(16,
             "在农场里可以种下钻石树、木材树和经验树，收获各种资源；其他玩家也会来抢夺你的果实，你也可以去抢他们的哦。",
             kStays),
        talk(17, "先来种下你的第一棵树吧！", kHides),
        pointer(18, {27, 32}, {240, 320}, 160, 160, kTakes),
        talk(19, "树一共有三种。我推荐你先种钻石树，成熟后能收获闪亮亮的钻石！", kHides),
        pointer(20, range(30, 39), {80, 400}, 560, 160, kTakes),
        talk(21, "小树苗已经开始生长啦！现在离开农场，回到要塞。", kHides),
        pointer(22, {14, 19}, {590, 140}, 130, 70, kPasses),
        talk(23, "能够上阵的伙伴数量会随着到达的地图增加。现在可以上阵两名伙伴了，去酒馆招募一位新伙伴吧！", kHides),
        pointer(24, {94, 99}, {610, 1180}, 110, 80, kTakes),
        talk(25, "酒馆里有四种招募方式，金币招募和勋章招募每天招募得越多，花费就越高。", kStays),
        talk(26, "钻石招募更容易遇到高品质的伙伴。我们先来一次金币招募吧！", kHides),
        pointer(27, {70, 75, 80}, {50, 910}, 150, 200, kTakes),
        talk(28, "一位新伙伴出现了！点一点他，看看他的详细信息。", kHides),
        pointer(29, {42, 47, 52}, {300, 530}, 150, 200, kTakes),
        talk(30, "这就是你的新伙伴。接下来再看看其他的招募方式吧。", kHides),
        pointer(31, {18, 19, 23, 24, 28, 29}, {575, 285}, 70, 70, kTakes),
        talk(32, "现在最多只能上阵两名伙伴，快让新伙伴上阵吧！", kHides),
        pointer(33, {14, 19}, {590, 150}, 130, 70, kPasses),
        pointer(34, {93, 98}, {480, 1180}, 110, 80, kTakes),
        talk(35, "这里是你的全部伙伴。上下滑动可以翻页，点击头像可以查看详情。", kHides),
        talk(36, "新招募的伙伴正在休息，让他上阵吧！", kHides),
        pointer(37, {39}, {590, 435}, 120, 60, kPasses),
        talk(38, "上阵按钮变成了休息按钮。休息中的伙伴还可以遣散，换取英雄石。", kHides),
        talk(39, "伙伴上阵后战力提升了！现在去竞技场挑战一下吧。", kHides),
        pointer(40, {90, 95}, {10, 1180}, 110, 80, kTakes),
        pointer(41, {25, 26, 30, 31}, {50, 330}, 130, 130, kTakes),
        talk(42, "在竞技场里你可以挑战其他玩家，赢得足够多的胜场就能获得勋章奖励。", kHides),
        talk(43, "对手每两小时更换一次，胜场也会随之重新计算，记得及时挑战和领取奖励哦。", kHides),
        talk(44, "第一个对手看起来很弱，打败他！", kHides),
        pointer(45, {25, 26, 27, 30, 31, 32, 35, 36, 37}, {90, 360}, 240, 100, kPasses),
        talk(46, "你打败了一个对手，获得了首胜奖励！", kStays),
        talk(50, "竞技场的奖励分为首胜、四胜和全胜三档。", kStays),
        talk(51, "首胜奖励比较少，赢得越多，奖励就越丰厚。", kHides),
        talk(52, "竞技场每两小时更换一次对手，要经常回来看看哦。", kStays),
        talk(53, "每次更换后对手都会变强，要量力而行。", kHides),
        pointer(59, {4, 9}, {590, 75}, 130, 70, kPasses),
        pointer(60, {92, 97}, {250, 1180}, 230, 80, kTakes),
        talk(61, "队伍里现在有两名成员了，所以有两位伙伴一起在地图上行走。", kHides),
        talk(62, "我们出发去下一张地图吧！", kHides),
        pointer(63, {34, 39}, {590, 380}, 130, 75, kTakes),
        talk(64, "灰色的地图暂时还不能进入。进入第二张地图吧！", kHides),
        pointer(65, {31, 32, 33, 34, 36, 37, 38, 39, 41, 42, 43, 44}, {220, 410}, 470, 110, kTakes),
        talk(66, "现在来到第二张地图了！地图越靠后，获得的金币和经验就越多。", kStays),
        talk(67, "远征途中还会不断带回各种物品哦。", kStays),
        talk(71, "随着通关的地图越来越多，要塞里的玩法也会一个个开启，继续加油吧！", kStays),
        talk(73, "我要说的就是这些啦，剩下的旅程就交给你了。远行者，我们后会有期！", kHides),
    };
    return steps;
}

// The one map that setControlCheck writes and controlPresent reads, made at first use.
std::map<int, std::function<bool()>>& checks() {
    static std::map<int, std::function<bool()>> c;
    return c;
}

// Null both when the root is gone and when the root has no tutorial overlay, so callers need a
// single test.
GuideHost* overlay() {
    MainWin* main = GameConst::mainwin.get();
    return main ? main->guidewin() : nullptr;
}
}  // namespace

// Searches by number because of the table's gaps. Numbers without a row, such as 47 or kOver, give
// null, so callers must test the result.
const GuideStep* find(int step) {
    const auto& t = table();
    auto it = std::find_if(t.begin(), t.end(), [step](const GuideStep& s) { return s.step == step; });
    return it == t.end() ? nullptr : &*it;
}

// Handles only the first number of each gap, the one reached by counting on from the last step
// before it: 46 + 1 is 47, which becomes 50. The other gap numbers come back unchanged, so
// jumpOf(48) is 48; those belong to shownAs.
int jumpOf(int step) {
    switch (step) {
        case 47:
            return 50;
        case 54:
            return 59;
        case 68:
            return 71;
        case 72:
            return 73;
        default:
            return step;
    }
}

// Covers the rest of each gap, and leaves the first number to jumpOf: shownAs(56) is 59, but
// shownAs(54) is still 54. Between them the two functions lead each number missing between 46 and
// 73 to a step with a row.
int shownAs(int step) {
    if (step == 48 || step == 49) return 50;
    if (step >= 55 && step <= 58) return 59;
    if (step == 69 || step == 70) return 71;
    return step;
}

// kOver (100) matches no row of the table, so without preferences the helpers below behave as if
// the tutorial had ended, for example finishIf(3) returns false.
int stored() {
    RoleDataer* prefs = GameConst::roledater.get();
    return prefs ? prefs->getGuideStep() : kOver;
}

// Exact matches only, not a range; an empty list gives false.
bool storedIs(std::initializer_list<int> steps) {
    const int now = stored();
    return std::find(steps.begin(), steps.end(), now) != steps.end();
}

// The result says that the stored step matched, not that the overlay did anything: with step 9
// stored and no overlay, finishIf(9) is still true.
bool finishIf(int step) {
    if (stored() != step) return false;
    if (GuideHost* guide = overlay()) guide->finishNowStep();
    return true;
}

bool finishAndPlay(int step) {
    // Compared once, before finishNowStep; the finish comes first so that play follows on from a
    // finished step.
    if (stored() != step) return false;
    if (GuideHost* guide = overlay()) {
        guide->finishNowStep();
        guide->play();
    }
    return true;
}

// Shows without finishing. As with finishIf, true means only that the step matched.
bool playIf(std::initializer_list<int> steps) {
    if (!storedIs(steps)) return false;
    if (GuideHost* guide = overlay()) guide->play();
    return true;
}

// The two halves are independent: without an overlay the end is still stored, and without
// preferences an overlay is still closed.
void endTutorial() {
    if (RoleDataer* prefs = GameConst::roledater.get()) prefs->reSetGuideStep(kOver);
    if (GuideHost* guide = overlay()) guide->closeThis();
}

// One check for each step: a second call replaces the first, and an empty function removes its
// effect. The function is kept until replaced, so whatever it captures must stay alive that long.
void setControlCheck(int step, std::function<bool()> present) {
    checks()[step] = std::move(present);
}

// A step with no check, or an empty one, counts as present, so only a registered check can report
// a control as absent. The check runs anew on each call, as the answer can change while the screen
// is open.
bool controlPresent(int step) {
    auto it = checks().find(step);
    // The end test must come first, because it->second may not be read at the end of the map.
    if (it == checks().end() || !it->second) return true;
    return it->second();
}

}  // namespace orl::game::GuideSteps
