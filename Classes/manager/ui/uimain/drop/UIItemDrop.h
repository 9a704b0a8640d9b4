#pragma once
// The drop notice: the dropped item's icon, name and count at the bottom of
// the screen. Its logic is the drop-notice logic, which fills and times it.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/drop/UIDropLogic.h"

class UIItemDrop : public UILayoutWindow<UIItemDrop, UIDropLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Drop/UIItemDrop.ccbi";
    UI_LAYOUT_CREATOR(UIItemDrop)
    ~UIItemDrop() override;
    static const UILayoutMembers<UIItemDrop>& layoutMembers();
    static const UILayoutButtons<UIItemDrop>& layoutButtons();

    void setUIDropLogic(UIDropLogic* logic) { m_pLogic = logic; }
    // Forwarded to the logic; no layout button is bound to it.
    void onClickButtonCallBack_UIItemDropLookupBtn(engine::Ref* sender);

    engine::Sprite* getIcon() const { return m_pUIItemDropIcon.get(); }
    engine::LabelTTF* getName() const { return m_pUIItemDropName.get(); }
    engine::LabelTTF* getNum() const { return m_pUIItemDropNum.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIItemDropIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIItemDropName;
    engine::RefPtr<engine::LabelTTF> m_pUIItemDropNum;
};

UI_LAYOUT_LOADER(UIItemDrop, engine::LayerLoader)
