#pragma once
// The reply records that the player model keeps: plain values whose fields follow
// the wire order. The protocol's handlers fill them; the model and the screens
// read them.

#include <cstdint>
#include <string>

namespace orl::game {

// One entry of the server list.
struct ServerData {
    std::int32_t ID = 0;
    std::string ServerName;
    std::int32_t Status = 0;
    std::string ServerUrl;  // host and port joined by ":"
};

// One owned partner of the roster.
struct SocketPartner {
    std::int32_t RolID = 0;  // template id
    std::string UserRoleID;  // the partner's own id, a 64-bit number in decimal
    double CurrExp = 0;
    double MaxExp = 0;
    std::int32_t RoleZl = 0;  // power
    std::int32_t Breach = 0;
    std::int32_t Equipment = 0;
    bool IsBattle = false;
    std::int32_t UserRoleLV = 0;
    std::int32_t ReplacePostion = 0;  // formation position from 1; 0 resting
};

// One step of a server-computed fight.
struct BattleData {
    static constexpr const char* kOpponentSide = "RoleD";
    std::string ID;  // "RoleD" for the opponent's side, anything else the player's
    std::int32_t DamageNum = 0;
    std::int32_t SkillID = 0;  // 0 a normal attack
    std::int32_t LiveNum = 0;
    std::int32_t Liveturn = 0;
    std::int32_t Turn = 0;
};

// One chat line.
struct TalkingInfoData {
    static constexpr std::int32_t kPlayerLine = 1;
    static constexpr std::int32_t kSystemLine = 4;
    std::int32_t ChatType = 0;
    std::string user;  // as it came on the wire
    std::string Content;
    std::int64_t FromUserID = 0;
    std::string FromUserName;
    std::int32_t FromUserVip = 0;
};

// One mail of the mail list.
struct YouxiangData {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t ItemP = 0;  // not 0 when the mail carries items
    std::string MailTime;
};

// One row of a ranking board (the class puts Score before VipLv).
struct PaihangBangData {
    std::string RankName;
    std::int32_t RankRole = 0;
    std::int32_t UserZL = 0;
    std::int32_t Score = 0;  // the rank, 1 the first
    std::int32_t VipLv = 0;
};

// One occupied slot of the bag.
struct PackageData {
    std::int32_t ItemID = 0;
    std::int32_t Num = 0;
    std::int32_t PackagePostion = 0;  // what a use of the slot sends back
};

// One guild of the guild list.
struct GonghuiLiebiaoData {
    std::int32_t GuildId = 0;
    std::int32_t Guildrole = 0;
    std::int32_t LV = 0;
    std::int32_t GuildScore = 0;
    std::string GName;
    std::string CDR;  // the owner: user id and name joined by ","
    std::string ownerId;
    std::string ownerName;

    // Keeps the owner as the list sends it and splits it.
    void setCDR(const std::string& cdr) {
        CDR = cdr;
        const auto comma = cdr.find(',');
        ownerId = cdr.substr(0, comma);
        ownerName = comma == std::string::npos ? "" : cdr.substr(comma + 1, cdr.find(',', comma + 1) - comma - 1);
    }
};

// One guild member.
struct ChengyuanData {
    std::string Position;
    std::string userid;
    std::int32_t offer = 0;
    std::int32_t Score = 0;
    std::int32_t GuildRoleID = 0;
    std::string nickname;
    std::int32_t UserZl = 0;
    std::string CreateDate;
};

// The player's own guild.
struct MyGonghuiData {
    std::string GuildName;
    std::int32_t GuildZL = 0;
    std::int32_t Guidrole = 0;
    std::int32_t GuildScore = 0;
    std::int32_t GuildLV = 0;
    std::int32_t GuildExp = 0;
    std::string Notice;
    std::int32_t Bonus = 0;
    std::int32_t UserBonus = 0;
    std::int32_t UserZL = 0;
    std::int32_t UserRole = 0;
    std::string UserPosition;
    std::int32_t Useroffer = 0;
    std::int32_t wood = 0;
};

// One guild beast.
struct ShenshouData {
    std::int32_t ID = 0;
    std::int32_t LV = 0;
    std::int32_t Exp = 0;
    std::int32_t Num = 0;
};

// One application to join, or one guild event.
struct EventData {
    std::int32_t Project = 0;
    std::int32_t Gtype = 0;
    std::int32_t Gtype1 = 0;
    std::string Num;
    std::string GTime;
};

}  // namespace orl::game
