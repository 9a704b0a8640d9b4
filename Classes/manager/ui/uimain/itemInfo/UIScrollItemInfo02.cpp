/*
 * Connects the equipment layout's many named nodes to flat member arrays and regroups them into
 * the row tables an EquipTipView works on. A fill runs in a fixed order: lend the node pointers,
 * set the colour, let the view write the item, then have it lay the lines out in the parent scroll
 * view. The window owns the nodes and remembers the content size of the first fill; the view is
 * either a temporary or one supplied by the caller.
 */
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo02.h"

#include "manager/ui/uimain/itemInfo/EquipTipView.h"

UI_LAYOUT_CREATE(UIScrollItemInfo02)

const UILayoutMembers<UIScrollItemInfo02>& UIScrollItemInfo02::layoutMembers() {
    using W = UIScrollItemInfo02;
    // The element numbers here are a contract with fillView and the getters, which compute them
    // from row and node. Base and appended rows take four labels each, so Addeffect3Max3, row 2
    // and node 2, must be element 2 * 4 + 2 = 10. A gem row takes three labels, with its icon in
    // an array of its own: GemsEffect3 is label 2 * 3 + 1 = 7. Changing one number puts a label in
    // another row's place without any compile error.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pName>("ScrollItemInfo02Name"),
        uiMember<&W::m_pIcon>("ScrollItemInfo02Icon"),
        uiMember<&W::m_pDescribe>("ScrollItemInfo02Describe"),
        uiMember<&W::m_pPoint>("ScrollItemInfo02Label1"),
        uiMember<&W::m_pGrade>("ScrollItemInfo02Label2"),
        uiMember<&W::m_pLevel>("ScrollItemInfo02Label3"),
        uiMember<&W::m_pJob>("ScrollItemInfo02Label4"),
        uiMember<&W::m_pBinding>("ScrollItemInfo02Binding"),
        uiMember<&W::m_pTimeFlag>("ScrollItemInfo02Timeflag"),
        uiMember<&W::m_pTime>("ScrollItemInfo02Time"),
        uiMember<&W::m_pStrengthenFlag>("ScrollItemInfo02StrengthenlevelFlag"),
        uiMember<&W::m_pStrengthenLevel>("ScrollItemInfo02Strengthenlevel"),
        uiMember<&W::m_pStrengthenStar>("ScrollItemInfo02StrengthenStar"),
        uiElement<&W::m_arrStars, 0>("ScrollItemInfo02Star01"),
        uiElement<&W::m_arrStars, 1>("ScrollItemInfo02Star02"),
        uiElement<&W::m_arrStars, 2>("ScrollItemInfo02Star03"),
        uiElement<&W::m_arrStars, 3>("ScrollItemInfo02Star04"),
        uiElement<&W::m_arrStars, 4>("ScrollItemInfo02Star05"),
        uiElement<&W::m_arrStars, 5>("ScrollItemInfo02Star06"),
        uiElement<&W::m_arrStars, 6>("ScrollItemInfo02Star07"),
        uiElement<&W::m_arrStars, 7>("ScrollItemInfo02Star08"),
        uiElement<&W::m_arrStars, 8>("ScrollItemInfo02Star09"),
        uiElement<&W::m_arrStars, 9>("ScrollItemInfo02Star10"),
        uiMember<&W::m_pEffectFlag>("ScrollItemInfo02EffectFlag"),
        uiMember<&W::m_pAddEffectFlag>("ScrollItemInfo02Addeffectflag"),
        uiMember<&W::m_pGems>("ScrollItemInfo02Gems"),
        uiElement<&W::m_arrBaseRows, 0>("ScrollItemInfo02Effect1"),
        uiElement<&W::m_arrBaseRows, 1>("ScrollItemInfo02Effect1Num1"),
        uiElement<&W::m_arrBaseRows, 2>("ScrollItemInfo02StrengthenEffect1"),
        uiElement<&W::m_arrBaseRows, 3>("ScrollItemInfo02StrengthenEffect1Num1"),
        uiElement<&W::m_arrBaseRows, 4>("ScrollItemInfo02Effect2"),
        uiElement<&W::m_arrBaseRows, 5>("ScrollItemInfo02Effect2Num2"),
        uiElement<&W::m_arrBaseRows, 6>("ScrollItemInfo02StrengthenEffect2"),
        uiElement<&W::m_arrBaseRows, 7>("ScrollItemInfo02StrengthenEffect2Num2"),
        uiElement<&W::m_arrBaseRows, 8>("ScrollItemInfo02Effect3"),
        uiElement<&W::m_arrBaseRows, 9>("ScrollItemInfo02Effect3Num3"),
        uiElement<&W::m_arrBaseRows, 10>("ScrollItemInfo02StrengthenEffect3"),
        uiElement<&W::m_arrBaseRows, 11>("ScrollItemInfo02StrengthenEffect3Num3"),
        uiElement<&W::m_arrAppendRows, 0>("ScrollItemInfo02Addeffect1"),
        uiElement<&W::m_arrAppendRows, 1>("ScrollItemInfo02Addeffect1Num1"),
        uiElement<&W::m_arrAppendRows, 2>("ScrollItemInfo02Addeffect1Max1"),
        uiElement<&W::m_arrAppendRows, 3>("ScrollItemInfo02Addeffect1Max1Num1"),
        uiElement<&W::m_arrAppendRows, 4>("ScrollItemInfo02Addeffect2"),
        uiElement<&W::m_arrAppendRows, 5>("ScrollItemInfo02Addeffect2Num2"),
        uiElement<&W::m_arrAppendRows, 6>("ScrollItemInfo02Addeffect2Max2"),
        uiElement<&W::m_arrAppendRows, 7>("ScrollItemInfo02Addeffect2Max2Num2"),
        uiElement<&W::m_arrAppendRows, 8>("ScrollItemInfo02Addeffect3"),
        uiElement<&W::m_arrAppendRows, 9>("ScrollItemInfo02Addeffect3Num3"),
        uiElement<&W::m_arrAppendRows, 10>("ScrollItemInfo02Addeffect3Max3"),
        uiElement<&W::m_arrAppendRows, 11>("ScrollItemInfo02Addeffect3Max3Num3"),
        uiElement<&W::m_arrAppendRows, 12>("ScrollItemInfo02Addeffect4"),
        uiElement<&W::m_arrAppendRows, 13>("ScrollItemInfo02Addeffect4Num4"),
        uiElement<&W::m_arrAppendRows, 14>("ScrollItemInfo02Addeffect4Max4"),
        uiElement<&W::m_arrAppendRows, 15>("ScrollItemInfo02Addeffect4Max4Num4"),
        uiElement<&W::m_arrGemIcons, 0>("ScrollItemInfo02GemsIcon1"),
        uiElement<&W::m_arrGemLabels, 0>("ScrollItemInfo02GemsName1"),
        uiElement<&W::m_arrGemLabels, 1>("ScrollItemInfo02GemsEffect1"),
        uiElement<&W::m_arrGemLabels, 2>("ScrollItemInfo02GemsEffect1Num1"),
        uiElement<&W::m_arrGemIcons, 1>("ScrollItemInfo02GemsIcon2"),
        uiElement<&W::m_arrGemLabels, 3>("ScrollItemInfo02GemsName2"),
        uiElement<&W::m_arrGemLabels, 4>("ScrollItemInfo02GemsEffect2"),
        uiElement<&W::m_arrGemLabels, 5>("ScrollItemInfo02GemsEffect2Num2"),
        uiElement<&W::m_arrGemIcons, 2>("ScrollItemInfo02GemsIcon3"),
        uiElement<&W::m_arrGemLabels, 6>("ScrollItemInfo02GemsName3"),
        uiElement<&W::m_arrGemLabels, 7>("ScrollItemInfo02GemsEffect3"),
        uiElement<&W::m_arrGemLabels, 8>("ScrollItemInfo02GemsEffect3Num3"),
        uiElement<&W::m_arrGemIcons, 3>("ScrollItemInfo02GemsIcon4"),
        uiElement<&W::m_arrGemLabels, 9>("ScrollItemInfo02GemsName4"),
        uiElement<&W::m_arrGemLabels, 10>("ScrollItemInfo02GemsEffect4"),
        uiElement<&W::m_arrGemLabels, 11>("ScrollItemInfo02GemsEffect4Num4"),
        uiElement<&W::m_arrGemIcons, 4>("ScrollItemInfo02GemsIcon5"),
        uiElement<&W::m_arrGemLabels, 12>("ScrollItemInfo02GemsName5"),
        uiElement<&W::m_arrGemLabels, 13>("ScrollItemInfo02GemsEffect5"),
        uiElement<&W::m_arrGemLabels, 14>("ScrollItemInfo02GemsEffect5Num5"),
        uiElement<&W::m_arrGemIcons, 5>("ScrollItemInfo02GemsIcon6"),
        uiElement<&W::m_arrGemLabels, 15>("ScrollItemInfo02GemsName6"),
        uiElement<&W::m_arrGemLabels, 16>("ScrollItemInfo02GemsEffect6"),
        uiElement<&W::m_arrGemLabels, 17>("ScrollItemInfo02GemsEffect6Num6"),
        uiMember<&W::m_pLine>("ScrollItemInfo02hen"),
        uiElement<&W::m_arrHoleCaptions, 0>("ScrollItemInfo02Txt01"),
        uiElement<&W::m_arrHoleCaptions, 1>("ScrollItemInfo02Txt02"),
        uiElement<&W::m_arrHoleCaptions, 2>("ScrollItemInfo02Txt03"),
        uiElement<&W::m_arrHoleCaptions, 3>("ScrollItemInfo02Txt04"),
        uiMember<&W::m_pZhuangbei>("ScrollItemInfo02zhuangbei"),
        uiMember<&W::m_pContainerNode>("containerNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollItemInfo02>& UIScrollItemInfo02::layoutButtons() {
    // An empty table: this window registers no button of its own.
    static const UILayoutButtons<UIScrollItemInfo02> rows;
    return rows;
}

// Runs at the start of each fill and overwrites the view's node slots. The view receives plain
// pointers, so it may use them only while this window still holds the nodes.
void UIScrollItemInfo02::fillView(EquipTipView& view) const {
    view.m_pName = m_pName.get();
    view.m_pIcon = m_pIcon.get();
    view.m_pDescribe = m_pDescribe.get();
    view.m_pLevel = m_pLevel.get();
    view.m_pJob = m_pJob.get();
    view.m_pBinding = m_pBinding.get();
    view.m_pTimeFlag = m_pTimeFlag.get();
    view.m_pTime = m_pTime.get();
    view.m_pLine = m_pLine.get();
    view.m_pPoint = m_pPoint.get();
    view.m_pGrade = m_pGrade.get();
    view.m_pStrengthenFlag = m_pStrengthenFlag.get();
    view.m_pStrengthenLevel = m_pStrengthenLevel.get();
    view.m_pStrengthenStar = m_pStrengthenStar.get();
    // Bounded by this window's ten stars, so the view's m_vecStars must offer at least ten slots.
    for (std::size_t i = 0; i < m_arrStars.size(); ++i)
        view.m_vecStars[i] = m_arrStars[i].get();
    view.m_pEffectFlag = m_pEffectFlag.get();
    view.m_pAddEffectFlag = m_pAddEffectFlag.get();
    view.m_pGems = m_pGems.get();
    // Unfolds the flat array into rows of four, so row 2, node 3 reads element 2 * 4 + 3 = 11, the
    // last of the twelve. The row count comes from the view while the array size is fixed in this
    // class, so raising kBaseRows needs more elements and more layout names here as well.
    for (int r = 0; r < EquipTipView::kBaseRows; ++r)
        for (int n = 0; n < 4; ++n)
            view.m_vecBaseRows[r][n] = m_arrBaseRows[r * 4 + n].get();
    // The same unfolding over sixteen labels: row 3, node 3 reads element 15, so kAppendRows may
    // not exceed 4 without enlarging the array.
    for (int r = 0; r < EquipTipView::kAppendRows; ++r)
        for (int n = 0; n < 4; ++n)
            view.m_vecAppendRows[r][n] = m_arrAppendRows[r * 4 + n].get();
    // A gem row in the view has four nodes, but node 0 is a sprite and the other three are labels,
    // which is why they are stored in two arrays here.
    for (int r = 0; r < EquipTipView::kGemRows; ++r) {
        view.m_vecGemRows[r][0] = m_arrGemIcons[r].get();
        // Starts at 1 because the icon took slot 0, and the - 1 brings the label index back to
        // zero. Row 0, node 1 reads label 0 * 3 + 1 - 1 = 0, and row 5, node 3 reads label 5 * 3 +
        // 3 - 1 = 17, the last one.
        for (int n = 1; n < 4; ++n)
            view.m_vecGemRows[r][n] = m_arrGemLabels[r * 3 + n - 1].get();
    }
    // Both sides count from 0 here, whereas getHoleCaption takes a kind counted from 1: kind 1
    // there is slot 0 here.
    for (int k = 0; k < EquipTipView::kHoleKinds; ++k)
        view.m_arrHoleCaptions[k] = m_arrHoleCaptions[k].get();
}

void UIScrollItemInfo02::setEquip(GoodsItem* item, EquipDynamicInfo* info, const engine::Colour3B& colour) {
    // The view lives for this one call; what must survive between fills is kept in the window, so
    // a fresh view each time loses nothing.
    EquipTipView view;
    setEquip(view, item, info, colour);
}

// The shared path of both overloads. A caller's view still holds the node pointers after the
// return, so it must be refilled or dropped before this window goes.
void UIScrollItemInfo02::setEquip(EquipTipView& view, GoodsItem* item, EquipDynamicInfo* info,
                                  const engine::Colour3B& colour) {
    fillView(view);
    // Set before showUI so that the colour is already in the view when the lines are written.
    view.setFontColor(colour);
    view.showUI(item, info);
    // The size is read after the lines are written but before the first layout pass, and is then
    // frozen. Both overloads share this flag, so whichever is called first fixes the starting size
    // for the other too.
    if (m_bFirst) {
        m_firstSize = getContentSize();
        m_bFirst = false;
    }
    view.resetUIWithScrollView(getParent(), m_firstSize, m_pContainerNode.get());
}
