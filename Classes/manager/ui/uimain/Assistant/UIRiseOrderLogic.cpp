/*
 * Drives the guide window from the rows in DataManager: init loads the pages hidden,
 * InitUIRiseOrder2 picks a chapter and step, and InitUIRiseOrder fills that page, selects a step
 * and shows the window. An arrow goes through rollToChapter, which fills the page at once when the
 * rows are held and otherwise schedules a request. m_nChapter, m_nSelectedRowId and
 * m_bChapterReady carry the state between these calls. Claims send a row id to the server and
 * change no row here. releaseUI drops both windows and the data, after which init can load them
 * again.
 */
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/Animation/AnimationInterface.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "data/DataManager.h"
#include "data/Helper/HelperData.h"
#include "data/Helper/HelperPacket.h"
#include "db/DBManager.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderTips.h"

namespace {

// Names this source in the reports and asserts below.
constexpr const char* kSource = "Classes/manager/ui/uimain/Assistant/UIRiseOrderLogic";
// The kind of a chapter's reward row.
constexpr int kRewardKind = 2;
// Tags of the main page's delayed request and of the spinner's latest end.
constexpr int kRequestActionTag = 0x5210;
// Kept apart from the request's tag, so that stopping the end timer by tag leaves a pending
// request alone.
constexpr int kWaitEndActionTag = 0x5211;

// The colour word of a reached step's icon, by chapter; the last two
// chapters keep the layout's icon.
constexpr const char* kChapterColours[UIRiseOrderLogic::kLastChapter] = {
    "B", "BB", "F", "G", "R", "W", "Y", "Z", "red", nullptr, nullptr,
};

// Frame names: the chapter title, a step icon not yet reached, a reached one.
constexpr const char* kTitleFrame = "UI_n_SXL_Title%02d.png";
constexpr const char* kIconFrame = "UI_n_SXL_SC%02d.png";
constexpr const char* kReachedIconFrame = "UI_n_SXL_SC%02d_%s.png";

// Only two states have names. The code below treats every other value as already claimed.
enum RiseOrderState { NotReached = 0, Claimable = 1 };

// Measures first and writes second: the call without a buffer returns the length without the
// terminator. With kTitleFrame and 3 the result is "UI_n_SXL_Title03.png", 20 characters, so the
// buffer gets 21 and the last one is cut off again. A formatting error or an empty result gives an
// empty string. The conversions in the pattern must match the argument types.
template <class... Args> std::string format(const char* pattern, Args... args) {
    const int length = std::snprintf(nullptr, 0, pattern, args...);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), pattern, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Shows the frame on the sprite; a frame the cache lacks leaves it unchanged.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

void setEnabled(engine::Control* control, bool enabled) {
    if (control)
        control->setEnabled(enabled);
}

void raise(int eventId) {
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(eventId));
}

// Chapters count from 1 to 11. A chapter must pass this test before chapter - 1 may index
// kChapterColours.
bool validChapter(int chapter) {
    return chapter >= UIRiseOrderLogic::kFirstChapter && chapter <= UIRiseOrderLogic::kLastChapter;
}

} // namespace

UIRiseOrderLogic* UIRiseOrderLogic::createUIRiseOrderLogic() {
    return new UIRiseOrderLogic();
}

UIRiseOrderLogic::~UIRiseOrderLogic() {
    // A virtual call made here would not reach a further derived class, so the cleanup relies on
    // nothing but this class's own releaseUI.
    reportingCall(kSource, __LINE__, "~UIRiseOrderLogic", false, [this] {
        releaseUI();
        return true;
    });
}

// A chapter that is not held gives an empty list. The result holds plain pointers without
// references, so use it at once and do not keep it across a change of the rise-order data. The
// position in the list is the entry index on the chapter page.
std::vector<RiseOrder_DB*> UIRiseOrderLogic::chapterSteps(int chapter) {
    std::vector<RiseOrder_DB*> steps;
    const RiseOrderChapter_DB* rows = DataManager::getInstance()->getRiseOrderDataForChapter(chapter);
    if (!rows || !rows->getRiseOrderList())
        return steps;
    for (engine::Ref* object : rows->getRiseOrderList()->data())
        if (auto* row = dynamic_cast<RiseOrder_DB*>(object); row && row->m_nKind != kRewardKind)
            steps.push_back(row);
    return steps;
}

