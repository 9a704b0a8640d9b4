#pragma once
// Founding a guild: a name and a notice, the name check, a guardian beast
// among those of guild level 1 with its free rewards, the creation item and
// the creation request. The server decides what it accepts.
#include <array>
#include <string>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionCreateLogic;

class UIFactionCreate : public FactionRegistryWindow<UIFactionCreate, UIFactionCreateLogic>,
                        public engine::NodeLoaderListener,
                        public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionCreate.ccbi";
    static constexpr int kRewardSlots = 4;
    static constexpr int kTextMaxLength = 64;
    // What getFactionEditBoxID reports.
    static constexpr int kNameBox = 0;
    static constexpr int kNoticeBox = 1;

    UI_LAYOUT_CREATOR(UIFactionCreate)
    ~UIFactionCreate() override;
    static const UILayoutMembers<UIFactionCreate>& layoutMembers();
    static const UILayoutButtons<UIFactionCreate>& layoutButtons();

    // Both boxes take any text up to 64 characters, start empty and tell the window.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    int getFactionEditBoxID(engine::EditBox* editBox) const;
    // Both boxes' current texts count as returned.
    void applyTypedTexts();

    void setFactionCreateItemID(int itemId);
    // The beast plays with its pictures, its rewards shown; each arrow's
    // enabled state is changed only where it differs.
    void setGuardianID(int beastId, bool leftEnabled, bool rightEnabled);
    // The beast's free rewards in the four slots; nothing without its row.
    void setGuardianReward(int beastId);
    void clearGuardian();

    UIItemAction* getItemIcon() const { return m_pFactionCreateItemIcon.get(); }
    UIItemAction* getRewardSlot(int i) const { return m_arrReward.at(i).get(); }
    CCSpriteButton* getLeftArrow() const { return m_pFactionCreateLeftarrow.get(); }
    CCSpriteButton* getRightArrow() const { return m_pFactionCreateRightarrow.get(); }
    CustomEditBox* getNameBox() const { return m_pFactionCreateInputName.get(); }
    CustomEditBox* getNoticeBox() const { return m_pFactionCreateInputNotice.get(); }
    engine::Sprite* getBeastNode() const { return m_pFactionCreateGuardianIcon.get(); }

    UI_BUTTON_HANDLER(FactionCreateCloseBtn)
    UI_BUTTON_HANDLER(FactionCreateDetectBtn)
    UI_BUTTON_HANDLER(FactionCreateItemBuyBtn)
    UI_BUTTON_HANDLER(FactionCreateingBtn)
    UI_BUTTON_HANDLER(FactionCreateLeftarrow)
    UI_BUTTON_HANDLER(FactionCreateRightarrow)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionCreateCloseBtn;
    engine::RefPtr<engine::ControlButton> m_pFactionCreateDetectBtn;
    engine::RefPtr<UIItemAction> m_pFactionCreateItemIcon;
    engine::RefPtr<engine::ControlButton> m_pFactionCreateItemBuyBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCreateingBtn;
    engine::RefPtr<engine::Sprite> m_pFactionCreateGuardianIcon;
    engine::RefPtr<engine::Sprite> m_pFactionCreateGuardianTitleIcon;
    engine::RefPtr<engine::Sprite> m_pFactionCreateGuardianNameIcon;
    engine::RefPtr<CCSpriteButton> m_pFactionCreateLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pFactionCreateRightarrow;
    std::array<engine::RefPtr<UIItemAction>, kRewardSlots> m_arrReward;
    engine::RefPtr<CustomEditBox> m_pFactionCreateInputName;
    engine::RefPtr<CustomEditBox> m_pFactionCreateInputNotice;
    // The reward slots in member order, once loaded.
    std::vector<UIItemAction*> m_vecRewardItem;
};
UI_LAYOUT_LOADER(UIFactionCreate, engine::LayerLoader)

class UIFactionCreateLogic : public FactionWindowLogic<UIFactionCreate> {
public:
    static constexpr int UILOGIC_SLOT = 6;
    static constexpr int kWindowID = 6;
    static constexpr int kOpenEvent = 68;
    static constexpr int kCloseEvent = 69;
    static constexpr int kCreateItem = 41106;
    static constexpr int kBannerIcon = 11;
    static constexpr const char* kFifthText = "0,0,0";
    static constexpr int kBeastLevel = 1;

    static UIFactionCreateLogic* create();
    // Listens to 68 and 69; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, a new beast is drawn.
    void showUI();
    // Closes and empties the typed texts.
    void hideUI();
    void resetAttr();
    void updateUI();
    void updateItemID();
    void updateGuardianAnimalID();
    // The beasts of guild level 1, asked of the configuration at every use.
    std::vector<int> getGuardianAnimalIDList() const;
    // The beast at the index; 0 outside the list.
    int getGuardianAnimalID() const;
    int randGuardianAnimalIndex() const;
    // Box 1 is the notice, 0 the name, 2 the third text.
    void editBoxReturn(int box, const std::string& text);

    const std::string& getName() const { return m_strName; }
    const std::string& getNotice() const { return m_strNotice; }
    int getGuardianAnimalIndex() const { return m_nGuardianAnimalIndex; }

    void onClickButtonCallBack_FactionCreateDetectBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCreateItemBuyBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCreateingBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCreateLeftarrow(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCreateRightarrow(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCreateCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

private:
    // The boxes' current texts, as though each had been returned.
    void takeTypedTexts();

    std::string m_strName;
    std::string m_strNotice;
    std::string m_strText3;
    int m_nIconID = kBannerIcon;
    int m_nGuardianAnimalIndex = 0;
};
