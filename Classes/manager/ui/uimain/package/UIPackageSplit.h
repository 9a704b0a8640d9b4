#pragma once
// The split dialog of the bag: how many pieces to split off a stack, typed
// or stepped with plus and minus, and a confirm that sends the split.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIRegistryWindow.h"
#include "manager/ui/uimain/package/UIPackageSplitLogic.h"

class UIPackageSplit : public UIRegistryWindow<UIPackageSplit, UIPackageSplitLogic>,
                       public engine::NodeLoaderListener,
                       public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UIPackageSplit.ccbi";
    UI_LAYOUT_CREATOR(UIPackageSplit)
    ~UIPackageSplit() override;
    static const UILayoutMembers<UIPackageSplit>& layoutMembers();
    static const UILayoutButtons<UIPackageSplit>& layoutButtons();
    // The HUD's logic of the dialog (the caller's reference), listening to 40 and 41.
    static engine::Ref* createLogic();

    // Attached, the confirm button takes the reduced interface's horizontal scale.
    void setUILogic(UIBaseLogic* logic) override;
    // The dialog hears its edit box.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The typed number goes to the logic; the box's other calls do nothing.
    void editBoxReturn(engine::EditBox* editBox) override;

    UI_BUTTON_HANDLER(PackageSplitCloseBtn)
    UI_BUTTON_HANDLER(PackageSplitConfirmBtn)
    UI_BUTTON_HANDLER(PackageSplitPlusBtn)
    UI_BUTTON_HANDLER(PackageSplitMinusBtn)

    // The box shows the number.
    void setSplitNum(int number);

    CustomEditBox* getInputbox() const { return m_pPackageSplitInputbox.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pPackageSplitConfirmBtn.get(); }

private:
    engine::RefPtr<CustomEditBox> m_pPackageSplitInputbox;
    engine::RefPtr<CCSpriteButton> m_pPackageSplitPlusBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageSplitMinusBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageSplitConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageSplitCloseBtn;
};
UI_LAYOUT_LOADER(UIPackageSplit, engine::LayerLoader)
