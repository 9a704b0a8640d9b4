/*
 * Binds the layout's named nodes to members and, for each item, lends them as raw pointers to a
 * temporary ItemTipView, which writes the lines and arranges them in the parent scroll view. The
 * window keeps ownership of the nodes and remembers the content size of the first fill, so setItem
 * can be called again for another item.
 */
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "manager/ui/uimain/itemInfo/ItemTipView.h"

UI_LAYOUT_CREATE(UIScrollItemInfo01)

const UILayoutMembers<UIScrollItemInfo01>& UIScrollItemInfo01::layoutMembers() {
    using W = UIScrollItemInfo01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pName>("ScrollItemInfo01Name"),
        uiMember<&W::m_pIcon>("ScrollItemInfo01Icon"),
        uiMember<&W::m_pDescribe>("ScrollItemInfo01Describe"),
        uiMember<&W::m_pLevel>("ScrollItemInfo01Level"),
        uiMember<&W::m_pMenpai>("ScrollItemInfo01Menpai"),
        uiMember<&W::m_pBinding>("ScrollItemInfo01Binding"),
        uiMember<&W::m_pTimeFlag>("ScrollItemInfo01Timeflag"),
        uiMember<&W::m_pTime>("ScrollItemInfo01Time"),
        uiMember<&W::m_pTaskFlag>("ScrollItemInfo01Taskflag"),
        uiMember<&W::m_pUseFlag>("ScrollItemInfo01UseFlag"),
        uiMember<&W::m_pEffect1>("ScrollItemInfo01Effect1"),
        uiMember<&W::m_pLine>("ScrollItemInfo01Line"),
        uiMember<&W::m_pMenpaiFlag>("ScrollNPCSBIMenpaiflag"),
        uiMember<&W::m_pContainerNode>("containerNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollItemInfo01>& UIScrollItemInfo01::layoutButtons() {
    static const UILayoutButtons<UIScrollItemInfo01> rows;
    return rows;
}

UIScrollItemInfo01::~UIScrollItemInfo01() {
    CustomAssetManager::sharedAssetManager()->removeUnusedSpriteFramesFromFile(kCommonButtonSheet);
}

// Copies pointers without passing ownership, so the view must not be used after this window is
// gone. The view's job slot takes m_pMenpai; m_pMenpaiFlag is not handed over, and the container
// node goes separately to resetUIWithScrollView.
void UIScrollItemInfo01::fillView(ItemTipView& view) const {
    view.m_pName = m_pName.get();
    view.m_pIcon = m_pIcon.get();
    view.m_pDescribe = m_pDescribe.get();
    view.m_pLevel = m_pLevel.get();
    view.m_pJob = m_pMenpai.get();
    view.m_pBinding = m_pBinding.get();
    view.m_pTimeFlag = m_pTimeFlag.get();
    view.m_pTime = m_pTime.get();
    view.m_pTaskFlag = m_pTaskFlag.get();
    view.m_pUseFlag = m_pUseFlag.get();
    view.m_pEffect1 = m_pEffect1.get();
    view.m_pLine = m_pLine.get();
}

void UIScrollItemInfo01::setItem(GoodsItem* item, EquipDynamicInfo* info) {
    ItemTipView view;
    fillView(view);
    view.showUI(item, info);
    // Taken once, before the first resetUIWithScrollView, so that later fills start from this size
    // and not from one that an earlier item's layout may have left.
    if (m_bFirst) {
        m_firstSize = getContentSize();
        m_bFirst = false;
    }
    view.resetUIWithScrollView(getParent(), m_firstSize, m_pContainerNode.get());
}
