/*
 * Fills the NPC dialog for one NPC and carries a press through to its effect. setNPCItem resets
 * the window and builds rows for the NPC's functions and quests; a press returns through
 * onPressFunction, which runs an entry of the function table or opens a quest's dialogue.
 * setDialog pages that dialogue until sendTaskMessage acts on the quest's state. A hand-in's
 * answer arrives later in taskContinuousHandler, which starts the reward flight. The current
 * quest, page and reward flag are shared by these steps, so iniView has to run before another NPC
 * is shown.
 */
#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Packets/instance/CGInstance.h"
#include "common/Event/EventInterface.h"
#include "common/Event/EventInvalidExec.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/faction/FactionPacket.h"
#include "data/npc/NpcData.h"
#include "data/task/TaskData.h"
#include "data/task/TaskEvent.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/NPCfunction/UINPCFunctionLogic";
constexpr int kRowZOrder = 100;
constexpr float kRowGap = 10.0f;
// Quests of this type show no reward page in setDialog, and sendTaskMessage may open an item
// window for them instead of submitting at once.
constexpr int kWeekLoopType = 5;
constexpr int kTargetItem = 3;
// Seconds between the start of the reward flight and the removal of its sprites by
// clearItemAnimation.
constexpr float kFlightClearInterval = 0.3f;
// A quarter turn every 0.2 seconds makes a full turn in 0.8 seconds.
constexpr float kSpinTime = 0.2f;
constexpr float kSpinAngle = 90.0f;

// Reward icons and amount colours.
constexpr int kExperienceIcon = 9995;
constexpr int kCopperIcon = 9994;
constexpr int kZhenqiIcon = 9993;
constexpr engine::Colour3B kExperienceColour(0, 222, 47);
constexpr engine::Colour3B kCopperColour(236, 213, 0);
constexpr engine::Colour3B kZhenqiColour(0, 179, 255);
constexpr engine::Colour3B kTaskRowColour(0, 255, 0);

// Events the presses raise.
constexpr int kEventStrengthenType5 = 265;
constexpr int kEventArenaShop = 280;
constexpr int kEventQuickBuy = 448;
constexpr int kEventNpcShop = 419;

bool guideRunning() {
    DataManager* data = DataManager::getInstance();
    return data && !data->guideOff;
}

// Returns null while the guide is off, so callers can test one pointer before moving or hiding
// arrows.
UIGuideLogic* runningGuide() {
    return guideRunning() ? UIGuideLogic::getInstance() : nullptr;
}

void raise(int event, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(event, param);
}

void pressRaise(int event) {
    raise(event);
}

void pressStrengthenType5(UINPCFunctionLogic&, NPCFuncDate&) {
    pressRaise(kEventStrengthenType5);
}
void pressStrengthen(UINPCFunctionLogic&, NPCFuncDate&) {
    pressRaise(Events::CE_UI_EQUIPSTRENG_OPEN);
}
void pressStorage(UINPCFunctionLogic&, NPCFuncDate&) {
    pressRaise(Events::CE_UI_PACKAGE_OPEN);
    pressRaise(Events::CE_UI_STORAGE_OPEN);
}
// The request carries the NPC's id, which is why the press functions are given the logic as well
// as the record.
void pressInstance(UINPCFunctionLogic& logic, NPCFuncDate&) {
    Packets::CGInstance request;
    request.m_nNpcID = logic.getNpcID();
    SocketOutputStream::SendPacket(&request);
}
void pressNothing(UINPCFunctionLogic&, NPCFuncDate&) {}
void pressCityWar(UINPCFunctionLogic&, NPCFuncDate&) {
    FactionPacket::requestFactionWarApply();
}
void pressArenaShop(UINPCFunctionLogic&, NPCFuncDate&) {
    pressRaise(kEventArenaShop);
}
void pressSkillExchange(UINPCFunctionLogic&, NPCFuncDate&) {
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->showSkillExchange();
}
void pressSecretRealm(UINPCFunctionLogic&, NPCFuncDate&) {
    FactionPacket::requestFactionMijingEnter();
}

