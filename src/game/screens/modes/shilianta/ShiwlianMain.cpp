/*
 * Runs the trial tower screen as a set of request and answer pairs around one redraw, upshow(),
 * which copies the shared model into members and widgets. Entering, resetting, climbing and
 * fighting each send a socket request. The last three hold busy_ from sending until the answer, so
 * one such action runs at a time. A reply that was cut short leads back to askState() instead of
 * being shown. The one-key climb also plays a figure animation, driven frame by frame through
 * climbFrame_, before the rewards appear.
 */
#include "screens/modes/shilianta/ShiwlianMain.h"

#include <fmt/format.h>

#include <ctime>

#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleModes.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/ResultHooks.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "protocol/socket/GameSocket.h"
#include "screens/modes/shilianta/ShilianNumer.h"
#include "screens/modes/shilianta/ShilianTishiDialog.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/HelpButton.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

using reach::root;

namespace {
constexpr int kHelpCode = 7;
constexpr int kOneKeyVip = 2;
constexpr int kGoldPerFloor = 1000;
constexpr const char* kNoResets = "刷新剩余次数不足，提升VIP等级可提升刷新次数";
constexpr const char* kOnFirst = "亲，你已经在第一层了哟";
constexpr const char* kFewDiamonds = "钻石不足100，不能刷新";
constexpr const char* kVipTooLow = "VIP等级到2级才可以进行一键挑战";
constexpr const char* kAtBest = "已到最大层数，不能进行一键挑战";
constexpr const char* kWaiting = "等待数据";
// Amounts per frame: alpha lost, height gained and distance risen.
constexpr double kClimbFade = 0.02, kClimbGrow = 8, kClimbRise = 20;
constexpr double kFigureScale = 1.1;

// The guardians of floors 1 to 100.
constexpr const char* kBosses[100] = {
    // 1 to 67
    "稻草人", "小泥怪", "跳跳菇", "胖蘑菇", "蓝史莱姆", "绿史莱姆", "捣蛋鬼", "哭哭蛙", "大嘴鸟", "骨头兵", "瞌睡熊",
    "刺猬球", "沙包怪", "木头人", "南瓜头", "风车侠", "独眼鼠", "懒猫王", "铁锅兵", "花斑蛇", "小火龙", "冰雪人",
    "毛毛虫", "大头兵", "石头精", "树精灵", "怪脸狐", "灯笼鬼", "雷公鸡", "铁甲龟", "黑乌鸦", "蝙蝠侠客", "夜游神",
    "野猪头", "胡子怪", "假面舞者", "独角仙", "沙漠蝎", "仙人掌", "骆驼王", "海盗船长", "章鱼博士", "螃蟹将军",
    "鲨鱼王", "珊瑚妖", "雪怪", "冰霜巨人", "火焰使者", "岩浆兽", "风暴鹰", "雷霆狮", "暗影狼", "月光鹿", "星辰龟",
    "彩虹马", "钢铁熊", "机械师", "炼金师", "大魔术师", "幽灵船长", "吸血伯爵", "狼人首领", "女巫婆婆", "巨石魔像",
    "九头蛇", "地狱犬", "不死鸟",
    // 68 to 79: the zodiac animals
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪",
    // 80 to 91: the star signs from Aries
    "白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼",
    // 92 to 100
    "太白金星", "二郎神", "哪吒", "托塔天王", "嫦娥", "后羿", "女娲", "盘古", "玉皇大帝"};

// Around midnight the tower's day may have turned: 23:57:00 to 00:03:59.
bool nearMidnight() {
    // This is the device's own local time, not a time sent by the server.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_hour == 23 && local.tm_min >= 57) || (local.tm_hour == 0 && local.tm_min <= 3);
}

TextFormat format(double size, std::uint32_t colour) {
    return TextStyle(size, colour).bold().oneLine().middle();
}

// Steps of the ladder: floor n + 2, n + 1, n and n - 1, zig-zagging down.
constexpr Point kSteps[4] = {{70, 250}, {430, 390}, {70, 530}, {430, 670}};
// The ledge of a step lies this far under its point; a chest keeps a small gap above it.
constexpr double kLedgeTop = 40, kChestGap = 4;
constexpr double kInfoTop = 790;
constexpr std::size_t kSecondGemLine = 6;
}  // namespace

std::string ShiwlianMain::getBossName(int floor) {
    // The range test comes first because floor 1 maps to index 0 and floor 100 to index 99.
    return floor >= 1 && floor <= 100 ? kBosses[floor - 1] : "";
}

