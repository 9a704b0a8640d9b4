/*
 * Runs the blessing tree from three events: one asks the server for the tree's state, one brings
 * an answer, one reports a change in the store. An answer of kind 0 opens the tree window. A press
 * on a shake button sets a series target, and each shake then goes through prompt checks,
 * animation, request, answer, falling icons and result rows before the next one starts.
 * m_bShakeWaiting and m_nSeriesDone, shared by these steps, decide whether the series goes on or
 * the buttons come back. The store window shows its cells in four row tables and takes items out
 * through move requests, either one touched item or all of them in turn.
 */
#include "manager/ui/uimain/Activity/UIActivityMagicTreeLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/GoodsLookUp.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/TableViewCellLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Action/StoredGoodsCell.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTree.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityMagicTreeLogic";
constexpr const char* kFlyingIconPath = "20130603/Files/Action/UIItemAction.ccbi";
// Long enough for the press to finish before the shake is handled; the buttons are already off
// during it.
constexpr float kShakeDelay = 0.05f;
// Equals kFlightDelay plus kFlightTime, 0.5 + 1.5 seconds, so the icons are removed as they
// arrive. Change the three together.
constexpr float kDropEndDelay = 2.0f;
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightTime = 1.5f;
constexpr float kFlightScale = 0.05f;
constexpr float kScrollTime = 1.0f;
// Must stay longer than kScrollTime, or rows would be trimmed while they are still moving.
constexpr float kScrollEndDelay = 1.5f;
// Taken out, an item goes to the bag, which picks the cell.
constexpr int kToBag = 2;

using ItemCell = CustomTableViewCell_T<UIItemAction*>;

// Runs the body and stops whatever it throws, so no exception reaches the event system or an
// action callback. What the body changed before the throw stays changed. The line number passed to
// MyAssert is the one in this helper, so only the function name tells which caller failed.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

template <class Message> void send(Message& message) {
    SocketOutputStream::SendPacket(&message);
}

// Null stands for an empty cell and equally for goods data or a container that is not there yet;
// callers treat these alike.
PackageGoods* goodsAt(int cell) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* cells = goods ? goods->getGoods(GOODS_TYPE_BLESSING_TREE) : nullptr;
    return cells ? cells->objectForKeyAs<PackageGoods>(cell) : nullptr;
}

// Looks through the whole store, both end cells included, and returns the lowest cell that holds
// goods, or -1 when there is none.
int firstFilledCell() {
    for (int cell = UIActivityMagicTreeLogic::kFirstCell; cell <= UIActivityMagicTreeLogic::kLastCell; ++cell)
        if (goodsAt(cell))
            return cell;
    return -1;
}

// Falls back to 0 without a database. Callers add 1 before passing the colour to an icon, so that
// case gives 1.
int colourOf(int itemId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodColor(itemId) : 0;
}

std::string nameOf(int itemId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodName(itemId) : std::string();
}

// The manager hangs on the animation node as its user object. A null node, or a user object of
// another type, gives null, which runShakeBoneAni takes as a missing animation.
engine::LayoutAnimationManager* animationManagerOf(engine::Node* animation) {
    return animation ? dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject()) : nullptr;
}

// Builds a window of the layout with no owner onto the HUD's root layer,
// shown and centred, the controller handed to it.
template <class W> W* openOnHud(UIActivityMagicTreeLogic* logic) {
    auto* window = dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(W::kLayoutPath, nullptr));
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (!window || !hud)
        return nullptr;
    // The controller is set before the window joins the HUD, so it is in place by the time the
    // window is shown.
    window->setUIActivityMagicTreeLogic(logic);
    hud->addChild(window);
    window->setIsClickAndVisible(true, true);
    window->centerToParentWindow();
    return window;
}

void closeOnHud(UIBaseLayer* window) {
    window->setIsClickAndVisible(false, true);
    window->removeFromParent();
}

} // namespace

UIActivityMagicTreeLogic* UIActivityMagicTreeLogic::createMagicTreeLogic() {
    return retainedLogic<UIActivityMagicTreeLogic>();
}

UIActivityMagicTreeLogic::UIActivityMagicTreeLogic() = default;

// Callback listeners go with the base.
UIActivityMagicTreeLogic::~UIActivityMagicTreeLogic() = default;

// One handler serves all three events and tells them apart by their id.
bool UIActivityMagicTreeLogic::init() {
    for (int event : {kOpenEvent, kAnswerEvent, kStoreEvent})
        Events::EventInterface::PushCallbackEvent(
            static_cast<Events::CallbackEventID>(event), this,
            static_cast<Events::EVENT_EXE>(&UIActivityMagicTreeLogic::onEvent));
    return true;
}

int UIActivityMagicTreeLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [&] {
        switch (static_cast<int>(info.eventID)) {
        // Opening only asks the server. The window appears later, when an answer of kind 0 reaches
        // updateTreeUI.
        case kOpenEvent: {
            Packets::CGBlessTreeUI ask;
            ask.m_nKind = 0;
            send(ask);
            break;
        }
        case kAnswerEvent:
            if (info.executeParam)
                onAnswer(*info.executeParam);
            break;
        case kStoreEvent:
            onStoreChanged();
            break;
        default:
            break;
        }
    });
    return 1;
}

// ---- the tree window ----

void UIActivityMagicTreeLogic::onVisibleChange(bool open) {
    // Opening an open tree changes nothing. The item prompt is armed again here, so it can appear
    // once per opening.
    if (open) {
        if (m_pTree)
            return;
        m_bItemPromptShown = false;
        m_pTree = openOnHud<UIActivityMagicTree>(this);
        if (!m_pTree)
            return;
        m_vecHanging.clear();
        // Null slots are stored too, so that index i here matches hanging item i; loops over the
        // list therefore test each entry.
        for (int i = 0; i < kHanging; ++i)
            m_vecHanging.push_back(m_pTree->getHanging(i));
        // Result rows go into this cut layer, laid exactly over the place the layout reserves.
        // Rows waiting above its top edge come into view only as they scroll down.
        m_pDropRegion = CustomCutLayer::create();
        if (engine::Node* place = m_pTree->getLableNode(); place && m_pDropRegion) {
            m_pDropRegion->setContentSize(place->getContentSize());
            m_pDropRegion->setAnchorPoint(place->getAnchorPoint());
            m_pDropRegion->setPosition(place->getPosition());
            m_pDropRegion->setZOrder(place->getZOrder());
        }
        if (m_pDropRegion)
            m_pTree->addChild(m_pDropRegion);
        return;
    }
    if (!m_pTree)
        return;
    // Pending actions end in calls to this controller: the delayed shake on the two buttons, the
    // drop's end on the animation parent, the trimming on the label node. They must stop before
    // the lists and the window go, or they would act on a closed tree.
    for (UIActivityMagicTreeLable01* row : m_vecResultRows)
        if (row)
            row->stopAllActions();
    for (UIItemAction* icon : m_vecFlying)
        if (icon)
            icon->stopAllActions();
    for (engine::Node* node :
         {m_pTree->getLableNode(), static_cast<engine::Node*>(m_pTree->getBtn01()),
          static_cast<engine::Node*>(m_pTree->getBtn02()), static_cast<engine::Node*>(m_pTree->getAni())})
        if (node)
            node->stopAllActions();
    m_vecHanging.clear();
    m_vecFlying.clear();
    m_vecResultRows.clear();
    // The member is cleared before the window is removed, so anything that runs during removal
    // already finds the tree closed.
    UIActivityMagicTree* tree = m_pTree;
    m_pTree = nullptr;
    m_pDropRegion = nullptr;
    closeOnHud(tree);
    // Resetting the series here keeps a half-finished run of ten from going on when the tree is
    // opened again. The free shake count and the results stay until the next answer.
    m_nSeriesTarget = 0;
    m_nSeriesDone = 0;
    m_bShakeWaiting = false;
    m_bAnimationMissing = false;
}

void UIActivityMagicTreeLogic::closeUI() {
    onVisibleChange(false);
    onVisibleChangePackage(false);
}

void UIActivityMagicTreeLogic::updateBtnStatus(bool enabled) {
    if (!m_pTree)
        return;
    for (CustomSpriteButton* button : {m_pTree->getBtn01(), m_pTree->getBtn02(), m_pTree->getBtn04()})
        if (button)
            button->setEnabled(enabled);
}

// Handler for a refused or closed prompt; the argument is there to fit the selector type the tips
// expect.
void UIActivityMagicTreeLogic::enableButtons(engine::Ref* /*box*/) {
    updateBtnStatus(true);
}

// The buttons go off before the delay starts, so a second press cannot queue another shake. The
// delay runs on the pressed button itself, where closing the tree can stop it.
void UIActivityMagicTreeLogic::shakeInterfaceDelay(engine::Ref* pressed) {
    updateBtnStatus(false);
    auto* control = dynamic_cast<engine::Control*>(pressed);
    if (!control)
        return;
    control->runAction(engine::Sequence::create(
        engine::DelayTime::create(kShakeDelay),
        engine::CallFunc::create([this, control] { shakeTreeInterface(control); }, this)));
}