// The shop: the quick-buy dialog for the first goods an accepted quest still
// needs, else the shop window (with the bag opened beside it).
void pressShop(UINPCFunctionLogic& logic, NPCFuncDate& record) {
    // setFuction makes an NpcShop record for kind 2 alone; a record of another class is ignored.
    auto* shop = dynamic_cast<NpcShop*>(&record);
    if (!shop)
        return;
    if (engine::Array* goods = shop->getShopArray(0))
        for (engine::Ref* entry : goods->data()) {
            auto* item = dynamic_cast<GoodsItem*>(entry);
            if (!item || !TaskEvent::isNeedItemID(item->f_id))
                continue;
            // A needed entry with id 0 ends the search, and the shop window opens instead of the
            // quick-buy dialog.
            if (item->f_id != 0) {
                Events::EVENTPARAM param;
                param.nParam1[1] = item->f_id;
                param.nParam1[2] = logic.getNpcID();
                raise(kEventQuickBuy, &param);
                return;
            }
            break;
        }
    Events::EVENTPARAM visible;
    // The listener writes its answer into nParam1[0], and the return value tells whether anyone
    // answered. The bag is opened only on an answer of 0, since with no listener the untouched
    // field would say nothing about the bag.
    const int answered =
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETVISIBLE, &visible);
    if (answered > 0 && visible.nParam1[0] == 0)
        raise(Events::CE_UI_PACKAGE_OPEN);
    Events::EVENTPARAM open;
    open.pParam[1] = shop;
    raise(kEventNpcShop, &open);
}

} // namespace

// Maps a function kind to the text id of its row and the action of its press. Kind 1, the quests,
// has no entry because setFuction and onPressFunction treat it separately. A kind missing from
// this table gets no row.
const std::vector<NPCFunctionKind>& npcFunctionKinds() {
    static const std::vector<NPCFunctionKind> kinds = {
        {2, 6314, pressShop},         {5, 2295, pressStrengthenType5}, {6, 2245, pressStrengthen},
        {8, 2098, pressStorage},      {16, 2224, pressInstance},       {19, 2399, pressNothing},
        {22, 100115, pressCityWar},   {31, 3693, pressArenaShop},      {33, 5531, pressSkillExchange},
        {53, 7099, pressSecretRealm},
    };
    return kinds;
}

const NPCFunctionKind* npcFunctionKind(int kind) {
    for (const NPCFunctionKind& row : npcFunctionKinds())
        if (row.kind == kind)
            return &row;
    return nullptr;
}

UINPCFunctionLogic* UINPCFunctionLogic::create() {
    auto* logic = new UINPCFunctionLogic();
    // Made together with the logic, so taskContinuousHandler and clearItemAnimation can use the
    // array without a null test.
    logic->m_pRewardSprites = engine::Array::create();
    logic->autorelease();
    return logic;
}

UINPCFunctionLogic::~UINPCFunctionLogic() {
    // The flight timer names this object as its target, so a pending call is cancelled before the
    // object goes.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UINPCFunctionLogic::clearItemAnimation), this);
}

// Copies the window's reward slots once, so the reward code can walk them without asking the
// window again. A null window clears the copies too.
void UINPCFunctionLogic::setUINPCFunction(UINPCFunction* window) {
    m_pUINPCFunction = window;
    for (int i = 0; i < UINPCFunction::kRewardSlots; ++i)
        m_arrRewardSlots[static_cast<std::size_t>(i)] = window ? window->getRewardSlot(i) : nullptr;
}

engine::Node* UINPCFunctionLogic::scrollContent() const {
    CustomScrollView* view = m_pUINPCFunction ? m_pUINPCFunction->getScrollView() : nullptr;
    return view ? view->getContainer() : nullptr;
}

void UINPCFunctionLogic::hideWindow() {
    if (m_pUINPCFunction)
        m_pUINPCFunction->setIsClickAndVisible(false, true);
}

// ---- Opening for an NPC ----

void UINPCFunctionLogic::iniView() {
    if (!m_pUINPCFunction)
        return;
    if (CustomScrollView* view = m_pUINPCFunction->getScrollView())
        view->setVisible(true);
    m_bRewardShown = false;
    if (engine::Node* rewards = m_pUINPCFunction->getRewardNode())
        rewards->setVisible(false);
    for (UIItemAction* slot : m_arrRewardSlots)
        if (slot)
            slot->setVisible(false);
}