// The tiers are tested in rising order, so each limit belongs to the lower tier: floor 40 gives
// 三级宝石, floor 45 gives 四级宝石, floor 75 gives 五级宝石, and floor 42 gives an empty name.
std::pair<std::string, std::uint32_t> ShiwlianMain::secondGem(int floor) {
    if (floor % 5 != 0) return {"", 0};
    if (floor <= 20) return {"二级宝石", 0x00FF00};
    if (floor <= 40) return {"三级宝石", 0x00FFFF};
    if (floor <= 70) return {"四级宝石", 0xFF00FF};
    return {"五级宝石", 0xFFFF00};
}

ShiwlianMain::ShiwlianMain() {
    name = "ShiwlianMain";
    GameConst::shilianwin = handle<ShiwlianMain>();
    // The hook just raises a flag. The redraw waits for the next resetPanel(), when the screen is
    // in use again.
    ResultHooks::shilianNeedReset.set(*this, [this] { needReset(); });
    // The state is asked for before the widgets exist. upshow() writes through pointers that
    // build() sets, so enter_ is told both of the answer and, below, of the finished build.
    askState();
    build();
    enter_.built();
    if (MainWin* main = root()) main->initOver(false);
}

void ShiwlianMain::build() {
    ModeParts::backdrop(*this, "shilianbg");
    // The ladder: a chest over each floor label; the floor below has an open one.
    for (int k = 0; k < 4; ++k) {
        const Point at = kSteps[k];
        auto& step = add<Image>(sharedTexture("shilianstep"));
        step.moveTo(at.x - 20, at.y + kLedgeTop);
        if (k != 2) {
            // The chest stands on the ledge, clear of the floor's label.
            auto& chest = add<Image>(sharedTexture(k == 3 ? "boxopen" : "boxclose"));
            chest.moveTo(at.x + 40, at.y + kLedgeTop - kChestGap - chest.drawHeight());
            // Three chests serve four steps: k = 0 and 1 keep their index, k = 3 is stored at 2,
            // and k = 2 has none because the player's figure stands there.
            chests_[static_cast<std::size_t>(k == 3 ? 2 : k)] = &chest;
        }
        labels_[static_cast<std::size_t>(k)] = &add<TextField>(220, 44, kWaiting, format(28, 0xfff3c8));
        labels_[static_cast<std::size_t>(k)]->moveTo(at.x, at.y + 44);
        labels_[static_cast<std::size_t>(k)]->filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 2)};
    }
    player_ = &add<Node>();
    player_->moveTo(kSteps[2].x + 150, kSteps[2].y + 44);
    const std::string team = GameConst::socketData ? GameConst::socketData->getNowbattleids() : "";
    // The first three characters of the team's id string choose the figure. Without a model the
    // string is empty, and if no clip comes back, player_ stays an empty node that can still be
    // moved.
    if (auto clip = ModeParts::figure(text::toInt(team.substr(0, 3)))) {
        clip->setScale(kFigureScale);
        player_->addChild(std::move(clip));
    }
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::SHILIAN);
    helpButton(*this, {24, 90}, kHelpCode);

    // The info panel: the floor number, seven lines, three actions.
    add<PartnerBaidi>(680, 360, "popwinbg").moveTo(20, kInfoTop);
    add<PartnerBaidi>(400, 300, "baidi").moveTo(50, kInfoTop + 30);
    number_ = &add<ShilianNumer>();
    number_->moveTo(480, kInfoTop + 40);
    // A placeholder floor until the first upshow().
    number_->showNumer(8);
    const std::uint32_t colours[7] = {0x3a2418, 0x3a2418, 0x3a2418, 0x3a2418, 0xa86a00, 0x2d722d, 0x00FF00};
    for (std::size_t i = 0; i < info_.size(); ++i) {
        info_[i] = &add<TextField>(380, 38, "", format(24, colours[i]));
        info_[i]->moveTo(66, kInfoTop + 40 + 40 * static_cast<double>(i));
        if (i >= 4) info_[i]->filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 2)};
        // The second gem's bright colours need a dark rim to read on the light panel.
        if (i == kSecondGemLine) info_[i]->filters = {Filter::glow(Color::rgb(0x3a2418), 2, 2, 4)};
    }
    reset_ = &add<MyButton>("freshbtnup", [this] { askReset(); });
    reset_->moveTo(480, kInfoTop + 130);
    battle_ = &add<MyButton>("battleup", [this] { askFight(); });
    battle_->moveTo(480, kInfoTop + 200);
    oneKey_ = &add<MyButton>("battleall", [this] { askOneKey(); });
    oneKey_->moveTo(480, kInfoTop + 270);
    for (MyButton* b : {reset_, battle_, oneKey_}) b->setScaleWhenDown(0.95);
    ModeParts::backButton(*this, 582, 78, [] {
        if (MainWin* main = root()) main->LoadingBaozangAssets();
    });
    // A climbFrame_ of -1 means no climb is running, and the frame callback then does nothing.
    everyFrame([this] {
        if (climbFrame_ >= 0) climbStep();
    });
}

