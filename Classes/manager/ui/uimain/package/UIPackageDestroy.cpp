/*
 * Draws the goods chosen for destruction and hands both button clicks to UIPackageDestroyLogic.
 * The dialog keeps no goods of its own: the logic stores them, calls setItem to draw them and
 * sends the request.
 */
#include "manager/ui/uimain/package/UIPackageDestroy.h"

#include <string>

#include "common/utils/Utils.h"
#include "db/DBManager.h"

UI_LAYOUT_CREATE(UIPackageDestroy)

const UILayoutMembers<UIPackageDestroy>& UIPackageDestroy::layoutMembers() {
    static const UILayoutMembers<UIPackageDestroy> rows = {
        uiMember<&UIPackageDestroy::m_pPackageDestroyIcon>("PackageDestroyIcon"),
        uiMember<&UIPackageDestroy::m_pPackageDestroyName>("PackageDestroyName"),
        uiMember<&UIPackageDestroy::m_pPackageDestroyNumLabel>("PackageDestroyNumLabel"),
        uiMember<&UIPackageDestroy::m_pPackageDestroyConfirmBtn>("PackageDestroyConfirmBtn"),
        uiMember<&UIPackageDestroy::m_pPackageDestroyCloseBtn>("PackageDestroyCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIPackageDestroy>& UIPackageDestroy::layoutButtons() {
    static const UILayoutButtons<UIPackageDestroy> rows = {
        UI_BUTTON(UIPackageDestroy, PackageDestroyConfirmBtn),
        UI_BUTTON(UIPackageDestroy, PackageDestroyCloseBtn),
    };
    return rows;
}

// A forwarded click ends in the logic's handler of the same name, so a button added here needs a
// handler there too.
UI_FORWARD_BUTTON(UIPackageDestroy, PackageDestroyConfirmBtn)
UI_FORWARD_BUTTON(UIPackageDestroy, PackageDestroyCloseBtn)

engine::Ref* UIPackageDestroy::createLogic() {
    return UIPackageDestroyLogic::create();
}

// Each part is drawn on its own. Without the database the icon and name keep what they showed
// before, while the count is still updated.
void UIPackageDestroy::setItem(int goodsId, int count) {
    DBManager* db = DBManager::getInstance();
    if (m_pPackageDestroyIcon && db)
        Utils::setTexture2DByIconID(m_pPackageDestroyIcon.get(), db->queryGoodBigIcon(goodsId));
    if (m_pPackageDestroyName && db)
        m_pPackageDestroyName->setString(db->queryGoodName(goodsId));
    if (m_pPackageDestroyNumLabel)
        m_pPackageDestroyNumLabel->setString(std::to_string(count));
}
