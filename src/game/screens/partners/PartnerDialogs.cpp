/*
 * Sets the three makers in DialogFactories to lambdas that build a new object on each call and
 * give its ownership to the caller. They capture nothing, so they depend on no screen being open.
 */
#include "screens/partners/PartnerDialogs.h"

#include "foundation/tools/DialogFactories.h"
#include "screens/partners/BsicRoleShow.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "screens/partners/partner/SmallPartner.h"

namespace orl::game::partners {

void registerDialogs() {
    DialogFactories::makeBsicRoleShow = [](int templateId) { return std::make_unique<BsicRoleShow>(templateId); };
    DialogFactories::makeNewBuzhen = [] { return std::make_unique<NewBuzhen>(); };
    DialogFactories::makeSmallPartner = [](const std::string& partnerId, std::function<void(const Partener&)> show) {
        return std::make_unique<SmallPartner>(partnerId, std::move(show));
    };
}

}  // namespace orl::game::partners