void UINPCFunctionLogic::setNPCItem(NpcItem* npc) {
    if (!npc || !m_pUINPCFunction)
        return;
    iniView();
    // Set before setFuction, which compares this id with the quests' hand-in and target NPCs and
    // copies it into their records.
    m_nNpcID = npc->m_nNpcID;
    if (engine::Sprite* avatar = m_pUINPCFunction->getAvatar())
        if (npc->m_nPortraitID != 0)
            if (engine::Texture2D* texture = Utils::getTexture2DByIconID(npc->m_nPortraitID)) {
                avatar->setTexture(texture);
                avatar->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
                avatar->setVisible(true);
            }
    if (engine::LabelTTF* name = m_pUINPCFunction->getNameLabel())
        name->setString(npc->m_strName);
    if (engine::LabelTTF* dialog = m_pUINPCFunction->getDialogLabel())
        dialog->setString(npc->m_strDialog);
    // Hidden before the rows are built, because setFuction may go straight into a quest dialogue,
    // and showTaskDialog then shows the button again.
    if (CCSpriteButton* confirm = m_pUINPCFunction->getConfirmBtn())
        confirm->setVisible(false);

    setFuction(npc);

    UIGuideLogic* guide = runningGuide();
    engine::Node* content = scrollContent();
    if (!guide || !content)
        return;
    // The rows exist only after setFuction. If a dialogue was opened there, clearFuctionItem has
    // hidden both template rows and no arrow is placed here; otherwise a visible quest row wins
    // over a function row.
    engine::Node* taskRow = content->getChildByTag(kTaskTemplateTag);
    engine::Node* functionRow = content->getChildByTag(kFunctionTemplateTag);
    if (auto* row = dynamic_cast<UIScrollNPCFunctionItem*>(taskRow); row && row->isVisible())
        guide->setArrowsPositionToTaskListIndex1Button(row->getNameLabel(), m_nNpcID);
    else if (functionRow && functionRow->isVisible())
        guide->setArrowsPositionToTaskListIndex1Button(m_pUINPCFunction->getScrollView(), m_nNpcID);
}

// Empties the list but keeps the two template rows, hidden, since setFuctionItem needs the
// function template as the anchor for position and size.
void UINPCFunctionLogic::clearFuctionItem() {
    CustomScrollView* view = m_pUINPCFunction ? m_pUINPCFunction->getScrollView() : nullptr;
    engine::Node* content = view ? view->getContainer() : nullptr;
    if (!content)
        return;
    // The children are copied first because removeFromParent changes the very array being walked.
    std::vector<engine::Node*> rows;
    for (engine::Ref* child : content->getChildren()->data())
        if (auto* node = dynamic_cast<engine::Node*>(child))
            rows.push_back(node);
    for (engine::Node* node : rows) {
        if (node->getTag() == kFunctionTemplateTag || node->getTag() == kTaskTemplateTag) {
            node->setVisible(false);
            node->setPositionY(node->getContentSize().height);
        } else {
            node->removeFromParent();
        }
    }
    // setFuctionItem only ever enlarges the content, so the height left by a longer list has to be
    // taken back to the view's size here.
    content->setContentSize(view->getViewSize());
    view->setContentSize(view->getViewSize());
    content->setPositionY(0.0f);
}

// Builds the rows from the last kind to the first. For kinds {5, 2, 1} the quests come first, then
// the shop takes tag 1 and kind 5 takes tag 2. Unknown kinds are skipped without using up a tag.
void UINPCFunctionLogic::setFuction(NpcItem* npc) {
    clearFuctionItem();
    const std::vector<int> kinds = npc->getFunction();
    int tag = 1;
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        if (*it == 1) {
            // True means a quest dialogue has already replaced the list, so the remaining
            // functions must not be added over it.
            if (setTaskFuction(npc))
                return;
            continue;
        }
        const NPCFunctionKind* kind = npcFunctionKind(*it);
        if (!kind)
            continue;
        engine::RefPtr<NPCFuncDate> record;
        if (kind->kind == 2) {
            // The shop record is also kept in a member, so that guideOpenShop can press it without
            // the row.
            m_pNpcShop = NpcShop::createNpcShop(npc);
            record = m_pNpcShop.get();
        } else {
            record = new NPCFuncDate();
            // Gives up the reference that came with new, leaving the RefPtr as the only owner.
            record->release();
            record->m_nFuncType = kind->kind;
        }
        if (!record)
            continue;
        setFuctionItem(tag, Language::GetText(kind->textId), record.get());
        // The row of kind 19 is a stand-by: the next function row takes its place.
        if (kind->kind != 19)
            ++tag;
    }
    moveRowsUp();
}

// Corrects the layout once the content has outgrown the view. With a view of 300 and a content of
// 500, the rows rise by 200 and the content drops to -200: the first rows stay where they were on
// screen and the extra room lies below. At equal heights nothing moves.
void UINPCFunctionLogic::moveRowsUp() {
    CustomScrollView* view = m_pUINPCFunction ? m_pUINPCFunction->getScrollView() : nullptr;
    engine::Node* content = view ? view->getContainer() : nullptr;
    if (!content)
        return;
    const float viewHeight = view->getViewSize().height;
    const float contentHeight = content->getContentSize().height;
    if (contentHeight > viewHeight)
        for (engine::Ref* child : content->getChildren()->data())
            if (auto* node = dynamic_cast<engine::Node*>(child))
                node->setPositionY(node->getPositionY() + (contentHeight - viewHeight));
    content->setPositionY(viewHeight - contentHeight);
}

