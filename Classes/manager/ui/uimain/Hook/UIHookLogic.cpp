/*
 * Controls both ends of an auto-battle: the start window, which it loads and keeps, and the end
 * report, which it is given as a view. A start message resets and shows the start window; typed
 * counts are limited by the bag, and a confirmed question sends the count and the option flag. An
 * end message turns the stored summary into one text, sizes the scroll area to it and shows the
 * report. Item count messages refresh the two slots while the start window is visible.
 */
#include "manager/ui/uimain/Hook/UIHookLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/PK/CGGuaJi.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CheckImages.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/hook/HookData2.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Hook/HookTexts.h"
#include "manager/ui/uimain/Hook/UIHookEnd.h"
#include "manager/ui/uimain/Hook/UIHookStart.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Hook/UIHookLogic";
// The text after the charm count, and the question before a start.
constexpr int kCountSuffix = 2418;
constexpr int kStartQuestion = 100061;
// The report's texts: the line mark, the three totals, start and end.
constexpr int kLineMark = 3013;
constexpr int kExpCaption = 4548;
constexpr int kSecondCaption = 5221;
constexpr int kThirdCaption = 4549;
constexpr int kStartCaption = 100303;
constexpr int kEndCaption = 100304;
// Five fields, month to second, without a year, such as 03-07 09:05:00. The count and order must
// suit the function that fills them.
constexpr const char* kReportTime = "%02d-%02d %02d:%02d:%02d";
constexpr float kLineHeight = 20.0f;

// Registering and looking up must use the same member pointer, so both get it here. The cast to
// the general handler type is valid only with a UIHookLogic as the target.
Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UIHookLogic::onEvent);
}

// A null list or an entry that is not an Integer reads as 0, so a malformed entry still produces a
// report line.
int intAt(engine::Array* list, int i) {
    auto* value = list ? dynamic_cast<engine::Integer*>(list->objectAtIndex(i)) : nullptr;
    return value ? value->getValue() : 0;
}
} // namespace

// Returns an autoreleased object, so the caller must retain it to keep it, as UIHookEnd does
// through holdLogic. It returns null only when the view is null, before init has registered
// anything.
UIHookLogic* UIHookLogic::createLogic(UIHookEnd* view) {
    auto* logic = new UIHookLogic();
    if (!logic->init(view)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

UIHookLogic::~UIHookLogic() {
    // Event entries and the start window both hold this object's address. The window is also a
    // child of the HUD and can outlive the logic, so its back pointer and the edit box's delegate
    // are cleared too.
    Events::EventInterface::DelCallbackEventByObject(this);
    if (m_pStart) {
        m_pStart->setUIHookLogic(nullptr);
        if (CustomEditBox* box = m_pStart->getCountBox())
            box->setDelegate(nullptr);
    }
}

bool UIHookLogic::init(UIHookEnd* view) {
    if (!view)
        return false;
    m_pView = view;
    // If the container is not the expected cell, the pointer stays null; showHookEnd2 then skips
    // the text but still shows the report.
    if (engine::ScrollView* report = view->getReportView())
        m_pReportCell = dynamic_cast<UIScrollHookEnd*>(report->getContainer());
    if (engine::ScrollView* second = view->getSecondView())
        m_pSecondCell = dynamic_cast<UIScrollHookEnd02*>(second->getContainer());
    m_pStart.reset(dynamic_cast<UIHookStart*>(CCBLoader::GetMe()->GetNode(UIHookStart::kLayoutPath, this)));
    if (m_pStart) {
        // The window joins the HUD before it is centred, because centring goes by the parent. It
        // starts hidden and waits for the start message.
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(m_pStart.get());
        m_pStart->centerToParentWindow();
        m_pStart->setIsClickAndVisible(false, true);
        m_pStart->setUIHookLogic(this);
        if (CustomEditBox* box = m_pStart->getCountBox())
            box->setDelegate(this);
    } else {
        // A failed load is reported but does not fail init: the end report must still work, and
        // each method that uses the start window checks for null.
        MyAssert(kSource, __LINE__, "init", "m_pStart", "%s", UIHookStart::kLayoutPath);
    }
    registerEvent();
    return true;
}

void UIHookLogic::registerEvent() {
    using Events::EventInterface;
    EventInterface::PushCallbackEvent(Events::CE_UI_MSG_HANGUP_END, this, handler());
    EventInterface::PushCallbackEvent(Events::CE_UI_MSG_HANGUP_START, this, handler());
    // Only this event is checked for an earlier registration; the two above are pushed each time,
    // so this method is to run once per object, as it does from init.
    if (EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                                          handler()) == 0)
        EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler());
}

