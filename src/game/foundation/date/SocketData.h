/*
 * Holds the player's state in two ways: reply structs that a new reply replaces whole, and
 * separate members for running values such as the currencies, the roster and its id lists. Many
 * methods named get...DateBack take a reply and store it instead of returning anything. Small
 * setters patch one field inside a stored reply, and the matching getter shows the patch until
 * that struct is replaced. Some values exist twice, as the gems do in gems_ and gemShop_, so the
 * accessor chosen decides which copy is seen.
 */
#pragma once
// The client's model of the player: one instance for the whole run, filled by the
// protocol's reply handlers and read (and patched right after local actions) by
// the screens. Each reply is kept as its own struct; counters are signed 32-bit
// and saturate instead of wrapping. Its source is split by feature.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date/Records.h"
#include "foundation/date/Summaries.h"
#include "platform/core/Lifetime.h"

namespace orl {
// A declaration is enough here, because the header just holds a pointer to the timer.
class Timer;
}

namespace orl::game {

// The sort argument of the roster list getters.
enum RosterOrder { kDeployedFirst = 0, kRestingFirst = 1, kByPower = 2, kByBreach = 3 };

// Getters of stored texts and lists return references into the model, so what a caller holds
// changes when the next reply is stored; copy it if the old value matters. Texts that are joined
// on demand, such as getLantypes, come back as new strings and do not follow later changes.
class SocketData : public Owner {
public:
    // One second, which matches the rate per second that setmapgold takes.
    static constexpr double kIncomePeriodMs = 1000;

    SocketData();
    ~SocketData() override;

    // ---- account: the login summary and what comes with it ------------------------
    void getRoleDateBack(const LoginSummary& summary);
    // Not the bare reply: setNowMap, setJuqingFinish, setQiandao and the first-recharge setters
    // write into login_ itself, so their changes show here too.
    const LoginSummary& loginSummary() const { return login_; }
    // Template id and level of a partner that reached a new level (partner 0 for none).
    struct LevelUp {
        // A template id, not an owned partner's id, so two partners of the same template cannot be
        // told apart by it.
        std::int32_t partner = 0;
        std::int32_t level = 0;
    };
    void setLevelUp(LevelUp note);
    const LevelUp& levelUp() const { return levelUp_; }
    // The same as "id,level".
    void getLvupRoleDateBack(const std::string& note);
    // Read from a text field of its own, not put together from levelUp_.
    const std::string& lvupRoleDate() const { return lvupNote_; }
    // Stores the gains, whatever the name suggests. A new reply replaces the earlier one whole, so
    // the amounts of two replies do not add up.
    void getPlayerGet(const OfflineGains& gains) { offline_ = gains; }
    std::int32_t getLixianGold() const { return offline_.GameCoinNum; }
    std::int32_t getLixianExp() const { return offline_.ExpNum; }
    const std::string& getLixianGoods() const { return offline_.ItemIDNum; }
    const std::string& get60Goods() const { return offline_.ItemIDNum60; }

    // The player's own name from the login reply, not the name of a partner.
    const std::string& getRoleName() const { return login_.userName; }
    // Reads the map in the login reply. The public field nowMap is a separate number, and
    // setNowMap leaves it alone.
    std::int32_t getNowMap() const { return login_.UserMapID; }
    void setNowMap(std::int32_t map) { login_.UserMapID = map; }
    std::int32_t getMaxMap() const { return login_.MapMax; }
    void nextMaxMap();
    std::string getNowbattleids() const;
    std::int32_t getPartenerbattlenum() const;
    const std::string& getJuqingFinish() const { return login_.UserTaskID; }
    // Replaces the whole text. To add one id, a caller has to pass the earlier ids along with it.
    void setJuqingFinish(const std::string& ids) { login_.UserTaskID = ids; }
    // A negative level asks the server for a refresh and is returned as it is.
    std::int32_t getViplv();
    void setViplv(std::int32_t level);
    static void doNothing() {}
    std::int32_t getMapCoin() const { return login_.MapGameCoin; }
    std::int32_t getMapExp() const { return login_.MapExp; }
    // The reply carries its flags as integers, and a value other than 0 counts as set; the two
    // flag getters below that return bool work the same way.
    bool getPackageIsFull() const { return login_.isFull != 0; }
    bool getQiandao() const { return login_.SignIII != 0; }
    // Changes the login reply's flag and nothing else. isQiandao reads signedToday_ instead, so
    // after this call the two can give different answers.
    void setQiandao() { login_.SignIII = 1; }
    bool getMessUnread() const { return login_.Mailout != 0; }
    std::int32_t getHuodong() const { return login_.HD; }
    // A number and not a yes or no. Compare it with kFirstRechargeClaimed, which is 2 and is what
    // both setters below write.
    std::int32_t getShouchongOver() const { return login_.First; }
    void setShouchongOver() { login_.First = kFirstRechargeClaimed; }
    void setShouchongLingquOver() { login_.First = kFirstRechargeClaimed; }

