#pragma once
// The game's one registry: the single services, the screens built last, the loaded
// tables and asset managers, the server and login values, and the values that one
// screen hands to the next. It only forward-declares; slots are weak handles that
// read as empty once what they point at is released, and calls into the floors
// above go through the small interfaces beside this file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/date/Records.h"
#include "foundation/tools/MainWin.h"
#include "foundation/tools/ScreenHosts.h"
#include "foundation/tools/ServiceLinks.h"
#include "foundation/tools/Slot.h"
#include "foundation/tools/SocketLink.h"
#include "platform/core/Lifetime.h"

namespace orl {
class Node;
class XmlDocument;
class TextureManager;
class PackManager;
}  // namespace orl

namespace orl::game {

class GameSocket;
class SocketData;
class RoleDataer;
class GameSound;
class LoadingWin;
class AnalyticsSend;
class NomalSDK;
class KesoSdk;
class QbSDK;
class BVSDK;
class TovoSDK;
class SDKZeq;
class Sdk;
class MainPanel;
class WalkingPanel;
class Nowmappanel;
class TitlePanel;
class Map;
class PartnerPanels;
class NewBuzhen;
class JieguWin;
class PackagePanel;
class ShopPanel;
class HeilongMain;
class ShiwlianMain;
class TiantiWin;
class SchoolWin;
class FarmMain;
class ActiveMain;
class GonghuiMain;
class Battlewin;
class SocketBattleWin;
class GameDate;
class NowDate;

// The values that the settings file gives the foundation.
struct FoundationSettings {
    std::string gatewayHost = "127.0.0.1";
    int gatewayPort = 6389;
    // The device credential used until a channel login sets one. Never logged.
    std::string defaultUid;
    // The update server (announcement) and the second web host (event file).
    std::string updateHost = "127.0.0.1:8080";
    std::string eventHost = "127.0.0.1:8080";
    // The time service that the calendar clock asks at midnight.
    std::string timeHost = "127.0.0.1:8080";
    std::filesystem::path installedDir;
    std::filesystem::path storageDir;
};

using XmlSlot = std::shared_ptr<XmlDocument>;

class GameConst {
public:
    GameConst() = delete;

    // ---- single instances ---------------------------------------------------------
    static inline Handle<MainWin> mainwin;
    static inline Handle<Node> classicSprite;
    static inline Slot<GameSocket, SocketLink> socket;
    static inline Handle<SocketData> socketData;
    static inline Handle<RoleDataer> roledater;
    static inline Handle<GameSound> gameSound;
    static inline Handle<LoadingWin> loadingWin;
    static inline Handle<Node> publicBg;
    static inline Slot<AnalyticsSend, AnalyticsLink> analyticsSend;
    static inline Slot<NomalSDK, NomalSdkLink> nomalSDK;
    static inline Slot<KesoSdk, KesoSdkLink> kesoSDK;
    static inline Slot<QbSDK, QbSdkLink> qbSDK;
    static inline Handle<BVSDK> bvsdk;
    static inline Handle<TovoSDK> tovoSDK;
    static inline Handle<SDKZeq> sdkZeq;
    static inline Handle<Sdk> nowSDK;

    // ---- screens: the last one built of each kind ---------------------------------
    static inline Slot<MainPanel, MainPanelHost> mainPanel;
    static inline Slot<WalkingPanel, WalkingHost> walkingpanel;
    static inline Handle<Nowmappanel> nowmappanel;
    static inline Handle<TitlePanel> titlePanel;
    static inline Handle<Map> nowMap;
    static inline Slot<PartnerPanels, PartnerListHost> partnerPanels;
    static inline Handle<NewBuzhen> newBuzhenWin;
    static inline Handle<JieguWin> jieguwin;
    static inline Slot<PackagePanel, BagHost> packagePanel;
    static inline Handle<ShopPanel> shop;
    static inline Handle<HeilongMain> heilongwin;
    static inline Handle<ShiwlianMain> shilianwin;
    static inline Handle<TiantiWin> tiantiwin;
    static inline Handle<SchoolWin> school;
    static inline Handle<FarmMain> farm;
    static inline Handle<ActiveMain> ActiveMainWin;
    static inline Handle<GonghuiMain> gonghuiMain;
    static inline Handle<Battlewin> battlwin;
    static inline Handle<SocketBattleWin> socketbattlwin;

    // ---- tables -------------------------------------------------------------------
    static inline XmlSlot languageXml, gonggaoXml, activityXml;
    static inline XmlSlot role100Xml, role200Xml, role300Xml, role400Xml, role500Xml;
    static inline XmlSlot skillXml, goodsXml, guankazhanliXml, juqingXml, tasksXml, mapXml;
    // The map names and the three word lists of random team names.
    static inline XmlSlot mapNamesXml, randomNameXml;
    // No start-up step fills these.
    static inline XmlSlot huodongXml, libaoXml, zhaomuXml, kuangchangXml, baoshizuofangXml, heilongguXml, dabenyingXml,
        facaishuXml, minyingXml, missionXml;

