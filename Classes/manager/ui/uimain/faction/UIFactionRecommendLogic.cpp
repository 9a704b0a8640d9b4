/*
 * Runs the guild recommendation screen from request to close. One event sends the request, and the
 * answer event opens or reuses the window, copies the list, fills up to three rows and selects the
 * first. Selecting a row stores its guild id, which the member and apply buttons check, and draws
 * the details. The row arrays are borrowed from the window, so loadView fills them and clearLists
 * empties them together with m_pView. Closing drops the window completely, and the next answer
 * loads a new one.
 */
#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"

#include <cstdio>

#include "Packets/Faction/CGFactionRecommend.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Language.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionRecommend.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionRecommendLogic";
constexpr int kAlreadyInGuildText = 171;
constexpr int kCreateInGuildText = 173;

std::string decimal(int value) {
    // Sixteen bytes hold the longest 32-bit value, "-2147483648", which takes 11 characters and a
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

engine::Ref* UIFactionRecommendLogic::createLogic() {
    return new UIFactionRecommendLogic();
}

// All three events share one handler, which tells them apart by eventID. A new event needs its id
// here and a case in onEvent.
UIFactionRecommendLogic::UIFactionRecommendLogic() {
    for (const int id : {kRequestEvent, kAnswerEvent, kCloseEvent})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&UIFactionRecommendLogic::onEvent));
}

UIFactionRecommendLogic::~UIFactionRecommendLogic() {
    // m_pView is released after this body. If that destroys the window, its destructor must find
    // no logic to call.
    if (m_pView)
        m_pView->detachLogic();
}

int UIFactionRecommendLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        switch (info.eventID) {
        case kRequestEvent: {
            Packets::CGFactionRecommend request;
            SocketOutputStream::SendPacket(&request);
            break;
        }
        case kAnswerEvent: {
            const Events::EVENTPARAM* param = info.executeParam;
            // The list belongs to the sender of the event, so showRecommend copies it rather than
            // keeping the pointer. A missing parameter block or list is only reported, and the
            // window stays as it was.
            const auto* list = param ? static_cast<const FactionRecommendList*>(param->pParam[0]) : nullptr;
            if (list)
                showRecommend(*list);
            else
                engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        case kCloseEvent:
            changeRecommendUIVisible(false);
            break;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        return true;
    });
    return 1;
}

void UIFactionRecommendLogic::forgetUI(UIFactionRecommend* window) {
    // Only the window held now counts; a call from any other one leaves the current pointers
    // alone.
    if (m_pView.get() == window) {
        m_pView.reset();
        clearLists();
    }
}

// Drops the borrowed row pointers and the selected button, which are useless once their window is
// gone. The copied guild list is kept.
void UIFactionRecommendLogic::clearLists() {
    m_vecNode.fill(nullptr);
    m_vecButton.fill(nullptr);
    m_vecArrow.fill(nullptr);
    m_vecName.fill(nullptr);
    m_vecLevel.fill(nullptr);
    m_vecPower.fill(nullptr);
    m_pSelectButton = nullptr;
}

// Used as the bound before m_vecList is indexed, both when rows are filled and when one is
// selected.
std::size_t UIFactionRecommendLogic::entryCount() const {
    return faction_ui::heldCount(m_recommendList);
}

bool UIFactionRecommendLogic::loadView() {
    // The cast also yields null when the layout loads as some other class, so both failures end in
    // the same report and m_pView stays empty.
    auto* window = dynamic_cast<UIFactionRecommend*>(
        CCBLoader::GetMe()->GetNode(UIFactionRecommend::kLayoutPath, nullptr));
    if (!window) {
        MyAssert(kSource, __LINE__, "loadView", "window", "%s did not load", UIFactionRecommend::kLayoutPath);
        return false;
    }
    m_pView = window;
    UIManager::getInstance()->addUI(UIMain_0316::getInstance(), window);
    window->centerToParentWindow();
    // Gives the window its way back to this logic; its destructor relies on this link to call
    // forgetUI.
    window->setUILogic(this);
    for (int row = 0; row < UIFactionRecommend::kRows; ++row) {
        m_vecButton[row] = window->getRowButton(row);
        m_vecName[row] = window->getNameLabel(row);
        m_vecLevel[row] = window->getLevelLabel(row);
        m_vecPower[row] = window->getPowerLabel(row);
        m_vecNode[row] = window->getRowNode(row);
        m_vecArrow[row] = window->getArrow(row);
        // Rows start hidden and updateRecommend shows those it fills, so a list of two guilds
        // leaves the third row out of sight.
        faction_ui::showNode(m_vecNode[row], false);
    }
    return true;
}

