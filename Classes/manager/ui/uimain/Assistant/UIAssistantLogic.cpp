/*
 * Runs the assistant window from its hidden load to its release. InitUIAssistant fills page 1 with
 * one block for each profit type and pages 2 to 6 with need rows, all read from DataManager. A row
 * that can be pressed carries only its page and record id, so a press looks the record up again
 * and acts on its action kind. Page turns pass through SetSelectBtn, which may clear m_bPageReady
 * until onClickBack_ChangePage sets it again. releaseUI may run inside a row's press, so it drops
 * the window with a delay.
 */
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/Helper/HelperData.h"
#include "data/Helper/HelperPacket.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Assistant/HelperData.h"
#include "manager/ui/uimain/Assistant/UIAssistant.h"
#include "manager/ui/uimain/Assistant/UIAssistantContent.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Assistant/UIAssistantLogic";
// The first page's blocks start below this height.
constexpr int kProfitPageTop = 50;

// What a row's action kind does.
enum ActionKind { OpenFeature = 0, EnterMap = 1, Route = 2 };
// The need row of kind 1 that resumes the quest auto-run, and its event.
constexpr int kResumeQuestValue = 9;
constexpr int kResumeQuestEvent = 169;
// Scenes of the guild map entries.
constexpr int kZhenmotaScene = 20321;
constexpr int kFactionWarScene = 20244;

// A feature a row opens: the event it raises (0 none) with its first int,
// after which the window closes.
struct FeatureRow {
    // Matched against the record's m_nActionTarget.
    int value;
    int event;
    int param;
};
// A row with this event still counts as found, so a press on it closes the window and raises
// nothing.
constexpr int kNoEvent = 0;
// Target 2 raises event 400 and closes the window; target 3 is not listed, so the press does
// nothing and the window stays.
constexpr FeatureRow kBlockAFeatures[] = {{1, 262, 0}, {2, 400, 0}};
constexpr FeatureRow kNeedFeatures[] = {
    {1, 411, 406}, {5, 400, 0},  {7, 262, 0},  {12, 262, 0},      {15, 285, 0},      {16, 267, 0},
    {17, 318, 0},  {18, 281, 0}, {20, 264, 0}, {21, kNoEvent, 0}, {22, kNoEvent, 0}, {23, kNoEvent, 0},
};

// N is deduced from the array, so tables of different lengths share the search. The first match
// wins.
template <std::size_t N> const FeatureRow* featureOf(const FeatureRow (&rows)[N], int value) {
    for (const FeatureRow& row : rows)
        if (row.value == value)
            return &row;
    return nullptr;
}

void raise(int eventId, int param = 0) {
    // The payload lives on this stack frame, so its address is good only while the call below
    // runs.
    Events::EVENTPARAM payload;
    payload.nParam1[0] = param;
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(eventId), &payload);
}

// Raises the feature's event; false when the value opens nothing.
template <std::size_t N> bool openFeature(const FeatureRow (&rows)[N], int value) {
    const FeatureRow* row = featureOf(rows, value);
    if (!row)
        return false;
    if (row->event != kNoEvent)
        raise(row->event, row->param);
    return true;
}

// 3 of 10 reads "3 / 10".
std::string progressText(int current, int total) {
    return std::to_string(current) + " / " + std::to_string(total);
}

// Null for an unknown type; createHelperPro then builds a block with no title and a count of 0.
engine::Array* blockRows(int type) {
    DataManager* state = DataManager::getInstance();
    switch (type) {
    case HelperProA:
        return state->getHelperProAList();
    case HelperProB:
        return state->getHelperProBList();
    case HelperProC:
        return state->getHelperProCList();
    default:
        return nullptr;
    }
}

