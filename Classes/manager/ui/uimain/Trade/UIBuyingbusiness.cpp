#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

UIBuyingbusiness::~UIBuyingbusiness() = default;

void UIBuyingbusiness::initLogic() {
    if (!m_pLogic)
        m_pLogic = UIBuyingbusinessLogic::create(this);
}