void ShiwlianMain::askState() {
    if (GameSocket* socket = GameConst::socket.get())
        socket->send_Action2015_enter(whileAlive([this] { enter_.answered(); }));
}

// Without a model it leaves the widgets as they are. The action handlers compare against the
// members cached here, so this must run after every answer that changes the tower.
void ShiwlianMain::upshow() {
    SocketData* m = GameConst::socketData.get();
    if (!m) return;
    nowCell_ = m->getnowcell();
    maxCell_ = m->getmaxcell();
    nowCellzhanli_ = m->getnowcellzhanli();
    info_[0]->setText("队伍战力：" + std::to_string(m->getzhanli()));
    info_[1]->setText("最高层数：第" + std::to_string(maxCell_) + "层");
    info_[2]->setText("守卫战力：" + std::to_string(nowCellzhanli_));
    info_[3]->setText("重置次数：" + std::to_string(m->getFefreshTime()));
    number_->showNumer(nowCell_);
    // Widened before multiplying, so that the product is computed in 64 bits. Floor 8 shows 8000.
    info_[4]->setText("金币:" + std::to_string(static_cast<std::int64_t>(nowCell_) * kGoldPerFloor));
    info_[5]->setText("一级宝石");
    const auto [gem, colour] = secondGem(nowCell_);
    info_[6]->setText(gem);
    // The format is read back and written again so that only the colour changes; size and weight
    // stay as build() set them.
    TextFormat f = info_[6]->format();
    f.color = Color::rgb(colour);
    info_[6]->setFormat(f);
    // Floor 1 has nothing under it, so the lowest label and its chest, stored at index 2, are
    // hidden together.
    const bool below = nowCell_ != 1;
    chests_[2]->visible = below;
    labels_[3]->visible = below;
    // The labels run downwards from two floors above: on floor 8 they read 10, 9, 8 and 7.
    for (int k = 0; k < 4; ++k)
        labels_[static_cast<std::size_t>(k)]->setText("第" + std::to_string(nowCell_ + 2 - k) + "层");
}

// The checks run from resets left, to floor, to diamonds, and the first that fails gives the one
// message shown. Nothing is sent until the player confirms in the dialog.
void ShiwlianMain::askReset() {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    if (!m || !main || busy_) return;
    if (m->getFefreshTime() == 0) {
        main->showTishi(kNoResets);
    } else if (nowCell_ == 1) {
        main->showTishi(kOnFirst);
    } else if (m->getPlayerZuanshi() < kResetCost) {
        main->showTishi(kFewDiamonds);
    } else {
        add<ShilianTishiDialog>(whileAlive([this] {
            if (GameSocket* socket = GameConst::socket.get()) {
                // Set only when there is a socket to send through, since it is the answer that
                // clears it. Setting it without a request would lock the three actions.
                busy_ = true;
                socket->send_Action2015_fresh(whileAlive([this] { resetAnswered(); }));
            }
        }));
    }
}

void ShiwlianMain::resetAnswered() {
    // Cleared before any early return, so that a failed answer also frees the buttons.
    busy_ = false;
    // A reset that did not arrive whole costs nothing here; the state is asked for again.
    if (replyCutShort()) {
        enter_.retry().reset();
        askState();
        return;
    }
    // Mend: a reset that the server refused costs nothing; its reply still holds the tower.
    if (SocketData* m = GameConst::socketData.get(); m && !ModeParts::replyRefused()) m->addPlayerZuanhi(-kResetCost);
    // Runs after a refusal too, because that reply also carries the tower's state. The top bar is
    // redrawn last, after any deduction from the model.
    upshow();
    top_->resetPanel();
}

