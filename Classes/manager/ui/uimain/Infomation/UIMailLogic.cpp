/*
 * Fills the mail box with one row per entry of DataManager's mailList and closes the box again.
 * initView links the box and builds the rows first, then registers packetHandler, which rebuilds
 * them on each refresh event. A rebuild starts from an emptied container, so no row outlives the
 * list it came from. The two close buttons share closeBox; the other button handlers only write to
 * the log.
 */
#include "manager/ui/uimain/Infomation/UIMailLogic.h"

#include <vector>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Infomation/UIInformationMailBar.h"
#include "manager/ui/uimain/Infomation/UIMail.h"

namespace {
// Source tag that both catch blocks pass to MyAssert.
constexpr const char* kSource = "Classes/manager/ui/uimain/Infomation/UIMailLogic";
} // namespace

UIMailLogic* UIMailLogic::create() {
    auto* logic = new UIMailLogic();
    // Something must hold the logic before the autorelease pool drains; UIMail::bindHosted does so
    // through setUIMailLogic.
    logic->autorelease();
    return logic;
}

void UIMailLogic::initView(UIMail* window) {
    try {
        // Must come before setEmailList, which returns at once while there is no box.
        m_pUIMail = window;
        setEmailList();
        Events::EventInterface::PushCallbackEvent(
            Events::CE_UI_REFRESH_EMAIL_LIST, this,
            static_cast<Events::EVENT_EXE>(&UIMailLogic::packetHandler));
    } catch (...) {
        MyAssert(kSource, __LINE__, "initView", "FALSE", "%s", "");
    }
}

int UIMailLogic::packetHandler(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_REFRESH_EMAIL_LIST)
        setEmailList();
    return 1;
}

void UIMailLogic::setEmailList() {
    try {
        CustomScrollView* scroll = m_pUIMail ? m_pUIMail->getScroll() : nullptr;
        engine::Node* container = scroll ? scroll->getContainer() : nullptr;
        if (!container)
            return;
        container->removeAllChildrenWithCleanup(true);
        container->setPositionY(0);
        // Taken by value, so the loop works on a fixed list even if the shared one changes while
        // rows are being loaded.
        const std::vector<CEamilList::CEamil> mails = DataManager::getInstance()->mailList;
        if (mails.empty())
            return;
        float y = 0;
        float rowHeight = 0;
        // The test lowers the unsigned index before use, so it cannot wrap inside the loop: with
        // three mails it takes 2, 1, 0, and mail 0 gets the highest y.
        for (std::size_t i = mails.size(); i-- > 0;) {
            auto* row = dynamic_cast<UIInformationMailBar*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
            // A row that fails to load is skipped without advancing y, so it leaves no gap.
            if (!row)
                continue;
            row->initView(mails[i]);
            // With the anchor at the lower left, y is the row's bottom edge and the next row
            // starts at y plus this row's height.
            row->setAnchorPoint(engine::Point(0, 0));
            row->setPosition(engine::Point(0, y));
            container->addChild(row);
            row->setUIMailLogic(this);
            rowHeight = row->getContentSize().height;
            y += rowHeight;
        }
        const engine::Size size = container->getContentSize();
        if (y + rowHeight > size.height) {
            scroll->setContentSize(engine::Size(size.width, y));
        } else {
            // A short list is lifted by the unused height. Two rows of 100 in a height of 400
            // stand at 0 and 100; up is 200, so they move to 200 and 300, and the top row ends at
            // 400.
            const float up = size.height - y;
            for (std::size_t i = 0; i < container->getChildrenCount(); ++i) {
                engine::Node* child = container->getChildAt(i);
                child->setPositionY(child->getPosition().y + up);
            }
        }
        scroll->topContent();
        m_pUIMail->setIsClickAndVisible(true, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "setEmailList", "FALSE", "%s", "");
    }
}

void UIMailLogic::closeBox(const char* button) {
    logButton(button);
    if (!m_pUIMail)
        return;
    // The box holds this logic: closing it may end both.
    engine::RefPtr<UIBaseLogic> self(this);
    m_pUIMail->setIsClickAndVisible(false, true);
    m_pUIMail->removeMe();
}

void UIMailLogic::logButton(const char* button) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_%s", button);
}

void UIMailLogic::onClickButtonCallBack_UIMailCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeBox("UIMailCloseBtn");
}
void UIMailLogic::onClickButtonCallBack_SettingCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeBox("SettingCloseBtn");
}

// Defines a handler whose whole work is to log its button's name. The name is pasted into the
// method name and also turned into the logged text, so the two cannot differ.
#define MAIL_LOGGED_BUTTON(Name)                                                                             \
    void UIMailLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                     \
        logButton(#Name);                                                                                    \
    }
MAIL_LOGGED_BUTTON(getBtn)
MAIL_LOGGED_BUTTON(MailBarNodeBtn)
MAIL_LOGGED_BUTTON(MailBarNodeDelBtn)
MAIL_LOGGED_BUTTON(InfoLayer4Btn1)
MAIL_LOGGED_BUTTON(InfoLayer4Btn2)
MAIL_LOGGED_BUTTON(InfoLayer4Btn3)
MAIL_LOGGED_BUTTON(InfoLayer4Btn4)
MAIL_LOGGED_BUTTON(InfoLayer4Btn5)
#undef MAIL_LOGGED_BUTTON
