/*
 * Declares a window whose labels and buttons are held by reference and exposed as plain pointers,
 * while its decisions belong to the UIMapLogic given through setLogic. The two static tables
 * describe the layout, and getLabel and getPayButton read what was bound from it.
 */
#pragma once
// The transport popup of a world-map region: its facts, a paid jump and the
// walk there across maps.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

class UIMapTransport : public UILayoutWindow<UIMapTransport, UIMapLogic> {
public:
    static constexpr int kTag = 1001;
    UI_LAYOUT_CREATOR(UIMapTransport)
    ~UIMapTransport() override;
    static const UILayoutMembers<UIMapTransport>& layoutMembers();
    static const UILayoutButtons<UIMapTransport>& layoutButtons();
    UI_BUTTON_HANDLER(MAPTransportCloseBtn)
    UI_BUTTON_HANDLER(MAPTransportPayBtn)
    UI_BUTTON_HANDLER(MAPTransportOnfootBtn)
    void setLogic(UIMapLogic* logic) { m_pLogic = logic; }

    // A text label by its layout name; null for another name.
    engine::LabelTTF* getLabel(const std::string& name) const;
    // The pointer is borrowed: the window keeps its own reference, so a caller that outlives the
    // window must take one too. It is null while no button is bound.
    CCSpriteButton* getPayButton() const { return m_pMAPTransportPayBtn.get(); }

private:
    // A new member here also needs a row in layoutMembers, and a label needs one in getLabel's
    // table as well.
    engine::RefPtr<engine::LabelTTF> m_pMapTransportCost;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportName;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportLevel;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportMonsterLevel;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportLevel2;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportBOSS;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportBOSSFreshTime;
    engine::RefPtr<engine::LabelTTF> m_pMapTransportGoods;
    engine::RefPtr<CCSpriteButton> m_pMAPTransportCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pMAPTransportPayBtn;
    engine::RefPtr<CCSpriteButton> m_pMAPTransportOnfootBtn;
};
UI_LAYOUT_LOADER(UIMapTransport, engine::LayerLoader)