    bool isInites = false;
    std::int32_t nowMap = 0;
    // The list is taken by value and moved in, so a caller that hands over a temporary pays for no
    // copy. The old entries are destroyed, and references to them end with this call.
    void setServerData(std::vector<ServerData> list) { servers_ = std::move(list); }
    const std::vector<ServerData>& getServerData() const { return servers_; }
    std::int32_t getzhanli() const { return power_; }
    // Sets the income rate; from then on every login summary updates it.
    void setmapgold(std::int32_t perSecond);
    std::int32_t incomeRate() const { return incomeRate_; }
    bool incomeRunning() const;

    // ---- currencies -----------------------------------------------------------------
    void setPlayerGold(std::int32_t v) { gold_ = v; }
    // Refuses a result below 0: gold then stays as it was.
    void addPlayerGold(std::int64_t delta);
    std::int32_t getPlayerGold() const { return gold_; }
    // The plain setters take a new total and store it unchecked. The range rules belong to the add
    // methods, so a change by some amount should go through those.
    void setPlayerZuanshi(std::int32_t v) { diamonds_ = v; }
    // The delta has 64 bits so that a large amount arrives whole and can be held at the limit; a
    // 32-bit parameter would cut it first. With 2147483000 held, adding 1000 would pass the
    // highest value, 2147483647, and so ends there.
    void addPlayerZuanhi(std::int64_t d);
    std::int32_t getPlayerZuanshi() const { return diamonds_; }
    void setPlayerXunzhang(std::int32_t v) { medals_ = v; }
    void addPlayerXunzhang(std::int64_t d);
    std::int32_t getPlayerXunzhang() const { return medals_; }
    void setPlayerMucai(std::int32_t v) { wood_ = v; }
    void addPlayerMucai(std::int64_t d);
    std::int32_t getPlayerMucai() const { return wood_; }
    void setPlayerStone(std::int32_t v) { stones_ = v; }
    void addPlayerStone(std::int64_t d);
    std::int32_t getPlayerStone() const { return stones_; }
    void setPlayerFlashStone(std::int32_t v) { flashStones_ = v; }
    void addPlayerFlashStone(std::int64_t d);
    std::int32_t getPlayerFlashStone() const { return flashStones_; }
    void setPlayerHunjie(std::int32_t v) { soulRings_ = v; }
    void addPlayerHunjie(std::int64_t d);
    std::int32_t getPlayerHunjie() const { return soulRings_; }
    // Gem numbers start at 1 and the array at 0, so gem 3 is kept in gems_[2].
    void setPlayerGam1(std::int32_t v) { gems_[0] = v; }
    void setPlayerGam2(std::int32_t v) { gems_[1] = v; }
    void setPlayerGam3(std::int32_t v) { gems_[2] = v; }
    void setPlayerGam4(std::int32_t v) { gems_[3] = v; }
    void setPlayerGam5(std::int32_t v) { gems_[4] = v; }
    void addPlayerGam1(std::int64_t d);
    void addPlayerGam2(std::int64_t d);
    void addPlayerGam3(std::int64_t d);
    void addPlayerGam4(std::int64_t d);
    void addPlayerGam5(std::int64_t d);
    // These five read the running counts. getGam1 to getGam5 read the copy in the workshop reply
    // instead, which setPlayerGam1 to setPlayerGam5 do not touch.
    std::int32_t getPlayerGam1() const { return gems_[0]; }
    std::int32_t getPlayerGam2() const { return gems_[1]; }
    std::int32_t getPlayerGam3() const { return gems_[2]; }
    std::int32_t getPlayerGam4() const { return gems_[3]; }
    std::int32_t getPlayerGam5() const { return gems_[4]; }
    void setPlayerLuoyangchan(std::int32_t v) { shovels_ = v; }
    void addPlayerLuoyangchan(std::int64_t d);
    std::int32_t getPlayerLuoyangchan() const { return shovels_; }
    // Credits a counter by its goods id; false when the id names no counter.
    bool addCurrencyGoods(int goodsId, std::int64_t count);

