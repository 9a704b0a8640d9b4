#pragma once
// The achievement windows: the window with its four tab layers, the list of
// rows, a row, the detail popup and the new-achievement notice. They bind
// their layouts, forward their buttons and draw what they are given; the
// logic decides what is shown, asked for and claimed.
#include <array>
#include <vector>

#include "Packets/Achieve/AchieveMessages.h"
#include "common/Event/EventDefine.h"
#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIAchievementLogic;
class UIAchievementLayer1;
class UIAchievementLayer2;
class UIAchievementLayer3;
class UIAchievementLayer4;

// The look of one achievement: its texts, its bar's percentage and whether
// it is complete (progress reaches the target and stays below twice it; a
// target of 0 is never complete and shows an empty bar).
struct AchievementLook {
    std::string name;
    std::string title;
    std::string targetText;
    int points = 0;
    int target = 0;
    float percentage = 0;
    bool complete = false;
    std::string count;
    static AchievementLook of(const Packets::CAchieveItem& item);
};

// What every tab layer shares: the list, the reward icons, the claim button,
// the points and the selected category button. Only the current layer
// listens for the lists.
class UIAchievementLayer : public UIBaseLayer {
public:
    ~UIAchievementLayer() override;

    void registerCallBack();
    void cancelCallBack();
    int callBackHandler(Events::EventInfo& info);
    // Enables the previously selected category button and disables this one.
    void setBtnEnable(engine::Control* button);
    void setAchievementNum(int value);
    void setUIAchievementLogic(UIAchievementLogic* logic) {
        if (logic)
            m_pAchievementLogic = logic;
    }

    void onClickButtonCallBack_AchievementLayerConfirmBtn(engine::Ref* sender, engine::ControlEvent event);

    CustomScrollView* getScrollView() const { return m_pScrollAchievement.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pAchievementLayerConfirmBtn.get(); }
    engine::Node* getNumNode() const { return m_pAchievementLayerNum.get(); }
    engine::Sprite* getRewardIcon(int n) const {
        return n == 1 ? m_pAchievementLayerIcon1Sprite.get() : m_pAchievementLayerIcon2Sprite.get();
    }
    // Category button k of this layer, 0-based; null past the last.
    engine::Control* getCategoryBtn(int k) const {
        return k >= 0 && k < static_cast<int>(m_vecButtons.size()) ? m_vecButtons[k] : nullptr;
    }
    engine::Control* getSelectedBtn() const { return m_pSelectedBtn; }

protected:
    template <class W, auto Slot> static bool assignBase(W& window, engine::Node* node) {
        return uilayout::assignSlot<Slot>(static_cast<UIAchievementLayer&>(window), node);
    }
    template <class W, auto Slot> static bool boundBase(const W& window) {
        return uilayout::slotBound<Slot>(static_cast<const UIAchievementLayer&>(window));
    }
    // The members every layer's layout holds, as rows of the layer W.
    template <class W> static UILayoutMembers<W> commonMembers() {
        using B = UIAchievementLayer;
        return {
            {"ScrollAchievement", &assignBase<W, &B::m_pScrollAchievement>,
             &boundBase<W, &B::m_pScrollAchievement>},
            {"AchievementLayerIcon1", &assignBase<W, &B::m_pAchievementLayerIcon1>,
             &boundBase<W, &B::m_pAchievementLayerIcon1>},
            {"AchievementLayerIcon2", &assignBase<W, &B::m_pAchievementLayerIcon2>,
             &boundBase<W, &B::m_pAchievementLayerIcon2>},
            {"AchievementLayerConfirmBtn", &assignBase<W, &B::m_pAchievementLayerConfirmBtn>,
             &boundBase<W, &B::m_pAchievementLayerConfirmBtn>},
            {"AchievementLayerNum", &assignBase<W, &B::m_pAchievementLayerNum>,
             &boundBase<W, &B::m_pAchievementLayerNum>},
            {"AchievementLayerIcon1Sprite", &assignBase<W, &B::m_pAchievementLayerIcon1Sprite>,
             &boundBase<W, &B::m_pAchievementLayerIcon1Sprite>},
            {"AchievementLayerIcon2Sprite", &assignBase<W, &B::m_pAchievementLayerIcon2Sprite>,
             &boundBase<W, &B::m_pAchievementLayerIcon2Sprite>},
        };
    }
    // A category button was pressed: select it, then tell the logic its category.
    void pressCategory(engine::Ref* sender, int category);