// Fills a first-page row from its record.
void fillBlockRow(UIAssistantContentList& row, engine::Ref* record, UIAssistantLogic* logic, int page) {
    // The record's class picks the branch, not the block's type. Only A rows get a target and
    // callback; B and C rows never call initDate here, so pressed() finds no target and does
    // nothing.
    if (auto* a = dynamic_cast<HelperProA_DB*>(record)) {
        row.initDate(logic, helperRowCallback(&UIAssistantLogic::onClickBack_HelperA),
                     HelperData::create(page, a->m_nID));
        uiset::text(row.getName(), a->m_strName);
        uiset::text(row.getProgress(), progressText(a->m_nDoneCount, a->m_nTotalCount));
        // For kind 3 the target is a number of seconds, not a destination: 90 counts down a minute
        // and a half, 0 shows the ready title.
        row.setLogicData(a->m_nActionKind, a->m_nActionTarget);
    } else if (auto* b = dynamic_cast<HelperProB_DB*>(record)) {
        uiset::text(row.getName(), b->m_strName);
        uiset::text(row.getProgress(), progressText(b->m_nDoneCount, b->m_nTotalCount));
    } else if (auto* c = dynamic_cast<HelperProC_DB*>(record)) {
        uiset::text(row.getName(), c->m_strName);
        uiset::text(row.getAmount(), std::to_string(c->m_nValue));
    }
}

// Grows the list's content to the height when it is shorter.
void fitContent(CustomScrollView& list, int height) {
    // Only ever grows: a content height of 400 becomes 650 for 650 but stays 400 for 300. The
    // width is kept.
    const engine::Size size = list.getContentSize();
    if (size.height < static_cast<float>(height))
        list.setContentSize(engine::Size(size.width, static_cast<float>(height)));
}

// Drops the fraction, so 120.8 counts as 120.
int wholeHeight(const engine::Node& node) {
    return static_cast<int>(node.getContentSize().height);
}

} // namespace

HelperData* HelperData::create(int page, int rowId) {
    auto* data = new HelperData();
    data->page = page;
    data->rowId = rowId;
    // The caller owns nothing: the row's RefPtr keeps the data, and without such a holder it goes
    // when the pool drains.
    data->autorelease();
    return data;
}

UIAssistantLogic* UIAssistantLogic::createUIAssistantLogic() {
    // Not autoreleased, unlike HelperData: the caller takes over the new object.
    return new UIAssistantLogic();
}

UIAssistantLogic::~UIAssistantLogic() {
    reportingCall(kSource, __LINE__, "~UIAssistantLogic", false, [this] {
        // Rows and window point back at the logic without holding it, so the window is detached
        // before the logic is gone.
        releaseUI();
        return true;
    });
}

bool UIAssistantLogic::init() {
    reportingCall(kSource, __LINE__, "init", false, [this] {
        // A second call keeps the loaded window; after releaseUI the pointer is null and the
        // window loads anew.
        if (m_pAssistant)
            return true;
        auto* assistant =
            dynamic_cast<UIAssistant*>(CCBLoader::GetMe()->GetNode(UIAssistant::kLayoutPath, this));
        // The cast gives null both for a failed load and for a root node of another class.
        if (!assistant) {
            MyAssert(kSource, __LINE__, "init", "assistant", "%s did not load", UIAssistant::kLayoutPath);
            return false;
        }
        // Held before it gets a parent, so the window stays alive even when there is no HUD to add
        // it to.
        m_pAssistant = assistant;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(assistant);
        assistant->setUIAssistantLogic(this);
        assistant->centerToParentWindow();
        assistant->setIsClickAndVisible(false, true);
        return true;
    });
    // The result inside goes only to reportingCall. After a failed load, InitUIAssistant finds no
    // window and stops.
    return true;
}

void UIAssistantLogic::SetUIDefPage(int page) {
    // Page 4 stays 4; 0 and 7 become 1. The value is only stored here and takes effect in
    // InitUIAssistant.
    m_nDefaultPage = page >= 1 && page <= kPages ? page : 1;
}

// Needs a loaded window: m_pAssistant is used unchecked, and InitUIAssistant tests it first.
void UIAssistantLogic::emptyPages() {
    for (int page = 1; page <= kPages; ++page)
        if (UIAssistantScrollView* view = m_pAssistant->getPage(page))
            if (CustomScrollView* list = view->getList())
                list->getContainer()->removeAllChildren();
}