    // ---- roster and formation -------------------------------------------------------
    void partnerArr(std::vector<SocketPartner> roster);
    // Shares its name with the storing method: without an argument it reads, with a list it
    // replaces the roster.
    const std::vector<SocketPartner>& partnerArr() const { return roster_; }
    // deployed_ holds records of its own, not pointers into roster_. A change made to a record in
    // the roster does not show here by itself, so code that edits a deployed partner has to keep
    // both in step.
    const std::vector<SocketPartner>& battlePartners() const { return deployed_; }
    void partnerstring(const RosterSummary& s);
    void updatePartnerString(const DeployToggleSummary& s);
    void partenerGoodsString(const GrowthInfo& growth) { growth_ = growth; }
    // Power, break-through and strengthening of one partner.
    void updatePartner(const std::string& id, std::int32_t power, std::int32_t breach, std::int32_t equipment);
    void setPatenerisBattle(const std::string& id);
    void shangzhenPartner(const std::string& id);
    void xiazhenPartner(const std::string& id);
    void jieguPartner(const std::string& ids);
    // Replaces just the id text that getBattlePartneridString returns. The records in roster_ and
    // deployed_ stay as they are.
    void updateChuzhan(const std::string& ids) { deployedIds_ = ids; }
    void addPatenerLv(const std::string& id, std::int32_t delta);
    // A cap stored here takes the place of the one getMaxpartner would derive; maxPartner_ starts
    // at 0.
    void setMaxpartner(std::int32_t n) { maxPartner_ = n; }

    const std::string& allids() const { return allIds_; }
    const std::string& getBattlePartneridString() const { return deployedIds_; }
    // order is a plain int, and a RosterOrder value converts to it without a cast. The compiler
    // accepts other numbers just as well, so pass the named values.
    std::string getTotalPartners(int order) const;
    // The five tier getters differ in nothing but the number, 1 to 5, that they give to
    // tierPartners. The result is a new string, unlike that of allids, which is a reference.
    std::string getBaiPartners(int order) const { return tierPartners(1, order); }
    std::string getLvPartners(int order) const { return tierPartners(2, order); }
    std::string getLanPartners(int order) const { return tierPartners(3, order); }
    std::string getZiPartners(int order) const { return tierPartners(4, order); }
    std::string getJinPartners(int order) const { return tierPartners(5, order); }

    // Turns an owned partner's id into its template id. Partener's constructor relies on this to
    // find the role table row of an owned partner.
    std::int32_t getPartnerBasic(const std::string& id) const;
    std::int32_t getPartnerLv(const std::string& id) const;
    // Experience is whole, past the 32-bit range too.
    std::int64_t getPartnerExp(const std::string& id) const;
    // Roster records hold experience as double, which is exact for whole numbers up to 2 to the
    // power of 53, so a 32-bit result would be too narrow for it.
    std::int64_t getLvupExp(const std::string& id) const;
    std::int32_t getPartnerZhanli(const std::string& id) const;
    std::int32_t getPartnerTupoLv(const std::string& id) const;
    std::int32_t getPartnerMinQianghuaLv(const std::string& id) const;
    std::int32_t getPatenerplace(const std::string& id) const;
    bool getPatenerisBattle(const std::string& id) const;
    bool getPartnerIsShangzhen(const std::string& id) const;

    // Derives the cap from the highest map when none is stored.
    std::int32_t getMaxpartner();
    // The four team values are known by position alone: 0 to 3 in the order of these getters. Code
    // that fills stats_ must keep that order, or the screens show one value under another's label.
    std::int32_t getXiangong() const { return stats_[0]; }
    std::int32_t getFangyu() const { return stats_[1]; }
    std::int32_t getMiss() const { return stats_[2]; }
    std::int32_t getBati() const { return stats_[3]; }
    const std::string& exoGoodsString() const { return expItems_; }
    // The last growth reply as its comma-joined text; "" before one has come.
    std::string getGoodsNumString() const { return growth_ ? growth_->text() : std::string(); }
    // The last growth reply, none before one has come.
    const std::optional<GrowthInfo>& growthInfo() const { return growth_; }

