#pragma once
// The protocol facade: the one way screens talk to the game server. Each send
// operation states its action's keys; each handler its fields and result codes;
// the steps they all share live in the session engine. Its source is split by
// feature (GameSocketLogin.cpp, GameSocketWallet.cpp, ...).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/date/Summaries.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Lifetime.h"
#include "protocol/socket/ProtocolRuntime.h"
#include "protocol/socket/SessionEngine.h"

namespace orl::game {

class SocketData;

class GameSocket : public Owner, public SocketLink {
public:
    using Done = std::function<void()>;
    using DoneText = std::function<void(const std::string&)>;

    // Connects to the server address of the registry (the gateway at first).
    GameSocket(std::function<void(const std::string&)> errorFun, Done successFun);
    // The same over a given runtime and root (tests).
    GameSocket(ProtocolRuntime runtime, Handle<MainWin> main, std::function<void(const std::string&)> errorFun,
               Done successFun, std::function<double()> now = {});
    ~GameSocket() override;

    // Connects to "host:port" of a server-list entry.
    void connetSever(const std::string& address, Done successFun);
    bool needResend() const override { return engine_->needResend(); }
    bool sendOver() const { return engine_->sendOver(); }
    // The result code of the reply read last; a completion reads its own reply's.
    std::int32_t lastResult() const { return engine_->lastResult(); }
    // Requests sent and not yet answered.
    std::size_t outstanding() const { return engine_->outstanding(); }
    void disPose();
    void reStart() { engine_->reStart(); }
    SessionEngine& engine() { return *engine_; }
    // Each handled reply's action id, whatever its result code.
    Signal<int>& answered() { return engine_->answered(); }

    // ---- login and session (1001, 1002, 1004, 1005, 1008) ----------------------
    void send_Action1001(Done done);
    void send_Action1002(Done done);
    void send_Action1004();
    void send_Action1005(const std::string& name, int role, DoneText done);
    void send_Action1008(Done done) override;

    // ---- wallet: refresh, VIP gifts, credit, stated changes (2120, 9102, 9997, 10000)
    void send_Action2120(Done done) override;
    void send_Action9102(Done done);
    void send_Action9102_lingqu(Done done, int type, const std::string& vipLevel);
    void send_Action9997(const std::string& itemCode, DoneText done);
    void send_Action9997_search(DoneText done) override;
    // The same two with the answer's fields apart; the text forms join them.
    void claimRecharge(const std::string& itemCode, std::function<void(const RechargeCredit&)> done);
    void askRechargeCredit(std::function<void(const RechargeCredit&)> done);
    void kouChugoods(std::int32_t gam1, std::int32_t gam2, std::int32_t gam3, std::int32_t gam4, std::int32_t gam5,
                     std::int32_t wood, std::int32_t medals, std::int32_t soul, Done done);
    void send_Action10000();
    void send_Action_setVipLv(int level);
    void send_Action_addGam(int grade, std::int32_t amount);

    // ---- partners (2000 to 2005, 2023) ------------------------------------------
    void send_Action2000(Done done);
    void send_Action2000_useGoods(Done done, const std::string& partnerId, int goodsId);
    void send_Action2001(Done done, const std::string& partnerId, bool deploy, int templateId);
    void send_Action2002(DoneText done, const std::string& ids, const std::string& templateIds);
    void send_Action2003(Done done, const std::string& ids, const std::string& positions);
    void send_Action2004(Done done, const std::string& partnerId);
    void send_Action2005(Done done, const std::string& kind, const std::string& partnerId, int templateId,
                         std::int32_t diamonds);
    void send_Action2023(std::function<void(bool)> done, const std::string& giverId, const std::string& heirId);

    // ---- tavern and hero-stone exchange (2007, 2008) ------------------------------
    void send_Action2007(Done done);
    // coin 1 or 10, or gold 1 or 10; the price only goes to the analytics report.
    void send_Action2007_zhaomu(DoneText done, int coin, int gold, int price);
    void send_Action2008(Done done);
    void send_Action2008_duihuan(Done done, int templateId, int slot, int price);

    // ---- shop, gem workshop, team equipment, bag (2017, 2030, 2031, 3053) ---------
    void send_Action2017(Done done, int refresh = 0, const std::string& goodsId = "", int cost = 0,
                         const std::string& shopId = "");
    void send_Action2030_enter(Done done);
    void send_Action2030_hecheng(Done done, const std::string& grade);
    void send_Action2031(Done done, const std::string& option = "", bool upgrade = false);
    void send_Action3053_enter(Done done);
    void send_Action3053_open(Done done);
    void send_Action3053_use(Done done, int position, const std::string& itemId, const std::string& mode,
                             const std::string& count);
    void send_Action3053_useAll(Done done, const std::string& itemIds, const std::string& counts);

