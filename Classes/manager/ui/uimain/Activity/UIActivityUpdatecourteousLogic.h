#pragma once
// The update gift's controller (a slot of the HUD's logic registry): shows
// the gift's window from the client state, sends the claim, disables the
// claim once the server confirms it (event 316), and hands the pack's
// download to the check scene after the player confirms.
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class LabelTTF;
}
class UIActivityUpdatecourteous;
class UIItemActionClick;

class UIActivityUpdatecourteousLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 48;
    static constexpr int kClaimedEvent = 316;
    static constexpr int kDownloadText = 100088;
    static constexpr float kHandOffDelay = 0.5f;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityUpdatecourteous.ccbi";

    // A new logic as the registry's reference, listening to 316.
    static engine::Ref* createLogic();
    bool init();

    void onVisible(bool show);
    void updateActivityUpdate();
    int onEvent(Events::EventInfo& info);
    void onclickItem(engine::Ref* goods);

    void onClickButtonCallBack_UIActivityUCCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAUBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAUBtn02(engine::Ref* sender, engine::ControlEvent event);
    // The confirm box's action: the hand-off after a short wait.
    void delayTimeOffLine(engine::Ref* object);
    // Leaves the game for the check scene, which downloads the pack.
    void onDownResLevelTip();

    // The size text: K from 1,025 to 1,048,575 bytes, M otherwise.
    static std::string sizeText(int bytes);

    UIActivityUpdatecourteous* getWindow() const { return m_pWindow; }

private:
    UIActivityUpdatecourteous* m_pWindow = nullptr; // held by the HUD layer
    std::vector<UIItemActionClick*> m_vecSlots;
    std::vector<engine::LabelTTF*> m_vecNames;
};
