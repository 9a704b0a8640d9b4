/*
 * Lets the player pick a new guild post for one member and sends the choice on confirm. The open
 * event's record reaches setContent, which keeps the member's id in the logic and has the window
 * draw the member and highlight the current post. Each post button calls select, which passes its
 * post number on to the window. The selected post lives in the window and the player id in the
 * logic, so confirm needs both before it sends a request.
 */
#include "manager/ui/uimain/faction/UIFactionChangePost.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"

UI_LAYOUT_CREATE(UIFactionChangePost)

namespace {
// The post buttons' nodes, by post.
constexpr const char* kPostNodes[UIFactionChangePost::kPosts] = {
    "FactionChangePostOrdinaryBtn", "FactionChangePostMasterBtn",      "FactionChangePostDeputyMasterBtn",
    "FactionChangePostElderBtn",    "FactionChangePostLawExecutorBtn", "FactionChangePostStewardBtn"};
} // namespace

// ---- the window ----

UIFactionChangePost::~UIFactionChangePost() {
    leaveLogic();
}

const UILayoutMembers<UIFactionChangePost>& UIFactionChangePost::layoutMembers() {
    using W = UIFactionChangePost;
    // The index in m_arrPost is the post number, and kPostNodes must keep the same order. The
    // elder button's handler calls select(3), which logs kPostNodes[3] and highlights
    // m_arrPost[3]; swapping two names alone would make a press highlight the other button.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionChangePostCloseBtn>("FactionChangePostCloseBtn"),
        uiMember<&W::m_pFactionChangePostPlayerHeadIcon>("FactionChangePostPlayerHeadIcon"),
        uiMember<&W::m_pFactionChangePostPlayerName>("FactionChangePostPlayerName"),
        uiMember<&W::m_pFactionChangePostPlayerLevel>("FactionChangePostPlayerLevel"),
        uiMember<&W::m_pFactionChangePostPlayerJob>("FactionChangePostPlayerJob"),
        uiElement<&W::m_arrPost, 0>(kPostNodes[0]),
        uiElement<&W::m_arrPost, 1>(kPostNodes[1]),
        uiElement<&W::m_arrPost, 2>(kPostNodes[2]),
        uiElement<&W::m_arrPost, 3>(kPostNodes[3]),
        uiElement<&W::m_arrPost, 4>(kPostNodes[4]),
        uiElement<&W::m_arrPost, 5>(kPostNodes[5]),
        uiMember<&W::m_pFactionChangePostLookPlayerInfoBtn>("FactionChangePostLookPlayerInfoBtn"),
        uiMember<&W::m_pFactionChangePostConfirmBtn>("FactionChangePostConfirmBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionChangePost>& UIFactionChangePost::layoutButtons() {
    using W = UIFactionChangePost;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionChangePostCloseBtn),        UI_BUTTON(W, FactionChangePostMasterBtn),
        UI_BUTTON(W, FactionChangePostDeputyMasterBtn), UI_BUTTON(W, FactionChangePostElderBtn),
        UI_BUTTON(W, FactionChangePostLawExecutorBtn),  UI_BUTTON(W, FactionChangePostStewardBtn),
        UI_BUTTON(W, FactionChangePostOrdinaryBtn),     UI_BUTTON(W, FactionChangePostLookPlayerInfoBtn),
        UI_BUTTON(W, FactionChangePostConfirmBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostCloseBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostMasterBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostDeputyMasterBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostElderBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostLawExecutorBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostStewardBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostOrdinaryBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostLookPlayerInfoBtn)
UI_FORWARD_BUTTON(UIFactionChangePost, FactionChangePostConfirmBtn)

void UIFactionChangePost::setMember(const FactionPlayer& member) {
    // The nodes are passed in the order head picture, name, level, job. The post buttons are not
    // touched here; setSelectPost does that.
    faction_ui::showMember({m_pFactionChangePostPlayerHeadIcon.get(), m_pFactionChangePostPlayerName.get(),
                            m_pFactionChangePostPlayerLevel.get(), m_pFactionChangePostPlayerJob.get()},
                           member);
}

void UIFactionChangePost::setSelectPost(int post) {
    // Every button is visited, so the earlier highlight goes out as the new one comes on. kNoPost,
    // -1, matches no index and clears them all.
    for (int i = 0; i < kPosts; ++i)
        if (m_arrPost[i])
            m_arrPost[i]->setHighlighted(i == post);
    m_nSelectPost = post;
}

// ---- the logic ----

UIFactionChangePostLogic* UIFactionChangePostLogic::create() {
    return make<UIFactionChangePostLogic>();
}

void UIFactionChangePostLogic::setContent(const FactionPlayer* member) {
    // A null record is reported and leaves the logic's fields as they were.
    if (!member) {
        MyAssert(kLogicSource, __LINE__, "setContent", "pFactionPlayer", "");
        return;
    }
    // This flag, not the id, tells whether a member is set: resetAttr clears only the flag, and
    // m_nPlayerID keeps its last value.
    m_bHasMember = true;
    m_nPlayerID = member->m_nPlayerID;
    if (!m_pView)
        return;
    m_pView->setMember(*member);
    // The preselected post counts as a choice: confirming without pressing a post button sends the
    // member's current post.
    m_pView->setSelectPost(member->m_nPost);
}

void UIFactionChangePostLogic::select(int post) {
    // The post indexes the name table unchecked, so it must lie in 0 to 5; the button handlers
    // pass only those constants.
    faction_ui::logPress(kPostNodes[post]);
    if (m_pView)
        m_pView->setSelectPost(post);
}

void UIFactionChangePostLogic::onClickButtonCallBack_FactionChangePostCloseBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    pressAndClose("FactionChangePostCloseBtn", [] {});
}

void UIFactionChangePostLogic::onClickButtonCallBack_FactionChangePostLookPlayerInfoBtn(
    engine::Ref*, engine::ControlEvent) {
    // The press is only logged; the dialog stays open and its state is unchanged.
    faction_ui::logPress("FactionChangePostLookPlayerInfoBtn");
}

void UIFactionChangePostLogic::onClickButtonCallBack_FactionChangePostConfirmBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    pressAndClose("FactionChangePostConfirmBtn", [&] {
        // The returns in this block leave only the lambda, not the surrounding pressAndClose call.
        if (!m_bHasMember) {
            MyAssert(kLogicSource, __LINE__, "onClickButtonCallBack_FactionChangePostConfirmBtn",
                     "m_pFactionPlayer", "");
            return;
        }
        // Without a window there is no selection to read, so kNoPost stands in and no request is
        // sent.
        const int post = m_pView ? m_pView->getSelectPost() : UIFactionChangePost::kNoPost;
        if (post != UIFactionChangePost::kNoPost)
            FactionPacket::requestFactionChangePost(m_nPlayerID, post);
    });
}
