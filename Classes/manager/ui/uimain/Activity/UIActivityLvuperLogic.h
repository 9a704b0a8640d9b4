#pragma once
// The level race's controller: asks for the tiers when the window opens and
// for the ranking on the ranking button, rebuilds the tier rows on every
// tier list (event 314) and fills the ranking popup (event 315).
#include "Packets/Activity/LevelRaceMessages.h"
#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIActivityLvuper;
class UIActivityLvuper_01;

class UIActivityLvuperLogic : public UIBaseLogic {
public:
    static constexpr int kTiersEvent = 314;
    static constexpr int kRankingEvent = 315;
    static constexpr const char* kRowLayout = "20130603/Files/Activity/UIActivityLvuper_01.ccbi";

    // A new logic (auto-released) of the window, listening to 314 and 315.
    static UIActivityLvuperLogic* createLogic(UIActivityLvuper* window);
    bool init() { return true; }
    void setUIActivityLvuper(UIActivityLvuper* window) { m_pWindow = window; }
    void registerEvent();

    // Sends the tier request.
    void initView();
    int onEvent(Events::EventInfo& info);
    // Rebuilds the tier rows from the list, the last tier built first.
    void rebuildTiers(const Packets::CActivityRankLvDataList& list);
    UIActivityLvuper_01*
    createUIActivityLvuper_01(const Packets::CActivityRankLvDataList::CActivityRankLvData& tier);

    void onClickButtonCallBack_UIActivityLvuperBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityLvuperCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::Array* getRows() const { return m_pRows.get(); }

private:
    UIActivityLvuper* m_pWindow = nullptr; // the window holds this logic
    engine::RefPtr<engine::Array> m_pRows;
};