// Null when the chapter is not held, so callers must test the result.
RiseOrder_DB* UIRiseOrderLogic::chapterReward(int chapter) {
    const RiseOrderChapter_DB* rows = DataManager::getInstance()->getRiseOrderDataForChapter(chapter);
    return rows ? rows->getRiseOrderDataByChapter() : nullptr;
}

bool UIRiseOrderLogic::init() {
    // The result of the lambda is not passed on. A layout that failed to load shows only as a null
    // getMainPage or getTipsPopup, which the other methods test before use.
    reportingCall(kSource, __LINE__, "init", false, [this] {
        // A second call while the main page is loaded changes nothing.
        if (m_pMainPage)
            return true;
        // The sheet goes into the cache before the layouts load; clearData takes it out again, so
        // each new load has to add it anew.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        auto* page =
            dynamic_cast<UIRiseOrderMain*>(CCBLoader::GetMe()->GetNode(UIRiseOrderMain::kLayoutPath, this));
        if (!page) {
            MyAssert(kSource, __LINE__, "init", "mainPage", "%s did not load", UIRiseOrderMain::kLayoutPath);
            return false;
        }
        m_pMainPage = page;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(page);
        page->setUIRiseOrderLogic(this);
        page->centerToParentWindow();
        page->setIsClickAndVisible(false, true);
        // The chapter pages must exist before InitUIRiseOrder runs, because it gives up when
        // getChapterPage returns null.
        page->createScrollChilds();
        // The end of a scroll comes back through this callback and makes the arrows usable again.
        if (CustomScrollView3* pages = page->getPagedView())
            pages->setPageChangedCallBack(
                this, CustomScrollView3::pageCallback(&UIRiseOrderLogic::onClickBack_ChangePage));
        auto* popup =
            dynamic_cast<UIRiseOrderTips*>(CCBLoader::GetMe()->GetNode(UIRiseOrderTips::kLayoutPath, this));
        if (!popup) {
            MyAssert(kSource, __LINE__, "init", "tipsPopup", "%s did not load", UIRiseOrderTips::kLayoutPath);
            return false;
        }
        m_pTipsPopup = popup;
        // Placed hidden; it goes on the stack when Reward shows it, and off it when it closes.
        page->addChild(popup);
        popup->setUIRiseOrderLogic(this);
        popup->centerToParentWindow();
        popup->setIsClickAndVisible(false, true);
        return true;
    });
    return true;
}

void UIRiseOrderLogic::InitUIRiseOrder2(bool first) {
    reportingCall(kSource, __LINE__, "InitUIRiseOrder2", false, [this, first] {
        int counted = 0;
        for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
            const RiseOrderChapter_DB* rows = DataManager::getInstance()->getRiseOrderDataForChapter(chapter);
            if (!rows || !rows->getRiseOrderList() || rows->getRiseOrderList()->count() == 0)
                continue;
            // Restarts for each chapter that has rows, so it doubles as the entry index. If the
            // second step of chapter 3 is the first claimable one, the call becomes
            // InitUIRiseOrder(1, true) with chapter 3 selected.
            counted = 0;
            for (RiseOrder_DB* step : chapterSteps(chapter)) {
                if (counted <= 4 && step->m_nState == Claimable) {
                    setSelectChapter(chapter);
                    m_bChapterReady = true;
                    InitUIRiseOrder(counted, true);
                    return true;
                }
                ++counted;
            }
        }
        if (counted <= 4) {
            setSelectChapter(kLastChapter);
            m_bChapterReady = true;
            InitUIRiseOrder(counted, true);
        } else if (first) {
            setSelectChapter(kFirstChapter);
            InitUIRiseOrder(0, true);
        } else {
            // Keeps the current chapter and takes the step from m_nSelectedRowId, so a later reply
            // does not move the player elsewhere.
            InitUIRiseOrder(0, false);
        }
        return true;
    });
}

