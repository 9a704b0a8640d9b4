#pragma once
// The page activation popup, shared by the bag's and the warehouse's locks:
// what the page costs in activation items, how many the bag holds, and
// either the confirm button (enough) sending the container's opening
// request, or the buy button asking the shop for the item. Whatever opened
// it is forgotten as soon as it is hidden, so a later confirm can only spend
// items on the page it shows.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPackageActive : public UILayoutWindow<UIPackageActive> {
public:
    // The goods that opens pages.
    static constexpr int kActiveItemId = 1013;
    static constexpr int kShowTypeBag = 2;
    static constexpr int kShowTypeStorage = 3;
    enum ActiveText { kCostText = 0, kPageText = 1, kHintText = 2 };

    UI_LAYOUT_CREATOR(UIPackageActive)
    static const UILayoutMembers<UIPackageActive>& layoutMembers();
    static const UILayoutButtons<UIPackageActive>& layoutButtons();

    // Hiding forgets the position, the enough flag and the show type.
    using UILayoutWindow<UIPackageActive>::setIsClickAndVisible;
    void setVisible(bool visible) override;

    // The activation items a position (4 to 7) needs; -1 for any other.
    static int getNeedActiveItemNum(int position);
    // Activation items in the bag.
    static int getHaveActiveItemNum();
    // A text of the popup for the current show type and position.
    std::string getActiveText(ActiveText kind, int needed) const;

    void setShowType(int showType) { m_nShowType = showType; }
    // Fills the popup for a position; a position without a cost hides it.
    void showBuyActiveItem(int position);
    void showUI(int needed, int have, int position);
    // The opening request of the show type's container.
    void sendActivateMsg(int position);

    UI_BUTTON_HANDLER(PackageActiveCloseBtn)
    UI_BUTTON_HANDLER(PackageActiveBuyBtn)
    UI_BUTTON_HANDLER(PackageActiveConfirmBtn)

    int getShowType() const { return m_nShowType; }
    int getPosition() const { return m_nPosition; }
    bool isEnough() const { return m_bEnough; }
    engine::LabelTTF* getCostLabel() const { return m_pPackageActiveNum.get(); }
    engine::LabelTTF* getHaveLabel() const { return m_pPackageActiveItemNum.get(); }
    engine::LabelTTF* getExplanation() const { return m_pPackageActiveConfirm.get(); }
    CCSpriteButton* getConfirmButton() const { return m_pPackageActiveConfirmBtn.get(); }
    CCSpriteButton* getBuyButton() const { return m_pPackageActiveBuyBtn.get(); }

private:
    void forget();

    engine::RefPtr<engine::LabelTTF> m_pPackageActiveNum;
    engine::RefPtr<engine::Sprite> m_pPackageActiveIcon;
    engine::RefPtr<engine::LabelTTF> m_pPackageActiveItemNum;
    engine::RefPtr<engine::LabelTTF> m_pPackageActiveConfirm;
    engine::RefPtr<CCSpriteButton> m_pPackageActiveConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageActiveBuyBtn;
    engine::RefPtr<CCSpriteButton> m_pPackageActiveCloseBtn;
    int m_nShowType = -1;
    int m_nPosition = -1;
    bool m_bEnough = false;
};
UI_LAYOUT_LOADER(UIPackageActive, engine::LayerLoader)
