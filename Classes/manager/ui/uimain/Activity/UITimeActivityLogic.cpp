/*
 * Runs the limited-time activity window as a two-step exchange with the server. OpenUITimeActivity
 * sends the first request, InitUITimeActivity builds the list from DataManager's records and picks
 * the first entry, that pick requests the details of its type, and InitUITimeActivityItem builds
 * the detail pane. Both builders need a loaded window, so init has to come before them, and again
 * after releaseUI. The picked button, its type and the scroll memo carry over between these calls.
 */
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"

#include <algorithm>

#include "Packets/Activity/TimeActivityMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/activity/ActTimeDataMgr.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UILimitedTimeActivity.h"
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UITimeActivityLogic";
// As a value of m_fScrollMemo this means "show the pane from its top". A smaller value makes the
// next detail build read the pane's present position first, so the 0 written by a claim is a
// request and not a position.
constexpr float kAtTop = 1.0f;

// Unboxes the id that a click callback receives. Null or an object of another type gives 0, which
// the claim and award handlers turn away with their id < 1 test.
int intOf(engine::Ref* object) {
    auto* boxed = dynamic_cast<engine::Integer*>(object);
    return boxed ? boxed->getValue() : 0;
}
} // namespace

// The new object belongs to the autorelease pool, so a caller has to retain it to keep it. No
// window is loaded here; that is left to init.
UITimeActivityLogic* UITimeActivityLogic::createUITimeActivityLogic() {
    auto* logic = new UITimeActivityLogic();
    logic->autorelease();
    return logic;
}

UITimeActivityLogic::~UITimeActivityLogic() {
    reportingCall(kSource, __LINE__, "~UITimeActivityLogic", false, [this] {
        releaseUI();
        return true;
    });
}

bool UITimeActivityLogic::init() {
    reportingCall(kSource, __LINE__, "init", false, [this] {
        if (m_pWindow)
            return true;
        auto* window = dynamic_cast<UILimitedTimeActivity*>(
            CCBLoader::GetMe()->GetNode(UILimitedTimeActivity::kLayoutPath, this));
        if (!window) {
            MyAssert(kSource, __LINE__, "init", "window", "%s did not load",
                     UILimitedTimeActivity::kLayoutPath);
            return false;
        }
        m_pWindow = window;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->setUITimeActivityLogic(this);
        window->centerToParentWindow();
        // Stays hidden until one of the two builders has filled it and shows it.
        window->setIsClickAndVisible(false, true);
        return true;
    });
    return true;
}

void UITimeActivityLogic::OpenUITimeActivity() {
    Packets::CGActivityTime ask;
    SocketOutputStream::SendPacket(&ask);
}

void UITimeActivityLogic::InitUITimeActivity() {
    reportingCall(kSource, __LINE__, "InitUITimeActivity", false, [this] {
        engine::Array* records = DataManager::getInstance()->getActivityList();
        CustomScrollView* list = m_pWindow ? m_pWindow->getList() : nullptr;
        if (!records || !list || !list->getContainer())
            return true;
        engine::Node* container = list->getContainer();
        container->removeAllChildren();
        container->setPositionY(0);
        // The button lay in the rows just removed and is held by a plain pointer. Left set, the
        // pick below would read the tag of an object that may be gone.
        m_pSelectedButton = nullptr;
        float total = 0;
        for (std::size_t k = 0; k < records->count(); ++k) {
            auto* record = static_cast<ActivityTimeData*>(records->objectAtIndex(k));
            auto* row = dynamic_cast<UIScrollLimitedTimeActivity01*>(
                CCBLoader::GetMe()->GetNode(UIScrollLimitedTimeActivity01::kLayoutPath, nullptr));
            if (!row)
                continue;
            row->setTag(static_cast<int>(k));
            container->addChild(row);
            total += row->getContentSize().height;
            CCSpriteButton* button = row->getButton();
            // A row without a button stays in the list and keeps its height, but gets no name and
            // no callback.
            if (!button)
                continue;
            row->initView(this,
                          UIScrollLimitedTimeActivity01::callback(&UITimeActivityLogic::onClickActivity));
            // The button's tag is the activity type, while the row's tag is its place in the list.
            // onClickActivity reads the type from here, so the tag must be set before the pick
            // below.
            button->setTag(record->getActivityTimeType());
            const std::string& name = record->getActivityTimeName();
            button->setUserObject(engine::String::create(name));
            button->setTitleForState(name, engine::kControlStateNormal);
            // The picked entry is shown by the highlighted state, so that state needs the name as
            // well.
            button->setTitleForState(name, engine::kControlStateHighlighted);
            if (auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitleLabel()))
                title->setString(name);
            // Goes through the click handler so that the first entry is highlighted and its
            // details are requested just as for a real click.
            if (k == 0)
                onClickActivity(button);
        }
        m_fScrollMemo = kAtTop;
        const engine::Size view = list->getViewSize();
        // Rows are stacked downwards from the content's top edge, and a short list is stretched to
        // the view so that it starts at the top. With a view of 300 and two rows of 80 the height
        // is 300 and the rows sit at 220 and 140; five such rows give 400 and run from 320 down to
        // 0.
        const float height = std::max(view.height, total);
        list->setContentSize(engine::Size(view.width, height));
        list->topContent();
        float y = height;
        if (engine::Array* rows = container->getChildren()) {
            for (std::size_t i = 0; i < rows->count(); ++i) {
                auto* row = static_cast<engine::Node*>(rows->objectAtIndex(i));
                y -= row->getContentSize().height;
                row->setPosition(engine::Point(0, y));
            }
        }
        m_pWindow->setIsClickAndVisible(true, true);
        return true;
    });
}

