/*
 * Turns the server's list into the calendar's view and the calendar's presses into packets.
 * RefreshUI runs layOutDays first, because the signed count and first missed day found there feed
 * the day label, the cumulative rewards and the make-up button. Day cells are pooled from list to
 * list. The required days stored by layOutTotals are what a later claim sends.
 */
#include "manager/ui/uimain/Activity/UISignLogic.h"

#include <cmath>
#include <string>

#include "Packets/Activity/sign/SignMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignBar.h"
#include "manager/ui/uimain/Activity/UISignDesc.h"
#include "manager/ui/uimain/Activity/UISignScroll2.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UISignLogic";
constexpr const char* kBarLayout = "20130603/Files/Activity/UISignBar.ccbi";
constexpr const char* kDescLayout = "20130603/Files/Activity/UISignDesc.ccbi";
constexpr int kColumns = 7;
// Base text id of the title; the list's title index is added to it, so index 2 reads text 100338.
constexpr int kTitleText = 100336;
constexpr int kItemInfoEvent = 198;
constexpr int kSigned = 1;
constexpr int kMissed = 2;

std::string number(int value) {
    return std::to_string(value);
}

// Runs the body and hands whatever it throws to MyAssert. Steps done before the throw stay done,
// and the line reported is this helper's, so the function name is what tells the callers apart.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

UISignLogic* UISignLogic::createLogic(UISign* window) {
    UISignLogic* logic = engine::createRef<UISignLogic>();
    // The back pointer is plain because the window holds this logic: a counted one would close a
    // cycle and keep both alive.
    if (logic)
        logic->m_pWindow = window;
    return logic;
}

void UISignLogic::RefreshUI(Packets::GCSignList* message) {
    guarded("RefreshUI", [&] {
        UISign* window = m_pWindow;
        if (!window || !message)
            return;
        if (!window->isVisible())
            window->setIsClickAndVisible(true, true);
        int signedCount = 0;
        layOutDays(*message, signedCount);
        if (engine::LabelTTF* day = window->getDay())
            day->setString(number(signedCount));
        layOutTotals(*message, signedCount);
        // layOutDays starts from 0 on each list, so a list without a missed day turns the button
        // off again.
        if (CCSpriteButton* fill = window->getFillBtn())
            fill->setEnabled(m_nFirstMissedDay > 0);
        if (engine::LabelTTF* title = window->getTitle())
            title->setString(Language::GetText(kTitleText + message->m_nTitleIndex));
        // The pool never shrinks: after a list of 31 days, one of 28 hides cells 28 to 30.
        const std::size_t days = message->m_days.m_list.size();
        for (std::size_t i = days; i < m_vecCells.size(); ++i)
            m_vecCells[i]->setVisible(false);
    });
}

