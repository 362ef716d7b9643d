#pragma once
// The analytics adapter: turns what happens in the game into reports to the
// analytics service (its local stand-in keeps them in app storage). One per run;
// no caller waits for it or learns whether a report arrived.

#include <cstdint>
#include <string>

#include "foundation/tools/ServiceLinks.h"
#include "platform/core/Lifetime.h"

namespace orl {
class Calendar;
}

namespace orl::game {

class AnalyticsSend : public Owner, public AnalyticsLink {
public:
    explicit AnalyticsSend(std::string label);
    ~AnalyticsSend() override;

    // The label the channel table gives a channel code; empty for an unknown code.
    static std::string labelOf(const std::string& channel);
    // The band of a team power.
    static int band(std::int64_t power);
    // The account id reported for a login credential: a one-way digest of it.
    static std::string accountIdOf(const std::string& credential);
    // The calendar whose day of the month goes into order ids (the system's by default).
    void setCalendar(const Calendar* calendar) { calendar_ = calendar; }

    void OnStart();
    void onDeactivate();
    void setAccountAccount(const std::string& accountId);
    void setAccountServer(const std::string& server);
    void setAccountName(const std::string& name) override;
    void setAccountLevel(int level);
    void setAccountType(int type);

    void OnChargeRequest(double amount, const std::string& currency, const std::string& payType) override;
    void OnChargeSuccess(const std::string& orderId) override;
    void onReward(double amount, const std::string& reason);
    void OnPurchase(const std::string& item, int count, double price) override;
    void OnUse(const std::string& itemIds, const std::string& counts) override;
    void onMessionBegin(const std::string& mission);
    void onMissionCompleted(const std::string& mission);
    void onMissionFailed(const std::string& mission, const std::string& cause);

    void zhanliAriv(std::int64_t power) override;
    void mapbattle(int taskId, bool won) override;
    void entermap(int mapId) override;
    void talkingsend() override;
    void qiandao(int daysSigned) override;
    void zhaomu(int way, int cost) override;
    void zhaomuget(int way, const std::string& partnerIds) override;
    void duihuan(int partnerId, int cost) override;
    void jingjibattle(bool won, int opponent) override;
    void jingjiprice(int rewardType) override;
    void nongchangzhongzhi(int treeType) override;
    void nongchangshouhuo(int treeType) override;
    void nongchangqiangduo(int treeType, const std::string& plot, int amount) override;
    void heilongbattle(bool won) override;
    void tiantibattle(const std::string& outcome, int position) override;
    void tiantibuy() override;
    void shiliantabattle(int floor, bool won) override;
    void shiliantafresh();
    void xunbao(bool bonusItemUsed) override;
    void packageopen() override;
    void shopFresh() override;
    void hechengbaoshi(const std::string& gemLevel) override;
    void qianghuapartner(int partnerId) override;
    void topopartner(int partnerId) override;
    void shangzhenpartner(int partnerId) override;
    void xiuxipartner(int partnerId) override;
    void jiegupartner(const std::string& partnerIds) override;
    void buzhenpartner() override;
    void getgoods(int goodsId, int count);
    void tuandui(const std::string& statCode) override;

private:
    std::string label_;
    bool accountMade_ = false;
    bool nameSet_ = false;
    const Calendar* calendar_ = nullptr;
    std::string unsavedPower_;
};

}  // namespace orl::game
