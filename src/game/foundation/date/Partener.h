#pragma once
// One partner template as the screens show it, copied from its role table row
// when built: name, description, class, power ranges, own skill and bond.

#include <cstdint>
#include <string>

namespace orl::game {

class Partener {
public:
    // Own skills past this position are stored that many rows further on.
    static constexpr int kShiftedSkillsAbove = 900;
    static constexpr int kShiftedSkillOffset = 641;
    static constexpr const char* kNoBond = "0";

    // id is an owned partner's id, or with fromTemplate a template id.
    explicit Partener(const std::string& id, bool fromTemplate = false);

    const std::string& getPartnerid() const { return id_; }
    bool fromTemplate() const { return fromTemplate_; }
    std::int32_t getBasicId() const { return templateId_; }
    const std::string& getPartnerName() const { return name_; }
    const std::string& getPartnerInfo() const { return info_; }
    std::int32_t getPartnerJob() const { return job_; }
    std::int32_t getMinBasic() const { return minBasic_; }
    std::int32_t getMinGrow() const { return minGrow_; }
    std::int32_t skillPosition() const { return skillId_; }
    std::string getPartnerSkillName() const;
    std::string getPartnerSkillInfo() const;
    const std::string& getPartnerYuanId() const { return yuanId_; }
    const std::string& getPartnerYuanName();
    const std::string& getPartnerYuanInfo();
    std::int32_t getPartnerYuanSkillId() const { return yuanSkillId_; }

private:
    int skillRow() const;

    std::string id_;
    bool fromTemplate_;
    std::int32_t templateId_ = 0;
    std::string name_, info_;
    std::int32_t job_ = 0, minBasic_ = 0, maxBasic_ = 0, minGrow_ = 0, maxGrow_ = 0, skillId_ = 0;
    std::string yuanId_, yuanName_, yuanInfo_;
    std::int32_t yuanSkillId_ = 0;
};

// One item of the goods table.
class Goods {
public:
    explicit Goods(std::int32_t goodsId);
    std::int32_t getId() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getInfo() const { return info_; }
    const std::string& getGoodsGetString() const { return useText_; }
    std::int32_t getGoodsGetNum() const { return useAmount_; }

private:
    std::int32_t id_;
    std::string name_, info_, useText_;
    std::int32_t useAmount_ = 0;
};

}  // namespace orl::game