// Starts one shake, and is reached from three places: a button press after its delay, an accepted
// prompt, and shakeTreeUnlock for the next shake of a series. The control is passed along so that
// a prompt can hand it back when it calls in again.
void UIActivityMagicTreeLogic::shakeTreeInterface(engine::Ref* control) {
    guarded("shakeTreeInterface", [&] {
        // No shake starts while the store is open; the buttons, switched off by the press, come
        // back at once.
        if (m_pStore) {
            updateBtnStatus(true);
            return;
        }
        if (!m_pTree)
            return;
        CustomSpriteButton* store = m_pTree->getBtn04();
        if (store && store->isEnabled())
            store->setEnabled(false);
        const int items = Utils::getTargetItemNum(kShakeItem);
        const auto again = tipsSelector(&UIActivityMagicTreeLogic::shakeTreeInterface);
        const auto refuse = tipsSelector(&UIActivityMagicTreeLogic::enableButtons);
        // With no free shakes and, say, 3 items, the first pass shows the prompt and stops. Once
        // accepted, the function runs again with the flag set and goes on to the request. Later
        // shakes skip the question until the tree is reopened.
        if (m_nFreeShakes == 0 && !m_bItemPromptShown && items >= 1) {
            m_bItemPromptShown = true;
            if (store)
                store->setEnabled(true);
            // Refused or closed, the buttons come back.
            UITips2::createAndShowInGameScene(Language::GetText(kItemPromptText), this, again, control,
                                              refuse, nullptr, UITips2::kCloseSecond);
            return;
        }
        // With neither free shakes nor items the message is shown once per press: clearing
        // m_bFromButton lets an accepted message pass this test on the second run and reach the
        // request.
        if (m_nFreeShakes == 0 && m_bFromButton && items <= 0) {
            m_bFromButton = false;
            UITips2::createAndShowInGameScene(Language::GetText(kNoItemText, "%d", 1), this, again, control,
                                              refuse, nullptr, UITips2::kCloseSecond);
            return;
        }
        for (UIItemActionClick* icon : m_vecHanging)
            uiset::shown(icon, false);
        runShakeBoneAni();
        // Needed for the first shake of a series only, because the buttons stay off between its
        // shakes.
        if (m_nSeriesDone == 0) {
            if (m_pTree && m_pTree->getBtn01())
                m_pTree->getBtn01()->setEnabled(false);
            if (m_pTree && m_pTree->getBtn02())
                m_pTree->getBtn02()->setEnabled(false);
        }
        // Set before sending, so updateTreeUI can tell an animation that ended early from one
        // whose answer has come.
        m_bShakeWaiting = true;
        sendShake();
    });
}

void UIActivityMagicTreeLogic::sendShake() {
    Packets::CGBlessTreeShake shake;
    shake.m_nMode = 1;
    send(shake);
}

// Swaps the still tree for the shake animation. When the animation completes, runBoneAniShakeBack
// takes it off and calls updateTreeUI(1), which shows the still tree again.
void UIActivityMagicTreeLogic::runShakeBoneAni() {
    if (!m_pTree)
        return;
    uiset::shown(m_pTree->getPic(), false);
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(kShakeAnimation, true);
    engine::LayoutAnimationManager* manager = animationManagerOf(animation);
    engine::Sprite* parent = m_pTree->getAni();
    if (!manager || !parent) {
        // Without its animation the shake ends when its answer has come.
        m_bAnimationMissing = true;
        return;
    }
    DBManager* db = DBManager::getInstance();
    // Shifts the animation by half its size to centre it on its parent's origin: a size of 200 by
    // 300 is placed at (-100, -150).
    if (db && db->queryAnimat(kShakeAnimation)) {
        const engine::Size size = animation->getContentSize();
        animation->setPosition(engine::Point(-size.width / 2, -size.height / 2));
    }
    // An animation that still has a parent is already playing; adding it a second time or
    // restarting it would be wrong.
    if (animation->getParent())
        return;
    parent->addChild(animation);
    // Tagged as in use while it plays; runBoneAniShakeBack sets it back to idle before removing
    // it.
    animation->setTag(CBoneAnimatManager::kInUse);
    manager->setAnimationCompletedCallback(this, &UIActivityMagicTreeLogic::runBoneAniShakeBack);
    manager->runSequenceNamed(std::to_string(kShakeAnimation));
}

