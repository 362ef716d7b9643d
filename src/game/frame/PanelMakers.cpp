/*
 * Turns panel numbers and scene types into newly built screens and hands each to the caller as an
 * owned Node. Feature panels come from one switch, while the main screen, the battles and the
 * tutorial have makers of their own. Some makers first fill hooks that other modules read: dialog
 * makers before the main screen, backdrop makers before a battle. The two kept screens are paired
 * with a reset that takes the same Node back and finds its real type again.
 */
#include "frame/PanelMakers.h"

#include "foundation/tools/Panels.h"
#include "frame/MapLending.h"
#include "screens/battle/Battlewin.h"
#include "screens/battle/SocketBattleWin.h"
#include "screens/expedition/guide/GuideWin.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/farm/FarmMain.h"
#include "screens/guild/GonghuiMain.h"
#include "screens/guild/ShenshouMain.h"
#include "screens/guild/ShopMain.h"
#include "screens/items/ItemsDialogs.h"
#include "screens/items/baoshizuofang/BaoshiPanel.h"
#include "screens/items/functionpanels/ShopPanel.h"
#include "screens/items/tuanduizhuang/TuanduiMainWin.h"
#include "screens/items/tujian/TujianWin.h"
#include "screens/items/zhaomu/DuihuanWin.h"
#include "screens/items/zhaomu/ZhaomuPanel.h"
#include "screens/ladder/TiantiWin.h"
#include "screens/ladder/ZhizunMain.h"
#include "screens/modes/heilonggu/HeilongMain.h"
#include "screens/modes/jingji/JingjiWin.h"
#include "screens/modes/school/SchoolWin.h"
#include "screens/modes/shilianta/ShiwlianMain.h"
#include "screens/modes/yaosai/YaoSaiPanel.h"
#include "screens/partners/PartnerDialogs.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "screens/partners/quanghuatupo/QiangTuMainWin.h"
#include "screens/partners/zhuansheng/ZhuanshengWin.h"
#include "screens/services/ServiceDialogs.h"
#include "screens/services/activity/ActiveMain.h"

namespace orl::game::PanelMakers {

// Each call builds a new screen and keeps no reference to it, so whatever state a screen held goes
// when the caller drops it. Only the QIANGHUA case reads args; for the other panels the default is
// enough.
std::unique_ptr<Node> makeFeature(int panel, const QianghuaArgs& args) {
    switch (panel) {
        case Panels::PARTNER:
            return std::make_unique<PartnerPanels>();
        case Panels::QIANGHUA:
            return std::make_unique<QiangTuMainWin>(args.partnerId, args.qianghua, args.entry);
        case Panels::ZHUANSHENG:
            return std::make_unique<ZhuanshengWin>();
        case Panels::GONGHUI:
            return std::make_unique<GonghuiMain>();
        case Panels::SHENSHOU:
            return std::make_unique<ShenshouMain>();
        case Panels::GONGHUISHOP:
            return std::make_unique<ShopMain>();
        case Panels::YAOSAI:
            return std::make_unique<YaoSaiPanel>();
        case Panels::NONGCHANG:
            return std::make_unique<FarmMain>();
        case Panels::TIANTI:
            return std::make_unique<TiantiWin>();
        case Panels::ZHIZUN:
            return std::make_unique<ZhizunMain>();
        case Panels::JINGJI:
            return std::make_unique<JingjiWin>();
        case Panels::HEILONG:
            return std::make_unique<HeilongMain>();
        case Panels::SHILIAN:
            return std::make_unique<ShiwlianMain>();
        case Panels::XUNBAO:
            return std::make_unique<SchoolWin>();
        case Panels::HUODONG:
            return std::make_unique<ActiveMain>();
        case Panels::ZHAOMU:
            return std::make_unique<ZhaomuPanel>();
        case Panels::DUIHUAN:
            return std::make_unique<DuihuanWin>();
        case Panels::TUJIAN:
            return std::make_unique<TujianWin>();
        case Panels::SHOP:
            return std::make_unique<ShopPanel>();
        case Panels::TUANDUI:
            return std::make_unique<TuanduiMainWin>();
        case Panels::BAOSHI:
            return std::make_unique<BaoshiPanel>();
        default:
            // A number without a case gives null, so the caller has to check before adding the
            // node to the scene.
            return nullptr;
    }
}

std::unique_ptr<Node> makeMainPanel() {
    // The main screen and the screens over it open other features' dialogs through makers.
    services::registerDialogs();
    partners::registerDialogs();
    items::registerDialogs();
    return std::make_unique<MainPanel>();
}

// The caller holds the kept screen only as a Node, so the cast finds out whether it is a
// MainPanel; a node of another type is left as it is.
void resetMainPanel(Node& panel) {
    if (auto* main = dynamic_cast<MainPanel*>(&panel)) main->resetPanel();
}

std::unique_ptr<Node> makeSocketBattleWin(int sceneType) {
    // A fight shows the current map's scenery, standing still.
    MapLending::lendMapToBattles();
    return std::make_unique<SocketBattleWin>(sceneType);
}

void resetSocketBattleWin(Node& panel) {
    if (auto* battle = dynamic_cast<SocketBattleWin*>(&panel)) battle->resetPanel();
}

std::unique_ptr<Node> makeBattlewin(int sceneType) {
    // The same call fills both backdrop makers. One of them builds a new still map from a map
    // index and does not need a current walking map.
    MapLending::lendMapToBattles();
    return std::make_unique<Battlewin>(sceneType);
}

std::unique_ptr<Node> makeGuideWin() {
    return std::make_unique<GuideWin>();
}

}  // namespace orl::game::PanelMakers