// Makes a quest record and its row. The state decides what the confirm press does, while
// dialogType picks which dialogue is read from the database; the two can differ. The quest's type
// is stored as m_nSortKey and is later read both for sorting and as the type itself.
NPCTaskFuncDate* UINPCFunctionLogic::addTaskRow(int tag, int taskId, int state, int dialogType, int taskType,
                                                const std::string& label) {
    NPCTaskFuncDate* row = NPCTaskFuncDate::createNPCTaskFuncDate();
    if (!row)
        return nullptr;
    row->m_nFuncType = 1;
    row->m_nTaskID = taskId;
    row->m_nNpcID = m_nNpcID;
    row->m_nTaskState = state;
    row->m_nTaskKind = dialogType;
    row->m_nSortKey = taskType;
    setFuctionItem(tag, LanguageEx::GetTaskTypeNameBox(taskType, false) + label, row);
    return row;
}

// Lists the accepted quests that concern this NPC, then those it can offer. Returns true as soon
// as a quest of type 1 or lower has opened its dialogue by itself, which tells setFuction to stop;
// false means the rows stand as a list.
bool UINPCFunctionLogic::setTaskFuction(NpcItem* npc) {
    if (m_pLoading)
        m_pLoading->setVisible(false);
    int tag = kTaskTemplateTag;
    TaskData* store = DataManager::getInstance()->getTaskData();
    if (!store) {
        engine::log("setTaskFuction");
    } else {
        for (unsigned i = 0; i < store->getAcceptNum(); ++i) {
            CTaskAcceptList::CTaskAccept* accept = store->getAcceptByIndex(i);
            // An id of -1 marks an entry that holds no quest.
            if (!accept || accept->m_nTaskID == -1)
                continue;
            const int taskId = accept->m_nTaskID;
            std::unique_ptr<TaskLogic> logic =
                TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "setTaskFuction");
            // Without its logic nothing can be told about the quest; the report stands.
            if (!logic)
                continue;
            const bool handsInHere = logic->getSubmitNPCID() == m_nNpcID;
            int state = 0;
            int dialogType = 0;
            // The order of these tests decides the row. A quest ready for hand-in here comes
            // first, then a talk with this NPC that is still open, then a quest that ends here but
            // is not done. An accepted quest matching none of them gets no row.
            if (handsInHere && logic->isCanSubmit()) {
                state = kStateEnd;
                dialogType = kStateEnd;
            } else if (logic->isHaveTargetNPCID(m_nNpcID) && !logic->validateTargetNPCID(m_nNpcID)) {
                state = kStateDialog;
                // If the talk is due with the NPC who also takes the quest back, the hand-in text
                // is chosen at once, and showTaskDialog later merges the two steps.
                dialogType = handsInHere ? kStateEnd : kStateDialog;
            } else if (handsInHere) {
                state = kStateNotDone;
                dialogType = kStateNotDone;
            } else {
                continue;
            }
            NPCTaskFuncDate* row =
                addTaskRow(tag, taskId, state, dialogType, logic->getType(), logic->getShowNameAndStatus());
            // An unfinished quest never opens by itself, so it can't keep the player from the
            // other rows.
            if (state != kStateNotDone && logic->getType() <= 1 && row) {
                showTaskDialog(row);
                return true;
            }
            ++tag;
        }
    }

    std::vector<NPCTaskFuncDate*> acceptable;
    DBManager* db = DBManager::getInstance();
    for (int taskId : npc->getTaskFunction()) {
        // Quest ids the database doesn't know are dropped before a logic is made for them.
        if (!db || !db->queryTask(taskId))
            continue;
        std::unique_ptr<TaskLogic> logic =
            TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "setTaskFuction");
        if (!logic || !logic->isCanAccept())
            continue;
        if (NPCTaskFuncDate* row = addTaskRow(tag, taskId, kStateAccept, kStateAccept, logic->getType(),
                                              logic->getShowNameAndStatus()))
            acceptable.push_back(row);
        ++tag;
    }
    // Sorting only chooses which quest may open by itself; the rows keep the tags they were given.
    // Among type 2 with id 40, type 1 with id 70 and type 1 with id 55, the last comes to the
    // front and opens.
    std::stable_sort(acceptable.begin(), acceptable.end(), &UINPCFunctionLogic::sortTask);
    if (!acceptable.empty() && acceptable.front()->m_nSortKey <= 1) {
        showTaskDialog(acceptable.front());
        return true;
    }
    return false;
}

