/*
 * Forwards what happens in the game to the shared analytics log, as direct calls for account,
 * charge, item and mission reports and as named events with text pairs for the rest. The
 * constructor publishes the object through GameConst and starts the log. Server, name, level and
 * type reports pass only after setAccountAccount has run; earlier ones are dropped, not queued.
 * Team power is reported when it climbs into a higher band than the last power kept, which lives
 * in app storage or, without it, in a member.
 */
#include "analytics/AnalyticsSend.h"

#include <ctime>
#include <map>

#include "foundation/date/GameVocabulary.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/io/Digest.h"
#include "platform/io/Store.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Services.h"

namespace orl::game {

namespace {

constexpr const char* kDefaultAppKey = "5D3485CFC915A9F111CEB1D3DE83DC96";
constexpr const char* kPowerStore = "lastZhanli";
constexpr const char* kPowerKey = "zhanli";
constexpr int kMonthCardYuan = 25;
constexpr double kVirtualPerYuan = 10;
// Bands of team power: the lower edge of each band from 1 to 15.
constexpr std::int64_t kBandEdges[] = {2000,  5000,  8000,  12000, 16000, 20000, 25000, 30000,
                                       40000, 50000, 60000, 70000, 80000, 90000, 100000};
// Band 15 covers 100000 to 109999. From here on bands have no table and no upper end: 110000 opens
// band 16 and 130000 opens band 17.
constexpr std::int64_t kOpenBandsFrom = 110000;
constexpr std::int64_t kOpenBandWidth = 20000;
// Must stay one above the number of edges in kBandEdges, or band numbers would skip or repeat
// where the table hands over to the division.
constexpr int kFirstOpenBand = 16;

sdk::AnalyticsLog& sdkLog() {
    return sdk::Services::analytics();
}

using Entries = sdk::AnalyticsLog::Entries;

// An unknown key gives an empty text, so the event is still sent, with a blank value.
std::string pick(const std::map<int, const char*>& table, int key) {
    const auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

std::string winLose(bool won) {
    return won ? "win" : "lose";
}

std::string appKey() {
    return GameLaunch::current().setting("analytics-key", kDefaultAppKey);
}

// The store of the last power reported, or none before app storage is given.
std::shared_ptr<KeyValueStore> powerStore() {
    const auto& storage = GameLaunch::current().storage;
    return storage.empty() ? nullptr : KeyValueStore::open(storage, kPowerStore);
}

}  // namespace

AnalyticsSend::AnalyticsSend(std::string label) : label_(std::move(label)) {
    GameConst::analyticsSend.set(*this);
    sdkLog().start(appKey(), label_);
}

AnalyticsSend::~AnalyticsSend() {
    endLife();
}

std::string AnalyticsSend::labelOf(const std::string& channel) {
    static const std::map<std::string, const char*> kLabels = {
        {"0000", "官方"},    {"0001", "Kesoyu"},  {"0002", "Dravimo"}, {"0003", "Zeq"},     {"0004", "Murtelo"},
        {"0005", "Brovani"}, {"0006", "Qb助手"},  {"0007", "Kasil"},   {"0008", "Torsani"}, {"0009", "Lumexo"},
        {"0010", "Farvoni"}, {"0011", "Selkaro"}, {"0012", "ZR"},      {"0013", "Kastmiro"}};
    const auto it = kLabels.find(channel);
    return it == kLabels.end() ? std::string() : it->second;
}

// Counts the edges the power has reached: 7999 passes 2000 and 5000 and is band 2, 8000 is band 3,
// and below 2000 is band 0.
int AnalyticsSend::band(std::int64_t power) {
    if (power >= kOpenBandsFrom) return kFirstOpenBand + static_cast<int>((power - kOpenBandsFrom) / kOpenBandWidth);
    int b = 0;
    for (const std::int64_t edge : kBandEdges)
        if (power >= edge) ++b;
    return b;
}

// The same credential gives the same id in every run, which keeps an account's reports together.
// The fixed prefix is part of the digest, so changing it would give each account a new id.
std::string AnalyticsSend::accountIdOf(const std::string& credential) {
    // The credential is the login password: only a digest of it leaves the game.
    return digest::sha256Hex("orlendia-account\n" + credential);
}

void AnalyticsSend::OnStart() {
    sdkLog().start(appKey(), label_);
}

void AnalyticsSend::onDeactivate() {
    sdkLog().pause();
}

// Opens the gate for the other account setters, so it has to come first. The argument is the login
// credential, and its digest is what gets passed on.
void AnalyticsSend::setAccountAccount(const std::string& accountId) {
    accountMade_ = true;
    sdkLog().setAccount(accountIdOf(accountId));
}

void AnalyticsSend::setAccountServer(const std::string& server) {
    if (accountMade_) sdkLog().setAccountServer(server);
}

// Only the first name after the account is made gets through. A name that comes before the account
// does not use up that one chance, since nameSet_ is set after the check.
void AnalyticsSend::setAccountName(const std::string& name) {
    if (nameSet_ || !accountMade_) return;
    nameSet_ = true;
    sdkLog().setAccountName(name);
}

void AnalyticsSend::setAccountLevel(int level) {
    if (accountMade_) sdkLog().setAccountLevel(level);
}

void AnalyticsSend::setAccountType(int type) {
    if (accountMade_) sdkLog().setAccountType(type);
}

// Builds the order id from user name, server, whole amount and local day of the month, and leaves
// it in GameConst. User "ann" on server 3 paying 25 on the 14th gives "ann,3,25,14", the month
// card as item and 25 * 10 = 250 as virtual amount.
void AnalyticsSend::OnChargeRequest(double amount, const std::string& currency, const std::string& payType) {
    const SystemCalendar system;
    const std::time_t now = static_cast<std::time_t>((calendar_ ? *calendar_ : system).epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    const auto whole = static_cast<std::int64_t>(amount);
    GameConst::nowOrderid = GameConst::username + "," + std::to_string(GameConst::serverid) + "," +
                            std::to_string(whole) + "," + std::to_string(local.tm_mday);
    const std::string item = whole == kMonthCardYuan ? "月卡" : "钻石";
    sdkLog().chargeRequest(GameConst::nowOrderid, item, amount, currency, amount * kVirtualPerYuan, payType);
}

void AnalyticsSend::OnChargeSuccess(const std::string& orderId) {
    sdkLog().chargeSuccess(orderId);
}

void AnalyticsSend::onReward(double amount, const std::string& reason) {
    sdkLog().reward(amount, reason);
}

void AnalyticsSend::OnPurchase(const std::string& item, int count, double price) {
    sdkLog().purchase(item, count, price);
}

// Pairs the two comma lists by position and reports each id by itself. The ids set the number of
// reports; counts beyond them are ignored.
void AnalyticsSend::OnUse(const std::string& itemIds, const std::string& counts) {
    const auto ids = text::split(itemIds, ",");
    const auto numbers = text::split(counts, ",");
    for (std::size_t i = 0; i < ids.size(); ++i) sdkLog().use(ids[i], text::intAt(numbers, i));
}

void AnalyticsSend::onMessionBegin(const std::string& mission) {
    sdkLog().missionBegin(mission);
}

void AnalyticsSend::onMissionCompleted(const std::string& mission) {
    sdkLog().missionCompleted(mission);
}

void AnalyticsSend::onMissionFailed(const std::string& mission, const std::string& cause) {
    sdkLog().missionFailed(mission, cause);
}

// Reports a rise in band, not in power. With 4900 kept (band 1), 5200 is band 2, so it is kept and
// reported; a following 7900 is still band 2 and changes nothing. A fall in power leaves the kept
// value alone, so climbing back to the same band is not reported again.
void AnalyticsSend::zhanliAriv(std::int64_t power) {
    // Without app storage the last power is remembered for this run only.
    auto store = powerStore();
    const auto keep = [&](const std::string& value) {
        if (store)
            store->set(kPowerKey, value);
        else
            unsavedPower_ = value;
    };
    const std::string kept = store ? store->getOr(kPowerKey, "") : unsavedPower_;
    // Gives the first call a written baseline, even when that power is still in band 0 and the
    // method returns below.
    if (kept.empty()) keep("0");
    const std::int64_t stored = text::toInt64(kept);
    if (band(power) <= band(stored)) return;
    keep(std::to_string(power));
    sdkLog().event("zhanliNewQujian", {{"qujian", std::to_string(band(power))}});
}

void AnalyticsSend::mapbattle(int taskId, bool won) {
    sdkLog().event("mapbattle", {{"isWin", won ? "true" : "lose"}, {"missionid", std::to_string(taskId)}});
}

void AnalyticsSend::entermap(int mapId) {
    sdkLog().event("entermap", {{"mapid", std::to_string(mapId)}});
    // The account level in the reports is the map entered; before the account is made only the
    // event goes out.
    setAccountLevel(mapId);
}

void AnalyticsSend::talkingsend() {
    sdkLog().event("talking", {{"send", "1"}});
}

void AnalyticsSend::qiandao(int daysSigned) {
    sdkLog().event("qiandao", {{"recordtimes", std::to_string(daysSigned)}});
}

namespace {
// The keys are the values RecruitKind::of returns; its 0 for an unknown pair is not here and gives
// a blank text.
const std::map<int, const char*> kWays = {{1, "金币"}, {2, "勋章"}, {3, "钻石单抽"}, {4, "钻石十抽"}};
const std::map<int, const char*> kTrees = {{1, "发财树"}, {2, "经验树"}, {3, "木材数"}};
const std::map<int, const char*> kOpponents = {{0, "名次最接近玩家"}, {1, "名次居中玩家"}, {2, "名次最远玩家"}};
}  // namespace

void AnalyticsSend::zhaomu(int way, int cost) {
    sdkLog().event("zhaomu", {{"zhaomufangshi", pick(kWays, way)}, {"cost", std::to_string(cost)}});
}

// Shares the event name with zhaomu and differs by its fields: one event for each partner, so
// "101,204" sends two, both with the same way.
void AnalyticsSend::zhaomuget(int way, const std::string& partnerIds) {
    for (const auto& id : text::split(partnerIds, ","))
        sdkLog().event("zhaomu", {{"zhaomufangshi", pick(kWays, way)}, {"roleid", id}});
}

void AnalyticsSend::duihuan(int partnerId, int cost) {
    sdkLog().event("duihuan", {{"partnerid", std::to_string(partnerId)}, {"cost", std::to_string(cost)}});
}

void AnalyticsSend::jingjibattle(bool won, int opponent) {
    sdkLog().event("jingji", {{"duishouplace", std::to_string(opponent)}, {"iswin", winLose(won)}});
}

// Maps types 1, 2 and 3 to 1, 7 and 20; another type is still reported, with 0.
void AnalyticsSend::jingjiprice(int rewardType) {
    static const std::map<int, int> kPrices = {{1, 1}, {2, 7}, {3, 20}};
    const auto it = kPrices.find(rewardType);
    sdkLog().event("jingji", {{"jingjiprice", std::to_string(it == kPrices.end() ? 0 : it->second)}});
}

void AnalyticsSend::nongchangzhongzhi(int treeType) {
    sdkLog().event("nongchang", {{"zhongzhitype", pick(kTrees, treeType)}});
}

void AnalyticsSend::nongchangshouhuo(int treeType) {
    sdkLog().event("nongchang", {{"shouhuoshumutype", pick(kTrees, treeType)}});
}

void AnalyticsSend::nongchangqiangduo(int treeType, const std::string& plot, int amount) {
    sdkLog().event(
        "nongchang",
        {{"qiangduoget", std::to_string(amount)}, {"qiangduotype", pick(kTrees, treeType)}, {"qiangduotudi", plot}});
}

void AnalyticsSend::heilongbattle(bool won) {
    sdkLog().event("heilongbattle", {{"iswin", winLose(won)}});
}

// The outcome goes out as the caller wrote it, unlike the fights that take a bool; a position
// outside 0 to 2 gives a blank text.
void AnalyticsSend::tiantibattle(const std::string& outcome, int position) {
    sdkLog().event("tianti", {{"duishouweizhi", pick(kOpponents, position)}, {"iswin", outcome}});
}

void AnalyticsSend::tiantibuy() {
    sdkLog().event("tianti", {{"buy", "1"}});
}

void AnalyticsSend::shiliantabattle(int floor, bool won) {
    sdkLog().event("shilianta", {{"isWin", winLose(won)}, {"battlecell", std::to_string(floor)}});
}

void AnalyticsSend::shiliantafresh() {
    sdkLog().event("shilianta", {{"fresh", "1"}});
}

void AnalyticsSend::xunbao(bool bonusItemUsed) {
    sdkLog().event("xunbao", {{"luoyangchan", bonusItemUsed ? "true" : "false"}, {"times", "1"}});
}

void AnalyticsSend::packageopen() {
    sdkLog().event("packageopen", {{"opennum", "1"}});
}

void AnalyticsSend::shopFresh() {
    sdkLog().event("shopFresh", {{"freshcost", "50"}});
}

void AnalyticsSend::hechengbaoshi(const std::string& gemLevel) {
    sdkLog().event("hecheng", {{"baoshilv", gemLevel}});
}

void AnalyticsSend::qianghuapartner(int partnerId) {
    sdkLog().event("qianghuapartner", {{"partnerid", std::to_string(partnerId)}});
}

void AnalyticsSend::topopartner(int partnerId) {
    sdkLog().event("topopartner", {{"partnerid", std::to_string(partnerId)}});
}

void AnalyticsSend::shangzhenpartner(int partnerId) {
    sdkLog().event("shangzhenpartner", {{"partnerid", std::to_string(partnerId)}});
}

void AnalyticsSend::xiuxipartner(int partnerId) {
    sdkLog().event("xiuxipartner", {{"partnerid", std::to_string(partnerId)}});
}

void AnalyticsSend::jiegupartner(const std::string& partnerIds) {
    for (const auto& id : text::split(partnerIds, ",")) sdkLog().event("jiegupartner", {{"partnerid", id}});
}

void AnalyticsSend::buzhenpartner() {
    sdkLog().event("buzhenpartner", {{"buzhen", "1"}});
}

void AnalyticsSend::getgoods(int goodsId, int count) {
    sdkLog().event("getgoods", {{"goodsnum", std::to_string(count)}, {"goodsid", std::to_string(goodsId)}});
}

void AnalyticsSend::tuandui(const std::string& statCode) {
    static constexpr std::pair<std::string_view, const char*> kStats[] = {{TeamGearOption::kPower, "战力"},
                                                                          {TeamGearOption::kInitiative, "先攻"},
                                                                          {TeamGearOption::kArmour, "防御"},
                                                                          {TeamGearOption::kDodge, "闪避"},
                                                                          {TeamGearOption::kSuperArmour, "霸体"}};
    // Stays empty when no code matches, and the event is sent all the same; "SB", for example,
    // gives 闪避.
    const char* label = "";
    for (const auto& [code, name] : kStats)
        if (code == statCode) label = name;
    sdkLog().event("tuanduizhuang", {{"lvup", label}});
}

}  // namespace orl::game