void UIAssistantLogic::InitUIAssistant() {
    reportingCall(kSource, __LINE__, "InitUIAssistant", false, [this] {
        // The local reference keeps the window alive to the end of the fill, even if m_pAssistant
        // is reset on the way.
        engine::RefPtr<UIAssistant> assistant = m_pAssistant;
        if (!assistant)
            return false;
        // A later reply replaces what an earlier one built.
        emptyPages();
        InitLiftBtnText();
        // A page without a list is skipped and the others are still built.
        for (int page = 1; page <= kPages; ++page) {
            UIAssistantScrollView* view = assistant->getPage(page);
            CustomScrollView* list = view ? view->getList() : nullptr;
            if (!list)
                continue;
            // Page 2 shows need kind 1 and page 6 kind 5. createHelperNeed adds the one back when
            // it stores the page in the row's data.
            if (page > 1) {
                createHelperNeed(list, page - 1, page - 1);
                continue;
            }
            int height = kProfitPageTop;
            for (int type : {HelperProA, HelperProB, HelperProC}) {
                UIAssistantContent* block = createHelperPro(type, 0);
                if (!block)
                    continue;
                // Blocks of 200, 150 and 100 make 50 + 450 = 500, the height the list must at
                // least have.
                height += wholeHeight(*block);
                list->addChild(block);
            }
            fitContent(*list, height);
        }
        assistant->updateScrollViewPos();
        assistant->setIsClickAndVisible(true, true);
        // Set before the first selection below: that may clear m_bPageReady, and this callback is
        // what sets it again.
        if (CustomScrollView3* pages = assistant->getPagedView())
            pages->setPageChangedCallBack(
                this, CustomScrollView3::pageCallback(&UIAssistantLogic::onClickBack_ChangePage));
        SetUIDefPage(m_nDefaultPage);
        // Opens the page by the same path as a press, so highlight, scroll position and the page 1
        // title are set together.
        onClickButtonCallBack_UIAssistantLeftBtn(assistant->getLeftButton(m_nDefaultPage), m_nDefaultPage);
        return true;
    });
}

// The block comes back without a parent; the caller adds it. pageIndex counts from 0, while the
// page stored in a row's data counts from 1.
UIAssistantContent* UIAssistantLogic::createHelperPro(int type, int pageIndex) {
    auto* block = dynamic_cast<UIAssistantContent*>(
        CCBLoader::GetMe()->GetNode(UIAssistantContent::kLayoutPath, nullptr));
    if (!block) {
        MyAssert(kSource, __LINE__, "createHelperPro", "block", "%s did not load",
                 UIAssistantContent::kLayoutPath);
        return nullptr;
    }
    engine::Array* rows = blockRows(type);
    // The block titles are consecutive text ids: type 2 uses 100227 + 2 = 100229.
    if (rows)
        uiset::text(block->getTitle(), Language::GetText(kBlockTitleText + type));
    int count = 0;
    if (rows)
        for (engine::Ref* record : rows->data()) {
            if (UIAssistantContentList* row = block->addItem(count, static_cast<HelperProType>(type)))
                fillBlockRow(*row, record, this, pageIndex + 1);
            // Counts records, not loaded rows: a row that fails to load leaves its index unused
            // and is still in the number shown.
            ++count;
        }
    if (engine::LabelTTF* number = block->getCount()) {
        number->setString("  " + std::to_string(count));
        number->setVisible(type != HelperProC);
    }
    // Must follow the rows, because the block is sized to them and InitUIAssistant then adds up
    // that height.
    block->updateContentPosition();
    return block;
}

// pageKind picks the records and pageIndex + 1 is the page a press is checked against. If the two
// drift apart, onClickBack_HelperNeed ignores the rows.
void UIAssistantLogic::createHelperNeed(CustomScrollView* list, int pageKind, int pageIndex) {
    engine::Array* needs = DataManager::getInstance()->getHelperNeedList();
    if (!list || !list->getContainer() || !needs)
        return;
    int height = 0;
    for (engine::Ref* object : needs->data()) {
        auto* need = dynamic_cast<HelperNeedDB*>(object);
        if (!need || need->m_nPage != pageKind)
            continue;
        auto* row = dynamic_cast<UIAssistantContentList01*>(
            CCBLoader::GetMe()->GetNode(UIAssistantContentList01::kLayoutPath, nullptr));
        if (!row) {
            MyAssert(kSource, __LINE__, "createHelperNeed", "row", "%s did not load",
                     UIAssistantContentList01::kLayoutPath);
            // One row that fails to load costs only itself; it adds no height and the loop goes
            // on.
            continue;
        }
        row->initDate(this, helperRowCallback(&UIAssistantLogic::onClickBack_HelperNeed),
                      HelperData::create(pageIndex + 1, need->m_nID));
        uiset::text(row->getTitle(), need->m_strTitle);
        uiset::text(row->getText(), need->m_strDesc);
        // The row's button value is its star rating.
        row->setLogicData(need->m_nActionKind, need->m_nActionTarget, need->m_nButtonValue, need->m_nDone);
        if (engine::Sprite* icon = row->getIcon())
            Utils::setTexture2DByIconID(icon, need->m_nIconID);
        height += wholeHeight(*row);
        list->addChild(row);
    }
    fitContent(*list, height);
}