    UIAchievementLogic* m_pAchievementLogic = nullptr; // the window holds the logic
    std::vector<engine::Control*> m_vecButtons;        // held by the subclass's slots
    engine::Control* m_pSelectedBtn = nullptr;

private:
    engine::RefPtr<CustomScrollView> m_pScrollAchievement;
    engine::RefPtr<engine::Sprite> m_pAchievementLayerIcon1;
    engine::RefPtr<engine::Sprite> m_pAchievementLayerIcon2;
    engine::RefPtr<CCSpriteButton> m_pAchievementLayerConfirmBtn;
    engine::RefPtr<engine::Node> m_pAchievementLayerNum;
    engine::RefPtr<engine::Sprite> m_pAchievementLayerIcon1Sprite;
    engine::RefPtr<engine::Sprite> m_pAchievementLayerIcon2Sprite;
};

// A tab layer with N category buttons for categories First to First + N - 1.
template <class W, int N, int First>
class UIAchievementLayerOf : public UILayoutWindow<W, UIAchievementLogic, UIAchievementLayer>,
                             public engine::NodeLoaderListener {
public:
    static constexpr int kButtons = N;
    static constexpr int kFirstCategory = First;

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {
        this->m_vecButtons.clear();
        for (auto& button : static_cast<W&>(*this).m_arrButtons)
            if (button)
                this->m_vecButtons.push_back(button.get());
    }
};

#define ACHIEVEMENT_LAYER_BUTTON(Layer, K)                                                                   \
    void onClickButtonCallBack_AchievementLayer##Layer##Btn##K(engine::Ref* sender, engine::ControlEvent) {  \
        pressCategory(sender, kFirstCategory + K - 1);                                                       \
    }

class UIAchievementLayer1 : public UIAchievementLayerOf<UIAchievementLayer1, 7, 1> {
public:
    // The category buttons, in list order (bound by the layout).
    std::array<engine::RefPtr<CCSpriteButton>, kButtons> m_arrButtons;

    UI_LAYOUT_CREATOR(UIAchievementLayer1)
    static const UILayoutMembers<UIAchievementLayer1>& layoutMembers();
    static const UILayoutButtons<UIAchievementLayer1>& layoutButtons();
    // The first button starts selected.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    ACHIEVEMENT_LAYER_BUTTON(1, 1)
    ACHIEVEMENT_LAYER_BUTTON(1, 2)
    ACHIEVEMENT_LAYER_BUTTON(1, 3)
    ACHIEVEMENT_LAYER_BUTTON(1, 4)
    ACHIEVEMENT_LAYER_BUTTON(1, 5)
    ACHIEVEMENT_LAYER_BUTTON(1, 6)
    ACHIEVEMENT_LAYER_BUTTON(1, 7)
};

class UIAchievementLayer2 : public UIAchievementLayerOf<UIAchievementLayer2, 6, 8> {
public:
    // The category buttons, in list order (bound by the layout).
    std::array<engine::RefPtr<CCSpriteButton>, kButtons> m_arrButtons;

    UI_LAYOUT_CREATOR(UIAchievementLayer2)
    static const UILayoutMembers<UIAchievementLayer2>& layoutMembers();
    static const UILayoutButtons<UIAchievementLayer2>& layoutButtons();
    ACHIEVEMENT_LAYER_BUTTON(2, 1)
    ACHIEVEMENT_LAYER_BUTTON(2, 2)
    ACHIEVEMENT_LAYER_BUTTON(2, 3)
    ACHIEVEMENT_LAYER_BUTTON(2, 4)
    ACHIEVEMENT_LAYER_BUTTON(2, 5)
    ACHIEVEMENT_LAYER_BUTTON(2, 6)
};

class UIAchievementLayer3 : public UIAchievementLayerOf<UIAchievementLayer3, 2, 14> {
public:
    // The category buttons, in list order (bound by the layout).
    std::array<engine::RefPtr<CCSpriteButton>, kButtons> m_arrButtons;