// Puts a record on the row with this tag, making the row if there is none. Tags above 99 are quest
// rows, with their own layout and colour. Without a list, a record or the function template
// nothing is added.
void UINPCFunctionLogic::setFuctionItem(int tag, const std::string& text, NPCFuncDate* record) {
    CustomScrollView* view = m_pUINPCFunction ? m_pUINPCFunction->getScrollView() : nullptr;
    engine::Node* content = view ? view->getContainer() : nullptr;
    if (!content || !record)
        return;
    engine::Node* anchor = content->getChildByTag(kFunctionTemplateTag);
    if (!anchor)
        return;
    const bool taskRow = tag > 99;
    // Reusing a row that already bears the tag is what lets a later function replace the stand-by
    // row.
    auto* row = dynamic_cast<UIScrollNPCFunctionItem*>(content->getChildByTag(tag));
    if (!row) {
        row = dynamic_cast<UIScrollNPCFunctionItem*>(
            CCBLoader::GetMe()->GetNode(taskRow ? kTaskRowLayout : kFunctionRowLayout, content));
        if (!row)
            return;
        content->addChild(row, kRowZOrder, tag);
    }
    if (engine::LabelTTF* label = row->getNameLabel()) {
        if (taskRow)
            label->setColor(kTaskRowColour);
        label->setString(text);
    }
    // The callback owns a reference, so the record lives as long as the row can be pressed.
    engine::RefPtr<NPCFuncDate> held(record);
    row->initDate([this, held]() { onPressFunction(held.get()); });

    const engine::Point at = anchor->getPosition();
    const engine::Size size = anchor->getContentSize();
    // Quest rows form a second column to the right of the functions. With an anchor 200 wide they
    // start 210 to the right of it, and each further tag goes one anchor height down.
    if (taskRow)
        row->setPosition(
            engine::Point(at.x + size.width + kRowGap, at.y - (tag - kTaskTemplateTag) * size.height));
    else
        row->setPosition(engine::Point(at.x, at.y - (tag - kFunctionTemplateTag) * size.height));
    row->setVisible(true);

    // The height this column needs so far. With function rows 60 high in a view of 200, tag 3
    // needs 180 and changes nothing, while tag 4 needs 240 and enlarges the content. Comparing
    // with the present content height lets the longer of the two columns decide.
    const int k = taskRow ? tag - 100 : tag;
    const float height = static_cast<float>(static_cast<int>(k * row->getContentSize().height));
    const engine::Size contentSize = content->getContentSize();
    if (height > view->getViewSize().height && height > contentSize.height) {
        content->setContentSize(engine::Size(contentSize.width, height));
        view->setContentSize(content->getContentSize());
        view->setDirection(engine::ScrollViewDirection::Vertical);
    }
}

// Lower type first, then lower quest id, so the order doesn't depend on how the NPC lists its
// quests.
bool UINPCFunctionLogic::sortTask(const NPCTaskFuncDate* a, const NPCTaskFuncDate* b) {
    if (a->m_nSortKey != b->m_nSortKey)
        return a->m_nSortKey < b->m_nSortKey;
    return a->m_nTaskID < b->m_nTaskID;
}

// ---- Presses ----

void UINPCFunctionLogic::onPressFunction(NPCFuncDate* record) {
    if (!record)
        return;
    if (UIGuideLogic* guide = runningGuide())
        guide->setGuideArrowsVisible(false);
    const int kind = record->getFuncType();
    if (kind == 1) {
        // A quest keeps the window open for its dialogue, so this path returns before hideWindow.
        // A record of the wrong class becomes null, which showTaskDialog ignores.
        showTaskDialog(dynamic_cast<NPCTaskFuncDate*>(record));
        return;
    }
    if (const NPCFunctionKind* row = npcFunctionKind(kind))
        row->press(*this, *record);
    hideWindow();
}

void UINPCFunctionLogic::guideOpenShop() {
    // Takes the same path as a tap on the shop row, so the guide arrow is hidden and the window
    // closes as well.
    if (m_pNpcShop)
        onPressFunction(m_pNpcShop.get());
}

// ---- A quest's dialogue ----