void UIFactionRecommendLogic::changeRecommendUIVisible(bool visible) {
    if (visible) {
        // An open window is reused; a failed load ends here, and showRecommend then finds m_pView
        // null and stops too.
        if (!m_pView && !loadView())
            return;
        // The frames are added before showRecommend selects a row, which is when the beast is
        // drawn.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBeastSheet);
        m_pView->setIsClickAndVisible(true, true);
        return;
    }
    // Closing a closed or hidden window does nothing, so the button handlers and the close event
    // may call this without checking.
    if (!m_pView || !m_pView->isVisible())
        return;
    // Needs m_pView to find the beast node, so it has to run before the reset below.
    clearAnimal();
    // This local reference keeps the window alive while m_pView is reset and the parent lets it
    // go; without it removeFromParent could run on a destroyed object.
    engine::RefPtr<UIFactionRecommend> window = m_pView;
    window->setIsClickAndVisible(false, true);
    window->detachLogic();
    m_pView.reset();
    window->removeFromParent();
    // The cached frames go before the texture sweep, since a frame still in the cache keeps its
    // texture in use.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kBeastSheet);
    engine::TextureCache::getInstance()->removeUnusedTextures();
    clearLists();
    // -1 means no guild is selected, and the member and apply buttons then send nothing.
    m_nSelectFactionID = -1;
}

void UIFactionRecommendLogic::showRecommend(const FactionRecommendList& list) {
    changeRecommendUIVisible(true);
    if (!m_pView)
        return;
    m_recommendList = list;
    // Five entries fill three rows and two entries fill two. An empty list opens the window with
    // no row filled and nothing selected.
    const std::size_t shown = std::min<std::size_t>(entryCount(), UIFactionRecommend::kRows);
    for (std::size_t row = 0; row < shown; ++row)
        updateRecommend(m_recommendList.m_vecList[row], static_cast<int>(row));
    if (entryCount() > 0)
        selectFactionIndex(0);
}

void UIFactionRecommendLogic::updateRecommend(const FactionRecommendListItem& item, int row) {
    if (row < 0 || row >= UIFactionRecommend::kRows)
        return;
    uiset::text(m_vecName[row], item.m_strFactionName);
    uiset::text(m_vecLevel[row], decimal(item.m_nFactionLv));
    uiset::text(m_vecPower[row], decimal(item.m_nPower));
    faction_ui::showNode(m_vecNode[row], true);
}

// Example: an opening selects row 0 and leaves the arrows alone. A press on row 2 then highlights
// button 2, shows only arrow 2, removes the highlight from button 0 and remembers button 2.
// Pressing row 2 again draws its details and requests the guild's info once more, but leaves the
// arrows as they are.
void UIFactionRecommendLogic::selectFactionIndex(int row) {
    if (row < 0 || row >= UIFactionRecommend::kRows || !m_pView)
        return;
    engine::ControlButton* button = m_vecButton[row];
    if (button)
        button->setHighlighted(true);
    if (static_cast<std::size_t>(row) < entryCount()) {
        const FactionRecommendListItem& item = m_recommendList.m_vecList[row];
        m_nSelectFactionID = item.m_nFactionID;
        showDetails(item);
        FactionPacket::requestFactionInfo(item.m_nFactionID);
    }
    // The first selection of an opening leaves the arrows as the layout has them.
    if (m_pSelectButton && m_pSelectButton != button) {
        for (int other = 0; other < UIFactionRecommend::kRows; ++other)
            faction_ui::showNode(m_vecArrow[other], other == row);
        m_pSelectButton->setHighlighted(false);
    }
    m_pSelectButton = button;
}