    // ---- recruitment and exchange ---------------------------------------------------
    void zhaomuString(const RecruitSummary& s);
    std::int32_t coin() const { return recruit_.coin; }
    std::int32_t coin10() const { return recruit_.coin10; }
    // Comes from recruitStones_, a member of its own, while coin and coin10 read fields of the
    // stored recruit reply.
    std::int32_t getHeroStone() const { return recruitStones_; }
    void addHeroStone(std::int64_t d);
    void zhaomuResult(const RecruitResult& r);
    // The overload without an argument returns the draw's text; the one that takes a RecruitResult
    // is the way in.
    const std::string& zhaomuResult() const { return drawResult_; }
    void duihuanString(const ExchangeSummary& s);
    std::int32_t commonTimes() const { return exchange_.commonTimes; }
    std::int32_t flashTimes() const { return exchange_.flashTimes; }
    const std::string& getLanids() const { return exchange_.lanIds; }
    // The ids are stored as text and returned by reference, but the types are joined by text() at
    // each call. A string fetched before duihuan or unduihuan does not show the marks they set, so
    // fetch it again afterwards.
    std::string getLantypes() const { return exchange_.lanTypes.text(); }
    const std::string& getZiids() const { return exchange_.ziIds; }
    std::string getZitypes() const { return exchange_.ziTypes.text(); }
    const std::string& getJinids() const { return exchange_.jinIds; }
    std::string getJintypes() const { return exchange_.jinTypes.text(); }
    const std::string& getShanJinids() const { return exchange_.shanJinIds; }
    // The exchange as the reply gave it, with the marks the screen has set since.
    const ExchangeSummary& exchangeOffers() const { return exchange_; }
    std::string getShanJintypes() const { return exchange_.shanJinTypes.text(); }
    // slot (1 to 12, 0 when unknown) picks the offer when a row holds one template twice.
    void duihuan(int tier, std::int32_t templateId, int slot = 0);
    // Opens again the offer that a refused exchange had marked taken.
    void unduihuan(std::int32_t templateId, int slot = 0);

    // ---- battle ---------------------------------------------------------------------
    void getbattleBackString(const BattleSummary& s);
    // Takes the raw steps of a fight, whereas getNowTurnData hands out BattleTurnRecord values,
    // the form that turnRecord makes from one step and the id texts of both sides.
    void battleArr(const std::vector<BattleData>& steps);
    bool getIsBattleWin() const { return battle_.won; }
    const std::string& getMyNowbattleids() const { return battle_.myIds; }
    const std::string& getEnNowbattleids() const { return battle_.enIds; }
    const std::string& getMyUnits() const { return battle_.myUnits; }
    const std::string& getEnUnits() const { return battle_.enUnits; }
    // Returns myLife from the battle reply, a life total and not a power value as elsewhere under
    // this name. getEnZhanli does the same for the opponent.
    std::int32_t getMyZhanli() const { return battle_.myLife; }
    std::int32_t getEnZhanli() const { return battle_.enLife; }
    // The turn record at that index, or null past the last one.
    const BattleTurnRecord* getNowTurnData(int turn) const;
    // Static, since it needs nothing but the step and the two id texts; a record can be made
    // without a player model.
    static BattleTurnRecord turnRecord(const BattleData& step, const std::string& myIds, const std::string& enIds);

    // ---- arena, ladder, tower, valley, mission --------------------------------------
    void getTiantiDateBack(const LadderSummary& s);
    // Row k = 1..3: template id, name, rank, power, user id; null for any other k.
    const std::vector<std::string>* getTiantiArr(int k) const;
    std::int32_t getTiantiMySort() const { return ladder_.myRank; }
    std::int32_t getTiantiCishu() const { return ladder_.challengesLeft; }
    void addTiantiCishu(std::int64_t d);
    std::int32_t getTiantiLeftNum() const { return ladder_.purchasesLeft; }
    std::int32_t getAttplayerid() const { return ladder_.challengerId; }
    const std::string& getAttplayerName() const { return ladder_.challengerName; }
    // This is the rank before the challenge, not a score.
    std::int32_t getAttplayerScore() const { return ladder_.rankBefore; }

    void getJingjiDateBack(const ArenaSummary& s);
    std::int32_t getCompetitiontime() const { return arena_.secondsToRenewal; }
    // Overwrites the seconds that came with the last arena reply, and a later reply stored in
    // arena_ overwrites them in turn.
    void setCompetitiontime(std::int32_t s) { arena_.secondsToRenewal = s; }
    std::int32_t getCompetitionwin() const { return arena_.wins; }
    void setCompetionwin();
    std::int32_t getCompetitiontimes() const { return arena_.fights; }
    void setCompetitiontimes();
    // Returns the reward flags of the arena reply, not a price.
    const std::string& getCompetitonprice() const { return arena_.rewardFlags; }
    std::int32_t getJingjiFresh() const { return arena_.refreshAllowance; }
    std::string getCompetitionname(int k) const;
    std::int32_t getCompetitionbattle(int k) const;
    std::int32_t getCompetitionIsWin(int k) const;
    std::int32_t getCompetitionfight(int k) const;
    void setCompetitionIsWin(int k);

