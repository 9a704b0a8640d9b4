#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"

#include "engine/base/Create.h"

UIJadeShopLogic* UIJadeShopLogic::createUIJadeShopLogic() {
    return engine::createRefWith<UIJadeShopLogic>(engine::noInit);
}

void UIJadeShopLogic::initJadeShop(const Packets::GCMarriageParShopResp* message) {
    if (!message)
        return;
    m_vecRows = message->m_rows.m_list;
}
