#pragma once
// The controller of the heads-up display. For now it keeps which connection
// tip the HUD shows and owns the trade window; the HUD's other duties come
// with the main screen.
#include <string>

#include "data/other/OtherNetData.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class ColourLayer;
}

class UIMain_0316;
class UIBuyingbusiness;
class UIBaseLayer;
class UIMapLogic;
class OtherNetData;

class UIMainLogic : public engine::Ref {
public:
    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };

    // Auto-released; null when init fails.
    static UIMainLogic* create(UIMain_0316* layer);
    ~UIMainLogic() override;
    virtual bool init(UIMain_0316* layer);

    // The HUD layer that holds the controller.
    UIMain_0316* getUIMain() const { return m_pUIMain; }
    // The gray full-screen cover that covering windows put beneath themselves;
    // a hidden child of the HUD layer while no covering window is open.
    engine::ColourLayer* getUILayerGray() const { return m_pUILayerGray; }

    // Hides both connection tips first; then 1 shows the reconnecting wait
    // tip, 2 the connection-lost box, 3 the text with a leave button.
    void onShow_Tip(int tip, const std::string& text);
    int getShownTip() const { return m_nShownTip; }

    // Builds the trade window when there is none: on the HUD layer, hidden.
    void createUITrade();
    // Removes the trade window from its parent and forgets it.
    void releaseUIBuyingbusiness();
    UIBuyingbusiness* getUIBuyingbusiness() const { return m_pUIBuyingbusiness; }

    // The activity buttons' particles and the reward number the HUD shows;
    // the flag is not used.
    void isShowActivityPar(bool flag, int number);
    int getActivityRewardNum() const { return m_nActivityRewardNum; }
    // The script-built activity window (retained), made by the main script.
    void setUIActivity(UIBaseLayer* window);
    UIBaseLayer* getUIActivity() const { return m_pUIActivity; }
    // Removes the activity window from its parent, releases and forgets it,
    // then unloads its sprite sheets.
    void releaseUIActivity();

    // Hides the NPC dialog and the NPC shop window; every walk request of the
    // own player calls it first. Neither window exists yet, so it hides nothing.
    void closeDialog() {}
    // The HUD's set-up steps the loading scene runs on the first entry. The
    // HUD's windows are not built yet, so there is nothing to set up.
    void initInterfaceState() {}
    void initUIPackage() {}
    void initUIStoreHouse() {}
    void initUIHook() {}
    void initOthers() {}
    void openLeftLayer_guide() {}
    // Shows another player's attribute sheet. The view window is not built
    // yet, so the sheet is only kept (retained) as the one shown.
    void updataOtherAttribute(OtherNetData* record);
    OtherNetData* getOtherAttribute() const { return m_pOtherAttribute.get(); }
    // The map window's logic; null until the map window is hosted. Not retained.
    UIMapLogic* getUIMapLogic() const { return m_pUIMapLogic; }
    void setUIMapLogic(UIMapLogic* logic) { m_pUIMapLogic = logic; }

private:
    UIMapLogic* m_pUIMapLogic = nullptr;
    engine::RefPtr<OtherNetData> m_pOtherAttribute;
    // The layer owns the controller, so it is not retained here.
    UIMain_0316* m_pUIMain = nullptr;
    UIBuyingbusiness* m_pUIBuyingbusiness = nullptr;
    int m_nShownTip = kTipNone;
    int m_nActivityRewardNum = 0;
    UIBaseLayer* m_pUIActivity = nullptr;
    engine::ColourLayer* m_pUILayerGray = nullptr; // retained
};
