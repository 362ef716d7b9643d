/*
 * Declares a node whose picture and label are settled once, in the constructor, from the mode id;
 * the getters only report that choice.
 */
#pragma once
// The icon and name plate of a mode id: the mode hub's modes (0 to 8) and
// workshops (101 to 104), and the guild's functions (201 to 208).

#include "foundation/date/FeatureUnlockTable.h"
#include "platform/display/Node.h"

namespace orl::game {

class YaosaiLogo : public Node {
public:
    // Taken from FeatureUnlockTable, so that both classes use the same number for a mode.
    static constexpr int JINGJI = FeatureUnlockTable::JINGJI;
    static constexpr int NONGCHANG = FeatureUnlockTable::NONGCHANG;
    static constexpr int XUNBAO = FeatureUnlockTable::XUNBAO;
    static constexpr int HEILONG = FeatureUnlockTable::HEILONG;
    static constexpr int SHILIANTA = FeatureUnlockTable::SHILIANTA;
    static constexpr int TIANTI = FeatureUnlockTable::TIANTI;
    static constexpr int ZHIZUNBANG = FeatureUnlockTable::ZHIZUNBANG;
    static constexpr int ZUANSHENG = FeatureUnlockTable::ZUANSHENG;
    static constexpr int TUJIAN = FeatureUnlockTable::TUJIAN;
    static constexpr int QIANGHUA = FeatureUnlockTable::QIANGHUA;
    static constexpr int SHOP = FeatureUnlockTable::SHOP;
    static constexpr int BAOSHI = FeatureUnlockTable::BAOSHI;
    static constexpr int TUANDUI = FeatureUnlockTable::TUANDUI;
    // The guild's ids are numbered here. 207 and 208 have no constant and stand as plain numbers
    // in the table of logos.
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
    // Both strings stay empty for an id the table does not hold, while modeId_ keeps that id.
    std::string icon_;
    std::string label_;
};

}  // namespace orl::game