    // ---- asset managers -----------------------------------------------------------
    static inline std::shared_ptr<TextureManager> roleassetsManager;
    static inline std::shared_ptr<PackManager> packassets, mainpackassets, battlepackassets, battlestartpackassets,
        hechengpackassets, schoolpackassets, zhaomupackassets;

    // ---- server and login ---------------------------------------------------------
    static inline std::string gatewayHost = "127.0.0.1";
    static inline std::string gatewayPort = "6389";
    static inline std::string serverAdd = "127.0.0.1";
    static inline std::string serverip = "6389";
    static inline std::string serverName;
    static inline std::int32_t serverid = 0;
    static inline std::string UID;
    static inline std::string PID;
    static inline std::string loginTimeString;
    static inline std::string userid;
    static inline std::string username;
    static inline std::string updateHost;
    static inline std::string eventHost;
    static inline std::string timeHost;
    // The installed app files, and the app's writable storage (used while isHotUpdate).
    static inline std::filesystem::path installedDir;
    static inline std::filesystem::path storageDir;

    // ---- channel codes ------------------------------------------------------------
    static inline std::string nowQudao = "0000";
    static constexpr const char* VANTREL = "0000";
    static constexpr const char* KESO = "0001";
    static constexpr const char* DRAVIM = "0002";
    static constexpr const char* TOVO = "0003";
    static constexpr const char* MURTEL = "0004";
    static constexpr const char* BROVA = "0005";
    static constexpr const char* QB = "0006";
    static constexpr const char* K7 = "0007";
    static constexpr const char* TORSAN = "0008";
    static constexpr const char* LUMEX = "0009";
    static constexpr const char* FARVO = "0010";
    static constexpr const char* SELKAR = "0011";
    static constexpr const char* ZR = "0012";
    static constexpr const char* KASTMIR = "0013";
    // True for the fourteen codes above.
    static bool isChannelCode(const std::string& code);

    // ---- values handed between screens --------------------------------------------
    static inline std::int32_t battleType = 0;
    static inline std::int32_t beforeBattlePanel = 0;
    static inline std::string nowBoosBattleBossNameString;
    static inline std::string nowBoosBattleBossIdString;
    static inline std::string nowBoosBattleBossLvString;
    static inline std::int32_t nowBossBattleIndex = 0;
    static inline std::string nowBossGoodsIds;
    static inline std::string nowBossGoodsNums;
    static inline std::int32_t taskid = 0;
    static inline std::int32_t yonzheindex = 0;
    static inline bool isAfterBossBattle = false;
    static inline bool isAfterShilainBattle = false;
    static inline bool isFirstlogin = true;
    static inline std::int32_t oldNumer = 0;
    static inline std::int32_t loadedId = -1;
    static inline std::vector<TalkingInfoData> talkingArr;
    static inline std::string nowOrderid;

    // ---- flags --------------------------------------------------------------------
    static inline bool isSoundOpen = true;
    static inline bool isHotUpdate = false;
    static inline bool isSockedUsed = true;
    static inline double stageW = 0;
    static inline double stageH = 0;
    static inline std::int32_t nowmapExp = 0;
    static inline std::int32_t nowmapGold = 0;
    static inline bool battleIsWin = false;
    static inline std::int32_t packegEnter = 0;
    static inline bool partnerWinNeedResend = false;
    static inline std::int32_t isOpenHecheng = 1;
    static inline Handle<GameDate> gameDate;
    static inline Handle<NowDate> nowDate;

    // Takes the gateway and the default credential from the settings.
    static void configure(const FoundationSettings& settings);
    // Puts the server address back to the gateway's (when the facade is released).
    static void restoreGateway();

    // The animation id shown for a partner template id.
    static int demoRole(int roleid) { return roleid; }
    // A count in the short form of the top bars: 999, 1.23K, 4.50M, 1200.00M.
    static std::string getNumberString(std::int64_t num);

    // The names of the maps from the loaded table; entry N - 1 names map N. Empty
    // until the table is in.
    static const std::vector<std::string>& mapNameArr();
};

// The name colours of the partner tiers; also the keys of the preferences' tier lists.
struct GameColor {
    static constexpr int BAI = 0x6E6E6E;
    static constexpr int LV = 0x2D722D;
    static constexpr int LAN = 0x2D4272;
    static constexpr int ZI = 0x722D5F;
    static constexpr int JIN = 0xA78600;
    static constexpr int SHANJIN = 0xFFFF00;
};

}  // namespace orl::game
