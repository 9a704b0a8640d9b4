/*
 * Ties the nodes of the bulletin layouts to the members of their window classes and passes button
 * presses on. Each class offers one table of named nodes and one of buttons, which the layout code
 * reads to fill the members. UIUpdateBulletin leaves its behaviour to a controller that must be
 * linked through setUILogic or setUIUpdateBulletinLogic, whereas UIUpdateBulletinNew has none and
 * handles its close button itself.
 */
#include "manager/ui/uimain/Activity/UIUpdateBulletin.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletinLogic.h"

UI_LAYOUT_CREATE(UIUpdateBulletinTxt)
UI_LAYOUT_CREATE(UIUpdateBulletinTxtNew)
UI_LAYOUT_CREATE(UIUpdateBulletin)
UI_LAYOUT_CREATE(UIUpdateBulletinNew)

const UILayoutMembers<UIUpdateBulletinTxt>& UIUpdateBulletinTxt::layoutMembers() {
    // Built on the first call and then shared by all instances, so it holds pointers to members
    // and not to objects. The string has to match the node's name in the layout.
    static const UILayoutMembers<UIUpdateBulletinTxt> rows = {
        uiMember<&UIUpdateBulletinTxt::m_pUIUpdateBulletinTxt01>("UIUpdateBulletinTxt01")};
    return rows;
}

const UILayoutButtons<UIUpdateBulletinTxt>& UIUpdateBulletinTxt::layoutButtons() {
    // An empty table, because the text layer has no buttons.
    static const UILayoutButtons<UIUpdateBulletinTxt> rows;
    return rows;
}

const UILayoutMembers<UIUpdateBulletinTxtNew>& UIUpdateBulletinTxtNew::layoutMembers() {
    static const UILayoutMembers<UIUpdateBulletinTxtNew> rows = {
        uiMember<&UIUpdateBulletinTxtNew::m_pUIUpdateBulletinTxtNew01>("UIUpdateBulletinTxtNew01")};
    return rows;
}

const UILayoutButtons<UIUpdateBulletinTxtNew>& UIUpdateBulletinTxtNew::layoutButtons() {
    static const UILayoutButtons<UIUpdateBulletinTxtNew> rows;
    return rows;
}

UIUpdateBulletin::~UIUpdateBulletin() {
    // Without an asset manager there is nothing to drop, and the step is skipped.
    if (CustomAssetManager* assets = CustomAssetManager::existingAssetManager())
        for (const char* sheet : kSheets)
            assets->removeUnusedSpriteFramesFromFile(sheet);
}

const UILayoutMembers<UIUpdateBulletin>& UIUpdateBulletin::layoutMembers() {
    using W = UIUpdateBulletin;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIUpdateBulletinItemIcon>("UIUpdateBulletinItemIcon"),
        uiMember<&W::m_pUIUpdateBulletinPic01>("UIUpdateBulletinPic01"),
        uiMember<&W::m_pUIUpdateBulletinBtn01>("UIUpdateBulletinBtn01"),
        uiMember<&W::m_pUIUpdateBulletinTxt01>("UIUpdateBulletinTxt01"),
        uiMember<&W::m_pUIUpdateBulletinTxt02>("UIUpdateBulletinTxt02"),
        uiMember<&W::m_pUIUpdateBulletinCloseBtn>("UIUpdateBulletinCloseBtn"),
        uiMember<&W::m_pUIUpdateBulletinNode1>("UIUpdateBulletinNode1"),
        uiMember<&W::m_pUIUpdateBulletinTxtView>("UIUpdateBulletinTxtView"),
        uiMember<&W::m_pUIUpdateBulletinNode2>("UIUpdateBulletinNode2"),
        uiMember<&W::m_pUIUpdateBulletinTxtView2>("UIUpdateBulletinTxtView2"),
    };
    return rows;
}

const UILayoutButtons<UIUpdateBulletin>& UIUpdateBulletin::layoutButtons() {
    // Each entry here has its forwarding handler further down and a method of the same name in the
    // controller; a new button needs all three.
    static const UILayoutButtons<UIUpdateBulletin> rows = {
        UI_BUTTON(UIUpdateBulletin, UIUpdateBulletinBtn01),
        UI_BUTTON(UIUpdateBulletin, UIUpdateBulletinCloseBtn)};
    return rows;
}

void UIUpdateBulletin::setUILogic(UIBaseLogic* logic) {
    UIBaseLayer::setUILogic(logic);
    // The base class gets the logic whatever its type. Null or a controller of another type ends
    // here and leaves the existing link as it was.
    if (auto* bulletin = dynamic_cast<UIUpdateBulletinLogic*>(logic))
        setUIUpdateBulletinLogic(bulletin);
}

void UIUpdateBulletin::setUIUpdateBulletinLogic(UIUpdateBulletinLogic* logic) {
    m_pLogic = logic;
    // The controller holds the window by a plain pointer and does not keep it alive. hideUI
    // empties that pointer before it takes the window off the HUD.
    if (logic)
        logic->setUIUpdateBulletin(this);
}

UI_FORWARD_BUTTON(UIUpdateBulletin, UIUpdateBulletinBtn01)
UI_FORWARD_BUTTON(UIUpdateBulletin, UIUpdateBulletinCloseBtn)

const UILayoutMembers<UIUpdateBulletinNew>& UIUpdateBulletinNew::layoutMembers() {
    using W = UIUpdateBulletinNew;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIUpdateBulletinNewTxt02>("UIUpdateBulletinNewTxt02"),
        uiMember<&W::m_pUIUpdateBulletinNewCloseBtn>("UIUpdateBulletinNewCloseBtn"),
        uiMember<&W::m_pUIUpdateBulletinNewTxtView>("UIUpdateBulletinNewTxtView"),
    };
    return rows;
}

const UILayoutButtons<UIUpdateBulletinNew>& UIUpdateBulletinNew::layoutButtons() {
    static const UILayoutButtons<UIUpdateBulletinNew> rows = {
        UI_BUTTON(UIUpdateBulletinNew, UIUpdateBulletinNewCloseBtn)};
    return rows;
}

void UIUpdateBulletinNew::onClickButtonCallBack_UIUpdateBulletinNewCloseBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    // Only hides the window: it stays with its parent and can be shown again, unlike
    // UIUpdateBulletin, which its controller removes on close.
    setIsClickAndVisible(false, true);
}
