#pragma once
// The icon and name plate of a mode id: the mode hub's modes (0 to 8) and
// workshops (101 to 104), and the guild's functions (201 to 208).

#include "platform/display/Node.h"

namespace orl::game {

class YaosaiLogo : public Node {
public:
    static constexpr int JINGJI = 0;
    static constexpr int NONGCHANG = 1;
    static constexpr int XUNBAO = 2;
    static constexpr int HEILONG = 3;
    static constexpr int SHILIANTA = 4;
    static constexpr int TIANTI = 5;
    static constexpr int ZHIZUNBANG = 6;
    static constexpr int ZUANSHENG = 7;
    static constexpr int TUJIAN = 8;
    static constexpr int QIANGHUA = 101;
    static constexpr int SHOP = 102;
    static constexpr int BAOSHI = 103;
    static constexpr int TUANDUI = 104;
    static constexpr int GONGHUISHOP = 201;
    static constexpr int SHENSHOU = 202;
    static constexpr int SIXING = 203;
    static constexpr int GONGHUIZHAN = 204;
    static constexpr int GONGHUIBOSS = 205;
    static constexpr int GONGCHENG = 206;

    explicit YaosaiLogo(int modeId);
    int modeId() const { return modeId_; }
    const std::string& label() const { return label_; }
    const std::string& iconName() const { return icon_; }

private:
    int modeId_;
    std::string icon_;
    std::string label_;
};

}  // namespace orl::game
