#pragma once
// The bag window: nine pages of the bag container on the paged item grid,
// the record count and the money amounts, tidying, decomposition, the
// temporary bag and, with the matching VIP privileges, the remote shop,
// warehouse and stall. The first pages are open from the start, later ones
// are bought through the page activation popup, the last ones open by VIP
// level. Using and equipping an item from the bag, the item popup and the
// guide all go through useItem.
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainBagCells.h"
#include "manager/ui/uimain/package/UIPack.h"

class UIMainLogic;
class UIScrollPackage;

class UIPackage : public UIPack, public UIMainBagCells {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Package/UIPackage.ccbi";
    static constexpr int kPages = 9;

    UIPackage();
    UI_LAYOUT_CREATOR(UIPackage)
    static const UILayoutMembers<UIPackage>& layoutMembers();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The bag's events 4 to 12, 14 and 15.
    void registerEvent() override;
    // An event the grid does not handle (the look-up answer for a pressed
    // button that is gone among them) ends the registration after the check line.
    int onEvent(Events::EventInfo& info) override;
    engine::IntDictionary* getItems() override;
    int numberOfCellsInView(engine::Node* view) override;
    // The open-bag-pages byte of the player's attributes, VIP pages included.
    int getActivePageNumber() override;
    bool getFirstItemBtnAttr(engine::Point& first, engine::Size& cell) override;
    void setItemNum(int count, int capacity) override;
    // Sends the request that uses (or, for equipment, puts on) the goods of
    // a cell, only while the cell's button shows that goods id; 1 when sent.
    int useItem(int goodsId, int cell) override;
    void showUI() override;
    void updateUI() override;
    void updateAttribute() override;
    void updateActivePageNumber() override;
    // The grid's reset, the pages' reset, and back to the first page.
    void OnReset() override;

    // The name, icon id and goods id of the goods a cell's button shows;
    // false, the outputs untouched, for a cell without a button or goods row.
    bool getNameAndIconWithIndex(int index, std::string& name, int& iconId, int& itemId) override;
    // Whether the piece for an equipment point may be put on: always.
    bool checkUseItem(int point);

    // The HUD's reset of the window it hosts.
    static void resetHosted(UIMainLogic& hud, UIBaseLayer& window);

    void onClickButtonCallBack_packageclose(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_packagebtn8(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_packagebtn9(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_packagebtn81(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Shop(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Storage(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Stall(engine::Ref* sender, engine::ControlEvent event);
    // The lock button of page n: page 1 is never locked; pages 2 to 9 open
    // the activation popup for their place among the bought pages.
    void onClickButtonCallBack_NotActivePage(engine::Ref* sender, engine::ControlEvent event);

    UIScrollPackage* getPageContent() const;
    engine::LabelTTF* getLabel(int number) const;
    engine::ControlButton* getTidyButton() const { return m_ppackagebtn8.get(); }
    engine::ControlButton* getResolveButton() const { return m_ppackagebtn9.get(); }
    engine::ControlButton* getTempPackageButton() const { return m_ppackagebtn81.get(); }
    engine::Node* getLeftPanel() const { return m_pUIPackage_left.get(); }

    template <int Dot> static bool assignDot(UIPackage& window, engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        window.m_arrDots[Dot].reset(sprite);
        return sprite || !node;
    }

    template <int Dot> static bool dotBound(const UIPackage& window) {
        return static_cast<bool>(window.m_arrDots[Dot]);
    }

private:
    engine::RefPtr<engine::Sprite> m_arrDots[kPages];
    engine::RefPtr<engine::Sprite> m_ppackagebtn11;
    engine::RefPtr<CustomScrollView21> m_pUIScrollPackage;
    engine::RefPtr<engine::LabelTTF> m_plabelttf2;
    engine::RefPtr<engine::LabelTTF> m_plabelttf3;
    engine::RefPtr<engine::LabelTTF> m_plabelttf4;
    engine::RefPtr<engine::LabelTTF> m_plabelttf5;
    engine::RefPtr<engine::LabelTTF> m_plabelttf6;
    engine::RefPtr<CCSpriteButton> m_ppackageclose;
    engine::RefPtr<engine::ControlButton> m_ppackagebtn8;
    engine::RefPtr<engine::ControlButton> m_ppackagebtn9;
    engine::RefPtr<engine::ControlButton> m_ppackagebtn81;
    engine::RefPtr<engine::Node> m_pUIPackage_left;
};
UI_LAYOUT_LOADER(UIPackage, engine::LayerLoader)