void UINPCFunctionLogic::showTaskDialog(NPCTaskFuncDate* row) {
    if (!row || !m_pUINPCFunction)
        return;
    // clearFuctionItem removes rows, and with a row may go the callback that holds this record.
    // The extra reference keeps it valid to the end of the method.
    engine::RefPtr<NPCTaskFuncDate> keep(row);
    CCSpriteButton* confirm = m_pUINPCFunction->getConfirmBtn();
    if (confirm) {
        confirm->setEnabled(false);
        confirm->setVisible(false);
    }
    m_nPage = 0;
    clearFuctionItem();
    m_pCurTask = row;
    m_nTaskID = row->getTaskID();
    m_vDialogs.clear();
    if (row->m_nTaskState == kStateNotDone) {
        // An unfinished quest shows one fixed line and needs no database lookup.
        m_vDialogs.push_back(Language::GetText(kNotDoneText));
    } else if (DBManager* db = DBManager::getInstance()) {
        db->queryTaskDialog(row->getTaskID(), row->getNPCID(), row->m_nTaskKind, m_vDialogs);
    }
    if (UIGuideLogic* guide = runningGuide())
        guide->setGuideArrowsPositionFromNpcDialog(confirm, m_nNpcID);
    // The talk is reported now and the state moves on to hand-in, so a single dialogue serves for
    // both. It has to happen before setDialog, which sends the quest message at once when there
    // are no texts. m_pCurTask is this same record and sees the new state.
    if (row->m_nTaskState == kStateDialog && row->m_nTaskKind == kStateEnd) {
        Events::EVENTPARAM param;
        param.nParam1[0] = row->getNPCID();
        raise(Events::CE_NPCDIALOG, &param);
        row->m_nTaskState = kStateEnd;
    }
    setDialog();
    if (CustomScrollView* view = m_pUINPCFunction->getScrollView())
        view->setVisible(false);
    if (confirm) {
        confirm->setVisible(true);
        confirm->setEnabled(true);
    }
}

// Shows the next page, or sends the quest message when none is left. With two texts the first call
// shows page 0, the second shows page 1 and, for most states, the rewards; the press after that
// sends. A quest being accepted shows no rewards and sends once the pages have run out.
void UINPCFunctionLogic::setDialog() {
    if (UIGuideLogic* guide = runningGuide())
        guide->setGuideArrowsVisible(false);
    // An empty dialogue ends up here on the first call, so the message goes out without any press.
    // A quest id of 0 means there is nothing to send.
    if (m_nPage >= m_vDialogs.size()) {
        if (m_nTaskID != 0)
            sendTaskMessage();
        return;
    }
    if (m_pUINPCFunction)
        if (engine::LabelTTF* label = m_pUINPCFunction->getDialogLabel())
            label->setString(m_vDialogs[m_nPage]);
    ++m_nPage;
    if (m_nPage == m_vDialogs.size() && m_nTaskID != 0 && m_pCurTask &&
        m_pCurTask->m_nSortKey != kWeekLoopType && m_pCurTask->m_nTaskState != kStateAccept)
        setTaskReward(m_nTaskID);
}

void UINPCFunctionLogic::onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref*, engine::ControlEvent) {
    // Once the rewards are up the last page has been read, so the press goes straight to the
    // message.
    if (m_bRewardShown)
        sendTaskMessage();
    else
        setDialog();
    if (UIGuideLogic* guide = runningGuide())
        guide->setGuideArrowsVisible(false);
}

// Arranges for onEvent to stop the player's walking when a quest is accepted. The count test keeps
// repeated presses from registering the same handler twice.
void UINPCFunctionLogic::listenForNextAccept() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UINPCFunctionLogic::onEvent);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_TASK_ACCEPT, this, handler) ==
        0)
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_TASK_ACCEPT, this, handler);
}

void UINPCFunctionLogic::onClickButtonCallBack_NPCuitaskcloudbtn01(engine::Ref*, engine::ControlEvent) {
    // The listener is in place before the message is sent, so the accept that follows finds it.
    // This button skips any pages not yet read.
    listenForNextAccept();
    sendTaskMessage();
}

int UINPCFunctionLogic::onEvent(Events::EventInfo&) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->stopPlayerMoveAndAutoPath();
    return 0;
}

void UINPCFunctionLogic::onClickButtonCallBack_NPCFunctionCloseBtn(engine::Ref*, engine::ControlEvent) {
    // The guide is told while the window is still open, before hideWindow changes its state.
    if (UIGuideLogic* guide = runningGuide())
        guide->sensingOfNpcQuickButton(m_pUINPCFunction);
    hideWindow();
}

// ---- Rewards ----

std::string UINPCFunctionLogic::rewardText(int64_t amount) {
    if (amount <= 9999)
        return std::to_string(amount);
    const int64_t tenths = amount / 1000; // floor(amount / 10,000 × 10)
    const std::string unit = Language::GetText(kTenThousandText);
    if (tenths % 10 != 0)
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + unit;
    return std::to_string(amount / 10000) + unit;
}

