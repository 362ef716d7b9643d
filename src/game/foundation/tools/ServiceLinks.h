#pragma once
// What the floors below the analytics and channel adapters report to them. The
// adapters implement these; the registry slots hold them.

#include <cstdint>
#include <functional>
#include <string>

namespace orl::game {

class AnalyticsLink {
public:
    virtual ~AnalyticsLink() = default;
    virtual void setAccountName(const std::string& name) = 0;
    virtual void entermap(int mapId) = 0;
    // The team's power as the main screen shows it, reported by power band.
    virtual void zhanliAriv(std::int64_t /*power*/) {}
    virtual void mapbattle(int taskId, bool won) = 0;
    virtual void jingjiprice(int rewardType) = 0;
    virtual void jingjibattle(bool won, int opponent) = 0;
    virtual void heilongbattle(bool won) = 0;
    virtual void shiliantabattle(int floor, bool won) = 0;
    virtual void tiantibuy() = 0;
    virtual void tiantibattle(const std::string& outcome, int position) = 0;
    virtual void talkingsend() = 0;
    virtual void qiandao(int daysSigned) = 0;
    virtual void nongchangzhongzhi(int /*treeType*/) {}
    virtual void nongchangshouhuo(int treeType) = 0;
    virtual void nongchangqiangduo(int treeType, const std::string& plot, int amount) = 0;
    // Partner growth: deploy, rest, dismiss, formation, strengthening, break-through.
    virtual void shangzhenpartner(int templateId) = 0;
    virtual void xiuxipartner(int templateId) = 0;
    virtual void jiegupartner(const std::string& templateIds) = 0;
    virtual void buzhenpartner() = 0;
    virtual void qianghuapartner(int templateId) = 0;
    virtual void topopartner(int templateId) = 0;
    // A recharge: its request, and its success with the current order id.
    virtual void OnChargeRequest(double /*amount*/, const std::string& /*currency*/, const std::string& /*payType*/) {}
    virtual void OnChargeSuccess(const std::string& /*orderId*/) {}
    // The tavern and the hero-stone exchange (empty by default: reports are optional).
    virtual void zhaomu(int /*way*/, int /*cost*/) {}
    virtual void zhaomuget(int /*way*/, const std::string& /*partnerIds*/) {}
    virtual void duihuan(int /*partnerId*/, int /*cost*/) {}
    // The shop, the gem and team-equipment workshops and the bag.
    virtual void shopFresh() {}
    virtual void OnPurchase(const std::string& /*item*/, int /*count*/, double /*price*/) {}
    virtual void hechengbaoshi(const std::string& /*gemLevel*/) {}
    virtual void tuandui(const std::string& /*statCode*/) {}
    virtual void OnUse(const std::string& /*itemIds*/, const std::string& /*counts*/) {}
    virtual void packageopen() {}
    virtual void xunbao(bool /*steelGloveUsed*/) {}
};

// The aggregator channel adapter.
class NomalSdkLink {
public:
    virtual ~NomalSdkLink() = default;
    virtual void sendUserDate() = 0;
    // Takes a payment of yuan; done runs once after the payment service reports success.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the adapters that take payments keep done.
    virtual void pay(int /*yuan*/, std::function<void()> /*done*/) {}
};

// The channel-0001 adapter.
class KesoSdkLink {
public:
    virtual ~KesoSdkLink() = default;
    virtual void submitExtendData(const std::string& roleId, const std::string& roleName, int roleLevel, int zoneId,
                                  const std::string& zoneName) = 0;
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the adapters that take payments keep done.
    virtual void pay(int /*yuan*/, std::function<void()> /*done*/) {}
};

// The store adapter of channels 0006, 0007 and 0012.
class QbSdkLink {
public:
    virtual ~QbSdkLink() = default;
    virtual void submitUserInfo(int diamonds, int vipLevel) = 0;
    // This store takes no payment: done is never called.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the adapters that take payments keep done.
    virtual void pay(int /*yuan*/, std::function<void()> /*done*/) {}
};

}  // namespace orl::game
