// Guild actions: the guild list with applying and creating, the members, the
// player's own guild (notice, donation, guard partner), the guild beasts, and the
// applications to join with the guild's events.

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
// In guildListHandler, 2101 counts as a good answer with an empty list, while 2100 and 2102 show a
// text and end without completing. 2103 belongs to onMyGuild and means that the player has no
// guild.
constexpr std::int32_t kNoGuilds = 2101, kCreateRefused = 2100, kNameRefused = 2102, kNoGuild = 2103;
constexpr const char* kCreateRefusedText = "公会创建失败，你已经加入了公会或者钻石不足";
constexpr const char* kNameRefusedText = "公会创建失败，公会名字重复或者有包含**字";
constexpr std::int64_t kCreationDiamonds = 100;
constexpr int kEventLists = 3;

void showNotice(Reply& r, const char* text) {
    if (auto* main = r.engine().main().get()) main->showTishi(text);
}

// Reads a counted list of records, each by readOne.
template <class T, class F>
std::vector<T> readList(CNetReader& in, F readOne) {
    // The count comes first on the wire, then the records one after another, each bracketed by
    // recordBegin and recordEnd. A count of zero or below gives an empty list. readOne must take
    // the fields in wire order.
    std::vector<T> out;
    const std::int32_t n = in.getInt();
    for (std::int32_t k = 0; k < n; ++k) {
        in.recordBegin();
        out.push_back(readOne(in));
        in.recordEnd();
    }
    return out;
}

// The order of the assignments is the order of the reply. Integers and strings are mixed, so
// swapping two lines of different kinds would misread the fields after them too. The same holds
// for the other record readers here.
GonghuiLiebiaoData readGuild(CNetReader& in) {
    GonghuiLiebiaoData g;
    g.GuildId = in.getInt();
    g.Guildrole = in.getInt();
    g.LV = in.getInt();
    g.GuildScore = in.getInt();
    g.GName = in.readString();
    g.setCDR(in.readString());
    return g;
}

ChengyuanData readMember(CNetReader& in) {
    ChengyuanData c;
    c.Position = in.readString();
    // The id travels as an integer but is kept as text.
    c.userid = std::to_string(in.getInt());
    c.offer = in.getInt();
    c.Score = in.getInt();
    c.GuildRoleID = in.getInt();
    c.nickname = in.readString();
    c.UserZl = in.getInt();
    c.CreateDate = in.readString();
    return c;
}

// The experience is the one field read as 64 bits, then saturated to 32; reading it with getInt
// would shift Notice and the fields behind it.
MyGonghuiData readMyGuild(CNetReader& in) {
    MyGonghuiData g;
    g.GuildName = in.readString();
    g.GuildZL = in.getInt();
    g.Guidrole = in.getInt();
    g.GuildScore = in.getInt();
    g.GuildLV = in.getInt();
    // A larger experience than the record holds shows as the most it can hold.
    g.GuildExp = text::saturate32(in.getInt64());
    g.Notice = in.readString();
    g.UserBonus = in.getInt();
    g.UserZL = in.getInt();
    g.UserRole = in.getInt();
    g.UserPosition = in.readString();
    g.Useroffer = in.getInt();
    g.wood = in.getInt();
    return g;
}

ShenshouData readBeast(CNetReader& in) {
    ShenshouData b;
    b.ID = in.getInt();
    b.LV = in.getInt();
    b.Exp = in.getInt();
    b.Num = in.getInt();
    return b;
}

// Fills the same EventData as readEvent, but the record has no Gtype1, so that member keeps its
// default. The two readers cannot stand in for each other: the extra integer would put Num in the
// wrong place.
EventData readApplication(CNetReader& in) {
    EventData e;
    e.Project = in.getInt();
    e.Gtype = in.getInt();
    e.Num = in.readString();
    e.GTime = in.readString();
    return e;
}

EventData readEvent(CNetReader& in) {
    EventData e;
    e.Project = in.getInt();
    e.Gtype = in.getInt();
    e.Gtype1 = in.getInt();
    e.Num = in.readString();
    e.GTime = in.readString();
    return e;
}

// Serves viewing, applying and creating. With create set, the reply costs the diamonds and no list
// is read from it; otherwise a result of 0 carries the guilds. Codes other than 0 and 2101 leave
// through the early return, so done is not completed.
Handler guildListHandler(bool create) {
    return [create](Reply& r) {
        const std::int32_t code = r.result();
        if (code == kCreateRefused) showNotice(r, kCreateRefusedText);
        if (code == kNameRefused) showNotice(r, kNameRefusedText);
        if (code != 0 && code != kNoGuilds) return;
        auto* m = model();
        // The creation's diamonds are taken here, once.
        if (create && m) m->addPlayerZuanhi(-kCreationDiamonds);
        // No guilds replaces the stored list with an empty one, so that the screen does not keep
        // showing an earlier one. A creation answered with 0 leaves the stored list as it was.
        if (code == kNoGuilds) {
            if (m) m->setLibiaoArr({});
        } else if (!create) {
            auto guilds = readList<GonghuiLiebiaoData>(r.in(), readGuild);
            if (m) m->setLibiaoArr(std::move(guilds));
        }
        r.complete();
    };
}

