// Login and session actions: the server list, the passport, the game login,
// the role creation and the role state.

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

namespace {
// 1004 answers with 1005 for a player without a role yet and 1008 for one who has played.
// send_Action1005 reuses 1008 as the sign that the role was created.
constexpr std::int32_t kNewPlayer = 1005, kReturningPlayer = 1008, kNoAccount = 10000;
constexpr const char* kNoAccountText = "无用户记录： 没有正确参数";

struct RoleCreationCode {
    std::int32_t result;
    const char* text;
};
// Result codes that refuse a new role, with the text that is both shown to the player and handed
// to the caller.
constexpr RoleCreationCode kRoleCreationCodes[] = {
    {1011, "名字长度错误"},
    {1012, "名字已存在"},
    {1013, "名字中有不合适的字哟"},
    {10000, "角色创建失败"},
};

// Maps the channel to the GameID that the server list is asked for. A channel that matches none of
// the names gets "0".
std::string gameIdFor(const std::string& channel) {
    if (channel == GameConst::BROVA) return "2";
    if (channel == GameConst::QB || channel == GameConst::K7) return "3";
    if (channel == GameConst::KESO || channel == GameConst::DRAVIM || channel == GameConst::TOVO ||
        channel == GameConst::MURTEL)
        return "1";
    return "0";
}

// "401,406," becomes "401#406"; an empty list stays empty.
std::string idList(const std::string& wire) {
    if (wire.empty()) return wire;
    // The last character is dropped whatever it is, so the wire list has to end with its
    // separator: "401,406" would give "401#40".
    return text::replaceAll(wire.substr(0, wire.size() - 1), ",", "#");
}

using reach::model;

void updateKesoInfo(const std::string& userId, const LoginSummary& s) {
    if (auto* keso = GameConst::kesoSDK.host())
        keso->submitExtendData(userId, s.userName, s.VipLv, GameConst::serverid, GameConst::serverName);
}
void updateIosInfo(const LoginSummary& s) {
    if (auto* qb = GameConst::qbSDK.host()) qb->submitUserInfo(s.usegold, s.VipLv);
}
void updateNomalInfo() {
    if (auto* nomal = GameConst::nomalSDK.host()) nomal->sendUserDate();
}
}  // namespace

void GameSocket::send_Action1001(Done done) {
    ask(
        1001, {{"GameID", gameIdFor(GameConst::nowQudao)}},
        [](Reply& r) {
            if (r.result() != 0) return;
            std::vector<ServerData> list;
            const std::int32_t n = r.in().getInt();
            for (std::int32_t k = 0; k < n; ++k) {
                r.in().recordBegin();
                ServerData s;
                s.ID = r.in().getInt();
                s.ServerName = r.in().readString();
                s.Status = r.in().getInt();
                s.ServerUrl = r.in().readString();
                r.in().recordEnd();
                list.push_back(std::move(s));
            }
            // The list is stored whole or not at all; a reply that ends early neither replaces the
            // known servers nor completes.
            if (r.failed()) return;
            if (auto* m = model()) m->setServerData(std::move(list));
            r.completeDirectly();
        },
        {std::move(done)}, true);
}

void GameSocket::send_Action1002(Done done) {
    // Taken before the request, because the reply overwrites GameConst::UID with the passport id.
    myPassword = GameConst::UID;
    ask(
        1002, {{"DeviceID", GameConst::UID}, {"GameType", "1"}, {"RetailID", GameConst::nowQudao}},
        [this](Reply& r) {
            if (r.result() != 0) return;
            const std::string passport = r.in().readString();
            // The value is unused, but the read has to stay: it moves the reader on to the
            // passport id.
            r.in().readString();  // a password nothing uses
            const std::string passportId = r.in().readString();
            if (r.failed()) return;
            myPassPort = passport;
            GameConst::PID = passport;
            // From here on UID holds the passport id, and 1004 sends that as its DeviceID. So 1002
            // must have been answered before 1004 goes out, which also needs the PID set above;
            // 1005 uses myPassPort in the same way.
            GameConst::UID = passportId;
            if (auto* prefs = GameConst::roledater.get()) prefs->setloginPassword(passportId);
            r.completeDirectly();
        },
        {std::move(done)}, true);
}

// Takes no done: a successful login goes on through afterLogin of the main window. It leaves sid
// and userid behind, which send_Action1008 sends.
void GameSocket::send_Action1004() {
    ask(
        1004, {{"Pid", GameConst::PID}, {"DeviceID", GameConst::UID}, {"RetailID", GameConst::nowQudao}},
        [this](Reply& r) {
            const std::int32_t result = r.result();
            if (result == kNewPlayer) {
                const std::string s = r.in().readString();
                const std::string u = r.in().readString();
                r.in().getInt();  // login kind
                const std::string time = r.in().readString();
                // The fields are read into locals first, so a short reply cannot leave a new sid
                // beside an old userid.
                if (r.failed()) return;
                sid = s, userid = u;
                isNewPlayer = true;
                GameConst::loginTimeString = time;
                // The comma joins both assignments into one statement, which keeps them under the
                // same null check.
                if (auto* m = model()) m->isInites = false, m->nowMap = 1;
            } else if (result == kReturningPlayer) {
                // A returning player's reply is read for the two ids alone; the login kind and
                // time are taken just from a new player's.
                const std::string s = r.in().readString();
                const std::string u = r.in().readString();
                if (r.failed()) return;
                sid = s, userid = u;
                isNewPlayer = false;
                if (auto* m = model()) m->isInites = true;
            } else {
                // Other codes end here without afterLogin. Of these, 10000 alone reports a text,
                // and that only if an error callback is set.
                if (result == kNoAccount && errorFun_) errorFun_(kNoAccountText);
                return;
            }
            if (auto* main = r.engine().main().get()) main->afterLogin();
        },
        {}, true);
}