void UINPCFunctionLogic::setTaskReward(int taskId) {
    // Set even if the quest's logic can't be made, so the next confirm press still sends the
    // message.
    m_bRewardShown = true;
    std::unique_ptr<TaskLogic> logic =
        TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "setTaskReward");
    std::size_t next = 0;
    // Takes the next free slot for an amount; a zero amount uses none. With experience 500, copper
    // 0 and zhenqi 20, slots 0 and 1 are filled and the items start at slot 2.
    auto fill = [&](int icon, int64_t amount, const engine::Colour3B& colour) {
        if (amount == 0 || next >= m_arrRewardSlots.size())
            return;
        UIItemAction* slot = m_arrRewardSlots[next++];
        if (!slot)
            return;
        slot->setItemIconID(icon);
        slot->setItemNumString(rewardText(amount));
        slot->setItemNumColor(colour);
        slot->setItemNumVisible(true);
        slot->setVisible(true);
    };
    if (logic) {
        TASKATTRREWARD attributes;
        if (logic->getAttrReward(attributes)) {
            fill(kExperienceIcon, attributes.experience, kExperienceColour);
            fill(kCopperIcon, attributes.copper, kCopperColour);
            fill(kZhenqiIcon, attributes.zhenqi, kZhenqiColour);
        }
        std::vector<TASKITEMREWARD> items;
        Player* own = FightManager::getInstance()->getCurrentPlayer();
        // Without a player the job is 0, and only items open to every job pass the test below.
        const int job = own ? own->getJob() : 0;
        if (logic->getItemReward(items))
            for (const TASKITEMREWARD& item : items) {
                // Items that no longer fit are left out of the display. If all three amounts are
                // present, one of the four slots remains for an item.
                if (next >= m_arrRewardSlots.size())
                    break;
                if (item.job != 0 && item.job != job)
                    continue;
                UIItemAction* slot = m_arrRewardSlots[next++];
                if (!slot)
                    continue;
                slot->setItemIconByItemID(item.itemId);
                slot->setItemNum(item.count);
                slot->setVisible(true);
            }
    }
    if (m_pUINPCFunction)
        if (engine::Node* area = m_pUINPCFunction->getRewardNode())
            area->setVisible(true);
}

// ---- The quest messages and the hand-in answer ----

void UINPCFunctionLogic::sendTaskMessage() {
    if (!m_pCurTask) {
        hideWindow();
        return;
    }
    // A reference of its own, so the record stays valid even if the calls below lead to another
    // quest being made current.
    engine::RefPtr<NPCTaskFuncDate> row = m_pCurTask;
    const int taskId = row->getTaskID();
    const int taskType = row->m_nSortKey;
    switch (row->m_nTaskState) {
    case kStateAccept: {
        if (UIGuideLogic* guide = runningGuide())
            if (guide->setTask132(row->m_nTaskState, taskId))
                listenForNextAccept();
        // Types 1 and 2 are accepted directly, while 5 and 8 first ask for their loop information.
        // Any other type sends nothing, and the window closes all the same.
        if (taskType == 1 || taskType == 2)
            TaskPacket::requestTaskAccept(taskId);
        else if (taskType == 5 || taskType == 8)
            TaskPacket::requestTaskLoopInfo(taskId);
        // With the id at 0, setDialog will neither send again nor show rewards for this quest.
        m_nTaskID = 0;
        hideWindow();
        return;
    }
    case kStateEnd: {
        if (UIGuideLogic* guide = runningGuide())
            guide->openGameSystem();
        if (taskType == kWeekLoopType) {
            std::unique_ptr<TaskLogic> logic =
                TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "sendTaskMessage");
            // A weekly loop quest that wants an item opens the window for choosing it and returns,
            // so no submit request goes out from here.
            if (logic && logic->isNeedTarget(kTargetItem)) {
                Events::EVENTPARAM param;
                param.nParam1[0] = taskId;
                raise(Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN, &param);
                hideWindow();
                return;
            }
        }
        TaskPacket::requestTaskSubmit(taskId, -1, 0);
        if (Events::EventInterface::GetCallbackEventCount(Events::CE_UI_TASK_CGSUBMIT) == 0)
            Events::EventInterface::PushCallbackEvent(Events::CE_UI_TASK_CGSUBMIT,
                                                      Events::EventInvalidExec::GetMe(),
                                                      Events::EventInvalidExec::GetExecFunc());
        // Once only: a second press before the answer must not fly the rewards twice.
        const auto handler = static_cast<Events::EVENT_EXE>(&UINPCFunctionLogic::taskContinuousHandler);
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_TASK_SUBMITSUCESS, this,
                                                                      handler) == 0) {
            Events::EVENTPARAM param;
            param.nParam1[0] = m_nNpcID;
            param.nParam1[1] = taskId;
            Events::EventInterface::PushCallbackEvent(Events::CE_TASK_SUBMITSUCESS, this, handler, &param);
        }
        // The quest id is not cleared in this branch; taskContinuousHandler does that when the
        // answer comes.
        showLoading();
        hideWindow();
        return;
    }
    case kStateDialog: {
        Events::EVENTPARAM param;
        param.nParam1[0] = row->getNPCID();
        raise(Events::CE_NPCDIALOG, &param);
        hideWindow();
        return;
    }
    default:
        hideWindow();
    }
}

