#pragma once
// The scrolled description of an ordinary item: binds its lines once and, on
// every fill, hands them to an item tip view that writes and lays them out.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class EquipDynamicInfo;
class GoodsItem;
class ItemTipView;

class UIScrollItemInfo01 : public UILayoutWindow<UIScrollItemInfo01> {
public:
    // The sheet of the common buttons, whose unused frames go with the description.
    static constexpr const char* kCommonButtonSheet = "20130603/ResourcesNew/UI_n_CommonButton_01.plist";

    UI_LAYOUT_CREATOR(UIScrollItemInfo01)
    ~UIScrollItemInfo01() override;
    static const UILayoutMembers<UIScrollItemInfo01>& layoutMembers();
    static const UILayoutButtons<UIScrollItemInfo01>& layoutButtons();

    // Fills the lines and lays them out in the scroll view holding this
    // content; the content's size at the first fill is the one every fill
    // starts from. The info may be null.
    void setItem(GoodsItem* item, EquipDynamicInfo* info);

    UIItemAction* getIcon() const { return m_pIcon.get(); }
    engine::LabelTTF* getName() const { return m_pName.get(); }
    engine::LabelTTF* getDescribe() const { return m_pDescribe.get(); }
    engine::LabelTTF* getBinding() const { return m_pBinding.get(); }
    engine::LabelTTF* getTime() const { return m_pTime.get(); }
    engine::LabelTTF* getTimeFlag() const { return m_pTimeFlag.get(); }
    engine::LabelTTF* getEffect1() const { return m_pEffect1.get(); }
    engine::LabelTTF* getUseFlag() const { return m_pUseFlag.get(); }
    engine::LabelTTF* getTaskFlag() const { return m_pTaskFlag.get(); }
    engine::Node* getContainerNode() const { return m_pContainerNode.get(); }
    const engine::Size& getFirstSize() const { return m_firstSize; }

private:
    void fillView(ItemTipView& view) const;

    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<UIItemAction> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pDescribe;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pMenpai;
    engine::RefPtr<engine::LabelTTF> m_pBinding;
    engine::RefPtr<engine::LabelTTF> m_pTimeFlag;
    engine::RefPtr<engine::LabelTTF> m_pTime;
    engine::RefPtr<engine::LabelTTF> m_pTaskFlag;
    engine::RefPtr<engine::LabelTTF> m_pUseFlag;
    engine::RefPtr<engine::LabelTTF> m_pEffect1;
    engine::RefPtr<engine::Sprite> m_pLine;
    engine::RefPtr<engine::LabelTTF> m_pMenpaiFlag;
    engine::RefPtr<engine::Node> m_pContainerNode;
    bool m_bFirst = true;
    engine::Size m_firstSize;
};
UI_LAYOUT_LOADER(UIScrollItemInfo01, engine::LayerLoader)