    // Keeps the tower reply whole. The four setters below patch single fields of it, and the next
    // reply replaces those patches together with everything else.
    void getShilianDateBack(const TowerSummary& s) { tower_ = s; }
    std::int32_t getnowcell() const { return tower_.nowCell; }
    std::int32_t getmaxcell() const { return tower_.maxCell; }
    std::int32_t getnowcellzhanli() const { return tower_.guardPower; }
    std::int32_t getFefreshTime() const { return tower_.refreshes; }
    void setnowcell(std::int32_t v) { tower_.nowCell = v; }
    void setmaxcell(std::int32_t v) { tower_.maxCell = v; }
    void setnowcellzhanli(std::int32_t v) { tower_.guardPower = v; }
    // Reduces the refresh count to 1 or 0. If the reply had given 3, getFefreshTime returns 1
    // after setcanrefresh(true), so the earlier count is lost.
    void setcanrefresh(bool f) { tower_.refreshes = f ? 1 : 0; }

    void getHeilongDateBack(const ValleySummary& s) { valley_ = s; }
    std::int32_t getHeilongNowNum() const { return valley_.guardsLeft; }
    std::int32_t getHeilongRoleid() const { return valley_.roleId; }
    std::int32_t getHeilongRoleZhanli() const { return valley_.power; }
    std::int32_t getHeilongRoleXiangong() const { return valley_.initiative; }
    std::int32_t getHeilongRoleShanbi() const { return valley_.dodge; }
    std::int32_t getHeilongRoleFangyu() const { return valley_.armour; }
    std::int32_t getHeilongRoleBati() const { return valley_.superArmour; }
    // Returns secondsInCycle, which is a time. The guard's dodge value comes from
    // getHeilongRoleShanbi.
    std::int32_t getHeilongRoleMiss() const { return valley_.secondsInCycle; }
    std::int32_t getHeilongRoleNeedGold() const { return valley_.refreshCost; }
    std::int32_t getHeilongRoleHP() const { return valley_.life; }

    // The four task texts below belong to one and the same reply, because it is stored in a single
    // assignment; a mix of old and new texts cannot arise here.
    void MissionString(const MissionSummary& s) { mission_ = s; }
    const std::string& taskID() const { return mission_.taskID; }
    const std::string& taskInNum() const { return mission_.progress; }
    const std::string& taskOverNum() const { return mission_.goal; }
    const std::string& taskStatus() const { return mission_.status; }

    // ---- farm -----------------------------------------------------------------------
    void getFarmDateBack(const FarmSummary& s) { farm_ = s; }
    // The farm as the screens read it; the texts below join its plots by ",".
    const FarmSummary& farm() const { return farm_; }
    // Built again from the plots at each call, so a loop over the plots should fetch the text once
    // and keep it.
    std::string getTuditypes() const;
    std::string getZhongzhitimes() const;
    std::string getZhongzhitypes() const;
    std::int32_t getHaveQiangduo() const { return farm_.raided; }
    std::int64_t getNowSocketTime() const { return farm_.serverTime; }
    std::string getTudiGets() const;
    void setZhongzhitimes(const std::string& t);
    void setZhongzhitypes(const std::string& t);
    // Takes the time as text, although getNowSocketTime returns it as a 64-bit number.
    void setNowSocketTime(const std::string& t);
    // Replaces the whole target list, so an index used with getTreeId or its neighbours before
    // this call may mean another target afterwards.
    void getFarmQiangduo(RaidTargets targets) { raidTargets_ = std::move(targets); }
    void initFarmQiangduo(const std::string& userId);
    // size() is unsigned; the cast lets a caller compare the total with an int index without
    // mixing signs. Before the first reply the total is 0.
    std::int32_t getQiangduoTotal() const { return static_cast<std::int32_t>(raidTargets_.size()); }
    std::string getTreeId(int i) const;
    std::string getTreeRole(int i) const;
    std::string getTreeZhanli(int i) const;
    std::string getTreeName(int i) const;
    void qiangduoData(RaidLog log) { raidLog_ = std::move(log); }
    const RaidLog& qiangduoData() const { return raidLog_; }