void UIActivityMagicTreeLogic::runBoneAniShakeBack(engine::Node* animation) {
    if (animation) {
        animation->setTag(CBoneAnimatManager::kIdle);
        animation->removeFromParent();
    }
    updateTreeUI(1);
}

// Stores the answer's figures first, then moves the series on. For a shake (kind 1) the results
// are normally shown by the animation's end, not here; other kinds refresh the window at once.
void UIActivityMagicTreeLogic::onAnswer(const Events::EVENTPARAM& param) {
    const int kind = param.nParam1[0];
    m_nFreeShakes = param.nParam1[1];
    m_nShownCount = param.nParam1[2];
    if (const auto* list = static_cast<const Packets::BlessTreeResultList*>(param.pParam[3]))
        m_results = *list;
    if (kind == 1) {
        // Has to come before updateTreeUI(1) below, which returns early as long as m_bShakeWaiting
        // is set.
        if (m_nSeriesTarget > 0) {
            m_bShakeWaiting = false;
            ++m_nSeriesDone;
        }
        // With no animation there is no completion callback, so the answer itself has to end the
        // shake.
        if (m_bAnimationMissing) {
            m_bAnimationMissing = false;
            updateTreeUI(1);
        }
    } else {
        updateTreeUI(kind);
    }
    if (!m_pTree)
        return;
    // Comes after updateTreeUI because a kind 0 answer creates the window, and with it the slots
    // to fill.
    fillHanging(static_cast<engine::Ref*>(param.pParam[13]));
    fillRewards(param);
}

void UIActivityMagicTreeLogic::fillHanging(engine::Ref* ids) {
    auto* array = dynamic_cast<engine::Array*>(ids);
    if (!array)
        return;
    const auto click = static_cast<UIItemActionClick::SelCallFuncO>(&UIActivityMagicTreeLogic::onclickItem);
    // Stops at the shorter of the slot count and the list. A missing id or slot skips that place
    // and leaves the others aligned.
    for (int i = 0; i < kHanging && i < static_cast<int>(m_vecHanging.size()); ++i) {
        auto* id = dynamic_cast<engine::Integer*>(array->objectAtIndex(static_cast<std::size_t>(i)));
        UIItemActionClick* slot = m_vecHanging[i];
        if (!id || !slot)
            continue;
        // The item id travels with the slot as an Integer, so a click can be traced to its item.
        slot->initView(id->getValue(), 0, this, click, engine::Integer::create(id->getValue()), 0);
        slot->setItemNumVisible(false);
        slot->setEquipColor(colourOf(id->getValue()) + 1);
    }
}

// Each reward takes three consecutive parameters, item id, count and figure, starting at 4: reward
// 0 reads 4, 5 and 6, reward 2 reads 10, 11 and 12. Needs an open tree, which onAnswer has
// checked.
void UIActivityMagicTreeLogic::fillRewards(const Events::EVENTPARAM& param) {
    const auto click = static_cast<UIItemActionClick::SelCallFuncO>(&UIActivityMagicTreeLogic::onclickItem);
    for (int k = 0; k < kRewards; ++k) {
        const int id = param.nParam1[4 + 3 * k];
        const int count = param.nParam1[5 + 3 * k];
        const int figure = param.nParam1[6 + 3 * k];
        if (UIItemActionClick* slot = m_pTree->getReward(k)) {
            slot->initView(id, count, this, click, engine::Integer::create(id), 0);
            slot->setEquipColor(colourOf(id) + 1);
            slot->setItemNumVisible(true);
        }
        uiset::text(m_pTree->getRewardFigure(k), Language::GetText(kRewardFigureText, "%d", figure));
    }
}

