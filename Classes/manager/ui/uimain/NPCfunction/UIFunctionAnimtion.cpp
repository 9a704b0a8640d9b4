/*
 * Plays narration sequences page by page in a window with a portrait and a line of text. The
 * window creates its logic on the first request and passes calls on to it; the logic looks up the
 * sequence in a fixed table, shows a page and starts a timer. Timer and button both end in
 * confirmBtn, which stops the timer and then shows the next page or finishes. The page counter
 * lives in the logic between calls and goes back to zero only in finish.
 */
#include "manager/ui/uimain/NPCfunction/UIFunctionAnimtion.h"

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

UI_LAYOUT_CREATE(UIFunctionAnimtion)

namespace {

// A marker in the table, not a picture id: showAnalogyAnimation replaces it with ownPortrait when
// the page is shown.
constexpr int P = 0; // the own player's figure

// Puts the picture of a portrait id on the sprite; a missing picture leaves it as it was.
void showPortrait(engine::Sprite* sprite, int portraitId) {
    engine::Texture2D* texture = sprite ? Utils::getTexture2DByIconID(portraitId) : nullptr;
    if (!texture)
        return;
    sprite->setTexture(texture);
    // Set to the full size of the new picture, so the result does not depend on the size of the
    // one shown before.
    sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
}

} // namespace

const std::vector<NarrationSequence>& narrationSequences() {
    // Static, so the pointers narrationSequence returns into it stay valid after the call.
    static const std::vector<NarrationSequence> sequences = {
        {1, {{P, 100201}}},
        {2, {{P, 100202}}},
        {4, {{7005, 100204}}},
        {6, {{7005, 100206}}},
        {7, {{6059, 100207}}},
        {9, {{6059, 100213}, {6059, 100261}}},
        {10, {{7005, 100256}}},
        {11, {{P, 100257}}},
        {12, {{6059, 100258}}},
        {13, {{6059, 100259}}},
        {14, {{P, 100260}}},
        {21, {{7005, 100203}}},
        {23, {{7005, 100205}}},
        {71, {{7005, 100208}, {6059, 100209}}},
        {73, {{7005, 100210}, {6059, 100211}, {7005, 100212}}},
        {101, {{7005, 100255}}},
        {1000, {{2063, 100231}, {2063, 100232}}},
        {1001, {{P, 100233}}},
        {1002, {{2063, 100234}, {2063, 100235}}},
        {1003, {{2063, 100236}}},
        {1004, {{P, 100237}}},
        {1005, {{2063, 100262}, {2063, 100263}}},
        {2000, {{7006, 100238}}},
        {2001, {{P, 100239}}},
        {2002, {{7006, 100240}}},
        {2003, {{P, 100243}}},
        {2004, {{6059, 100244}}},
        {2005, {{P, 100264}}},
        {2006, {{6059, 100265}}},
        {2007, {{7006, 100241}}},
        {2008, {{6059, 100242}}},
        {3000, {{91039, 100245}}},
        {3001, {{P, 100246}}},
        {3002, {{91039, 100247}}},
        {3003, {{7007, 100248}}},
        {3004, {{P, 100249}}},
        {3005, {{91039, 100250}}},
        {3006, {{7007, 100251}}},
        {3007, {{91039, 100252}}},
        {3008, {{7007, 100253}}},
        {3009, {{91039, 100254}}},
    };
    return sequences;
}

// A linear search that returns null for an id not in the table; callers must check.
const NarrationSequence* narrationSequence(int id) {
    for (const NarrationSequence& sequence : narrationSequences())
        if (sequence.id == id)
            return &sequence;
    return nullptr;
}

// ---- The logic ----

UIFunctionAnimtionLogic* UIFunctionAnimtionLogic::createUILogic(UIFunctionAnimtion* window) {
    auto* logic = new UIFunctionAnimtionLogic();
    // A plain back pointer that does not keep the window alive; the window holds the logic, not
    // the other way round.
    logic->m_pWindow = window;
    logic->autorelease();
    return logic;
}

UIFunctionAnimtionLogic::~UIFunctionAnimtionLogic() {
    // Takes the page timer off the scheduler, so no tick stays registered for a logic that is
    // going away.
    sotpConfirmBtn();
}

int UIFunctionAnimtionLogic::ownPortrait() {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    // Without a current player the job counts as 0 and falls to the default figure, 7001, as do
    // all jobs other than 2, 3 and 4.
    const int job = own ? own->getJob() : 0;
    switch (job) {
    case 2:
        return 7002;
    case 3:
        return 7003;
    case 4:
        return 7004;
    default:
        return 7001;
    }
}

