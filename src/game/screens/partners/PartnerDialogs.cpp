#include "screens/partners/PartnerDialogs.h"

#include "foundation/tools/DialogFactories.h"
#include "screens/partners/BsicRoleShow.h"
#include "screens/partners/partner/NewBuzhen.h"

namespace orl::game::partners {

void registerDialogs() {
    DialogFactories::makeBsicRoleShow = [](int templateId) { return std::make_unique<BsicRoleShow>(templateId); };
    DialogFactories::makeNewBuzhen = [] { return std::make_unique<NewBuzhen>(); };
}

}  // namespace orl::game::partners