// Needs a valid chapter, its rows and its loaded page. When one of them is lacking it returns
// early and leaves the window, the selection and the spinner as they are.
void UIRiseOrderLogic::InitUIRiseOrder(int entry, bool byEntry) {
    reportingCall(kSource, __LINE__, "InitUIRiseOrder", false, [this, entry, byEntry] {
        if (!validChapter(m_nChapter) || !m_pMainPage)
            return true;
        const RiseOrderChapter_DB* rows = DataManager::getInstance()->getRiseOrderDataForChapter(m_nChapter);
        UIRiseOrder* page = m_pMainPage->getChapterPage(m_nChapter);
        if (!rows || !rows->getRiseOrderList() || rows->getRiseOrderList()->count() == 0 || !page)
            return true;
        // Stops the state animations on all chapter pages first. The new ones use the same tag,
        // and a step whose state has changed must not keep its old animation.
        clearBoneAni();
        page->initView(this, UIRiseOrder::stepCallback(&UIRiseOrderLogic::onCallback_UIRisiOrder));

        const std::vector<RiseOrder_DB*> steps = chapterSteps(m_nChapter);
        // Bounded both by the page's five entries and by the rows held, so a chapter with three
        // steps touches entries 0 to 2 only.
        for (int n = 0; n < UIRiseOrder::kEntries && n < static_cast<int>(steps.size()); ++n) {
            const RiseOrder_DB& step = *steps[static_cast<std::size_t>(n)];
            // The tag carries the row id to onCallback_UIRisiOrder, which has nothing else to find
            // the row by.
            if (CCSpriteButton* button = page->getButton(n))
                button->setTag(step.m_nID);
            setText(page->getTitle(n), step.m_strTitle);
            engine::Sprite* icon = page->getIcon(n);
            engine::Sprite* carrier = page->getStateSprite(n);
            const bool notReached = step.m_nState == NotReached;
            setRiseOrderIcon(icon, n + 1, notReached);
            setShown(icon, true);
            setShown(page->getClaimedMark(n), !notReached && step.m_nState != Claimable);
            // A step not reached shows its required level and no animation; a reached one shows an
            // animation, claimable or claimed, and no requirement.
            if (notReached) {
                setShown(carrier, false);
                setText(page->getRequirement(n),
                        format("%d%s%s", step.m_nRequiredLevel, Language::GetText(kRequirementText).c_str(),
                               Language::GetText(kRequirementUnitText).c_str()));
                setShown(page->getRequirement(n), true);
            } else {
                runBoneAnimation(carrier, step.m_nState == Claimable ? 0 : 1);
                setShown(carrier, true);
                setShown(page->getRequirement(n), false);
            }
        }

        // Without byEntry the entry argument is ignored and the last two digits of the selected
        // row id decide: 305 % 100 - 1 is 4, the fifth entry. With nothing selected the id is 0,
        // which gives -1 and falls back to entry 0.
        int select = 0;
        if (byEntry)
            select = entry >= 0 && entry < UIRiseOrder::kEntries ? entry : 0;
        else
            select = m_nSelectedRowId % 100 - 1;
        if (select < 0 || select >= UIRiseOrder::kEntries)
            select = 0;
        // Takes the same path as a press, so it must come after the loop has set the tags.
        onCallback_UIRisiOrder(page->getButton(select));

        InitTitle();
        setChapterBun();
        m_pMainPage->setIsClickAndVisible(true, true);
        // The chapter is shown: the spinner's latest end is no longer due, and
        // would otherwise hide a spinner shown meanwhile for something else.
        m_pMainPage->stopActionByTag(kWaitEndActionTag);
        stopWait();

        CustomControlButton* reward = m_pMainPage->getRewardButton();
        const RiseOrder_DB* rewardRow = chapterReward(m_nChapter);
        // A chapter without a reward row counts as claimed, which hides the button. State 0 shows
        // it disabled, state 1 shows it enabled, and any other state hides it.
        const bool claimed =
            !rewardRow || (rewardRow->m_nState != NotReached && rewardRow->m_nState != Claimable);
        setShown(reward, !claimed);
        if (!claimed)
            setEnabled(reward, rewardRow->m_nState == Claimable);
        return true;
    });
}