    // ---- player services ------------------------------------------------------------
    void activyData(const std::string& claimable, const std::string& claimed);
    const std::string& activyAward() const { return activyAward_; }
    const std::string& activyAwardOver() const { return activyAwardOver_; }
    // Replaces the claimed awards alone; the claimable ones in activyAward_ stay as they were.
    void activyAwardOver(const std::string& t) { activyAwardOver_ = t; }
    void vipdata(const VipGiftState& s);
    void setVipExp(std::int32_t v) { vip_.exp = v; }
    void addVipExp(std::int64_t d);
    // Not const, unlike most getters around it, so it cannot be called through a const SocketData.
    std::int32_t getVipExp();
    const std::string& getLiangquVipPackage() const { return vip_.claimedPackages; }
    std::int32_t getTodayVipBox() const { return vip_.todayBox; }
    const std::string& getVipGoods() const { return vip_.goods; }
    const std::string& getVipNum() const { return vip_.nums; }
    // Replaces the mail list but not openedMail_, so the mail opened last can still be read after
    // the list has changed.
    void youxianarr(std::vector<YouxiangData> mails) { mails_ = std::move(mails); }
    const std::vector<YouxiangData>& youxianarr() const { return mails_; }
    // There is room for one opened mail: the next one overwrites content, items and counts
    // together, which keeps the three texts matched.
    void nowyouxiangString(const OpenedMail& m) { openedMail_ = m; }
    const std::string& nowyouxiangContent() const { return openedMail_.Content; }
    const std::string& nowyouxiangItem() const { return openedMail_.Item; }
    const std::string& nowyouxiangNum() const { return openedMail_.Num; }
    void getQiandaoDateBack(std::int32_t signedToday, std::int32_t daysSigned);
    // True for exactly 1. Other numbers, the starting 0 included, count as not signed.
    bool isQiandao() const { return signedToday_ == 1; }
    std::int32_t getRecords() const { return daysSigned_; }
    void giftCodeString(const std::string& goodsIds, const std::string& goodsNums);
    const std::string& CodegoodsIds() const { return giftIds_; }
    const std::string& CodegoodsNums() const { return giftNums_; }
    void addLiaotian();
    // The lines come in by a non-const reference, so the caller's own list may be changed in
    // place. Keep a copy if the text from the wire is still needed.
    void getLiaotianString(std::vector<TalkingInfoData>& lines);
    // The text a system line becomes: "玩家 " + the line less its trailing id + " " + the name.
    static std::string systemLineText(const std::string& content);

    // ---- bag, workshops, shop -------------------------------------------------------
    void getPackageDateBack(const BagSummary& s) { bag_ = s; }
    // The filled places' goods ids, counts and positions, each list by ",".
    std::string getGoodsids() const;
    std::string getGoodsnums() const;
    std::int32_t getNowopens() const { return bag_.openSlots; }
    std::string getPosions() const;
    // The last bag reply as it came, with the places opened since.
    const BagSummary& bagInfo() const { return bag_; }
    std::string getPackageGoodsString() const;
    const std::string& getPackRoleGetIds() const { return bag_.gainedRoleIds; }
    void setNowopens();
    void getHechengDateBack(const GemSummary& s);
    std::int32_t getGam1() const { return gemShop_.gems[0]; }
    std::int32_t getGam2() const { return gemShop_.gems[1]; }
    std::int32_t getGam3() const { return gemShop_.gems[2]; }
    std::int32_t getGam4() const { return gemShop_.gems[3]; }
    std::int32_t getGam5() const { return gemShop_.gems[4]; }
    // The result flag of the last craft: false after an enter or a failed craft.
    bool lastCraftMade() const { return gemShop_.crafted; }
    void shopString(const ShopSummary& s) { shop_ = s; }
    // The diamond count as the shop reply gave it. getPlayerZuanshi returns the running counter
    // instead, and storing a shop reply does not update that one.
    std::int32_t myDiamond() const { return shop_.diamonds; }
    const std::string& flashTime() const { return shop_.flashTime; }
    // The shop's lists are handed out as the texts they arrived in, so a caller has to split them
    // before it can use a single entry.
    const std::string& goodsids() const { return shop_.goodsIds; }
    const std::string& goodsNeed() const { return shop_.prices; }
    const std::string& goodsBuy() const { return shop_.buyLeft; }
    const std::string& goodsDiscount() const { return shop_.discounts; }
    // Returns the reply's shopIds, a different list from the goods ids that goodsids gives.
    const std::string& goodsSign() const { return shop_.shopIds; }
    std::int32_t freshCost() const { return shop_.freshCost; }
    void teamPackString(const TeamGearSummary& s);
    const TeamGearSummary& teamGear() const { return gear_; }
    std::int32_t userZL() const { return gear_.userZL; }
    std::int32_t userXGL() const { return gear_.userXGL; }
    std::int32_t userHJZ() const { return gear_.userHJZ; }
    std::int32_t userSBZ() const { return gear_.userSBZ; }
    std::int32_t userBTZ() const { return gear_.userBTZ; }
    std::int32_t currentInfo() const { return gear_.currentInfo; }
    std::int32_t levelUpInfo() const { return gear_.levelUpInfo; }
    std::int32_t UpteamPackLV() const { return gear_.UpteamPackLV; }
    std::int32_t jewel1need() const { return gear_.jewelNeed[0]; }
    std::int32_t jewel2need() const { return gear_.jewelNeed[1]; }
    std::int32_t jewel3need() const { return gear_.jewelNeed[2]; }
    std::int32_t jewel4need() const { return gear_.jewelNeed[3]; }
    std::int32_t jewel5need() const { return gear_.jewelNeed[4]; }
    std::int32_t levelUpCost() const { return gear_.levelUpCost; }
    // Reads the single number jewelneed. The array jewelNeed behind jewel1need to jewel5need
    // differs from it by the case of one letter, so take care when editing either.
    std::int32_t jewelneed() const { return gear_.jewelneed; }
    std::int32_t ZLmax() const { return gear_.ZLmax; }
    std::int32_t XGZmax() const { return gear_.XGZmax; }
    std::int32_t HJZmax() const { return gear_.HJZmax; }
    std::int32_t SBZmax() const { return gear_.SBZmax; }
    std::int32_t BTZmax() const { return gear_.BTZmax; }
    std::int32_t ZLLV() const { return gear_.ZLLV; }
    std::int32_t XGLV() const { return gear_.XGLV; }
    std::int32_t HJLV() const { return gear_.HJLV; }
    std::int32_t SBLV() const { return gear_.SBLV; }
    std::int32_t BTLV() const { return gear_.BTLV; }

