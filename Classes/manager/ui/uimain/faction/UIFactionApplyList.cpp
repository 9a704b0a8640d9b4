/*
 * Lists the players who ask to join the faction and sends the verdict on each. An event delivers
 * the list, the logic copies it and builds one row node per applicant in the scroll view. Each row
 * keeps its own player id and selected flag, and nothing is sent while the player ticks rows. On
 * agreeing, the logic walks the scroll container's children, reads the flags back and sends one
 * request per applicant. The rows are therefore the only record of the selection and must exist
 * until that walk is over.
 */
#include "manager/ui/uimain/faction/UIFactionApplyList.h"

#include <string>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/CCBLoader.h"

UI_LAYOUT_CREATE(UIScrollFactionApplyList)
UI_LAYOUT_CREATE(UIFactionApplyList)

namespace {
constexpr const char* kRowSource = "Classes/manager/ui/uimain/faction/UIScrollFactionApplyList";
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionApplyListLogic";
// Marks a row without a player; the icon press and validateAllApply both pass over such a row.
constexpr int kNone = -1;
} // namespace

// ---- the row ----

const UILayoutMembers<UIScrollFactionApplyList>& UIScrollFactionApplyList::layoutMembers() {
    using W = UIScrollFactionApplyList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSFALName>("SFALName"),
        uiMember<&W::m_pSFALShentong>("SFALShentong"),
        uiMember<&W::m_pSFALSelectBtn>("SFALSelectBtn"),
        uiMember<&W::m_pSFALPlayerIconBtn>("SFALPlayerIconBtn"),
        uiMember<&W::m_pSFALPlayerIcon>("SFALPlayerIcon"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionApplyList>& UIScrollFactionApplyList::layoutButtons() {
    using W = UIScrollFactionApplyList;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, SFALSelectBtn), UI_BUTTON(W, SFALPlayerIconBtn)};
    return rows;
}

// Each widget is optional, but the player id is stored in any case, since the icon press and the
// final verdict depend on it.
void UIScrollFactionApplyList::setApplicant(const FactionApplyJoinPlayer& applicant) {
    if (m_pSFALName)
        m_pSFALName->setString(applicant.m_strPlayerName);
    if (m_pSFALShentong)
        m_pSFALShentong->setString(std::to_string(applicant.m_nShentong));
    if (m_pSFALPlayerIcon) {
        Utils::setTexture2DByPlayerHeadID(m_pSFALPlayerIcon.get(), applicant.m_nHeadID);
        m_pSFALPlayerIcon->setVisible(true);
    }
    m_nPlayerID = applicant.m_nPlayerID;
}

void UIScrollFactionApplyList::onClickButtonCallBack_SFALSelectBtn(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("SFALSelectBtn");
    // Changes this row only. The flag is read later through isSelected, when the agree button is
    // pressed.
    m_bSelected = !m_bSelected;
    // Taken from the flag just flipped, so that the highlight always tells what will be sent.
    if (m_pSFALSelectBtn)
        m_pSFALSelectBtn->setHighlighted(m_bSelected);
}

void UIScrollFactionApplyList::onClickButtonCallBack_SFALPlayerIconBtn(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("SFALPlayerIconBtn");
    reportingCall(kRowSource, __LINE__, "SFALPlayerIconBtn", false, [&] {
        if (m_nPlayerID != kNone)
            FactionPacket::requestPlayerAttribute(m_nPlayerID);
        return true;
    });
}

// ---- the window ----

UIFactionApplyList::~UIFactionApplyList() {
    leaveLogic();
}

const UILayoutMembers<UIFactionApplyList>& UIFactionApplyList::layoutMembers() {
    using W = UIFactionApplyList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionApplyListCloseBtn>("FactionApplyListCloseBtn"),
        uiMember<&W::m_pFactionApplyListAgreeBtn>("FactionApplyListAgreeBtn"),
        uiMember<&W::m_pScrollFactionApplyList>("ScrollFactionApplyList"),
    };
    return rows;
}

const UILayoutButtons<UIFactionApplyList>& UIFactionApplyList::layoutButtons() {
    using W = UIFactionApplyList;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, FactionApplyListCloseBtn),
                                            UI_BUTTON(W, FactionApplyListAgreeBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionApplyList, FactionApplyListCloseBtn)
UI_FORWARD_BUTTON(UIFactionApplyList, FactionApplyListAgreeBtn)

// ---- the logic ----

UIFactionApplyListLogic* UIFactionApplyListLogic::create() {
    return make<UIFactionApplyListLogic>();
}

int UIFactionApplyListLogic::init() {
    listen({kListEvent, kCloseEvent}, &UIFactionApplyListLogic::onEvent);
    return 1;
}