// Called by the step buttons and by InitUIRiseOrder. A sender that is null or no CCSpriteButton
// clears the highlight and the selected button, but m_nSelectedRowId keeps its last value.
void UIRiseOrderLogic::onCallback_UIRisiOrder(engine::Ref* sender) {
    reportingCall(kSource, __LINE__, "onCallback_UIRisiOrder", false, [this, sender] {
        auto* button = dynamic_cast<CCSpriteButton*>(sender);
        // The old highlight goes before the new one is set, so pressing the selected button again
        // leaves it highlighted.
        if (m_pSelectedButton)
            m_pSelectedButton->setHighlighted(false);
        m_pSelectedButton = button;
        if (!button)
            return true;
        button->setHighlighted(true);
        m_nSelectedRowId = button->getTag();
        const RiseOrder_DB* row = DataManager::getInstance()->getRiseOrderData(m_nSelectedRowId);
        if (!row || !m_pMainPage)
            return true;
        setText(m_pMainPage->getText(0), row->m_strText2);
        setText(m_pMainPage->getText(1), row->m_strDesc);
        // The last three values run backwards: number label 3 shows m_nValue6, label 4 m_nValue5
        // and label 5 m_nValue4.
        const int numbers[UIRiseOrderMain::kNumbers] = {row->m_nValue1, row->m_nValue2, row->m_nValue3,
                                                        row->m_nValue6, row->m_nValue5, row->m_nValue4};
        for (int index = 0; index < UIRiseOrderMain::kNumbers; ++index)
            setText(m_pMainPage->getNumber(index), format("%d", numbers[index]));
        setEnabled(m_pMainPage->getReceiveButton(), row->m_nState == Claimable);
        return true;
    });
}

// An invalid chapter becomes the first one. Only the view and the button handling follow here; the
// caller still has to fill the page with InitUIRiseOrder.
void UIRiseOrderLogic::setSelectChapter(int chapter) {
    m_nChapter = validChapter(chapter) ? chapter : kFirstChapter;
    if (!m_pMainPage)
        return;
    if (CustomScrollView3* pages = m_pMainPage->getPagedView())
        pages->scrollToPage(m_nChapter, true, kScrollSeconds);
    m_pMainPage->answerOnChapterPage(m_nChapter);
}

void UIRiseOrderLogic::InitTitle() {
    if (m_pMainPage)
        showFrame(m_pMainPage->getTitle(), format(kTitleFrame, m_nChapter));
}

// At chapter 1 the first arrow is disabled and at chapter 11 the second, so neither leads past the
// ends.
void UIRiseOrderLogic::setChapterBun() {
    if (!m_pMainPage)
        return;
    setEnabled(m_pMainPage->getArrow(1), m_nChapter > kFirstChapter);
    setEnabled(m_pMainPage->getArrow(2), m_nChapter < kLastChapter);
}

// Entry numbers count from 1 here. In chapter 3 a reached second step gets "UI_n_SXL_SC02_F.png"
// and one not reached "UI_n_SXL_SC02.png". In chapters 10 and 11 the colour is null and a reached
// icon is left as it is.
void UIRiseOrderLogic::setRiseOrderIcon(engine::Sprite* icon, int entryNumber, bool notReached) {
    if (!icon)
        return;
    if (notReached) {
        showFrame(icon, format(kIconFrame, entryNumber));
        return;
    }
    if (!validChapter(m_nChapter))
        return;
    if (const char* colour = kChapterColours[m_nChapter - 1])
        showFrame(icon, format(kReachedIconFrame, entryNumber, colour));
}

// 0 stands for claimable and 1 for claimed; another value starts nothing.
void UIRiseOrderLogic::runBoneAnimation(engine::Node* node, int which) {
    if (!node || (which != 0 && which != 1))
        return;
    AnimationInterface::runBoneAnimation(node, which == 0 ? kClaimableAnimation : kClaimedAnimation,
                                         kStateAnimationTag, true);
}

void UIRiseOrderLogic::stopBoneAnimation(engine::Node* node) {
    if (node)
        AnimationInterface::stopBoneAnimation(node, kStateAnimationTag);
}

