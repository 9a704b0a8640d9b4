#pragma once
// The scrolled description of a piece of equipment: binds its lines, stars,
// attribute rows and gem rows once and, on every fill, hands them to an
// equipment tip view in the quality colour the caller chose. The worn badge
// is bound for the popup, which shows it; a fill never touches it.
#include <array>

#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class EquipDynamicInfo;
class EquipTipView;
class GoodsItem;

class UIScrollItemInfo02 : public UILayoutWindow<UIScrollItemInfo02> {
public:
    UI_LAYOUT_CREATOR(UIScrollItemInfo02)
    static const UILayoutMembers<UIScrollItemInfo02>& layoutMembers();
    static const UILayoutButtons<UIScrollItemInfo02>& layoutButtons();

    // Fills and lays out the description in the scroll view holding this
    // content, from the content's size at the first fill.
    void setEquip(GoodsItem* item, EquipDynamicInfo* info, const engine::Colour3B& colour);
    // The same lines through another equipment view (the compare layout's).
    void setEquip(EquipTipView& view, GoodsItem* item, EquipDynamicInfo* info,
                  const engine::Colour3B& colour);

    UIItemAction* getIcon() const { return m_pIcon.get(); }
    engine::LabelTTF* getName() const { return m_pName.get(); }
    engine::LabelTTF* getDescribe() const { return m_pDescribe.get(); }
    engine::LabelTTF* getBinding() const { return m_pBinding.get(); }
    engine::LabelTTF* getStrengthenFlag() const { return m_pStrengthenFlag.get(); }
    engine::Node* getStrengthenStar() const { return m_pStrengthenStar.get(); }
    engine::Sprite* getStar(int i) const { return m_arrStars[i].get(); }
    engine::Node* getEffectFlag() const { return m_pEffectFlag.get(); }
    engine::Node* getAddEffectFlag() const { return m_pAddEffectFlag.get(); }
    engine::Node* getGems() const { return m_pGems.get(); }
    // Row r (from 0), node n (0 to 3) of a list.
    engine::LabelTTF* getBaseNode(int r, int n) const { return m_arrBaseRows[r * 4 + n].get(); }
    engine::LabelTTF* getAppendNode(int r, int n) const { return m_arrAppendRows[r * 4 + n].get(); }
    engine::Sprite* getGemIcon(int r) const { return m_arrGemIcons[r].get(); }
    engine::LabelTTF* getGemLabel(int r, int n) const { return m_arrGemLabels[r * 3 + n - 1].get(); }
    engine::Node* getLine() const { return m_pLine.get(); }
    engine::Node* getHoleCaption(int kind) const { return m_arrHoleCaptions[kind - 1].get(); }
    engine::Node* getZhuangbei() const { return m_pZhuangbei.get(); }
    engine::Node* getContainerNode() const { return m_pContainerNode.get(); }

private:
    void fillView(EquipTipView& view) const;

    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<UIItemAction> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pDescribe;
    engine::RefPtr<engine::LabelTTF> m_pPoint;
    engine::RefPtr<engine::LabelTTF> m_pGrade;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pJob;
    engine::RefPtr<engine::LabelTTF> m_pBinding;
    engine::RefPtr<engine::LabelTTF> m_pTimeFlag;
    engine::RefPtr<engine::LabelTTF> m_pTime;
    engine::RefPtr<engine::LabelTTF> m_pStrengthenFlag;
    engine::RefPtr<engine::LabelTTF> m_pStrengthenLevel;
    engine::RefPtr<engine::Node> m_pStrengthenStar;
    std::array<engine::RefPtr<engine::Sprite>, 10> m_arrStars;
    engine::RefPtr<engine::Node> m_pEffectFlag;
    engine::RefPtr<engine::Node> m_pAddEffectFlag;
    engine::RefPtr<engine::Node> m_pGems;
    std::array<engine::RefPtr<engine::LabelTTF>, 12> m_arrBaseRows;
    std::array<engine::RefPtr<engine::LabelTTF>, 16> m_arrAppendRows;
    std::array<engine::RefPtr<engine::Sprite>, 6> m_arrGemIcons;
    std::array<engine::RefPtr<engine::LabelTTF>, 18> m_arrGemLabels;
    engine::RefPtr<engine::Node> m_pLine;
    std::array<engine::RefPtr<engine::Node>, 4> m_arrHoleCaptions;
    engine::RefPtr<engine::Node> m_pZhuangbei;
    engine::RefPtr<engine::Node> m_pContainerNode;
    bool m_bFirst = true;
    engine::Size m_firstSize;
};
UI_LAYOUT_LOADER(UIScrollItemInfo02, engine::LayerLoader)
