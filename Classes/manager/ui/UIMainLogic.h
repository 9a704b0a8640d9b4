#pragma once
// The controller of the heads-up display. For now it keeps which connection
// tip the HUD shows and owns the trade window; the HUD's other duties come
// with the main screen.
#include <string>
#include <vector>

#include "data/other/OtherNetData.h"
#include "engine/base/Colour.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILogicTable.h"
#include "manager/ui/UIMainButtons.h"

namespace engine {
class ColourLayer;
class Event;
class Node;
class TouchSet;
} // namespace engine

class UIMain_0316;
class UIBuyingbusiness;
class UIBaseLayer;
class UIBaseLogic;
class UIMapLogic;
class OtherNetData;

class UIMainLogic : public UIBaseLogic {
public:
    // Slots of the feature-logic registry.
    static constexpr int kUILogicCount = 66;

    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };

    // Auto-released; null when init fails.
    static UIMainLogic* create(UIMain_0316* layer);
    // Out of line: the windows it holds are only declared here.
    UIMainLogic();
    ~UIMainLogic() override;
    // Stores the layout; a null layout or a second call writes the "init"
    // check line (and still stores it). Always true once the gray cover exists.
    virtual bool init(UIMain_0316* layer);

    // The game scene the skill buttons report to; null until the scene sets it.
    engine::Node* getGameScene() const { return m_pGameScene; }
    // Clears what the player's data left in the HUD (a return to login).
    void resetAllUI();
    // Resets the feature logics through their rows' reset hooks. The bag,
    // warehouse, guide and task-track resets come with their windows.
    virtual void OnReset();
    // Provisional: the mount clean-up and the tip icons come with their HUD parts.
    void cleanUI() {}
    // Provisional: the target head and social strip come with the heads.
    void releaseUI() {}
    // Provisional: the quick layer's slide comes with the function menu.
    void lockLayer() {}
    // Called by the HUD layer. Provisional: the guide's exit comes with the guide.
    virtual void onEnter() {}
    virtual void onExit() {}
    // The HUD layer's touch sets; the HUD acts on its buttons' callbacks instead.
    virtual void ccTouchesBegan(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    virtual void ccTouchesMoved(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    virtual void ccTouchesEnded(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    // The HUD layout's buttons (the layer forwards each press). Provisional:
    // each does nothing until the HUD part that owns the button fills it in.
#define UIMAINLOGIC_DECLARE_BUTTON(Name, Selector, Collapses)                                                \
    virtual void onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {}
    UIMAIN_BUTTONS(UIMAINLOGIC_DECLARE_BUTTON)
#undef UIMAINLOGIC_DECLARE_BUTTON
    // Ids waiting for the next map load (event 478 appends, a map load empties).
    std::vector<int>& getPendingIds() {
        return m_vecPendingIds;
    }

    // The HUD layer that holds the controller.
    UIMain_0316* getUIMain() const {
        return m_pUIMain;
    }
    // The gray full-screen cover that covering windows put beneath themselves;
    // a hidden child of the HUD layer while no covering window is open.
    engine::ColourLayer* getUILayerGray() const {
        return m_pUILayerGray.get();
    }

    // Hides both connection tips first; then 1 shows the reconnecting wait
    // tip, 2 the connection-lost box, 3 the text with a leave button.
    void onShow_Tip(int tip, const std::string& text);
    int getShownTip() const {
        return m_nShownTip;
    }

    // Builds the trade window when there is none: on the HUD layer, hidden.
    void createUITrade();
    // Removes the trade window from its parent and forgets it.
    void releaseUIBuyingbusiness();
    UIBuyingbusiness* getUIBuyingbusiness() const {
        return m_pUIBuyingbusiness.get();
    }

    // The activity buttons' particles and the reward number the HUD shows;
    // the flag is not used.
    void isShowActivityPar(bool flag, int number);
    int getActivityRewardNum() const {
        return m_nActivityRewardNum;
    }
    // The script-built activity window (retained), made by the main script.
    void setUIActivity(UIBaseLayer* window);
    UIBaseLayer* getUIActivity() const {
        return m_pUIActivity.get();
    }
    // Removes the activity window from its parent, releases and forgets it,
    // then unloads its sprite sheets.
    void releaseUIActivity();

    // Registers the lazy window loader (before any feature logic exists, so
    // that its listeners run first); a second call does nothing.
    virtual void initInterfaceState();

    // Fills the registry from its rows in slot order, each attached row's
    // creator once; a row not attached, or a creator that fails, leaves its
    // slot null. A second call does nothing.
    void initUILogic();
    void initUILogic(const std::vector<UILogicRow>& rows);
    // Releases each held logic once, in slot order, and empties its slot.
    void releaseUILogic();
    // Runs the reset, respectively close, hook of each row on its slot's
    // object when the object is of the row's class.
    void resetUILogics();
    void closeUILogics();
    // The object of a slot (a logic, or for slots 57 and 62 another
    // reference-counted object: check the class before a cast); null for an
    // empty slot or one outside the registry.
    engine::Ref* getUILogic(int type) const;
    // Puts an object (retained) in a slot; the slot's earlier object is released.
    void setUILogic(int type, engine::Ref* logic);
    // The logic slot of a registry window; -1 with a report for an id outside the table.
    static int convertWindowIDToUILogicType(int windowId);

    // The HUD-owned windows made on their first event; each makes its window
    // once. Their windows come with the features that own them.
    virtual void initUIItemInfoNew() {}
    virtual void initUIDuel() {}
    virtual void initAttributeUi() {}
    virtual void initUIReborn2() {}
    virtual void initUIActivityCorvane() {}
    virtual void initUIUpdateBulletin() {}

    // Collapses the HUD's sliding quick-function panel; the panel comes with
    // the main screen.
    virtual void closeAction() {}
    // The tip whose three buttons the controller handles (retained).
    void setUITips07(UIBaseLayer* tip);
    UIBaseLayer* getUITips07() const {
        return m_pUITips07.get();
    }
    // Above level 9 the realm window opens (event 281), else a notice says
    // why not; then the tip hides.
    virtual void onClickButtonCallBack_Tips07Btn1(engine::Ref* sender, unsigned int event);
    // Raises event 318 when the skill logic exists; then the tip hides.
    virtual void onClickButtonCallBack_Tips07Btn2(engine::Ref* sender, unsigned int event);
    virtual void onClickButtonCallBack_Tips07CloseBtn(engine::Ref* sender, unsigned int event);

    // What the HUD shows of server texts. The HUD's labels and banners come
    // with the main screen; until then what each was given stays readable.
    struct Notice {
        std::string text;
        engine::Colour3B colour;
    };
    // Queues a floating notice over the game scene (the colour is carried along).
    void setTipLabel5(const std::string& text, const engine::Colour3B& colour);
    void setTipLabel7(const std::string& text);
    void setTipLabel8(const std::string& text);
    // Appends to the queue of the first, respectively second, notification banner.
    void setSystemNotification(const std::string& text);
    void setSystemNotification2(const std::string& text);
    // Queues a special notice of the game scene in that colour.
    void setSpecialNotification(const std::string& text, const engine::Colour3B& colour);
    const std::vector<Notice>& getTipLabel5Queue() const {
        return m_vecTipLabel5;
    }
    const std::string& getTipLabel7() const {
        return m_strTipLabel7;
    }
    const std::string& getTipLabel8() const {
        return m_strTipLabel8;
    }
    const std::vector<std::string>& getSystemNotifications() const {
        return m_vecSystemNotification;
    }
    const std::vector<std::string>& getSystemNotifications2() const {
        return m_vecSystemNotification2;
    }
    const std::vector<Notice>& getSpecialNotifications() const {
        return m_vecSpecialNotification;
    }
    // Hides the NPC dialog and the NPC shop window; every walk request of the
    // own player calls it first. Neither window exists yet, so it hides nothing.
    void closeDialog() {}
    // The HUD's set-up steps the loading scene runs on the first entry. The
    // HUD's windows are not built yet, so there is nothing to set up.
    void initUIPackage() {}
    void initUIStoreHouse() {}
    void initUIHook() {}
    void initOthers() {}
    void openLeftLayer_guide() {}
    // Shows another player's attribute sheet. The view window is not built
    // yet, so the sheet is only kept (retained) as the one shown.
    void updataOtherAttribute(OtherNetData* record);
    OtherNetData* getOtherAttribute() const {
        return m_pOtherAttribute.get();
    }
    // The map window's logic; null until the map window is hosted. Not retained.
    UIMapLogic* getUIMapLogic() const {
        return m_pUIMapLogic;
    }
    void setUIMapLogic(UIMapLogic* logic) {
        m_pUIMapLogic = logic;
    }

private:
    UIMapLogic* m_pUIMapLogic = nullptr;
    engine::RefPtr<OtherNetData> m_pOtherAttribute;
    // The layer owns the controller, so it is not retained here.
    UIMain_0316* m_pUIMain = nullptr;
    engine::Node* m_pGameScene = nullptr;
    std::vector<int> m_vecPendingIds;
    engine::RefPtr<UIBuyingbusiness> m_pUIBuyingbusiness;
    int m_nShownTip = kTipNone;
    int m_nActivityRewardNum = 0;
    engine::RefPtr<UIBaseLayer> m_pUIActivity;
    engine::RefPtr<engine::ColourLayer> m_pUILayerGray;
    engine::RefPtr<engine::Ref> m_arrUILogic[kUILogicCount];
    // The rows initUILogic filled the slots from, for the hooks.
    std::vector<UILogicRow> m_vecUILogicRows;
    bool m_bUILogicFilled = false;
    bool m_bInterfaceState = false;
    engine::RefPtr<UIBaseLayer> m_pUITips07;
    std::vector<Notice> m_vecTipLabel5;
    std::string m_strTipLabel7;
    std::string m_strTipLabel8;
    std::vector<std::string> m_vecSystemNotification;
    std::vector<std::string> m_vecSystemNotification2;
    std::vector<Notice> m_vecSpecialNotification;
};
