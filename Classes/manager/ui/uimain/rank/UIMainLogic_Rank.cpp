// The HUD's side of the ranking window: one controller while the window is
// open, made on opening and let go on closing.
#include "Packets/Rank/RankBoards.h"
#include "engine/base/Log.h"
#include "manager/UIManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/rank/UIRankLogic.h"

// Null both while the ranking is closed and if the member holds some other type, so callers test
// the result.
UIRankLogic* UIMainLogic::getRankLogic() const {
    return dynamic_cast<UIRankLogic*>(m_pRankLogic.get());
}

void UIMainLogic::showRanking() {
    // A controller already held means that the ranking is open, so a second call does nothing.
    if (m_pRankLogic || !m_pUIMain)
        return;
    // Held locally at first: on an early return the reference is dropped and the HUD's member
    // stays empty.
    engine::RefPtr<UIRankLogic> logic(UIRankLogic::createRankLogic());
    if (!logic)
        return;
    // Without its window the controller would stand in the way of the next opening.
    if (logic->createUI() != 0)
        return;
    m_pRankLogic = logic.get();
    UIRanking* window = logic->getUIRanking();
    UIManager::getInstance()->addUI(m_pUIMain, window);
    window->centerToParentWindow();
    // The popup is optional: if it cannot be built, the board still opens. It starts hidden and
    // waits for showRankInfo.
    if (logic->createInfoUI() == 0) {
        UIRankingTips* panel = logic->getInfoPanel();
        UIManager::getInstance()->addUI(m_pUIMain, panel);
        panel->centerToParentWindow();
        panel->setIsClickAndVisible(false, true);
    }
    window->setIsClickAndVisible(true, true);
}

void UIMainLogic::showRankInfo() {
    UIRankLogic* logic = getRankLogic();
    UIRankingTips* panel = logic ? logic->getInfoPanel() : nullptr;
    if (!panel || !m_pUIMain)
        return;
    UIManager::getInstance()->addUI(m_pUIMain, panel);
    panel->setIsClickAndVisible(true, true);
}

// Gives up only the HUD's reference; the close handler calls it after securing its own.
void UIMainLogic::releaseRankLogic() {
    m_pRankLogic = nullptr;
}

namespace {

// The record arrives untyped, so List must be the very type its event carries, or the fields would
// be misread.
template <class List> void showBoard(UIRankLogic& logic, const void* record, int tab) {
    logic.updateRankingValue(*static_cast<const List*>(record), tab);
}

} // namespace

void UIMainLogic::updateRankBoard(int eventId, const void* record) {
    UIRankLogic* logic = getRankLogic();
    if (!logic || !record)
        return;
    // The event id finds the board, whose row layout then picks the record type. An unknown id
    // changes nothing.
    for (const Packets::RankBoard& board : Packets::kRankBoards) {
        if (board.eventId != eventId)
            continue;
        switch (board.rowLayout) {
        case 1:
            showBoard<Packets::CShenTongList>(*logic, record, board.tabIndex);
            break;
        case 2:
            showBoard<Packets::CRankHorseList>(*logic, record, board.tabIndex);
            break;
        case 3:
            showBoard<Packets::CWuGongList>(*logic, record, board.tabIndex);
            break;
        case 4:
            showBoard<Packets::CRankBangHuiList>(*logic, record, board.tabIndex);
            break;
        default:
            break;
        }
        return;
    }
}

void UIMainLogic::updateRankInfo(const void* record) {
    UIRankLogic* logic = getRankLogic();
    if (!logic || !record)
        return;
    const auto& info = *static_cast<const Packets::CRankInfo*>(record);
    logic->updateRankInfo(info);
    // The popup is filled before it is shown, and stays as it is for a player who was not found.
    if (info.m_nFound != 0)
        showRankInfo();
}