void UIRiseOrderLogic::clearBoneAni() {
    if (!m_pMainPage)
        return;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter)
        if (UIRiseOrder* page = m_pMainPage->getChapterPage(chapter))
            for (int entry = 0; entry < UIRiseOrder::kEntries; ++entry)
                stopBoneAnimation(page->getStateSprite(entry));
}

void UIRiseOrderLogic::rollFrontChapter() {
    rollToChapter(m_nChapter > kFirstChapter ? m_nChapter - 1 : kFirstChapter);
}

void UIRiseOrderLogic::rollBackChapter() {
    rollToChapter(m_nChapter < kLastChapter ? m_nChapter + 1 : kLastChapter);
}

// Sets the chapter before anything else, since the title, the arrows, the page and the later
// request all read m_nChapter.
void UIRiseOrderLogic::rollToChapter(int chapter) {
    reportingCall(kSource, __LINE__, "rollToChapter", false, [this, chapter] {
        const bool moves = chapter != m_nChapter;
        m_nChapter = chapter;
        CustomScrollView3* pages = m_pMainPage ? m_pMainPage->getPagedView() : nullptr;
        // The view reports the end only of a scroll that moves; staying on the
        // same page keeps the arrows usable.
        if (pages && moves) {
            // Blocks both arrow handlers until onClickBack_ChangePage reports the end of the
            // scroll.
            pages->scrollToPage(m_nChapter, false, kScrollSeconds);
            m_bChapterReady = false;
        }
        if (m_pMainPage)
            m_pMainPage->answerOnChapterPage(m_nChapter);
        setChapterBun();
        if (DataManager::getInstance()->IsRiseOrderDataChapter(m_nChapter)) {
            InitUIRiseOrder(0, true);
            return true;
        }
        // The rows are not held, so the spinner shows and the request follows after kRequestDelay.
        // The action runs on the main page and therefore needs it.
        raise(kShowWaitEvent);
        if (m_pMainPage) {
            engine::Action* request = engine::Sequence::create(
                engine::DelayTime::create(kRequestDelay),
                engine::CallFunc::create(this, &UIRiseOrderLogic::onSendRiseOrderReq));
            request->setTag(kRequestActionTag);
            m_pMainPage->runAction(request);
        }
        return true;
    });
}

// Asks for the chapter that is current when the delay ends, not for the one at the time it was
// scheduled.
void UIRiseOrderLogic::onSendRiseOrderReq() {
    reportingCall(kSource, __LINE__, "onSendRiseOrderReq", false, [this] {
        HelperPacket::requestHelperRiseOrder(m_nChapter);
        if (m_pMainPage) {
            // Restarts the limit, so an earlier request's timer cannot end this wait too soon. If
            // no reply fills the page, the spinner goes 20 seconds after the request, about 21
            // after the arrow press.
            m_pMainPage->stopActionByTag(kWaitEndActionTag);
            engine::Action* end =
                engine::Sequence::create(engine::DelayTime::create(kLongestWait),
                                         engine::CallFunc::create(this, &UIRiseOrderLogic::stopWait));
            end->setTag(kWaitEndActionTag);
            m_pMainPage->runAction(end);
        }
        return true;
    });
}

void UIRiseOrderLogic::stopWait() {
    reportingCall(kSource, __LINE__, "stopWait", false, [] {
        raise(kHideWaitEvent);
        return true;
    });
}

void UIRiseOrderLogic::onClickBack_ChangePage(float /*page*/) {
    m_bChapterReady = true;
}

