/*
 * Copies one partner's or one item's table row into plain fields when the object is built.
 * Partener first settles on a template id and then reads the role row; skill texts are looked up
 * at each call, and a missing bond's texts are replaced at first read. Without a row the fields
 * keep their defaults.
 */
#include "foundation/date/Partener.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/date/TableIndex.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr const char* kNoBondName = "VANTREL_KVRP_CODE_12";
constexpr const char* kNoBondInfo = "VANTREL_KVRP_CODE_13";

// Takes a text such as "120-180" apart into low 120 and high 180.
void splitRange(const std::string& range, std::int32_t& low, std::int32_t& high) {
    const auto parts = text::split(range, "-");
    low = text::intAt(parts, 0);
    high = text::intAt(parts, 1);
}
}  // namespace

Partener::Partener(const std::string& id, bool fromTemplate) : id_(id), fromTemplate_(fromTemplate) {
    if (fromTemplate) {
        templateId_ = text::toInt(id);
    } else if (auto* model = GameConst::socketData.get()) {
        templateId_ = model->getPartnerBasic(id);
    }
    // templateId_ is still 0 here if an owned id was given while no player model exists.
    XmlNode row = TableIndex::current().roleRow(templateId_);
    if (!row) {
        // Callers build only owned or listed templates; anything else shows empty.
        log::problemOnce("partner:" + std::to_string(templateId_),
                         fmt::format("no role row for template {}", templateId_));
        return;
    }
    name_ = TableIndex::field(row, "roleName");
    info_ = TableIndex::field(row, "info");
    job_ = TableIndex::intField(row, "job");
    skillId_ = TableIndex::intField(row, "skillid");
    yuanId_ = TableIndex::field(row, "yuanid");
    yuanName_ = TableIndex::field(row, "yuanname");
    yuanInfo_ = TableIndex::field(row, "yuaninfo");
    yuanSkillId_ = TableIndex::intField(row, "yuanskillid");
    splitRange(TableIndex::field(row, "zhanli"), minBasic_, maxBasic_);
    splitRange(TableIndex::field(row, "zhanligrow"), minGrow_, maxGrow_);
}

int Partener::skillRow() const {
    // The limit itself is not shifted: 900 reads row 900, while 901 reads row 260.
    return skillId_ > kShiftedSkillsAbove ? skillId_ - kShiftedSkillOffset : skillId_;
}

// Name and description come from the same row, so shifted skills keep their names.
std::string Partener::getPartnerSkillName() const {
    return TableIndex::field(TableIndex::current().skillRowAt(skillRow()), "skillname");
}

std::string Partener::getPartnerSkillInfo() const {
    return TableIndex::field(TableIndex::current().skillRowAt(skillRow()), "skillinfo");
}

const std::string& Partener::getPartnerYuanName() {
    // The text found is written back, an empty one too, so later calls skip the lookup; this is
    // why the getter is not const.
    if (yuanName_ == kNoBond) yuanName_ = GetLanguageText::gettext(kNoBondName);
    return yuanName_;
}

const std::string& Partener::getPartnerYuanInfo() {
    if (yuanInfo_ == kNoBond) yuanInfo_ = GetLanguageText::gettext(kNoBondInfo);
    return yuanInfo_;
}

Goods::Goods(std::int32_t goodsId) : id_(goodsId) {
    XmlNode row = TableIndex::current().goodsRowById(goodsId);
    // An unknown id is still kept in id_, with empty texts and an amount of 0.
    if (!row) return;
    name_ = TableIndex::field(row, "goodsname");
    info_ = TableIndex::field(row, "goodsinfo");
    useText_ = TableIndex::field(row, "miaoshu");
    useAmount_ = TableIndex::intField(row, "shuliang");
}

}  // namespace orl::game