// Returns true for its two events even when the list cannot be used, and false for any other id.
int UIFactionApplyListLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kCloseEvent) {
            hideUI();
            return true;
        }
        if (id != kListEvent)
            return false;
        // Without parameters, or without a list below, the problem is reported and the former list
        // and window stay as they are.
        if (!param) {
            MyAssert(kSource, __LINE__, "onEvent", "pParam", "");
            return true;
        }
        // The pointer arrives untyped and the cast cannot check it: whoever raises this event must
        // put a FactionApplyJoinPlayerList in the first slot.
        const auto* list = static_cast<const FactionApplyJoinPlayerList*>(param->pParam[0]);
        if (!list) {
            MyAssert(kSource, __LINE__, "onEvent", "pPlayerList", "");
            return true;
        }
        // A copy: the message goes once its handler returns.
        m_list = *list;
        // Comes after the copy because the rows are built from m_list, not from the event.
        showUI();
        return true;
    });
}

void UIFactionApplyListLogic::showUI() {
    updateUI();
    // A list that arrives while the window is shown only refreshes it.
    if (!isVisible())
        toggle(kSource);
}

// Rebuilds all rows from m_list instead of matching old ones to new. Ticks made on the old rows
// are lost when a new list arrives.
void UIFactionApplyListLogic::updateUI() {
    CustomScrollView* scroll = m_pView ? m_pView->getScroll() : nullptr;
    if (!scroll)
        return;
    // Old rows left here would lie among the new ones, and validateAllApply would send their
    // verdicts too.
    if (engine::Node* container = scroll->getContainer())
        container->removeAllChildrenWithCleanup(true);
    const int count = m_list.readCount();
    // Rows are placed upwards from the bottom, so a short list needs a minimum height to begin at
    // the top of the area. Were kMinRows 4, two rows of height 50 would sit at 150 and 100 in a
    // content 200 high.
    const int rowsHigh = count < kMinRows ? kMinRows : count;
    engine::Size rowSize;
    for (int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<UIScrollFactionApplyList*>(
            CCBLoader::GetMe()->GetNode(UIScrollFactionApplyList::kLayoutPath, nullptr));
        // A row that fails to load is reported and leaves its place empty, as positions follow i
        // and not the number of rows added.
        if (!row) {
            MyAssert(kSource, __LINE__, "updateUI", "pApplyNode", "");
            continue;
        }
        row->setApplicant(m_list.m_arrList[i]);
        scroll->addChild(row);
        // The last row built gives the size for the whole content, which relies on all rows
        // sharing one layout and height.
        rowSize = row->getContentSize();
        // With the anchor in the lower left corner, the position below is that of the row's bottom
        // edge.
        row->setAnchorPoint(engine::Point(0, 0));
        // The first applicant gets the highest place: of five rows, i = 0 stands at four row
        // heights and i = 4 at 0.
        row->setPosition(engine::Point(0, (rowsHigh - i - 1) * rowSize.height));
    }
    const engine::Size content(rowSize.width, rowsHigh * rowSize.height);
    if (!(scroll->getContentSize() == content))
        scroll->setContentSize(content);
}

// Answers every applicant in the list in one go. By selection, unticked rows are refused and not
// left waiting: with three rows and only the second ticked, the requests carry false, true, false.
void UIFactionApplyListLogic::validateAllApply(int type) {
    CustomScrollView* scroll = m_pView ? m_pView->getScroll() : nullptr;
    engine::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (!container)
        return;
    for (engine::Ref* child : container->getChildren()->data()) {
        // A null entry is taken as the end of the children, whereas a child of another type is
        // merely passed over.
        if (!child)
            break;
        auto* row = dynamic_cast<UIScrollFactionApplyList*>(child);
        if (!row)
            continue;
        if (row->getPlayerID() == kNone) {
            MyAssert(kSource, __LINE__, "validateAllApply", "nPlayerID != INVALID_ID", "");
            continue;
        }
        // Starts as a refusal, so the refuse case has nothing to set and an unknown type, once
        // reported, leaves it false as well.
        bool accept = false;
        switch (type) {
        case VALIDATE_BY_SELECT:
            accept = row->isSelected();
            break;
        case VALIDATE_ALL_ALLOW:
            accept = true;
            break;
        case VALIDATE_ALL_REFUSE:
            break;
        default:
            MyAssert(kSource, __LINE__, "validateAllApply", "false", "");
            break;
        }
        FactionPacket::requestFactionApplyValidate(row->getPlayerID(), accept);
    }
}

// Closing sends no verdict, whatever rows are ticked.
void UIFactionApplyListLogic::onClickButtonCallBack_FactionApplyListCloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("FactionApplyListCloseBtn");
    hideUI();
}

void UIFactionApplyListLogic::onClickButtonCallBack_FactionApplyListAgreeBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("FactionApplyListAgreeBtn");
    // Must come before hideUI, since the ticks are read from the rows in the open window.
    reportingCall(kSource, __LINE__, "FactionApplyListAgreeBtn", false, [&] {
        validateAllApply(VALIDATE_BY_SELECT);
        return true;
    });
    hideUI();
}
