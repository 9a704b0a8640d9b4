#pragma once
// One row of the HUD's PK chooser: the mode's name and icons, highlighted
// when it is the mode in force; its press asks the HUD controller for the
// row's mode.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainLogic;

class PKStateNode : public UILayoutWindow<PKStateNode> {
public:
    UI_LAYOUT_CREATOR(PKStateNode)
    static const UILayoutMembers<PKStateNode>& layoutMembers();
    static const UILayoutButtons<PKStateNode>& layoutButtons();
    ~PKStateNode() override;

    // The row's selector is "onclickheping:" whatever its mode.
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;

    // Stores the mode; for modes 0 to 3 its name and icons, the name
    // followed by text 100029 (another mode shows that text alone); a null
    // controller keeps the one stored.
    void initView(int mode, UIMainLogic* controller);
    void setSelect(bool selected);
    void setUIMainLogic(UIMainLogic* controller);
    int getMode() const { return m_nMode; }
    // With a controller: the quick layer collapses, then the controller asks
    // for the row's mode.
    void onClickButtonCallBack_onclickheping(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getBack() const { return m_phepingBack.get(); }
    engine::Sprite* getIconLight() const { return m_phepingIconLight.get(); }
    engine::Sprite* getIconGray() const { return m_phepingIconGray.get(); }
    engine::LabelTTF* getLabel() const { return m_phepingLabel.get(); }

private:
    // The HUD controller outlives its rows.
    UIMainLogic* m_pUIMainLogic = nullptr;
    int m_nMode = 0;
    engine::RefPtr<engine::ControlButton> m_ponclickheping;
    engine::RefPtr<engine::Sprite> m_phepingBack;
    engine::RefPtr<engine::Sprite> m_phepingIconLight;
    engine::RefPtr<engine::Sprite> m_phepingIconGray;
    engine::RefPtr<engine::LabelTTF> m_phepingLabel;
};
UI_LAYOUT_LOADER(PKStateNode, engine::LayerLoader)

// The PK modes: 0 peace, 1 team, 2 guild, 3 all.
struct PKModeRow {
    int nameText;
    const char* normalPicture;
    const char* otherPicture;
    void (UIMainLogic::*choose)(engine::Ref* sender, unsigned int event);
};
// The row of a mode; null outside 0 to 3.
const PKModeRow* pkModeRow(int mode);