// Refreshes the tree from the last answer. Kind -1 does nothing, kind 0 opens the window first,
// and kind 1 marks the end of a shake and so must lead to dropItemActionCallbak, directly or after
// the icons' flight.
void UIActivityMagicTreeLogic::updateTreeUI(int kind) {
    guarded("updateTreeUI", [&] {
        if (kind == -1)
            return;
        // The animation ended before its answer came. Only the still tree and the buttons are
        // restored, since m_results still holds the previous round.
        if (kind == 1 && m_bShakeWaiting) {
            if (m_pTree)
                uiset::shown(m_pTree->getPic(), true);
            updateBtnStatus(true);
            return;
        }
        if (kind == 0)
            onVisibleChange(true);
        if (!m_pTree)
            return;
        uiset::shown(m_pTree->getPic(), true);
        uiset::text(m_pTree->getItemText(),
                    nameOf(kShakeItem) + ":" + std::to_string(Utils::getTargetItemNum(kShakeItem)));
        uiset::text(m_pTree->getCountText(), std::to_string(m_nShownCount));
        // Icons left from an earlier drop are removed before new ones are made; otherwise clearing
        // the list would leave them on the window with nothing to remove them.
        for (UIItemAction* icon : m_vecFlying)
            if (icon)
                icon->removeFromParent();
        m_vecFlying.clear();
        const int n = static_cast<int>(m_results.m_vecItems.size());
        // Capped at the list's length, so i < d always picks an entry that exists. The first d
        // entries are the new ones.
        const int d = std::min<int>(m_results.m_nNewCount, n);
        // Every row is built again: the old ones go first.
        if (n < kKeptRows || d == 0) {
            if (m_pDropRegion)
                m_pDropRegion->removeAllChildren();
            m_vecResultRows.clear();
        }
        engine::Node* place = m_pTree->getLableNode();
        const float top = place ? place->getContentSize().height : 0.0f;
        engine::Sprite* ani = m_pTree->getAni();
        const engine::Point from = ani ? ani->getPosition() : engine::Point();
        for (int i = 0; i < n; ++i) {
            // With a full list and new drops, only the first d entries need rows, as the others
            // are already on show. In the rebuilding cases every entry gets one.
            if (!(i < d || d == 0 || n < kKeptRows))
                continue;
            const Packets::BlessTreeResultItem& entry = m_results.m_vecItems[static_cast<std::size_t>(i)];
            if (i < d) {
                auto* icon =
                    dynamic_cast<UIItemAction*>(CCBLoader::GetMe()->GetNode(kFlyingIconPath, nullptr));
                if (icon) {
                    icon->setItemIconByItemID(entry.m_nItemId);
                    icon->setItemNum(entry.m_nItemCount);
                    icon->setEffectEquipColor(colourOf(entry.m_nItemId) + 1);
                    m_pTree->addChild(icon);
                    icon->setAnchorPoint(engine::Point(0, 0));
                    const engine::Size size = icon->getContentSize();
                    // Spreads the icons sideways in steps of 1.25 widths. The division is a
                    // whole-number one: 3 icons 80 wide stand at -100, 0 and 100 from the start,
                    // while 2 icons stand at -100 and 0.
                    icon->setPosition(from + engine::Point(size.width * 1.25f * static_cast<float>(i - d / 2),
                                                           -size.height * 0.5f));
                    m_vecFlying.push_back(icon);
                }
            }
            auto* row = dynamic_cast<UIActivityMagicTreeLable01*>(
                CCBLoader::GetMe()->GetNode(UIActivityMagicTreeLable01::kLayoutPath, nullptr));
            if (!row || !m_pDropRegion)
                continue;
            m_pDropRegion->addChild(row);
            m_fRowHeight = row->getContentSize().height;
            uiset::text(row->getName(), nameOf(entry.m_nItemId));
            m_vecResultRows.push_back(row);
            uiset::text(row->getNum(), std::to_string(entry.m_nItemCount));
            // A rebuilt list fills down from the top edge: with 3 rows of height 20 and top 100,
            // the rows get 40, 60 and 80. New rows for a full list wait from the edge upwards
            // instead: 2 of them get 120 and 100, and scrolling by 40 brings them to 80 and 60.
            const float y = n < kKeptRows || d == 0 ? m_fRowHeight * static_cast<float>(i - n) + top
                                                    : m_fRowHeight * static_cast<float>(d - 1 - i) + top;
            row->setPosition(engine::Point(0, y));
        }
        engine::log("newrunActionDropnum===%d,%d", d, n);
        // With new items the round ends when the timer in newDropItemRunAction fires.
        if (d > 0)
            newDropItemRunAction();
        else if (kind == 1)
            // A shake that brought nothing new ends its round here, as a landed drop does.
            dropItemActionCallbak();
        // Tested again because dropItemActionCallbak may by now have started the next shake of the
        // series.
        if (n >= kKeptRows && m_pTree)
            changeDropRegionStatus(d, m_fRowHeight);
    });
}