void UITimeActivityLogic::onClickActivity(engine::Ref* sender) {
    auto* button = dynamic_cast<CCSpriteButton*>(sender);
    if (!button)
        return;
    m_fScrollMemo = kAtTop;
    // The old highlight is dropped only if both the button and its type differ from the new ones.
    // A second click on the same entry keeps it lit and asks for its details again.
    if (m_pSelectedButton && m_pSelectedButton != button && m_pSelectedButton->getTag() != button->getTag()) {
        m_pSelectedButton->setHighlighted(false);
        m_pSelectedButton = nullptr;
    }
    m_pSelectedButton = button;
    m_nSelectedType = button->getTag();
    button->setHighlighted(true);
    if (m_nSelectedType >= 0) {
        Packets::CGActivityTimeType ask;
        ask.m_nType = static_cast<int16_t>(m_nSelectedType);
        SocketOutputStream::SendPacket(&ask);
    }
}

void UITimeActivityLogic::InitUITimeActivityItem(int type) {
    reportingCall(kSource, __LINE__, "InitUITimeActivityItem", false, [this, type] {
        m_nSelectedType = type;
        ActivityTimeData* record =
            type >= 0 ? DataManager::getInstance()->getActivityTimeData(type) : nullptr;
        CustomScrollView* detail = m_pWindow ? m_pWindow->getDetail() : nullptr;
        if (!record || !record->getActivityTimeItemArray() || !detail)
            return true;
        // Has to happen before setContainer, since the position belongs to the pane about to be
        // replaced. After a claim the memo is 0, so a pane standing at -120 puts -120 here and the
        // new pane is moved there at the end.
        if (m_fScrollMemo < kAtTop && detail->getContainer())
            m_fScrollMemo = detail->getContainer()->getPositionY();
        if (engine::LabelTTF* remark = m_pWindow->getRemark())
            remark->setString(record->getActivityTimeRemark());
        auto* pane = dynamic_cast<UILimitedTimeActivityScroll*>(
            CCBLoader::GetMe()->GetNode(UILimitedTimeActivityScroll::kLayoutPath, nullptr));
        if (!pane)
            return true;
        // The old pane goes with the container it is replaced by.
        detail->setContainer(pane);
        if (engine::LabelTTF* time = pane->getTime())
            time->setString(record->getActivityTimeTime());
        pane->setTactivityText(record->getActivityTimeText());
        engine::Node* rows = pane->getRows();
        engine::Array* slots = record->getActivityTimeItemArray();
        int total = 0;
        // Slots that could not be shown add 0. Three rows of 120 make the rows node 360 high;
        // without a rows node the loop does not run at all.
        for (std::size_t i = 0; rows && i < slots->count(); ++i)
            total += addSlotRow(rows, static_cast<ActivityTimeItem*>(slots->objectAtIndex(i)),
                                static_cast<int>(i));
        if (rows)
            rows->setContentSize(engine::Size(rows->getContentSize().width, static_cast<float>(total)));
        pane->updateLayout();
        detail->setContentSize(pane->getContentSize());
        // An exact comparison works here because the memo is set from the same constant and not
        // computed.
        if (m_fScrollMemo == kAtTop)
            detail->topContent();
        else
            pane->setPositionY(m_fScrollMemo);
        m_pWindow->setIsClickAndVisible(true, true);
        return true;
    });
}

