#pragma once
// The destroy dialog of the bag: the goods' big icon, name and count, and a
// confirm that asks the server to destroy the whole stack.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIRegistryWindow.h"
#include "manager/ui/uimain/package/UIPackageDestroyLogic.h"

class UIPackageDestroy : public UIRegistryWindow<UIPackageDestroy, UIPackageDestroyLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UIPackageDestroy.ccbi";
    UI_LAYOUT_CREATOR(UIPackageDestroy)
    static const UILayoutMembers<UIPackageDestroy>& layoutMembers();
    static const UILayoutButtons<UIPackageDestroy>& layoutButtons();
    // The HUD's logic of the dialog (the caller's reference), listening to 38 and 39.
    static engine::Ref* createLogic();

    UI_BUTTON_HANDLER(PackageDestroyConfirmBtn)
    UI_BUTTON_HANDLER(PackageDestroyCloseBtn)

    // Icon, name and count of the goods.
    void setItem(int goodsId, int count);

    engine::Sprite* getIcon() const { return m_pPackageDestroyIcon.get(); }
    engine::LabelTTF* getName() const { return m_pPackageDestroyName.get(); }
    engine::LabelTTF* getNumLabel() const { return m_pPackageDestroyNumLabel.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pPackageDestroyIcon;
    engine::RefPtr<engine::LabelTTF> m_pPackageDestroyName;
    engine::RefPtr<engine::LabelTTF> m_pPackageDestroyNumLabel;
    engine::RefPtr<CCSpriteButton> m_pPackageDestroyConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageDestroyCloseBtn;
};
UI_LAYOUT_LOADER(UIPackageDestroy, engine::LayerLoader)