// Sends the icons to the store button, shrinking as they go. The end of the round is timed on the
// animation parent and not on an icon, so it comes once however many icons fly, even if none could
// be built.
void UIActivityMagicTreeLogic::newDropItemRunAction() {
    if (!m_pTree)
        return;
    if (engine::Sprite* ani = m_pTree->getAni())
        ani->runAction(engine::Sequence::create(
            engine::DelayTime::create(kDropEndDelay),
            engine::CallFunc::create(this, &UIActivityMagicTreeLogic::dropItemActionCallbak)));
    CustomSpriteButton* store = m_pTree->getBtn04();
    const engine::Point target = store ? store->getPosition() : engine::Point();
    for (UIItemAction* icon : m_vecFlying)
        if (icon)
            icon->runAction(engine::Sequence::create(
                engine::DelayTime::create(kFlightDelay),
                engine::Spawn::create(engine::ScaleTo::create(kFlightTime, kFlightScale),
                                      engine::MoveTo::create(kFlightTime, target))));
}

// Ends a round: the landed icons go, the hanging items return, and shakeTreeUnlock gets the button
// that belongs to the series, 1 or 10 shakes long.
void UIActivityMagicTreeLogic::dropItemActionCallbak() {
    for (UIItemAction* icon : m_vecFlying)
        if (icon)
            icon->removeFromParent();
    m_vecFlying.clear();
    for (UIItemActionClick* icon : m_vecHanging)
        uiset::shown(icon, true);
    if (!m_pTree)
        return;
    if (m_nSeriesTarget == 1)
        shakeTreeUnlock(m_pTree->getBtn01());
    else if (m_nSeriesTarget == 10)
        shakeTreeUnlock(m_pTree->getBtn02());
}

// Goes on while answered shakes are fewer than the target: in a series of ten, 9 done starts
// another and 10 done gives the buttons back. A shake still waiting for its answer does not start
// a second one.
void UIActivityMagicTreeLogic::shakeTreeUnlock(engine::Ref* button) {
    if (!m_pTree)
        return;
    const int target = std::max(m_nSeriesTarget, 0);
    if (!m_bShakeWaiting && m_nSeriesDone < target)
        shakeTreeInterface(button);
    else
        updateBtnStatus(true);
}

// Moves all rows down by the height of the new ones, then has the surplus trimmed. The drop count
// is kept in a member because the delayed callback takes no argument.
void UIActivityMagicTreeLogic::changeDropRegionStatus(int newDrops, float rowHeight) {
    if (!m_pTree)
        return;
    m_nScrollDrops = newDrops;
    if (engine::Node* place = m_pTree->getLableNode())
        place->runAction(engine::Sequence::create(
            engine::DelayTime::create(kScrollEndDelay),
            engine::CallFunc::create(this, &UIActivityMagicTreeLogic::changeDropRegionStatusAniOver)));
    for (UIActivityMagicTreeLable01* row : m_vecResultRows)
        if (row)
            row->runAction(engine::MoveBy::create(
                kScrollTime, engine::Point(0, -static_cast<float>(newDrops) * rowHeight)));
}

void UIActivityMagicTreeLogic::changeDropRegionStatusAniOver() {
    engine::log("nDropNew Num==%d,tree==%p,dropRegionNode.size==%d", m_nScrollDrops,
                static_cast<void*>(m_pTree), static_cast<int>(m_vecResultRows.size()));
    // Without new drops nothing was added on top of the kept rows, so there is nothing to trim.
    if (m_nScrollDrops == 0 || !m_pTree || m_vecResultRows.empty())
        return;
    // Rows are appended as they are built, so the front of the list holds those from earlier
    // rounds, which have scrolled furthest down.
    while (static_cast<int>(m_vecResultRows.size()) > kKeptRows) {
        if (UIActivityMagicTreeLable01* oldest = m_vecResultRows.front())
            oldest->removeFromParent();
        m_vecResultRows.erase(m_vecResultRows.begin());
    }
}