    // ---- chat, mail, sign-in, events, gift codes (9001, 9003, 9005, 2016, 2998, 2999, 9101)
    void send_Action9001(int chatType, const std::string& content);
    void send_Action9003(int chatType);
    void reSend9003();
    void send_Action9005(Done done);
    void send_Action9005_open(Done done, int mailId);
    void send_Action9005_get(DoneText done, int mailId);
    void send_Action2016_enter(Done done);
    void send_Action2016_qiandao(Done done);
    void send_Action2998(Done done);
    void send_Action2999(DoneText done, const std::string& tierCode);
    void send_Action9101(DoneText done, const std::string& code = "");
    // The mail's and the gift code's grants with the two lists apart; the text forms join them.
    void takeMailGoods(std::function<void(const GrantedGoods&)> done, int mailId);
    void exchangeGiftCode(std::function<void(const GrantedGoods&)> done, const std::string& code);
    static constexpr double kChatPollMs = 12345;

    // ---- expedition: map change and story entries (1010, 3001) ------------------
    void send_Action1010(int map, Done done) override;
    void send_Action3001(int taskId, std::function<void(bool)> done) override;

    // ---- side modes: arena, dragon valley, trial tower, ladder (2012, 2013, 2015, 3003)
    void send_Action2012_enter(Done done, bool refresh = false);
    void send_Action2012_lingqu(Done done, int rewardType);
    void send_Action2012_battle(Done done, int opponent, int templateId);
    void send_Action2013_enter(Done done);
    void send_Action2013_fresh(Done done);
    void send_Action2013_battle(Done done);
    void send_Action2015_enter(Done done);
    void send_Action2015_fresh(Done done);
    void send_Action2015_yijian(Done done, int highestFloor);
    void send_Action2015_battle(Done done, int floor);
    void send_Action3003_enter(Done done);
    void send_Action3003_buy(Done done);
    void send_Action3003_battle(Done done, const std::string& userId, int position);

    // ---- the player's mission (2019): done hears id, progress, goal and status joined by "#"
    void send_Action2019(DoneText done, int missionId = 0);
    // The same with the four fields apart.
    void askMission(std::function<void(const MissionSummary&)> done, int missionId = 0);

    // ---- farm set-up (2010) -----------------------------------------------------
    void send_Action2010();

    // ---- farm (2011, 3002) ------------------------------------------------------
    void send_Action2011_enter(Done done);
    void send_Action2011_addTree(Done done, int plot, int treeType);
    void send_Action2011_get(Done done, int plot, int treeType);
    void send_Action3002_enter(Done done, const std::string& ownerId);
    // The raid of one plot: a battle the server fights; its completion starts the playback.
    void send_Action3002_battle(Done done, const std::string& ownerId, const std::string& plot, int treeType);

    // ---- ranking boards, mode hub, treasure hunt (2018, 2020, 3051) -------------
    void send_Action2018(Done done, const std::string& board);
    void send_Action2018_lingqu(Done done, const std::string& board, int rank);
    void send_Action2020(Done done);
    // Use type 0 reads the hunt's state, 1 swipes with a free glove, 2 with a steel one.
    void send_Action3051(Done done, int useType);

    // ---- guild (2101 to 2106) ---------------------------------------------------
    void send_Action2101(Done done);
    void send_Action2101_shenqing(Done done, const std::string& guildId);
    void send_Action2101_create(Done done, const std::string& name);
    void send_Action2102(Done done);
    void send_Action2103(Done done);
    void send_Action2103_gonggao(Done done, const std::string& notice);
    void send_Action2103_juanXian(Done done, const std::string& kind);
    void send_Action2103_changeRole(Done done, const std::string& partnerId);
    void send_Action2104(Done done);
    void send_Action2104_changAnimal(Done done, int beast);
    void send_Action2104_up(Done done);
    void send_Action2106(Done done);
    void send_Action2106_viewAll(Done done);
    void send_Action2106_tongyi(Done done, const std::string& applicationId);
    // Turns an application away; the reply is the same lists, without it.
    void send_Action2106_refuse(Done done, const std::string& applicationId);

    void addLiaotian(std::function<void(std::vector<TalkingInfoData>&)> feed) override;

    // Login fields. The passport and password start empty and are never logged.
    std::string myPassPort;
    std::string myPassword;
    std::string sid;
    std::string userid;
    bool isCreateRole = false;
    bool isFirst1008 = true;
    bool isNewPlayer = false;

    // The role reply's result codes that ask for the request again.
    static constexpr std::int32_t kRoleAgain = 10001, kRoleAgain2 = 2007;

private:
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // The common send steps for one action: its keys, its handler, its completion.
    void ask(int action, Keys keys, Handler handler, Completion done = {}, bool resendable = false);
    void afterFirstRole(const LoginSummary& s);
    // A bag request; tries counts the repeats of one player action.
    void bagAsk(Keys keys, int kind, const std::string& itemId, const std::string& count, Done done,
                std::shared_ptr<int> tries);
    bool chatPollAllowed() const;

    std::function<void(std::vector<TalkingInfoData>&)> liaotianBack_;
    bool isAdded_ = false;

    ProtocolRuntime runtime_;
    std::function<void(const std::string&)> errorFun_;
    std::unique_ptr<SessionEngine> engine_;
};

}  // namespace orl::game