// Fills one cell per day and returns the number of signed days. States 1, 1, 2, 0, 2 give a count
// of 2 and a first missed day of 3. Both results are reset before the grid is tested, so without a
// grid no day counts as signed or missed. The caller has already checked the window.
void UISignLogic::layOutDays(Packets::GCSignList& message, int& signedCount) {
    m_nFirstMissedDay = 0;
    signedCount = 0;
    CustomScrollView* grid = m_pWindow->getScrollView();
    if (!grid)
        return;
    const float viewWidth = grid->getViewSize().width;
    const int count = static_cast<int>(message.m_days.m_list.size());
    // Without days no cell tells its size: the grid is its view.
    float height = grid->getViewSize().height;
    for (int i = 0; i < count; ++i) {
        // The index grows by one, so at most one new cell is needed per day. The pool takes its
        // own reference beside the container's.
        if (static_cast<std::size_t>(i) >= m_vecCells.size()) {
            auto* made = dynamic_cast<UISignBar*>(CCBLoader::GetMe()->GetNode(kBarLayout, this));
            if (!made) {
                engine::logAt(engine::LogLevel::Warning, "sign-in day layout %s did not load", kBarLayout);
                break;
            }
            m_vecCells.emplace_back(made);
            grid->getContainer()->addChild(made);
        }
        UISignBar* cell = m_vecCells[i].get();
        cell->setVisible(true);
        const engine::Size size = cell->getContentSize();
        // Seven columns leave eight gaps, the outer edges included, hence the 0.125: a view 640
        // wide with cells of 80 gives (640 - 560) / 8 = 10. The cast drops any fraction.
        const int gap = static_cast<int>((viewWidth - kColumns * size.width) * 0.125f);
        // Rounds up to whole rows: 28 days give 27 / 7 + 1 = 4, 29 days give 5. The loop body runs
        // only with at least one day, so count - 1 is not negative.
        const int rows = (count - 1) / kColumns + 1;
        // Gaps stand between rows but not above or below them: 5 rows of 90 with a gap of 10 make
        // 5 * 100 - 10 = 490. With those sizes, index 8 is column 1, row 1 and lands at x 100, y
        // 300, and the last row lands at y 0.
        height = std::trunc(rows * (size.height + gap) - gap);
        const int column = i % kColumns;
        const int row = i / kColumns;
        // The top row's top is the grid's top: the rows stand within the
        // content the scroll view shows.
        cell->setPosition(engine::Point(std::trunc(column * (gap + size.width) + gap),
                                        std::trunc(height - row * (gap + size.height) - size.height)));
        const Packets::SignDay& day = message.m_days.m_list[i];
        // The goods id travels as the icon's user object, and onClickCallBack_UIItemAction_Skill
        // reads it back from there.
        if (UIItemActionClick* icon = cell->getIcon())
            icon->initView(day.m_nGoodsID, day.m_nCount, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(
                               &UISignLogic::onClickCallBack_UIItemAction_Skill),
                           engine::Integer::create(day.m_nGoodsID), 0);
        if (engine::Sprite* flag = cell->getSignedFlag())
            flag->setVisible(day.m_nState == kSigned);
        if (engine::Sprite* flag = cell->getMissedFlag())
            flag->setVisible(day.m_nState == kMissed);
        if (day.m_nState == kSigned)
            ++signedCount;
        // Stored counting from 1, so that 0 can mean no missed day; later missed days do not
        // replace the first.
        if (day.m_nState == kMissed && m_nFirstMissedDay == 0)
            m_nFirstMissedDay = i + 1;
    }
    // The height is known only once a cell has been measured, so the content is sized after the
    // loop and before topContent.
    grid->setContentSize(engine::Size(viewWidth, height));
    grid->topContent();
}

// Fills the strip's entries from the list. If the view's container is not the strip, nothing
// changes, the stored required days included.
void UISignLogic::layOutTotals(Packets::GCSignList& message, int signedCount) {
    CustomScrollView* view = m_pWindow->getScrollView2();
    auto* strip = view ? dynamic_cast<UISignScroll2*>(view->getContainer()) : nullptr;
    if (!strip)
        return;
    // The strip's buttons need this target, as the strip does not make a logic of its own.
    strip->setUISignLogic(this);
    const int totals = static_cast<int>(message.m_totals.m_list.size());
    for (int k = 1; k <= UISignScroll2::kEntries; ++k) {
        // With two totals in the list, entries 3 and 4 are hidden and skipped, and their stored
        // required days stay as they were.
        const bool shown = totals >= k;
        if (engine::Node* node = strip->getNode(k))
            node->setVisible(shown);
        if (!shown)
            continue;
        const Packets::SignTotal& total = message.m_totals.m_list[k - 1];
        // Kept for claimTotal, which runs on a later press without the message.
        m_arrRequiredDays[k - 1] = total.m_nRequiredDays;
        if (engine::LabelTTF* day = strip->getDay(k))
            day->setString(number(total.m_nRequiredDays));
        // For a reward at 7 days, 5 signed days show a disabled button. At 7 signed days the
        // button is enabled while m_nUnclaimed is not zero; once it is zero, the mark replaces the
        // button. A zero below the required days does not count as claimed.
        const bool reached = signedCount >= total.m_nRequiredDays;
        const bool claimed = total.m_nUnclaimed == 0 && reached;
        if (engine::Sprite* mark = strip->getClaimed(k))
            mark->setVisible(claimed);
        // No callback is passed, so unlike a day's icon this item reports no press to this logic.
        if (UIItemActionClick* item = strip->getItem(k))
            item->initView(total.m_nGoodsID, total.m_nCount, nullptr, nullptr, nullptr, 0);
        if (CustomSpriteButton* button = strip->getBtn(k)) {
            button->setVisible(!claimed);
            button->setEnabled(total.m_nUnclaimed != 0 && reached);
        }
    }
    view->setContentSize(strip->getContentSize());
    view->topContent();
}

