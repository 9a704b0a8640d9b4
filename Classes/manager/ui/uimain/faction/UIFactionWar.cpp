/*
 * Fills the city war window with the winning guild's name and four animated member figures, and
 * routes its buttons to requests or to other events. Opening it sends a request for the city
 * master; kContentEvent delivers a name and a member list to the logic's setContent. That method
 * picks a member for each figure by guild post and hands name and job to the view. View and logic
 * share the post table through getPlayerPost, so the search for a member and the choice of
 * animation follow the same figure order.
 */
#include "manager/ui/uimain/faction/UIFactionWar.h"

#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/actions/CompositeActions.h"

UI_LAYOUT_CREATE(UIFactionWar)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionWarLogic";
// Reports from the view carry this name, those from the logic the one above.
constexpr const char* kViewSource = "Classes/manager/ui/uimain/faction/UIFactionWar";
// Master, deputy, elder, and an elder other than the one shown before.
constexpr int kPlayerPosts[UIFactionWar::kPlayerNum] = {1, 2, 3, 103};

} // namespace

UIFactionWar::~UIFactionWar() {
    leaveLogic();
}

const UILayoutMembers<UIFactionWar>& UIFactionWar::layoutMembers() {
    using W = UIFactionWar;
    // The layout names count from 1 and the array slots from 0, so FactionWarMasterName1 is slot
    // 0, the figure of post 1.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionWarCloseBtn>("FactionWarCloseBtn"),
        uiMember<&W::m_pFactionWarRuleBtn>("FactionWarRuleBtn"),
        uiMember<&W::m_pFactionWarGetAwardBtn>("FactionWarGetAwardBtn"),
        uiMember<&W::m_pFactionWarCityTaxBtn>("FactionWarCityTaxBtn"),
        uiMember<&W::m_pFactionWarEnterBtn>("FactionWarEnterBtn"),
        uiMember<&W::m_pFactionWarGroupBtn>("FactionWarGroupBtn"),
        uiMember<&W::m_pFactionWarWinnerName>("FactionWarWinnerName"),
        uiElement<&W::m_vecPlayerName, 0>("FactionWarMasterName1"),
        uiElement<&W::m_vecPlayerName, 1>("FactionWarMasterName2"),
        uiElement<&W::m_vecPlayerName, 2>("FactionWarMasterName3"),
        uiElement<&W::m_vecPlayerName, 3>("FactionWarMasterName4"),
        uiElement<&W::m_vecPlayerImage, 0>("FactionWarMasterImage1"),
        uiElement<&W::m_vecPlayerImage, 1>("FactionWarMasterImage2"),
        uiElement<&W::m_vecPlayerImage, 2>("FactionWarMasterImage3"),
        uiElement<&W::m_vecPlayerImage, 3>("FactionWarMasterImage4"),
    };
    return rows;
}

const UILayoutButtons<UIFactionWar>& UIFactionWar::layoutButtons() {
    static const UILayoutButtons<UIFactionWar> rows = {
        UI_BUTTON(UIFactionWar, FactionWarCloseBtn),    UI_BUTTON(UIFactionWar, FactionWarRuleBtn),
        UI_BUTTON(UIFactionWar, FactionWarGetAwardBtn), UI_BUTTON(UIFactionWar, FactionWarCityTaxBtn),
        UI_BUTTON(UIFactionWar, FactionWarEnterBtn),    UI_BUTTON(UIFactionWar, FactionWarGroupBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionWar, FactionWarCloseBtn)
UI_FORWARD_BUTTON(UIFactionWar, FactionWarRuleBtn)
UI_FORWARD_BUTTON(UIFactionWar, FactionWarGetAwardBtn)
UI_FORWARD_BUTTON(UIFactionWar, FactionWarCityTaxBtn)
UI_FORWARD_BUTTON(UIFactionWar, FactionWarEnterBtn)
UI_FORWARD_BUTTON(UIFactionWar, FactionWarGroupBtn)

void UIFactionWar::setVisible(bool visible) {
    // The base class handles both showing and hiding; the figures are touched only on hiding.
    // Nothing here starts them again when the window is shown, so they stand still until
    // setPlayerImage runs.
    FactionRegistryWindow::setVisible(visible);
    if (visible)
        return;
    for (const auto& figure : m_vecPlayerImage)
        if (figure)
            figure->stopAllActions();
}

void UIFactionWar::setFactionName(const std::string& name) {
    if (m_pFactionWarWinnerName)
        m_pFactionWarWinnerName->setString(name);
}

// Index 2 gives 3, index 3 gives 103 and index 4 gives -1. The index is unsigned, so a negative
// int passed in becomes a huge value and also gives -1.
int UIFactionWar::getPlayerPost(unsigned index) {
    return index < kPlayerNum ? kPlayerPosts[index] : -1;
}

engine::LabelTTF* UIFactionWar::getPlayerName(unsigned index) const {
    return index < kPlayerNum ? m_vecPlayerName[index].get() : nullptr;
}

// Null both for an index past the figures and for a sprite the layout did not bind; setPlayerImage
// relies on this one check for both cases.
engine::Sprite* UIFactionWar::getPlayerImage(unsigned index) const {
    return index < kPlayerNum ? m_vecPlayerImage[index].get() : nullptr;
}

void UIFactionWar::setPlayerName(unsigned index, const std::string& name) {
    if (engine::LabelTTF* label = getPlayerName(index))
        label->setString(name);
}

void UIFactionWar::setPlayerImage(unsigned index, int job) {
    engine::Sprite* figure = getPlayerImage(index);
    if (!figure)
        return;
    // The remainder strips the marker from the second elder: 103 % 100 is 3, so both elders draw
    // from the same post's animations. The index is known to be in range here, because the sprite
    // lookup above succeeded.
    engine::Animation* animation = FactionTool::getFactionWarPlayerAnimation(getPlayerPost(index) % 100, job);
    if (!animation || animation->getFrameCount() == 0) {
        engine::checkLine(kViewSource, "setPlayerImage", __LINE__);
        return;
    }
    // The endless animation already on the sprite has to go first, or two would run on it at once.
    // Stopping comes after the animation check so that a failed lookup does not freeze the figure.
    figure->stopAllActions();
    engine::Action* action = engine::RepeatForever::create(engine::Animate::create(animation));
    action->setTag(kFigureActionTag);
    figure->runAction(action);
}

// ---- the logic ----

UIFactionWarLogic* UIFactionWarLogic::create() {
    return make<UIFactionWarLogic>();
}

int UIFactionWarLogic::init() {
    listen({kOpenEvent, kCloseEvent, kContentEvent}, &UIFactionWarLogic::onEvent);
    return 1;
}

int UIFactionWarLogic::onEvent(Events::EventInfo& info) {
    // The lambda's result tells dispatch whether the event was handled. A content event without a
    // payload is the one known id that can answer false.
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        switch (id) {
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        case kContentEvent: {
            if (!param)
                return false;
            // The name sits in slot 1 and the list in slot 3, both as untyped pointers. A null in
            // either becomes an empty name or an empty list, which setContent shows as the
            // placeholder text.
            const auto* name = static_cast<const std::string*>(param->pParam[1]);
            const auto* list = static_cast<const FactionCorePlayerList*>(param->pParam[3]);
            setContent(name ? *name : std::string(), list ? *list : FactionCorePlayerList());
            return true;
        }
        default:
            return false;
        }
    });
}

