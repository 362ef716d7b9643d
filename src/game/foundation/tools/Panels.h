#pragma once
// The numbers of the full-screen panels that the game root shows one at a time.

namespace orl::game::Panels {

constexpr int NONE = -1;
constexpr int MAIN = 0;
constexpr int PARTNER = 1;
constexpr int ZHAOMU = 2;
constexpr int BATTLE = 3;
constexpr int HUODONG = 4;
constexpr int PACKAGE = 5;
constexpr int JINGJI = 6;
constexpr int YAOSAI = 7;
constexpr int NONGCHANG = 8;
constexpr int SHOP = 9;
constexpr int HEILONG = 10;
constexpr int SHILIAN = 11;
constexpr int XUNBAO = 12;
constexpr int TUANDUI = 13;
constexpr int BAOSHI = 14;
constexpr int TIANTI = 15;
constexpr int QIANGHUA = 16;
constexpr int TUJIAN = 17;
constexpr int ZHIZUN = 18;
constexpr int GONGHUI = 19;
constexpr int SHENSHOU = 20;
constexpr int GONGHUISHOP = 21;
constexpr int DUIHUAN = 22;
constexpr int ZHUANSHENG = 23;

}  // namespace orl::game::Panels