int UIHookLogic::onEvent(Events::EventInfo& info) {
    // No exception leaves the handler: it is reported, and 1 is returned as in every other case.
    try {
        switch (info.eventID) {
        case Events::CE_UI_MSG_HANGUP_START:
            showHookStart();
            break;
        case Events::CE_UI_MSG_HANGUP_END:
            showHookEnd2();
            break;
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
            // A hidden window can skip the update, since showHookStart reads both counts from the
            // bag again when it opens.
            if (!m_pStart || !m_pStart->isVisible())
                break;
            if (const Events::EVENTPARAM* param = info.executeParam) {
                // The first number is the item's id, the second its new count. Any item other than
                // the two shown here gives a null slot and is ignored.
                const int goods = param->nParam1[0];
                UIItemAction* slot = goods == kCharm        ? m_pStart->getCharmSlot()
                                     : goods == kSecondItem ? m_pStart->getSecondSlot()
                                                            : nullptr;
                if (slot)
                    slot->setItemNum(param->nParam1[1]);
            } else {
                MyAssert(kSource, __LINE__, "onEvent", "info.executeParam", "%s", "");
            }
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIHookLogic::showHookStart() {
    if (!m_pStart)
        return;
    // Nothing carries over from an earlier opening: the count goes back to 1 and the option to
    // off, and the two refresh calls bring the widgets in line before the window appears.
    m_nGuaJiFuCount = 1;
    m_bChoseFlag = 0;
    refreshUIHookStartChoseButton();
    refreshGuaJiFu();
    for (UIItemAction* slot : {m_pStart->getCharmSlot(), m_pStart->getSecondSlot()}) {
        if (!slot)
            continue;
        const int goods = slot == m_pStart->getCharmSlot() ? kCharm : kSecondItem;
        slot->setItemIconByItemID(goods);
        slot->setItemNum(hook::bagCount(goods));
    }
    m_pStart->setIsClickAndVisible(true, true);
}

void UIHookLogic::refreshUIHookStartChoseButton() {
    if (m_pStart)
        setCheckImages(m_pStart->getChoseBtn(), m_bChoseFlag != 0);
}

void UIHookLogic::refreshGuaJiFu() {
    if (!m_pStart)
        return;
    // The box and the label are both written from the member, so a typed value that was cut down
    // is replaced on screen by the count in force.
    const std::string count = std::to_string(m_nGuaJiFuCount);
    if (CustomEditBox* box = m_pStart->getCountBox())
        box->setText(count);
    if (engine::LabelTTF* label = m_pStart->getTimeLabel())
        label->setString(count + Language::GetText(kCountSuffix));
}

void UIHookLogic::applyTypedCount() {
    CustomEditBox* box = m_pStart ? m_pStart->getCountBox() : nullptr;
    if (!box)
        return;
    // The count is kept between 1 and the charms the bag holds.
    const int atLeastOne = std::max(decimal::leading(box->getText()), 1);
    // With 5 charms held, typing 12 gives 5, and typing 0 gives 1. With none held the upper limit
    // wins: min(1, 0) gives 0.
    m_nGuaJiFuCount = std::min(atLeastOne, std::max(hook::bagCount(kCharm), 0));
    refreshGuaJiFu();
}

void UIHookLogic::editBoxReturn(engine::EditBox* /*editBox*/) {
    applyTypedCount();
}

// Called back by the question that the start button opens. It uses the count as fixed when that
// question was shown.
void UIHookLogic::liXianGuaJi(engine::Ref* /*object*/) {
    if (m_pStart)
        m_pStart->setIsClickAndVisible(false, true);
    // One byte carries the count: more than it holds is sent as the most it can.
    Packets::CGGuaJi packet;
    // The limits must be applied before the cast, which keeps only the low eight bits: 300 would
    // otherwise go out as 44.
    packet.m_nCharms = static_cast<uint8_t>(std::min(std::max(m_nGuaJiFuCount, 0), kMostCharmsSent));
    packet.m_nOption = m_bChoseFlag;
    SocketOutputStream::SendPacket(&packet);
}

// Builds the whole report as one string while counting its lines, then sizes label and scroll area
// from that count. Without a summary or a view nothing changes on screen.
void UIHookLogic::showHookEnd2() {
    HookData2* summary = DataManager::getInstance()->getHookData2();
    if (!summary || !m_pView)
        return;
    std::string text;
    int lines = 0;
    // Adds one caption line and counts it; the height below relies on the count, so each optional
    // total must go through here.
    const auto total = [&](int caption, int value) {
        text += Language::GetText(kLineMark) + Language::GetText(caption) + std::to_string(value) + "\n";
        ++lines;
    };
    // The first total is left out when zero or negative; the other two are left out only at zero.
    if (summary->m_nHookValue1 >= 1)
        total(kExpCaption, summary->m_nHookValue1);
    if (summary->m_nHookValue2 != 0)
        total(kSecondCaption, summary->m_nHookValue2);
    if (summary->m_nHookValue3 != 0)
        total(kThirdCaption, summary->m_nHookValue3);
    text += "\n";
    text += Language::GetText(kStartCaption) +
            Utils::getCurrentTimeText_NO_Y(summary->m_nStartTime, kReportTime) + "\n";
    // The goods and count lists run in parallel: entry i of one belongs to entry i of the other. A
    // missing goods list means no item lines.
    const int items = summary->m_arrGoods ? static_cast<int>(summary->m_arrGoods->count()) : 0;
    for (int i = 0; i < items; ++i) {
        char count[32];
        // The text needs at most 14 characters plus the end mark, even for the lowest int, so 32
        // bytes are enough.
        std::snprintf(count, sizeof count, " * %d", intAt(summary->m_arrCount.get(), i));
        text += Language::GetText(kLineMark) +
                DBManager::getInstance()->queryGoodName(intAt(summary->m_arrGoods.get(), i)) + count + "\n";
    }
    text += Language::GetText(kEndCaption) +
            Utils::getCurrentTimeText_NO_Y(summary->m_nEndTime, kReportTime) + "\n";

    engine::LabelTTF* label = m_pReportCell ? m_pReportCell->getText() : nullptr;
    engine::ScrollView* scroll = m_pView->getReportView();
    if (label) {
        label->setString(text);
        // The 2 stands for the start and end lines. With three totals and two items there are 7
        // rows, so the height is 20 x 7 + 20 = 160, the extra 20 matching the blank line. A label
        // that measures taller keeps its own height.
        const float rows = static_cast<float>(lines + 2 + items);
        const float height = std::max(kLineHeight * rows + kLineHeight, label->getContentSize().height);
        label->setContentSize(engine::Size(label->getContentSize().width, height));
        if (scroll) {
            // The content is never made smaller than it already is, so a short report still fills
            // the area.
            const float content = std::max(height, scroll->getContentSize().height);
            scroll->setContentSize(engine::Size(scroll->getContentSize().width, content));
            label->setPositionY(content);
            // Y grows upwards, so this offset puts the top of the content at the top of the view:
            // a view of 200 with content of 260 gives -60, and the report opens at its first line.
            if (engine::Node* container = scroll->getContainer())
                container->setPositionY(scroll->getViewSize().height - content);
        }
    }
    m_pView->setIsClickAndVisible(true, true);
}

void UIHookLogic::onClickButtonCallBack_UIHookStartChoseBtn(engine::Ref*, engine::ControlEvent) {
    // The flag holds 0 or 1 and is sent as it stands in the packet's option field.
    m_bChoseFlag = m_bChoseFlag ? 0 : 1;
    refreshUIHookStartChoseButton();
}

void UIHookLogic::onClickButtonCallBack_UIHookStarkBtn01(engine::Ref*, engine::ControlEvent) {
    // A count typed without return counts as typed.
    applyTypedCount();
    // Nothing is sent yet: the packet leaves from liXianGuaJi when the question calls it back, and
    // the start window stays open until then.
    UITips2::createAndShowInGameScene(Language::GetText(kStartQuestion), this,
                                      tipsSelector<UIHookLogic>(&UIHookLogic::liXianGuaJi), nullptr);
}

void UIHookLogic::onClickButtonCallBack_UIHookStarkCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closing sends nothing, and the count and option left behind are reset at the next opening.
    if (m_pStart)
        m_pStart->setIsClickAndVisible(false, true);
}

void UIHookLogic::onClickButtonCallBack_UIHookStartIBuyBtn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIHookStartIBuyBtn01");
    hook::requestBuy(kCharm);
}

void UIHookLogic::onClickButtonCallBack_UIHookStartIBuyBtn02(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIHookStartIBuyBtn02");
    // Takes the same route as the charm button; the slot's number changes only when the bag's item
    // count message arrives.
    hook::requestBuy(kSecondItem);
}