void ShiwlianMain::askOneKey() {
    SocketData* m = GameConst::socketData.get();
    MainWin* main = root();
    // Until the first state arrives both floors are 0, and the comparison below would wrongly
    // report the best floor as reached. upshowOver_ keeps the action shut until then.
    if (!m || !main || !upshowOver_ || busy_) return;
    if (m->getViplv() < kOneKeyVip) {
        main->showTishi(kVipTooLow);
    } else if (nowCell_ == maxCell_) {
        main->showTishi(kAtBest);
    } else if (GameSocket* socket = GameConst::socket.get()) {
        busy_ = true;
        socket->send_Action2015_yijian(whileAlive([this] { oneKeyAnswered(); }), maxCell_);
    }
}

void ShiwlianMain::oneKeyAnswered() {
    busy_ = false;
    if (replyCutShort()) {
        // The reward lists are emptied so that goods from a broken reply or an earlier climb
        // cannot be shown later.
        GameConst::nowBossGoodsIds.clear();
        GameConst::nowBossGoodsNums.clear();
        enter_.retry().reset();
        askState();
        return;
    }
    upshow();
    upshowOver_ = true;
    // climbStep() changes scale and position by steps, so the starting values are kept and put
    // back exactly at the end.
    savedHeight_ = player_->scaleY;
    savedY_ = player_->y;
    // Zero starts the animation; the frame callback takes its first step from here.
    climbFrame_ = 0;
}

void ShiwlianMain::climbStep() {
    ++climbFrame_;
    // Over 40 frames this takes 0.8 off, so a figure that starts at alpha 1 ends at 0.2 before it
    // is restored.
    player_->alpha -= kClimbFade;
    const double h = player_->height();
    // Stretches the figure by a fixed 8 units a frame whatever its size: at height 200 the factor
    // is 208 / 200 = 1.04. The test avoids dividing by zero when the node holds no figure.
    if (h > 0) player_->scaleY *= (h + kClimbGrow) / h;
    // Forty steps of 20 lift the figure 800 units in all.
    player_->y -= kClimbRise;
    if (climbFrame_ < kClimbFrames) return;
    // Back to idle first, then the figure is restored before the rewards panel opens. Ids and
    // numbers are two comma-separated lists that are passed on side by side.
    climbFrame_ = -1;
    player_->alpha = 1;
    player_->scaleY = savedHeight_;
    player_->y = savedY_;
    if (MainWin* main = root())
        main->showGoodsGet(text::split(GameConst::nowBossGoodsIds, ","), text::split(GameConst::nowBossGoodsNums, ","));
    upshow();
}

void ShiwlianMain::askFight() {
    if (!upshowOver_ || busy_) return;
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    // The guardian's name and the battle type go into shared state before the request, so they are
    // in place when the answer starts loading the battle.
    GameConst::nowBoosBattleBossNameString = getBossName(nowCell_);
    GameConst::battleType = BattleMode::SHILIANTA;
    busy_ = true;
    socket->send_Action2015_battle(whileAlive([this] { fightAnswered(); }), nowCell_);
}

void ShiwlianMain::fightAnswered() {
    busy_ = false;
    MainWin* main = root();
    if (!main) return;
    if (replyCutShort()) {
        enter_.retry().reset();
        askState();
        return;
    }
    GameConst::isAfterShilainBattle = true;
    // The current panel is noted before the battle starts loading, while this screen's panel is
    // still the one in place.
    GameConst::beforeBattlePanel = main->nowPanel();
    main->LoadingBattleAssets(BattleSceneType::kPlayback);
}

void ShiwlianMain::resetPanel() {
    // A waiting redraw is done once and its flag cleared, so that later calls do not repeat it
    // until the hook fires again.
    if (needReset_) {
        needReset_ = false;
        upshow();
    }
    top_->resetPanel();
    if (MainWin* main = root()) main->closeBottomBtn();
    if (nearMidnight()) askState();
}

void ShiwlianMain::redrawCounters() {
    top_->resetPanel();
}

const std::string& ShiwlianMain::floorShown() const {
    return number_->shown();
}

// The line is 0 to 6, in the order upshow() fills them: team power, best floor, guardian power,
// resets, gold, first gem, second gem.
const std::string& ShiwlianMain::infoText(int line) const {
    return info_[static_cast<std::size_t>(line)]->text();
}

// Here k counts steps from the top, 0 to 3, so 2 is the current floor.
const std::string& ShiwlianMain::floorLabel(int k) const {
    return labels_[static_cast<std::size_t>(k)]->text();
}

bool ShiwlianMain::lowerShown() const {
    return labels_[3]->visible;
}

}  // namespace orl::game