// A layout that fails to load or a null slot adds nothing and answers 0, so the caller's sum
// counts only rows that are really there. The activity id and the item ids travel with the
// callbacks as boxed integers, which intOf opens again on a click.
int UITimeActivityLogic::addSlotRow(engine::Node* rows, ActivityTimeItem* slot, int index) {
    auto* row = dynamic_cast<CustomTimeActivity*>(
        CCBLoader::GetMe()->GetNode(CustomTimeActivity::kLayoutPath, nullptr));
    if (!row || !slot)
        return 0;
    row->setTag(index);
    rows->addChild(row);
    row->setTactivityText(slot->getActText(), slot->getRecive());
    if (CustomLabelTTFLink* text = row->getText())
        text->setClickCallBack(this, &UITimeActivityLogic::onClickTextLink);
    row->initView(this, static_cast<CustomTimeActivity::Callback>(&UITimeActivityLogic::onClickReceive),
                  engine::Integer::create(slot->getActID()));
    engine::Array* awards = slot->getAwardArray();
    for (int c = 0; c < CustomTimeActivity::kCells; ++c) {
        UIItemActionClick* cell = row->getCell(c);
        if (!cell)
            continue;
        auto* award =
            awards ? dynamic_cast<AwardItem*>(awards->objectAtIndex(static_cast<std::size_t>(c))) : nullptr;
        // The row has a fixed number of cells, so those without an award are hidden. A slot with
        // no award array hides them all.
        if (!award) {
            cell->setVisible(false);
            continue;
        }
        cell->initView(award->getPropID(), award->getCount(), this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UITimeActivityLogic::onClickAward),
                       engine::Integer::create(award->getPropID()), 0);
        cell->setVisible(true);
    }
    return static_cast<int>(row->getContentSize().height);
}

void UITimeActivityLogic::onClickReceive(engine::Ref* slotId) {
    // Below kAtTop, so the rebuild that follows the claim keeps the pane's position. Picking an
    // activity sets the memo back to the top.
    m_fScrollMemo = 0;
    const int id = intOf(slotId);
    if (id < 1)
        return;
    Packets::CGActivityTimeReceive ask;
    ask.m_nActID = id;
    SocketOutputStream::SendPacket(&ask);
}

void UITimeActivityLogic::onClickAward(engine::Ref* itemId) {
    const int id = intOf(itemId);
    if (id < 1)
        return;
    GoodsItem* goods = GoodsItem::createGoods();
    if (DBManager* db = DBManager::getInstance())
        db->queryGood(id, goods);
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    // The popup gets the id held by the goods object after the query, not the clicked id itself.
    param.nParam1[1] = goods->f_id;
    param.nParam1[5] = -1;
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
}

void UITimeActivityLogic::onClickTextLink(engine::Ref*) {}

void UITimeActivityLogic::onClickButtonCallBack_UILimitedTimeActivityBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UILimitedTimeActivityBtn");
    releaseUI();
}

void UITimeActivityLogic::releaseUI() {
    // The local reference keeps the window alive while the member is already empty. A forgetWindow
    // call for this window during the teardown then finds no match and returns, and a second
    // releaseUI skips this block.
    if (engine::RefPtr<UILimitedTimeActivity> window = m_pWindow) {
        m_pWindow.reset();
        window->detachLogic();
        if (window->getParent()) {
            window->setIsClickAndVisible(false, true);
            window->removeFromParent();
        }
        // The close button's press is still running on the window.
        window->retain();
        // Balances the retain above: the window lives on until the autorelease pool is drained,
        // past the end of this method.
        window->autorelease();
    }
    m_pSelectedButton = nullptr;
    m_nSelectedType = -1;
    // Runs even when there was no window. The list can be built again only after new records have
    // come in.
    DataManager::getInstance()->removeAllActivityData();
}

// Drops the reference only for the window held now, so a late call from an older one cannot clear
// its successor. The picked button lies inside that window and has to be forgotten with it.
void UITimeActivityLogic::forgetWindow(UILimitedTimeActivity* window) {
    if (m_pWindow.get() != window)
        return;
    m_pSelectedButton = nullptr;
    m_pWindow.reset();
}