    UI_LAYOUT_CREATOR(UIAchievementLayer3)
    static const UILayoutMembers<UIAchievementLayer3>& layoutMembers();
    static const UILayoutButtons<UIAchievementLayer3>& layoutButtons();
    ACHIEVEMENT_LAYER_BUTTON(3, 1)
    ACHIEVEMENT_LAYER_BUTTON(3, 2)
};

class UIAchievementLayer4
    : public UILayoutWindow<UIAchievementLayer4, UIAchievementLogic, UIAchievementLayer> {
public:
    UI_LAYOUT_CREATOR(UIAchievementLayer4)
    static const UILayoutMembers<UIAchievementLayer4>& layoutMembers();
    static const UILayoutButtons<UIAchievementLayer4>& layoutButtons();
};

#undef ACHIEVEMENT_LAYER_BUTTON

// The achievement window: the close and tab buttons and the four layers.
class UIAchievement : public UILayoutWindow<UIAchievement, UIAchievementLogic>,
                      public engine::NodeLoaderListener {
public:
    static constexpr int kLayers = 4;

    UI_LAYOUT_CREATOR(UIAchievement)
    static const UILayoutMembers<UIAchievement>& layoutMembers();
    static const UILayoutButtons<UIAchievement>& layoutButtons();
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Makes the logic and links it with the window and the layers.
    void initLogic();
    void initView();

    UI_BUTTON_HANDLER(AchievementCloseBtn)
    UI_BUTTON_HANDLER(AchievementLeftBtn1)
    UI_BUTTON_HANDLER(AchievementLeftBtn2)
    UI_BUTTON_HANDLER(AchievementLeftBtn3)
    UI_BUTTON_HANDLER(AchievementLeftBtn4)

    CCSpriteButton* getCloseBtn() const { return m_pAchievementCloseBtn.get(); }
    // Tab n, 1 to 3 (the fourth is not bound).
    CCSpriteButton* getTab(int n) const { return m_arrTabs[n - 1].get(); }
    // Layer n, 1 to 4.
    UIAchievementLayer* getLayer(int n) const;

private:
    engine::RefPtr<CCSpriteButton> m_pAchievementCloseBtn;
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_arrTabs;
    engine::RefPtr<UIAchievementLayer1> m_pLayerAchievement1;
    engine::RefPtr<UIAchievementLayer2> m_pLayerAchievement2;
    engine::RefPtr<UIAchievementLayer3> m_pLayerAchievement3;
    engine::RefPtr<UIAchievementLayer4> m_pLayerAchievement4;
};

// The list content: the hidden template row that gives the rows' x and size.
class UIScrollAchievement : public UILayoutWindow<UIScrollAchievement>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIScrollAchievement)
    static const UILayoutMembers<UIScrollAchievement>& layoutMembers();
    static const UILayoutButtons<UIScrollAchievement>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Removes every row but the template.
    void clearChildren();
    engine::Node* getTemplateRow() const;

private:
    engine::RefPtr<engine::Node> m_pScrollAchievementBar;
};

// The progress bar made from a strip picture, with the nodes that draw over it.
struct AchievementBar {
    engine::RefPtr<CustomProgressBar> bar;
    // Detaches the strip and puts a left-to-right bar in its place.
    void make(engine::Node& owner, engine::Sprite* strip, int z);
};

// One achievement row.
class UIAchievementBar : public UILayoutWindow<UIAchievementBar, UIAchievementLogic>,
                         public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIAchievementBar)
    static const UILayoutMembers<UIAchievementBar>& layoutMembers();
    static const UILayoutButtons<UIAchievementBar>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void intView(const Packets::CAchieveItem& item);
    void setUIAchievementLogic(UIAchievementLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(AchievementBarBtn)

    engine::LabelTTF* getName() const { return m_pAchievementBarName.get(); }
    engine::LabelTTF* getPoints() const { return m_pAchievementBarNum.get(); }
    engine::LabelTTF* getTitle() const { return m_pAchievementBarTitle.get(); }
    engine::LabelTTF* getCount() const { return m_pAchievementBarCount.get(); }
    engine::Sprite* getCompleteFlag() const { return m_pAchievementBarCompleteFlag.get(); }
    CustomProgressBar* getProgressBar() const { return m_bar.bar.get(); }
    CustomControlButton* getButton() const { return m_pAchievementBarBtn.get(); }
    const Packets::CAchieveItem& getItem() const { return m_item; }

private:
    engine::RefPtr<engine::Sprite> m_pAchievementBarIcon;
    engine::RefPtr<engine::LabelTTF> m_pAchievementBarName;
    engine::RefPtr<engine::LabelTTF> m_pAchievementBarNum;
    engine::RefPtr<engine::LabelTTF> m_pAchievementBarTitle;
    engine::RefPtr<engine::Sprite> m_pAchievementBarStrip;
    engine::RefPtr<engine::LabelTTF> m_pAchievementBarCount;
    engine::RefPtr<engine::Node> m_pAchievementBar;
    engine::RefPtr<CustomControlButton> m_pAchievementBarBtn;
    engine::RefPtr<engine::Sprite> m_pAchievementBarCompleteFlag;
    AchievementBar m_bar;
    Packets::CAchieveItem m_item;
};