// Shared by the four 2103 requests. A result of 0 stores the guild and 2103 marks the player as
// having none; other codes change nothing in the model. Completion follows in each case, so a
// caller cannot take done as proof of success.
void onMyGuild(Reply& r) {
    if (auto* m = model()) {
        if (r.result() == 0) {
            m->haveGonghui(true);
            m->setMygonghuiArr(readMyGuild(r.in()));
        } else if (r.result() == kNoGuild) {
            m->haveGonghui(false);
        }
    }
    r.complete();
}

void onBeasts(Reply& r) {
    if (r.result() == 0) {
        auto beasts = readList<ShenshouData>(r.in(), readBeast);
        // The chosen beast follows the list on the wire, so it has to be read after the list,
        // although the model is given the choice first.
        const std::int32_t chosen = r.in().getInt();
        if (auto* m = model()) {
            m->chooseAnimal(chosen);
            m->setShenshouArr(std::move(beasts));
        }
    }
    r.complete();
}

void onEvents(Reply& r) {
    if (r.result() == 0) {
        auto applications = readList<EventData>(r.in(), readApplication);
        std::vector<std::vector<EventData>> events;
        events.reserve(kEventLists);
        // The reply holds three event lists back to back, each with its own count, and their order
        // in the reply becomes their index in the outer vector.
        for (int k = 0; k < kEventLists; ++k) events.push_back(readList<EventData>(r.in(), readEvent));
        if (auto* m = model()) {
            m->setShenqingArr(std::move(applications));
            m->setAllEventArr(std::move(events));
        }
    }
    r.complete();
}
}  // namespace

void GameSocket::send_Action2101(Done done) {
    ask(2101, {}, guildListHandler(false), {std::move(done)}, true);
}

void GameSocket::send_Action2101_shenqing(Done done, const std::string& guildId) {
    // CJ selects the action within 2101: "2" applies to the guild named by GuildId, "1" creates
    // one named by GName, and without the key the list is just loaded.
    ask(2101, {{"CJ", "2"}, {"GuildId", guildId}}, guildListHandler(false), {std::move(done)});
}

void GameSocket::send_Action2101_create(Done done, const std::string& name) {
    ask(2101, {{"CJ", "1"}, {"GName", name}}, guildListHandler(true), {std::move(done)});
}

void GameSocket::send_Action2102(Done done) {
    ask(
        2102, {},
        [](Reply& r) {
            // Unlike the handlers for 2103, 2104 and 2106, this one leaves done uncompleted when
            // the result is not 0.
            if (r.result() != 0) return;
            auto members = readList<ChengyuanData>(r.in(), readMember);
            if (auto* m = model()) m->setGonghuiChenyuanArr(std::move(members));
            r.complete();
        },
        {std::move(done)}, true);
}

void GameSocket::send_Action2103(Done done) {
    ask(2103, {}, onMyGuild, {std::move(done)}, true);
}

void GameSocket::send_Action2103_gonggao(Done done, const std::string& notice) {
    // guildID carries the kind of change here, not the id of a guild: "1" sets the notice, "2"
    // donates, "3" changes the partner. Each answer is read as the whole guild record again.
    ask(2103, {{"guildID", "1"}, {"Notice", notice}}, onMyGuild, {std::move(done)});
}

void GameSocket::send_Action2103_juanXian(Done done, const std::string& kind) {
    // The donation reuses the Notice key for its kind; the guildID of "2" is what tells it from a
    // notice text.
    ask(2103, {{"guildID", "2"}, {"Notice", kind}}, onMyGuild, {std::move(done)});
}

void GameSocket::send_Action2103_changeRole(Done done, const std::string& partnerId) {
    ask(2103, {{"guildID", "3"}, {"userroleid", partnerId}}, onMyGuild, {std::move(done)});
}

void GameSocket::send_Action2104(Done done) {
    ask(2104, {}, onBeasts, {std::move(done)}, true);
}

void GameSocket::send_Action2104_changAnimal(Done done, int beast) {
    ask(2104, {{"ganimals", std::to_string(beast)}}, onBeasts, {std::move(done)});
}

void GameSocket::send_Action2104_up(Done done) {
    ask(2104, {{"UP", "1"}}, onBeasts, {std::move(done)});
}

void GameSocket::send_Action2106(Done done) {
    ask(2106, {}, onEvents, {std::move(done)}, true);
}

void GameSocket::send_Action2106_viewAll(Done done) {
    ask(2106, {{"getrole", "1"}}, onEvents, {std::move(done)}, true);
}

void GameSocket::send_Action2106_tongyi(Done done, const std::string& applicationId) {
    // getrole picks the action: "1" views all, "2" and "3" answer the application named by
    // Projectid. All of them come back through onEvents, which replaces both the applications and
    // the events in the model.
    ask(2106, {{"getrole", "2"}, {"Projectid", applicationId}}, onEvents, {std::move(done)});
}

void GameSocket::send_Action2106_refuse(Done done, const std::string& applicationId) {
    ask(2106, {{"getrole", "3"}, {"Projectid", applicationId}}, onEvents, {std::move(done)});
}

}  // namespace orl::game
