/*
 * Fills the maker slots of DialogFactories with lambdas that build the concrete dialogs, so a
 * screen can open one knowing only DialogFactories and not these headers. registerDialogs has to
 * run before a screen relies on a slot.
 */
#include "screens/services/ServiceDialogs.h"

#include "foundation/tools/DialogFactories.h"
#include "screens/services/GonggaoPanel.h"
#include "screens/services/QiandaoWin.h"
#include "screens/services/ShezhiWin.h"
#include "screens/services/chat/DanmuWin.h"
#include "screens/services/chat/Qipao.h"
#include "screens/services/chat/TalkingWin.h"
#include "screens/services/chongzhi/ChongzhiMain.h"
#include "screens/services/chongzhi/RechargeClaims.h"
#include "screens/services/youxiang/YouxiangMain.h"

namespace orl::game::services {

void registerDialogs() {
    // Each call builds a fresh dialog and hands its ownership to the caller; no instance is kept
    // here.
    DialogFactories::makeChongzhiMain = [] { return std::make_unique<ChongzhiMain>(); };
    DialogFactories::makeQiandaoWin = [] { return std::make_unique<QiandaoWin>(); };
    DialogFactories::makeYouxiangMain = [] { return std::make_unique<YouxiangMain>(); };
    DialogFactories::makeShezhiWin = [] { return std::make_unique<ShezhiWin>(); };
    DialogFactories::makeGonggaoPanel = [] { return std::make_unique<GonggaoPanel>(); };
    DialogFactories::makeDanmuWin = [] { return std::make_unique<DanmuWin>(); };
    // The callback is taken by value and moved on, so the dialog gets its own copy.
    DialogFactories::makeQipao = [](std::function<void()> onOpen) {
        return std::make_unique<Qipao>(std::move(onOpen));
    };
    DialogFactories::makeTalkingWin = [](std::function<void()> onClose) {
        return std::make_unique<TalkingWin>(std::move(onClose));
    };
    // Builds no dialog: the question is passed to RechargeClaims at the time of the call, so the
    // answer is never a stored one.
    DialogFactories::rechargeMayLowerFlag = [] { return RechargeClaims::mayLowerFlag(); };
}

}  // namespace orl::game::services