// The detail popup of one row, with the wear button of a completed title.
class UIAchievementPopup : public UILayoutWindow<UIAchievementPopup, UIAchievementLogic>,
                           public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIAchievementPopup)
    static const UILayoutMembers<UIAchievementPopup>& layoutMembers();
    static const UILayoutButtons<UIAchievementPopup>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void intView(const Packets::CAchieveItem& item);
    void setUIAchievementLogic(UIAchievementLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(AchievementPopupCloseBtn)
    UI_BUTTON_HANDLER(AchievementPopupBtn1)

    CCSpriteButton* getWearBtn() const { return m_pAchievementPopupBtn1.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pAchievementPopupCloseBtn.get(); }
    engine::LabelTTF* getReward() const { return m_pAchievementPopupReward.get(); }
    engine::LabelTTF* getTarget() const { return m_pAchievementPopupTarget.get(); }
    const Packets::CAchieveItem& getItem() const { return m_item; }

private:
    engine::RefPtr<CCSpriteButton> m_pAchievementPopupCloseBtn;
    engine::RefPtr<engine::Sprite> m_pAchievementPopupIcon;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupName;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupNum;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupTitle;
    engine::RefPtr<engine::Sprite> m_pAchievementPopupStrip;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupCount;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupTarget;
    engine::RefPtr<engine::LabelTTF> m_pAchievementPopupReward;
    engine::RefPtr<CCSpriteButton> m_pAchievementPopupBtn1;
    engine::RefPtr<engine::Sprite> m_pAchievementPopupIcon2;
    AchievementBar m_bar;
    Packets::CAchieveItem m_item;
};

// The notice of a newly gained achievement; it hides itself after 3 s.
class UIAchievementNew : public UILayoutWindow<UIAchievementNew> {
public:
    static constexpr float kShownSeconds = 3.0f;

    UI_LAYOUT_CREATOR(UIAchievementNew)
    static const UILayoutMembers<UIAchievementNew>& layoutMembers();
    static const UILayoutButtons<UIAchievementNew>& layoutButtons();

    void initView(int achieveId);
    void close();

    UI_BUTTON_HANDLER(SkillGuideBtn)
    UI_BUTTON_HANDLER(AchievementNewUseBtn)

    int getAchieveID() const { return m_nAchieveID; }
    engine::LabelTTF* getName() const { return m_pnewAchievementName.get(); }
    engine::ControlButton* getUseBtn() const { return m_pAchievementNewUseBtn.get(); }
    engine::ControlButton* getCloseBtn() const { return m_pSkillGuideBtn.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pSkillGuideBtn;
    engine::RefPtr<engine::Sprite> m_pnewAchievement;
    engine::RefPtr<engine::Sprite> m_pAchievementNewIcon;
    engine::RefPtr<engine::LabelTTF> m_pnewAchievementName;
    engine::RefPtr<engine::LabelTTF> m_pAchievementTitle;
    engine::RefPtr<engine::ControlButton> m_pAchievementNewUseBtn;
    int m_nAchieveID = 0;
};

UI_LAYOUT_LOADER(UIAchievement, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementLayer1, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementLayer2, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementLayer3, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementLayer4, engine::LayerLoader)
UI_LAYOUT_LOADER(UIScrollAchievement, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementBar, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementPopup, engine::LayerLoader)
UI_LAYOUT_LOADER(UIAchievementNew, engine::LayerLoader)