void UIActivityMagicTreeLogic::onclickItem(engine::Ref* slot) {
    goodslookup::raise(slot, m_pTree);
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIActivityMagicTreeBtn01(
    engine::Ref* sender, engine::ControlEvent /*event*/) {
    // Each press allows the no-items message again and starts its series from zero.
    m_bFromButton = true;
    m_nSeriesTarget = 1;
    m_nSeriesDone = 0;
    shakeInterfaceDelay(sender);
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIActivityMagicTreeBtn02(
    engine::Ref* sender, engine::ControlEvent /*event*/) {
    m_bFromButton = true;
    m_nSeriesTarget = 10;
    m_nSeriesDone = 0;
    shakeInterfaceDelay(sender);
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIActivityMagicTreeBtn03(
    engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    m_nSeriesTarget = 50;
    m_nSeriesDone = 0;
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIActivityMagicTreeBtn04(
    engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    onVisibleChangePackage(true);
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIActivityMagicTreeCloseBtn(
    engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    onVisibleChange(false);
}

// ---- the store window ----

int UIActivityMagicTreeLogic::shownIndexOf(int row, int cell) {
    // Each of the 4 rows is a table of its own, while the store is numbered page by page, 20 cells
    // to a page. Row 2, cell 7 is column 2 of the second page: 2 + 5 * (2 + 4 * 1) = 32. The last
    // one, row 3, cell 39, gives 4 + 5 * (3 + 4 * 7) = 159. Callers add kFirstCell.
    return cell % kColumns + kColumns * (row + kStoreRows * (cell / kColumns));
}

void UIActivityMagicTreeLogic::onVisibleChangePackage(bool open) {
    if (open) {
        if (m_pStore)
            return;
        m_pStore = openOnHud<UIActivityMagicTreeWarehouse>(this);
        if (!m_pStore)
            return;
        m_vecStoreRows.clear();
        m_vecPageFlags.clear();
        // The position in this list is what rowOf returns as the row number, so rows must be added
        // from top to bottom. The same goes for the markers, where entry 0 stands for page 1.
        for (int r = 0; r < kStoreRows; ++r)
            if (CustomTableViewGroup* row = m_pStore->getRow(r))
                m_vecStoreRows.push_back(row);
        for (int page = 1; page <= kPages; ++page)
            if (engine::Sprite* flag = m_pStore->getPageFlag(page))
                m_vecPageFlags.push_back(flag);
        // Source and delegate must be set before updateView(true), since the reload asks them for
        // counts, sizes and cells.
        for (CustomTableViewGroup* row : m_vecStoreRows) {
            row->setDataSource(this);
            row->setDelegate(this);
        }
        updateView(true);
        return;
    }
    if (!m_pStore)
        return;
    m_vecStoreRows.clear();
    m_vecPageFlags.clear();
    // Leaving take-all mode here stops the chain: a store event that arrives later finds no window
    // and requests nothing more.
    m_nTakeMode = kIdle;
    m_nSelectedCell = -1;
    UIActivityMagicTreeWarehouse* store = m_pStore;
    m_pStore = nullptr;
    closeOnHud(store);
}

void UIActivityMagicTreeLogic::updateView(bool reload) {
    for (CustomTableViewGroup* row : m_vecStoreRows)
        if (row)
            row->updateViewContent(reload);
}

// Sends at most one move request per call. In take-all mode it picks the first filled cell, and
// the store event that follows calls it again, until no cell is filled; then the button comes back
// and the mode returns to idle.
void UIActivityMagicTreeLogic::onSelectFunc() {
    if (m_nTakeMode == kTakeOne) {
        ItemPacket::requestItemMove(m_nSelectedCell, 0, kToBag, 0, 0);
        return;
    }
    if (m_nTakeMode != kTakeAll)
        return;
    const int cell = firstFilledCell();
    if (cell != -1) {
        ItemPacket::requestItemMove(cell, 0, kToBag, 0, 0);
        return;
    }
    if (m_pStore && m_pStore->getAllPopBtn())
        m_pStore->getAllPopBtn()->setEnabled(true);
    m_nTakeMode = kIdle;
}

// The next take-all request goes out before the rows are redrawn. After a single take the mode is
// not kTakeAll, so only the redraw happens.
void UIActivityMagicTreeLogic::onStoreChanged() {
    if (!m_pStore)
        return;
    if (m_nTakeMode == kTakeAll)
        onSelectFunc();
    for (CustomTableViewGroup* row : m_vecStoreRows)
        if (row)
            row->forceUpdateViewContent();
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIAMTWArrangeBtn(engine::Ref* /*sender*/,
                                                                      engine::ControlEvent /*event*/) {
    Packets::CGBlessPackageSort sort;
    send(sort);
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIAMTWAllPopBtn(engine::Ref* /*sender*/,
                                                                     engine::ControlEvent /*event*/) {
    // Off until the store is empty, so a second press cannot start the chain twice.
    if (m_pStore && m_pStore->getAllPopBtn())
        m_pStore->getAllPopBtn()->setEnabled(false);
    m_nTakeMode = kTakeAll;
    onSelectFunc();
}

void UIActivityMagicTreeLogic::onClickButtonCallBack_UIAMTWCloseBtn(engine::Ref* /*sender*/,
                                                                    engine::ControlEvent /*event*/) {
    onVisibleChangePackage(false);
}

// Finds the row by comparing table pointers; a null or unknown table gives -1, which callers must
// test before computing a cell.
int UIActivityMagicTreeLogic::rowOf(engine::TableView* table) const {
    for (std::size_t r = 0; r < m_vecStoreRows.size(); ++r)
        if (table && m_vecStoreRows[r] == table)
            return static_cast<int>(r);
    return -1;
}

unsigned int UIActivityMagicTreeLogic::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return kCellsPerRow;
}

// Measures all rows together, from the first row's position down to the last one's plus one row's
// view height. Rows at 300 and 60 with a view height of 80 give 320. Fewer than three rows give an
// empty size, which callers take as not ready.
engine::Size UIActivityMagicTreeLogic::storeTableSize() const {
    if (m_vecStoreRows.size() < 3)
        return engine::Size();
    CustomTableViewGroup* first = m_vecStoreRows.front();
    CustomTableViewGroup* last = m_vecStoreRows.back();
    const engine::Size view = first->getViewSize();
    return engine::Size(view.width, first->getPositionY() - last->getPositionY() + view.height);
}

engine::Size UIActivityMagicTreeLogic::cellSizeForTable(engine::TableView* /*table*/) {
    const engine::Size size = storeTableSize();
    if (size.width <= 0 || m_vecStoreRows.empty()) {
        engine::log("cellSizeForTable: store table width %f, rows %d", size.width,
                    static_cast<int>(m_vecStoreRows.size()));
        return engine::Size();
    }
    // One page shows 5 columns and 4 rows: a size of 400 by 320 makes cells of 80 by 80.
    return engine::Size(size.width / kColumns, size.height / kStoreRows);
}

// Reuses a cell that has scrolled out when there is one, and builds a new one otherwise. A cell
// without a slot, or one for an unknown table, is returned unfilled.
engine::TableViewCell* UIActivityMagicTreeLogic::tableCellAtIndex(engine::TableView* table,
                                                                  unsigned int idx) {
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell)
        cell = ItemCell::create(
            dynamic_cast<UIItemAction*>(TableViewCellLoader::GetNode(TABLEVIEWCELL_ITEMACTION, this)));
    auto* holder = dynamic_cast<ItemCell*>(cell);
    UIItemAction* slot = holder ? holder->getContent() : nullptr;
    const int row = rowOf(table);
    if (!slot || row < 0)
        return cell;
    // Null for an empty cell and passed on all the same, because a reused cell may still show the
    // goods of its former place.
    PackageGoods* goods = goodsAt(kFirstCell + shownIndexOf(row, static_cast<int>(idx)));
    showStoredGoods(*slot, goods);
    return cell;
}

void UIActivityMagicTreeLogic::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    const int row = rowOf(table);
    if (!cell || row < 0)
        return;
    PackageGoods* goods = goodsAt(kFirstCell + shownIndexOf(row, static_cast<int>(cell->getIdx())));
    if (!goods)
        return;
    // The request uses the index the goods themselves report, not the one worked out from the
    // touch. Empty cells have returned above.
    m_nSelectedCell = goods->getIndex();
    m_nTakeMode = kTakeOne;
    onSelectFunc();
}

// Puts the current-page sprite on the marker of the page in view. Called by whichever row is
// scrolled.
void UIActivityMagicTreeLogic::scrollViewDidScroll(engine::ScrollView* view) {
    const float width = storeTableSize().width;
    if (!view || width <= 0) {
        engine::log("scrollViewDidScroll: store table width %f", width);
        return;
    }
    // The offset turns negative as the view scrolls on, hence fabs, and the cast rounds down: at a
    // width of 400, -800 gives entry 2, the third marker, while -799 still gives entry 1. The
    // width test above keeps this from dividing by zero.
    const auto page = static_cast<std::size_t>(std::fabs(view->getContentOffset().x) / width);
    if (page < m_vecPageFlags.size() && m_pStore && m_pStore->getCurrentFlag() && m_vecPageFlags[page])
        m_pStore->getCurrentFlag()->setPosition(m_vecPageFlags[page]->getPosition());
}

// The table interfaces call for this and the two handlers below; the store has no use for zoom or
// highlight.
void UIActivityMagicTreeLogic::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

void UIActivityMagicTreeLogic::tableCellHighlight(engine::TableView* /*table*/,
                                                  engine::TableViewCell* /*cell*/) {}

void UIActivityMagicTreeLogic::tableCellUnhighlight(engine::TableView* /*table*/,
                                                    engine::TableViewCell* /*cell*/) {}