void UIFunctionAnimtionLogic::showAnalogyAnimation(int sequenceId) {
    m_nSequenceID = sequenceId;
    const NarrationSequence* sequence = narrationSequence(sequenceId);
    if (!sequence) {
        if (m_pWindow)
            m_pWindow->setVisible(true);
        return;
    }
    std::size_t page = 0;
    // Only sequences of several pages use the counter; a single page leaves m_nPage at 0 and shows
    // page 0.
    if (sequence->pages.size() > 1) {
        ++m_nPage;
        // Past its last page a sequence shows nothing new.
        if (static_cast<std::size_t>(m_nPage) > sequence->pages.size() && sequence->pages.size() > 2) {
            if (m_pWindow)
                m_pWindow->setVisible(true);
            return;
        }
        // m_nPage counts from 1 and the vector from 0. Sequence 73 has three pages: successive
        // calls raise m_nPage to 1, 2 and 3 and show pages 0, 1 and 2. The minimum keeps a
        // two-page sequence on its last page if the counter goes past 2.
        page = m_nPage == 1
                   ? 0
                   : std::min<std::size_t>(static_cast<std::size_t>(m_nPage), sequence->pages.size()) - 1;
    }
    const NarrationPage& shown = sequence->pages[page];
    if (m_pWindow) {
        showPortrait(m_pWindow->getAvatar(), shown.portrait == P ? ownPortrait() : shown.portrait);
        if (engine::LabelTTF* label = m_pWindow->getDialogLabel())
            label->setString(Language::GetText(shown.textId));
    }
    // The timer would repeat, but confirmBtn removes it on its first tick and the next page starts
    // it anew.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UIFunctionAnimtionLogic::confirmBtn), this, kPageSeconds, false);
    if (m_pWindow)
        m_pWindow->setVisible(true);
}

void UIFunctionAnimtionLogic::sotpConfirmBtn() {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIFunctionAnimtionLogic::confirmBtn), this);
}

void UIFunctionAnimtionLogic::confirmBtn(float) {
    // Comes first so that a button press also drops the running timer. Pressed after 1 s, the next
    // page still gets its full 3 s instead of the remaining 2.
    sotpConfirmBtn();
    const NarrationSequence* sequence = narrationSequence(m_nSequenceID);
    if (!sequence)
        return;
    const int pages = static_cast<int>(sequence->pages.size());
    // m_nPage is the number of the page now on screen. For sequence 71, with two pages, the first
    // confirm finds 1 and shows the second page; the next finds 2 and finishes. A single page
    // finishes at the first confirm.
    if (pages > 1 && m_nPage != pages)
        showAnalogyAnimation(m_nSequenceID);
    else
        finish();
}

void UIFunctionAnimtionLogic::finish() {
    // Counter and window are reset before the event goes out, so a sequence started in answer to
    // it begins at its first page and is not hidden again here.
    m_nPage = 0;
    if (m_pWindow)
        m_pWindow->setVisible(false);
    Events::EventInterface::ExecuteCallbackEvent(kFinishedEvent);
}

void UIFunctionAnimtionLogic::onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    // The elapsed time is not used by confirmBtn, so any value would do.
    confirmBtn(0);
}

// ---- The window ----

const UILayoutMembers<UIFunctionAnimtion>& UIFunctionAnimtion::layoutMembers() {
    using W = UIFunctionAnimtion;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_ppanel2>("panel2"),
        uiMember<&W::m_pNPCFunctionAvatar>("NPCFunctionAvatar"),
        uiMember<&W::m_pNPCFunctionDialog>("NPCFunctionDialog"),
        uiMember<&W::m_pNPCFunctionTaskConfirmBtn>("NPCFunctionTaskConfirmBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFunctionAnimtion>& UIFunctionAnimtion::layoutButtons() {
    using W = UIFunctionAnimtion;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, NPCFunctionTaskConfirmBtn)};
    return rows;
}

void UIFunctionAnimtion::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

void UIFunctionAnimtion::initLogic() {
    // Created once and then kept, since a new logic for each call would lose the page counter.
    if (!m_pLogic)
        holdLogic(UIFunctionAnimtionLogic::createUILogic(this));
}

void UIFunctionAnimtion::showAnalogyAnimation(int checkpointId) {
    initLogic();
    if (m_pLogic)
        m_pLogic->showAnalogyAnimation(checkpointId);
}

void UIFunctionAnimtion::sotpConfirmBtn() {
    // Before the first sequence there is no logic and so no timer to stop.
    if (m_pLogic)
        m_pLogic->sotpConfirmBtn();
}

UI_FORWARD_BUTTON(UIFunctionAnimtion, NPCFunctionTaskConfirmBtn)