// Uses m_pView unchecked, so callers have to make sure there is a window, as selectFactionIndex
// does.
void UIFactionRecommendLogic::showDetails(const FactionRecommendListItem& item) {
    setAnimalID(item.m_nGuardianAnimalID);
    UIFactionRecommend& view = *m_pView;
    FactionTool::setFactionAttributeBoxImage(view.getDetailIcon(0), item.m_nFactionLv);
    uiset::text(view.getDetailText(0), faction_ui::levelAttributeText(item.m_nFactionLv));
    // A reward level of 0 sets only the text and leaves the icon as it is.
    if (item.m_nGuardianAnimalRewardLv != 0)
        FactionTool::setFactionAttributeBoxImage(view.getDetailIcon(1), item.m_nGuardianAnimalRewardLv);
    uiset::text(view.getDetailText(1), faction_ui::beastRewardText(item.m_nGuardianAnimalRewardLv));
    // The standing is a signed byte on the wire: 255 stands for -1.
    const faction_ui::WarStanding standing = faction_ui::warStanding(static_cast<int8_t>(item.m_nWarRanking));
    FactionTool::setFactionAttributeBoxImage(view.getDetailIcon(2), standing.picture);
    uiset::text(view.getDetailText(2), standing.text);
    FactionTool::setFactionAttributeBoxImage(view.getDetailIcon(3), item.m_nFactionLv);
    uiset::text(view.getDetailText(3), faction_ui::mijingText(item.m_nFactionLv));
}

void UIFactionRecommendLogic::setAnimalID(int beastId) {
    if (m_pView)
        faction_ui::showGuardianAnimal(m_pView->getBeastNode(), m_pView->getBeastNameIcon(),
                                       m_pView->getBeastTitleIcon(), beastId);
}

void UIFactionRecommendLogic::clearAnimal() {
    if (m_pView)
        FactionTool::stopFactionGuardianAnimalAnimation(m_pView->getBeastNode());
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFactionRecommendList01(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("UIFactionRecommendList01");
    selectFactionIndex(0);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFactionRecommendList02(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("UIFactionRecommendList02");
    selectFactionIndex(1);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFactionRecommendList03(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("UIFactionRecommendList03");
    selectFactionIndex(2);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFRMainBtn01(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("UIFRMainBtn01");
    // The event carries no guild id; the check only stops the list from opening when nothing is
    // selected.
    if (m_nSelectFactionID != -1)
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONMEMBERLIST_OPEN);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFRMainBtn02(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("UIFRMainBtn02");
    // Membership is tested first, so a player in a guild gets the message even with no row
    // selected. A faction id of -1 means no guild.
    if (FactionTool::getPlayerFactionID() != -1) {
        faction_ui::showCentredText(kAlreadyInGuildText);
        return;
    }
    if (m_nSelectFactionID != -1)
        FactionPacket::requestFactionApplyJoin2(m_nSelectFactionID);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFactionRecommendCreateBtn(engine::Ref*,
                                                                                engine::ControlEvent) {
    faction_ui::logPress("UIFactionRecommendCreateBtn");
    if (FactionTool::getPlayerFactionID() != -1) {
        faction_ui::showCentredText(kCreateInGuildText);
        return;
    }
    // This window closes before the create window is asked to open; closing also clears the
    // selection.
    changeRecommendUIVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONCREATE_OPEN);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFactionRecommendListBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    faction_ui::logPress("UIFactionRecommendListBtn");
    // Unlike the create button, this one works for players who already have a guild.
    changeRecommendUIVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(kListOpenEvent);
}

void UIFactionRecommendLogic::onClickButtonCallBack_UIFRCloseBtn(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("UIFRCloseBtn");
    changeRecommendUIVisible(false);
}