    // ---- rankings, mode hub, treasure hunt, guild -----------------------------------
    std::int32_t myPaihang() const { return myRank_; }
    // myRank_ starts at 0, whereas the ranks in the board rows begin with 1.
    void myPaihang(std::int32_t r) { myRank_ = r; }
    const std::string& myJiangli() const { return myReward_; }
    void myJiangli(const std::string& t) { myReward_ = t; }
    void getTiantiPaihangDataBack(const std::vector<PaihangBangData>& rows);
    const std::vector<PaihangBangData>& getTiantiPaihangArr() const { return boardRows_; }
    void getYaosaiDateBackString(const ModeHubSummary& s);
    const ModeHubSummary& modeHub() const { return hub_; }
    std::string getShuxing() const;
    std::vector<int> getOpenArr() const;
    void xunbaoString(const TreasureHuntSummary& s) { hunt_ = s; }
    std::int32_t FreeTime() const { return hunt_.freeTries; }
    // The value is the reply's count of steel gloves, not a time; likewise FreeTime returns the
    // free tries.
    std::int32_t CostTime() const { return hunt_.steelGloves; }
    const std::string& XunbaoAwardID() const { return hunt_.awardId; }
    const std::string& XunbaoAwardNum() const { return hunt_.awardNum; }
    std::int32_t XunbaoBlood() const { return hunt_.targetLife; }
    void setLibiaoArr(std::vector<GonghuiLiebiaoData> v) { guilds_ = std::move(v); }
    // Hands out the stored list itself, so an edit through it changes the model at once.
    // setLibiaoArr replaces the elements, so do not keep a reference or iterator to a single guild
    // across that call. The member, beast, application and event lists below work the same way.
    std::vector<GonghuiLiebiaoData>& getLibiaoArr() { return guilds_; }
    void setGonghuiChenyuanArr(std::vector<ChengyuanData> v) { members_ = std::move(v); }
    std::vector<ChengyuanData>& getGonghuiChenyuanArr() { return members_; }
    void setMygonghuiArr(const MyGonghuiData& g) { myGuild_ = g; }
    // The reference stays valid as long as the model does, because setMygonghuiArr assigns into
    // the same object; what it shows changes with that call.
    MyGonghuiData& getMygonghuiArr() { return myGuild_; }
    void haveGonghui(bool b) { haveGuild_ = b; }
    // Kept apart from myGuild_, whose default values are an empty name and zeros and hold no mark
    // for having no guild. setMygonghuiArr does not set this flag, so the caller has to.
    bool haveGonghui() const { return haveGuild_; }
    void setShenshouArr(std::vector<ShenshouData> v) { beasts_ = std::move(v); }
    std::vector<ShenshouData>& getShenshouArr() { return beasts_; }
    // Stored as given, without a check against beasts_. A new beast list does not reset the choice
    // either.
    void chooseAnimal(std::int32_t n) { chosenBeast_ = n; }
    std::int32_t chooseAnimal() const { return chosenBeast_; }
    void setShenqingArr(std::vector<EventData> v) { applications_ = std::move(v); }
    std::vector<EventData>& getShenqingArr() { return applications_; }
    void setAllEventArr(std::vector<std::vector<EventData>> v) { events_ = std::move(v); }
    // The outer list holds groups of events, and each group is a list of its own that may be empty
    // or differ in length from the others.
    std::vector<std::vector<EventData>>& getAllEventArr() { return events_; }

