#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

UIBuyingbusiness::~UIBuyingbusiness() {
    engine::releaseIf(m_pLogic);
}

void UIBuyingbusiness::initLogic() {
    if (!m_pLogic)
        engine::assignRetained(m_pLogic, UIBuyingbusinessLogic::create(this));
}