void UIAssistantLogic::InitLiftBtnText() {
    if (!m_pAssistant)
        return;
    DataManager* state = DataManager::getInstance();
    for (int button = 2; button <= kPages + 1; ++button) {
        // Buttons 2 to 6 count need kinds 1 to 5, so button 3 asks for kind 2. Button 7, which has
        // no page, shows the reach count.
        const int count = button <= kPages ? state->getHelperNeedDataCount(button - 1)
                                           : state->getReachDataCount(kRiseOrderReach);
        const bool shown = count >= 1;
        if (engine::Sprite* badge = m_pAssistant->getBadge(button))
            badge->setVisible(shown);
        if (engine::LabelTTF* text = m_pAssistant->getBadgeText(button)) {
            text->setVisible(shown);
            // At 0 the old number stays in the label, which is hidden.
            if (shown)
                text->setString(std::to_string(count));
        }
    }
}

bool UIAssistantLogic::SetSelectBtn(CCSpriteButton* button, int page) {
    // While a page change runs, presses are refused before anything is touched, so highlight and
    // page stay in step.
    if (!m_bPageReady || !button || !m_pAssistant)
        return false;
    // Compared by tag, so pressing the selected button again does not switch its highlight off
    // first.
    if (m_pSelectedButton && m_pSelectedButton->getTag() != button->getTag())
        m_pSelectedButton->setHighlighted(false);
    m_pSelectedButton = button;
    button->setHighlighted(true);
    // Cleared only for a real change: on the current page there may be no callback to set it
    // again, and every later press would be refused. It comes before setViewPage so that a
    // callback from within that call is not overwritten.
    if (page != m_pAssistant->getViewPage())
        m_bPageReady = false;
    m_pAssistant->setViewPage(page);
    return true;
}

void UIAssistantLogic::onClickButtonCallBack_UIAssistantLeftBtn(CCSpriteButton* button, int page) {
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_UIAssistantLeftBtn", false, [&] {
        if (page < 1 || page > kPages || !SetSelectBtn(button, page))
            return false;
        // The title depends on block A alone; rows in B or C do not change it.
        if (page == 1) {
            engine::Array* rows = DataManager::getInstance()->getHelperProAList();
            m_pAssistant->setTitleText(rows && rows->count() > 0 ? kProfitTitleText : kEmptyProfitTitleText);
        }
        return true;
    });
}

void UIAssistantLogic::onClickButtonCallBack_UIAssistantLeftBtn07(engine::Ref*, engine::ControlEvent) {
    reportingCall(kSource, __LINE__, "onClickButtonCallBack_UIAssistantLeftBtn07", false, [this] {
        // The window closes at once, without waiting for the reply.
        HelperPacket::requestHelperRiseOrder(kRiseOrderChapter);
        releaseUI();
        return true;
    });
}

void UIAssistantLogic::onClickButtonCallBack_UIAssistantCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIAssistantLogic::onClickBack_ChangePage(float page) {
    reportingCall(kSource, __LINE__, "onClickBack_ChangePage", false, [this, page] {
        if (m_pAssistant)
            m_pAssistant->updateScrollView(static_cast<int>(page) - 1);
        // Set even when the window has gone, so the flag cannot stay false.
        m_bPageReady = true;
        return true;
    });
}

void UIAssistantLogic::route(int x, int y, int sceneId, int target) {
    // A negative target is passed as the largest 32-bit value, which stands for none; 12 is passed
    // as 12.
    CustomLabelLinkManage::getInstance()->linkHandler(
        x, y, sceneId, target < 0 ? std::numeric_limits<int32_t>::max() : target);
}