    static constexpr std::int32_t kFirstRechargeClaimed = 2;

private:
    void markOffer(int tier, std::int32_t templateId, bool taken, int slot);
    void onIncomeTick();
    void rebuildLists();
    // A const model yields a record to read, a non-const one a record to edit. A pointer to a
    // record in roster_ must not be kept while that vector is replaced or resized.
    const SocketPartner* findPartner(const std::string& id) const;
    SocketPartner* findPartner(const std::string& id);
    std::string tierPartners(int tier, int order) const;
    std::string sortedBy(const std::string& ids, int order) const;

    // account
    LoginSummary login_;
    std::string lvupNote_;
    LevelUp levelUp_;
    OfflineGains offline_;
    std::vector<ServerData> servers_;
    std::int32_t power_ = 0;
    std::int32_t incomeRate_ = 0;
    // Needed beside incomeRate_, because a rate of 0 alone does not tell whether one has been set.
    bool incomeRateSet_ = false;
    // Starts null, so test it before use.
    Timer* income_ = nullptr;  // belongs to this owner
    std::int32_t gold_ = 0, diamonds_ = 0, medals_ = 0, wood_ = 0, stones_ = 0, flashStones_ = 0, soulRings_ = 0,
                 shovels_ = 0;
    // The braces set all five counts to 0; without them they would start undefined.
    std::array<std::int32_t, 5> gems_{};

    // roster
    std::vector<SocketPartner> roster_;
    std::vector<SocketPartner> deployed_;
    // Lists kept ready as text, so that allids and getBattlePartneridString can return references
    // without walking the roster. A roster change that does not refresh them leaves those getters
    // with old ids.
    std::string deployedIds_, allIds_, allIdsRestingFirst_;
    // Tiers are numbered 1 to 5 but the indexes run from 0 to 4, so an access needs the tier less
    // one: tier 5 is at index 4.
    std::array<std::string, 5> tierLists_, tierListsReversed_;
    std::int32_t maxPartner_ = 0;
    std::array<std::int32_t, 4> stats_{};
    std::string expItems_;
    // Optional, so that having no reply yet can be told from a reply full of zeros.
    std::optional<GrowthInfo> growth_;

    // recruitment
    RecruitSummary recruit_;
    std::int32_t recruitStones_ = 0;
    std::string drawResult_;
    ExchangeSummary exchange_;

    // battle
    BattleSummary battle_;
    // Kept beside battle_ because the summary and the steps come in by two methods,
    // getbattleBackString and battleArr.
    std::vector<BattleTurnRecord> turns_;

    // modes
    LadderSummary ladder_;
    // A row is an empty list until it is filled, so look at its size before reading a column.
    std::array<std::vector<std::string>, 3> ladderRows_;
    ArenaSummary arena_;
    TowerSummary tower_;
    ValleySummary valley_;
    MissionSummary mission_;

    // farm
    FarmSummary farm_;
    RaidTargets raidTargets_;
    RaidLog raidLog_;

    // services
    std::string activyAward_, activyAwardOver_;
    VipGiftState vip_;
    std::vector<YouxiangData> mails_;
    OpenedMail openedMail_;
    std::int32_t signedToday_ = 0, daysSigned_ = 0;
    std::string giftIds_, giftNums_;

    // items
    BagSummary bag_;
    GemSummary gemShop_;
    ShopSummary shop_;
    TeamGearSummary gear_;

    // rankings, hub, hunt, guild
    std::int32_t myRank_ = 0;
    std::string myReward_;
    std::vector<PaihangBangData> boardRows_;
    ModeHubSummary hub_;
    TreasureHuntSummary hunt_;
    std::vector<GonghuiLiebiaoData> guilds_;
    std::vector<ChengyuanData> members_;
    MyGonghuiData myGuild_;
    bool haveGuild_ = false;
    std::vector<ShenshouData> beasts_;
    std::int32_t chosenBeast_ = 0;
    std::vector<EventData> applications_;
    std::vector<std::vector<EventData>> events_;
};

}  // namespace orl::game