// Receives the answer to a hand-in. A missing parameter or a first value of 0 counts as a refusal:
// the spinner goes and no rewards fly. On success a sprite for each visible reward slot is handed
// to the HUD's animation.
int UINPCFunctionLogic::taskContinuousHandler(Events::EventInfo& info) {
    m_nTaskID = 0;
    const bool accepted = info.executeParam && info.executeParam->nParam1[0] != 0;
    if (!accepted) {
        hideLoading();
        hideWindow();
        return 0;
    }
    hideLoading();
    if (!m_pUINPCFunction)
        return 0;
    const engine::Point position = m_pUINPCFunction->getPosition();
    // The flight is to start from where the slots lie in a centred window at full scale, so both
    // are set before any position is converted. The position saved above is put back once the
    // sprites are placed.
    m_pUINPCFunction->centerToParentWindow();
    m_pUINPCFunction->setScale(1.0f);
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    UIMainLogic* hudLogic = hud ? hud->getUIMainLogic() : nullptr;
    for (UIItemAction* slot : m_arrRewardSlots) {
        // A slot's visible flag tells that setTaskReward filled it. Without the HUD there is
        // nothing to animate in, so all slots are passed over.
        if (!slot || !slot->isVisible() || !hud || !hudLogic)
            continue;
        engine::Texture2D* texture = Utils::getTexture2DByIconID(slot->getIconID());
        engine::Sprite* sprite =
            texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
        if (!sprite)
            continue;
        engine::Node* parent = slot->getParent();
        // The slot's position is relative to its parent, so it goes through world space into the
        // HUD's own coordinates; used directly, it would start the flight in the wrong place.
        const engine::Point world =
            parent ? parent->convertToWorldSpace(slot->getPosition()) : slot->getPosition();
        sprite->setPosition(hud->convertToNodeSpace(world));
        hudLogic->npcTaskRewardAnimation(sprite);
        // Remembered so that clearItemAnimation can find and remove it when the flight is over.
        m_pRewardSprites->addObject(sprite);
    }
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        engine::scheduleSelector(&UINPCFunctionLogic::clearItemAnimation), this, kFlightClearInterval, false);
    m_pUINPCFunction->setPosition(position);
    hideWindow();
    return 0;
}

void UINPCFunctionLogic::clearItemAnimation(float) {
    // The sprites leave their parent before the array lets go of them, since clearing the array
    // alone would leave them on screen.
    for (engine::Ref* entry : m_pRewardSprites->data())
        if (auto* sprite = dynamic_cast<engine::Node*>(entry))
            sprite->removeFromParent();
    m_pRewardSprites->removeAllObjects();
    // The timer would otherwise repeat every 0.3 seconds; cancelling itself makes it fire once for
    // each flight.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UINPCFunctionLogic::clearItemAnimation), this);
}

// ---- The spinner ----

void UINPCFunctionLogic::showLoading() {
    if (!m_pUINPCFunction)
        return;
    // The spinner is made on first use and kept as a child of the window; later calls only show it
    // again.
    if (!m_pLoading) {
        m_pLoading = engine::Sprite::create(kLoadingPicture);
        if (!m_pLoading)
            return;
        const engine::Size window = m_pUINPCFunction->getContentSize();
        const engine::Size sprite = m_pLoading->getContentSize();
        m_pLoading->setPosition(engine::Point(window.width * 0.5f - sprite.width * 0.5f,
                                              window.height * 0.5f - sprite.height * 0.5f));
        m_pUINPCFunction->addChild(m_pLoading.get());
    }
    m_pLoading->setVisible(true);
    // A rotation still running from an earlier call would add to the new one and make the spinner
    // turn faster.
    m_pLoading->stopAllActions();
    m_pLoading->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSpinTime, kSpinAngle)));
}

void UINPCFunctionLogic::hideLoading() {
    if (m_pLoading) {
        m_pLoading->setVisible(false);
        // Hiding alone would leave the endless rotation attached to the sprite.
        m_pLoading->stopAllActions();
    }
    // The button is enabled again even if no spinner was ever made, so either answer leaves it
    // usable.
    if (m_pUINPCFunction)
        if (CCSpriteButton* confirm = m_pUINPCFunction->getConfirmBtn())
            confirm->setEnabled(true);
}