void GameSocket::send_Action1005(const std::string& name, int role, DoneText done) {
    // Raised before the answer is known. afterFirstRole looks at it on the first good 1008, clears
    // it and then sends 2010.
    isCreateRole = true;
    Completion c;
    // The callback takes a text: "right" for a created role, otherwise the refusal from the table.
    c.text = std::move(done);
    ask(
        1005, {{"Pid", myPassPort}, {"UserName", name}, {"Role", std::to_string(role)}},
        [](Reply& r) {
            if (r.result() == kReturningPlayer) {
                if (auto* m = model()) m->isInites = true;
                r.complete(std::string("right"));
                return;
            }
            // A listed refusal shows its text and completes with it, so the caller can let the
            // player try another name. A code outside the table falls out of the loop and
            // completes nothing.
            for (const auto& code : kRoleCreationCodes) {
                if (code.result != r.result()) continue;
                if (auto* main = r.engine().main().get()) main->showTishi(code.text);
                r.complete(std::string(code.text));
                return;
            }
        },
        std::move(c));
}

void GameSocket::send_Action1008(Done done) {
    ask(
        1008, {{"UserId", userid}, {"SID", sid}},
        [this](Reply& r) {
            if (r.result() == kRoleAgain || r.result() == kRoleAgain2) {
                // The role state is asked for again, and the new request takes over the caller's
                // done. This reply returns without completing, so done is left to the later
                // answer.
                send_Action1008(r.completion().none);
                return;
            }
            isNewPlayer = false;
            auto& in = r.in();
            LoginSummary s;
            OfflineGains g;
            s.SignIII = in.getInt();
            s.userName = in.readString();
            s.GameCoin = in.getInt();
            s.usegold = in.getInt();
            // Values that are not kept, here and below, are still read, since each read moves to
            // the next field. Leaving one out would shift everything behind it.
            in.getInt();  // Gamecoin
            // RoleId and UserTaskID arrive with commas and a closing separator, and idList turns
            // them into the "#" form.
            s.RoleId = idList(in.readString());
            s.UserMapID = in.getInt();
            s.VipLv = in.getInt();
            s.VipExp = in.getInt();
            s.MapGameCoin = in.getInt();
            s.MapExp = in.getInt();
            in.readString();  // MapRoleID
            s.UserTaskID = idList(in.readString());
            in.readString();  // PlotTaskID
            s.MapMax = in.getInt();
            s.rolezhanli = in.getInt();
            s.isFull = in.getInt();
            // Kept out of the summary: the pair goes to the model through setLevelUp, before the
            // summary itself is handed over.
            const std::int32_t lvupId = in.getInt();
            const std::int32_t lvupLevel = in.getInt();
            g.GameCoinNum = in.getInt();
            g.ExpNum = in.getInt();
            g.ItemIDNum = in.readString();
            g.ItemIDNum60 = in.readString();
            s.Mailout = in.getInt();
            s.HD = in.getInt();
            s.First = in.getInt();
            // A short reply stores nothing: the loader asks again while needResend is up.
            if (!r.failed()) {
                if (auto* m = model()) {
                    m->setLevelUp({lvupId, lvupLevel});
                    m->getRoleDateBack(s);
                    m->getPlayerGet(g);
                }
                // The first complete role state after the start goes to afterFirstRole, later ones
                // send 9003 again. A short reply does neither, so the first-time steps wait for a
                // whole one, though the request still completes.
                if (isFirst1008)
                    afterFirstRole(s);
                else
                    reSend9003();
            }
            r.complete();
        },
        {std::move(done)}, true);
}

// Runs once per socket object as far as send_Action1008 goes, since its last line clears
// isFirst1008. Before that it sends the pending 2010, publishes the user's id and name in
// GameConst and makes at most one channel report.
void GameSocket::afterFirstRole(const LoginSummary& s) {
    if (isCreateRole) {
        isCreateRole = false;
        send_Action2010();
    }
    GameConst::userid = userid;
    GameConst::username = s.userName;
    // The channel's user-data report: the first channel that matches reports.
    if (GameConst::kesoSDK.host())
        updateKesoInfo(userid, s);
    else if (GameConst::nowQudao == GameConst::QB || GameConst::nowQudao == GameConst::K7)
        updateIosInfo(s);
    else if (GameConst::nowQudao == GameConst::DRAVIM || GameConst::nowQudao == GameConst::TOVO ||
             GameConst::nowQudao == GameConst::MURTEL)
        updateNomalInfo();
    isFirst1008 = false;
}

}  // namespace orl::game