void UIRiseOrderLogic::InitUIRiseOrderTips() {
    reportingCall(kSource, __LINE__, "InitUIRiseOrderTips", false, [this] {
        if (!m_pTipsPopup)
            return true;
        CCSpriteButton* claim = m_pTipsPopup->getClaimButton();
        // Disabled first, so the button stays off when the chapter has no reward row and the
        // method returns early.
        setEnabled(claim, false);
        m_pTipsPopup->setIsClickAndVisible(true, true);
        const RiseOrder_DB* reward = validChapter(m_nChapter) ? chapterReward(m_nChapter) : nullptr;
        if (!reward)
            return true;
        // "id*count"; without a count the item shows with 0.
        const std::vector<std::string> item = separated::all(reward->m_strReward, '*');
        const int itemId = decimal::leading(item[0]);
        const int count = item.size() > 1 ? decimal::leading(item[1]) : 0;
        if (UIItemActionClick* slot = m_pTipsPopup->getItem())
            slot->initView(itemId, count, nullptr, nullptr, nullptr, 0);
        setText(m_pTipsPopup->getText(0), reward->m_strText4);
        setText(m_pTipsPopup->getText(1), reward->m_strDesc);
        setText(m_pTipsPopup->getItemName(), DBManager::getInstance()->queryGoodName(itemId));
        setEnabled(claim, reward->m_nState == Claimable);
        return true;
    });
}

// Must run while m_pMainPage is still set, because clearBoneAni reaches the animated sprites
// through it. The selected button is a plain pointer into those pages and is cleared before they
// go.
void UIRiseOrderLogic::clearData() {
    m_nChapter = kFirstChapter;
    m_nSelectedRowId = 0;
    m_pSelectedButton = nullptr;
    clearBoneAni();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    DataManager::getInstance()->removeAllRiseOrderData();
}

void UIRiseOrderLogic::releaseUI() {
    reportingCall(kSource, __LINE__, "releaseUI", false, [this] {
        clearData();
        // The local reference keeps the popup alive while the member is emptied and the window is
        // hidden and removed. The popup goes before the main page, which is its parent. A repeated
        // call finds both members empty and only clears the data again.
        if (engine::RefPtr<UIRiseOrderTips> popup = m_pTipsPopup) {
            m_pTipsPopup.reset();
            popup->detachLogic();
            if (popup->getParent()) {
                popup->setIsClickAndVisible(false, true);
                popup->removeFromParent();
            }
        }
        if (engine::RefPtr<UIRiseOrderMain> page = m_pMainPage) {
            m_pMainPage.reset();
            page->detachLogic();
            if (page->getParent()) {
                page->setIsClickAndVisible(false, true);
                page->removeFromParent();
            }
        }
        return true;
    });
}

void UIRiseOrderLogic::forgetMainPage(UIRiseOrderMain* page) {
    // A page that is not the current one changes nothing, so a late call cannot drop a newer
    // window.
    if (m_pMainPage.get() != page)
        return;
    // The selected button lies on one of the page's chapter pages.
    m_pSelectedButton = nullptr;
    m_pMainPage.reset();
}

void UIRiseOrderLogic::forgetTipsPopup(UIRiseOrderTips* popup) {
    if (m_pTipsPopup.get() == popup)
        m_pTipsPopup.reset();
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderMainCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderMainArrowBtn1(engine::Ref*, engine::ControlEvent) {
    // Ignored while a scroll is under way; otherwise the chapter number would run ahead of the
    // view.
    if (m_bChapterReady)
        rollFrontChapter();
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderMainArrowBtn2(engine::Ref*, engine::ControlEvent) {
    if (m_bChapterReady)
        rollBackChapter();
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderMainReceiveBtn(engine::Ref*, engine::ControlEvent) {
    // 0 means that no step has been selected yet, and then nothing is sent.
    if (m_nSelectedRowId >= 1)
        HelperPacket::requestHelperRiseOrderAward(m_nSelectedRowId);
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderMainRewardBtn(engine::Ref*, engine::ControlEvent) {
    InitUIRiseOrderTips();
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderTipsCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pTipsPopup)
        m_pTipsPopup->setIsClickAndVisible(false, true);
}

void UIRiseOrderLogic::onClickButtonCallBack_UIRiseOrderTipsBtn1(engine::Ref*, engine::ControlEvent) {
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_UIRiseOrderTipsBtn1", false, [this] {
        if (!validChapter(m_nChapter))
            return true;
        if (const RiseOrder_DB* reward = chapterReward(m_nChapter))
            HelperPacket::requestHelperRiseOrderAward(reward->m_nID);
        // Closes at once without waiting for the reply; the reward's state changes only when new
        // rows arrive.
        if (m_pTipsPopup)
            m_pTipsPopup->setIsClickAndVisible(false, true);
        return true;
    });
}