void UIAssistantLogic::onClickBack_HelperA(HelperData* data) {
    reportingCall(kSource, __LINE__, "onClickBack_HelperA", false, [this, data] {
        // A press counts only while the row's own page is in view.
        if (!data || !m_pAssistant || m_pAssistant->getViewPage() != data->page)
            return false;
        const HelperProA_DB* row = DataManager::getInstance()->getHelperProAData(data->rowId);
        // The record may have been removed since the row was built; the press is then ignored.
        if (!row)
            return false;
        switch (row->m_nActionKind) {
        case OpenFeature:
            if (openFeature(kBlockAFeatures, row->m_nActionTarget))
                releaseUI();
            break;
        // Targets 3, 5 and 6 send a request and leave the window open; other targets do nothing.
        case EnterMap:
            if (row->m_nActionTarget == 3)
                FactionPacket::requestZhenmotaEnter(kZhenmotaScene);
            else if (row->m_nActionTarget == 5)
                FactionPacket::requestFactionMijingEnter2();
            else if (row->m_nActionTarget == 6)
                FactionPacket::requestFactionWarEnter(kFactionWarScene);
            break;
        // Here the action target is the scene and m_nNpcID the target in it. releaseUI comes last
        // because clearData removes the profit records, so row must not be read after it.
        case Route:
            route(row->m_nPosX, row->m_nPosY, row->m_nActionTarget, row->m_nNpcID);
            releaseUI();
            break;
        // Countdown rows, kind 3, end here: their button has nothing to open.
        default:
            break;
        }
        return true;
    });
}

void UIAssistantLogic::onClickBack_HelperNeed(HelperData* data) {
    reportingCall(kSource, __LINE__, "onClickBack_HelperNeed", false, [this, data] {
        if (!data || !m_pAssistant || m_pAssistant->getViewPage() != data->page)
            return false;
        const HelperNeedDB* need = DataManager::getInstance()->getHelperNeedData(data->rowId);
        if (!need)
            return false;
        switch (need->m_nActionKind) {
        case OpenFeature:
            if (openFeature(kNeedFeatures, need->m_nActionTarget))
                releaseUI();
            break;
        case EnterMap:
            // The only target this kind handles for need rows; the guild map entries belong to
            // block A.
            if (need->m_nActionTarget == kResumeQuestValue) {
                raise(kResumeQuestEvent);
                releaseUI();
            }
            break;
        case Route:
            route(need->m_nPosX, need->m_nPosY, need->m_nActionTarget, need->m_nNpcID);
            releaseUI();
            break;
        default:
            break;
        }
        return true;
    });
}

void UIAssistantLogic::clearData() {
    // The button belongs to the window, so the bare pointer is dropped before the window can go.
    m_pSelectedButton = nullptr;
    DataManager::getInstance()->removeAllHelperProData();
}

void UIAssistantLogic::releaseUI() {
    // May be called repeatedly: without a window it still clears the profit records and the page
    // flag.
    reportingCall(kSource, __LINE__, "releaseUI", false, [this] {
        clearData();
        // A page change cut short by closing would otherwise block the first selection in the next
        // window.
        m_bPageReady = true;
        if (engine::RefPtr<UIAssistant> assistant = m_pAssistant) {
            // Reset before the window is taken apart, so a forgetAssistant call from it finds no
            // match and returns. The local reference keeps the window alive meanwhile.
            m_pAssistant.reset();
            assistant->detachLogic();
            if (assistant->getParent()) {
                assistant->setIsClickAndVisible(false, true);
                assistant->removeFromParent();
            }
            // A row's press may close the window: it goes once the press is over.
            assistant->retain();
            // Gives back the extra retain when the pool drains, after the local reference has
            // ended.
            assistant->autorelease();
        }
        return true;
    });
}

void UIAssistantLogic::forgetAssistant(UIAssistant* assistant) {
    // A late call from an old window must not drop a newer one. Unlike releaseUI, this leaves the
    // profit records in place.
    if (m_pAssistant.get() != assistant)
        return;
    m_pSelectedButton = nullptr;
    m_pAssistant.reset();
}