void UIFactionWarLogic::showUI() {
    if (toggle(kSource))
        FactionPacket::requestFactionCityMaster();
}

// Finds a member for each figure by scanning the list from the start; the first match wins.
// Figures must be filled in index order, because the last one depends on who was shown before it.
void UIFactionWarLogic::setContent(const std::string& winner, const FactionCorePlayerList& list) {
    const std::string none = Language::GetText(kNoneText);
    const std::string shownWinner = winner.empty() ? none : winner;
    // Has to stay above the view check, so the name is stored without a view too. For an empty
    // winner the placeholder text is what gets stored.
    DataManager::getInstance()->setFactionWarWinnerName(shownWinner.c_str());
    if (!m_pView)
        return;
    m_pView->setFactionName(shownWinner);
    const std::size_t count = faction_ui::heldCount(list);
    // Id of the member last matched by exact post. It lives outside the figure loop so that the
    // second elder's search can skip the first elder.
    int lastShown = 0;
    for (unsigned k = 0; k < m_pView->getPlayerNum(); ++k) {
        const int post = UIFactionWar::getPlayerPost(k);
        const int basePost = post % 100;
        std::string name;
        int job = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const FactionCorePlayer& member = list.m_vecList[i];
            // For posts 1 to 3 post and basePost are equal, so an exact match is the only way in.
            // For 103 the second test applies. With elders 7 and 9, both of post 3, figure 2 takes
            // 7 and sets lastShown to 7; figure 3 then passes over 7 and takes 9. With elder 7
            // alone, figure 3 finds nobody and shows the placeholder.
            if (member.m_nPost == post) {
                lastShown = member.m_nPlayerID;
            } else if (member.m_nPost != basePost || member.m_nPlayerID == lastShown) {
                continue;
            }
            name = member.m_strPlayerName;
            job = member.m_nJob;
            break;
        }
        m_pView->setPlayerName(k, name.empty() ? none : name);
        // Called even when nobody was found, in which case the job passed is 0.
        m_pView->setPlayerImage(k, job);
    }
}

void UIFactionWarLogic::onClickButtonCallBack_FactionWarRuleBtn(engine::Ref*, engine::ControlEvent) {
    // Sent without a payload, and this window is not hidden here.
    Events::EventInterface::ExecuteCallbackEvent(kRuleEvent, nullptr);
}

void UIFactionWarLogic::onClickButtonCallBack_FactionWarGetAwardBtn(engine::Ref*, engine::ControlEvent) {
    FactionPacket::requestFactionWarLookDailyAward();
}

void UIFactionWarLogic::onClickButtonCallBack_FactionWarCityTaxBtn(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kCityTaxEvent, nullptr);
}

void UIFactionWarLogic::onClickButtonCallBack_FactionWarEnterBtn(engine::Ref*, engine::ControlEvent) {
    FactionPacket::requestFactionWarEnter(kWarSceneID);
}

void UIFactionWarLogic::onClickButtonCallBack_FactionWarGroupBtn(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kPrestigeEvent, nullptr);
}
