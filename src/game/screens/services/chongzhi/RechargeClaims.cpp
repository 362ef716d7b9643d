/*
 * Carries a purchase from payment to credit. purchase reports the request and picks the payment
 * adapter by channel, claim writes the code to the preferences and sends it, and result either
 * books the credit or sends the claim once more. After a credit, refreshed repeats the wallet
 * query while the VIP level lags, then redraws. The counts of claims out and refused are shared by
 * the purchases of all tiers and decide when the pending flag may be lowered.
 */
#include "screens/services/chongzhi/RechargeClaims.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/chongzhi/RechargeTiers.h"

namespace orl::game::RechargeClaims {

namespace {
constexpr const char* kCurrency = "CNY";
// out rises with each claim sent, retries included, and falls with each reply. refused counts
// claims that ended without a credit or a further retry, and only reset brings it down.
int out = 0, refused = 0;

bool aggregatorChannel(const std::string& c) {
    for (const char* code : {GameConst::DRAVIM, GameConst::TOVO, GameConst::MURTEL, GameConst::TORSAN, GameConst::LUMEX,
                             GameConst::FARVO, GameConst::SELKAR, GameConst::KASTMIR})
        if (c == code) return true;
    return false;
}

// level is what the model held just after the credit was added. Counting from 0, tries 0, 1 and 2
// may ask again; at 3 the redraw goes ahead even if the level still lags, so one credit sends at
// most four queries.
void refreshed(int level, int tries, const std::function<void()>& redraw) {
    SocketData* data = GameConst::socketData.get();
    GameSocket* s = GameConst::socket.get();
    // The server's level may lag the credit: ask again, a few times at most.
    if (data && s && data->getViplv() < level && tries < kMaxRefreshes) {
        s->send_Action2120([level, tries, redraw] { refreshed(level, tries + 1, redraw); });
        return;
    }
    MainWin* main = GameConst::mainwin.get();
    if (main && main->nowPanel() == Panels::MAIN)
        if (MainPanelHost* panel = GameConst::mainPanel.host()) panel->resetPanel();
    if (redraw) redraw();
}

void result(const std::string& code, const std::shared_ptr<int>& retries, const RechargeCredit& reply,
            const std::function<void()>& redraw) {
    // This reply is taken off the count first; otherwise the claim would count itself as still out
    // and mayLowerFlag below could not let the flag down.
    --out;
    RoleDataer* prefs = GameConst::roledater.get();
    if (reply.credited()) {
        *retries = 0;
        // With two purchases under way, the first credit finds out at 1 and leaves the flag
        // raised, so the second stays pending across a restart.
        if (prefs && mayLowerFlag()) prefs->setNeedResend(false);
        const std::string& gain = reply.goldget;
        SocketData* data = GameConst::socketData.get();
        if (data) data->addPlayerZuanhi(text::toInt64(gain));
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi(kCredited + gain);
        const int level = data ? data->getViplv() : 0;
        if (GameSocket* s = GameConst::socket.get())
            s->send_Action2120([level, redraw] { refreshed(level, 0, redraw); });
        return;
    }
    // The tier's one retry: a tier whose claim was sent again and not credited sends
    // no further retry until one of its claims is credited.
    if (*retries == 0) {
        GameSocket* s = GameConst::socket.get();
        if (!s) return;
        *retries = 1;
        // The retry gets its own reply through result, so it must be counted out again to balance
        // the decrement there.
        ++out;
        s->claimRecharge(code, [code, retries, redraw](const RechargeCredit& r) { result(code, retries, r, redraw); });
        return;
    }
    // Left for the main screen to ask about after the next login.
    ++refused;
    // Another claim may have written its code over this one in the meantime, so the refused code
    // is stored again along with the flag.
    if (prefs) {
        prefs->setNeedResend(true);
        prefs->setChonzhiString(code);
    }
}
}  // namespace

bool mayLowerFlag() {
    return out == 0 && refused == 0;
}
int claimsOut() {
    return out;
}
int claimsRefused() {
    return refused;
}
void reset() {
    out = refused = 0;
}

void claim(const std::string& code, const std::function<void()>& redraw, const std::shared_ptr<int>& retries) {
    if (AnalyticsLink* a = GameConst::analyticsSend.host()) a->OnChargeSuccess(GameConst::nowOrderid);
    GameSocket* s = GameConst::socket.get();
    if (!s) return;
    // Written down before the claim goes out: a lost reply cannot lose the purchase.
    if (RoleDataer* prefs = GameConst::roledater.get()) {
        prefs->setNeedResend(true);
        prefs->setChonzhiString(code);
    }
    ++out;
    // The callback holds copies of the code, the redraw and the shared count, because the reply
    // may come after the caller has returned.
    s->claimRecharge(code, [code, retries, redraw](const RechargeCredit& r) { result(code, retries, r, redraw); });
}

void purchase(int index, const std::function<void()>& redraw, const std::shared_ptr<int>& retries) {
    const int yuan = RechargeTiers::yuan(index);
    const std::string code = RechargeTiers::RechargeClaimCode(index);
    const std::string& channel = GameConst::nowQudao;
    if (AnalyticsLink* a = GameConst::analyticsSend.host()) a->OnChargeRequest(yuan, kCurrency, channel);
    // The claim runs only when the adapter calls this back, so a payment that never reports
    // success sends no claim.
    auto paid = [code, redraw, retries] { claim(code, redraw, retries); };
    if (aggregatorChannel(channel)) {
        if (NomalSdkLink* sdk = GameConst::nomalSDK.host()) sdk->pay(yuan, paid);
    } else if (channel == GameConst::KESO) {
        if (KesoSdkLink* sdk = GameConst::kesoSDK.host()) sdk->pay(yuan, paid);
    } else if (channel == GameConst::QB || channel == GameConst::K7 || channel == GameConst::ZR) {
        if (QbSdkLink* sdk = GameConst::qbSDK.host()) sdk->pay(yuan, paid);
    } else {
        paid();  // no payment step on this channel: the server decides
    }
}

}  // namespace orl::game::RechargeClaims