void UISignLogic::onClickButtonCallBack_UISignBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISignBtn", [] {
        // The request names no day, and neither the count nor the flags change until a new list
        // reaches RefreshUI.
        Packets::CGSign message;
        SocketOutputStream::SendPacket(&message);
    });
}

void UISignLogic::onClickButtonCallBack_UISignBtn2(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISignBtn2", [this] {
        if (m_nFirstMissedDay <= 0)
            return;
        Packets::CGSignTotalFill message;
        // The day is its position in the list counted from 1, sent as one byte: with states 1, 2,
        // 2 this sends 2.
        message.m_nDay = static_cast<uint8_t>(m_nFirstMissedDay);
        SocketOutputStream::SendPacket(&message);
        // Cleared at once, so a second press before the next list stops at the test above instead
        // of sending the same day again.
        m_nFirstMissedDay = 0;
        if (m_pWindow && m_pWindow->getFillBtn())
            m_pWindow->getFillBtn()->setEnabled(false);
    });
}

void UISignLogic::onClickButtonCallBack_UISignDescBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISignDescBtn", [this] {
        if (!m_pWindow)
            return;
        auto* popup = dynamic_cast<UISignDesc*>(CCBLoader::GetMe()->GetNode(kDescLayout, this));
        // Null both when the layout gives no node and when its node is of another type.
        if (!popup) {
            engine::logAt(engine::LogLevel::Warning, "sign-in help layout %s did not load", kDescLayout);
            return;
        }
        // Attached before centring, which works from the parent.
        m_pWindow->addChild(popup);
        popup->centerToParentWindow();
        popup->setIsClickAndVisible(true, true);
    });
}

void UISignLogic::onClickButtonCallBack_UISignCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UISignCloseBtn", [this] {
        UISign* window = m_pWindow;
        if (!window)
            return;
        // The window holds this logic and goes inside its own button's press.
        keepUntilFrameEnd({window, this});
        window->setIsClickAndVisible(false, true);
        // Cleared before the HUD is told, so a RefreshUI or a help or close press from here on
        // stops at its null test. The local copy above still serves this call.
        m_pWindow = nullptr;
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* logic = hud->getUIMainLogic())
                logic->ShowUISign_Null();
    });
}

// Entry k runs from 1 to 4. The request names the reward by its required days, not by its place in
// the strip: if entry 2 needs 10 days, 10 is sent, as one byte.
void UISignLogic::claimTotal(int k) {
    guarded("claimTotal", [this, k] {
        Packets::CGSignTotal message;
        message.m_nRequiredDays = static_cast<uint8_t>(m_arrRequiredDays[k - 1]);
        SocketOutputStream::SendPacket(&message);
    });
}

void UISignLogic::onClickButtonCallBack_UISignScroll2Node1Btn(engine::Ref*, engine::ControlEvent) {
    claimTotal(1);
}
void UISignLogic::onClickButtonCallBack_UISignScroll2Node2Btn(engine::Ref*, engine::ControlEvent) {
    claimTotal(2);
}
void UISignLogic::onClickButtonCallBack_UISignScroll2Node3Btn(engine::Ref*, engine::ControlEvent) {
    claimTotal(3);
}
void UISignLogic::onClickButtonCallBack_UISignScroll2Node4Btn(engine::Ref*, engine::ControlEvent) {
    claimTotal(4);
}

void UISignLogic::onClickCallBack_UIItemAction_Skill(engine::Ref* userObject) {
    guarded("onClickCallBack_UIItemAction_Skill", [userObject] {
        // Expects the Integer that layOutDays attached; null or another type ends the call without
        // an event.
        auto* goods = dynamic_cast<engine::Integer*>(userObject);
        if (!goods)
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = 1;
        // The goods id is the only value here that differs from press to press.
        param.nParam1[1] = goods->getValue();
        param.nParam1[2] = 0;
        param.nParam1[4] = 0;
        param.nParam1[5] = -1;
        Events::EventInterface::ExecuteCallbackEvent(kItemInfoEvent, &param);
    });
}
