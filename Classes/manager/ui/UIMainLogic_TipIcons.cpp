// The tip icons: the client state's pending tips drawn as a row of animated
// icons across the middle of the screen, each closing itself when its time
// runs out or when pressed; and the HUD's two paced queue drains (drops and
// achievements).
#include <cstdint>
#include <vector>

#include "Packets/Item/CGItemUse.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/map/DropData.h"
#include "data/tip/BaseTipItem.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/drop/UIDropLogic.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

namespace {

// At most this many icons are drawn; later tips wait for a free place.
constexpr int kDrawnTipIcons = 5;
// An icon's slide to its place, found again by this tag when it has to move on.
constexpr int kTipMoveTag = 0x7117;
constexpr float kTipMoveSeconds = 1.0f;
// The drains act on every twelfth call only.
constexpr int kDrainPace = 11;
constexpr int kAchievementEvent = 242;

using TipPress = void (*)(UIMainLogic& hud, BaseTipItem& item);

// A caller that has nothing to pass leaves param null; the callers below that do pass one keep it
// on their own stack for the length of the call.
void raise(int id, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(id, param);
}

void raiseGameplayGuide(int guide) {
    Events::EVENTPARAM param;
    param.nParam1[0] = guide;
    raise(411, &param);
}

// The press itself does nothing but open the question; the work is left to the confirm handler.
// onClickTipIcon closes the icon straight after this returns, so the tip is gone whatever the
// player answers.
void askFirst(UIMainLogic& hud, int text, void (UIMainLogic::*confirm)(engine::Ref*)) {
    UITips2::createAndShowInGameScene(Language::GetText(text), &hud, tipsSelector(confirm), nullptr);
}

// The treasure map in use is dug up where the player stands.
void useTreasureMap(UIMainLogic& hud, BaseTipItem& /*item*/) {
    // Runs the handler as if its button had been pressed, with no sender, before the item use is
    // sent.
    hud.onClickButtonCallBack_autofindwabaoclosebtn(nullptr, 0);
    Packets::CGItemUse message;
    if (const DigTreasureData* dig = DataManager::getInstance()->m_pDigTreasureData.get()) {
        message.m_nGoodsID = dig->m_nItemID;
        message.m_nCell = static_cast<int16_t>(dig->m_nBagIndex);
    }
    SocketOutputStream::SendPacket(&message);
}

// The applicant's numbers travel in nParam1 slots 0 and 2 to 5, and the name by pointer in
// pParam[1]; slot 1 of nParam1 is not set here. A receiver of event 98 has to read them from these
// same positions.
void openGuildApplication(UIMainLogic& /*hud*/, BaseTipItem& item) {
    auto* apply = dynamic_cast<FactionApplyJoinTipItem*>(&item);
    if (!apply)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = apply->getPlayerID();
    param.nParam1[2] = static_cast<int16_t>(apply->getPlayerLv());
    // The narrowing fixes the range that reaches the event: job and head are cut to 0..255, so a
    // job of -1 goes out as 255.
    param.nParam1[3] = static_cast<uint8_t>(apply->getPlayerJob());
    param.nParam1[4] = static_cast<uint8_t>(apply->getPlayerHeadID());
    param.nParam1[5] = apply->getShentong();
    std::string name = apply->getPlayerName();
    // The pointer refers to a local string, so it is good only until this function returns.
    param.pParam[1] = &name;
    raise(98, &param);
}

// The marriage tips go to the marriage controller with the stored record.
void openReceivedProposal(UIMainLogic& hud, BaseTipItem& item) {
    UIMarriageLogic* marriage = hud.getUIMarriageLogic();
    if (!marriage)
        return;
    // The controller is put into its proposal type before the window is opened with the record.
    marriage->init(UICouplesType_Propose);
    marriage->openPropose_UI(dynamic_cast<MarriageTipItem*>(&item));
}

void askDivorceAnswer(UIMainLogic& hud, BaseTipItem& /*item*/) {
    if (UIMarriageLogic* marriage = hud.getUIMarriageLogic())
        marriage->openDisMiss_UI();
}

void showReceivedFlowers(UIMainLogic& hud, BaseTipItem& item) {
    if (UIMarriageLogic* marriage = hud.getUIMarriageLogic())
        marriage->receiveFlowerResp(dynamic_cast<FlowerTipItem*>(&item));
}

// One kind of tip: its layout, the sequence its layout plays, how long it
// lives and what a press does (null: the press only closes it).
struct TipIconKind {
    // Also the base of the icon's tag, which is kind plus index. Tags of two kinds stay apart only
    // while the index is smaller than the step between them, which is 10 between 20060 and 20070.
    int kind;
    const char* layout;
    const char* sequence;
    // Copied into the item when its icon is made, and from there used as the length of the closing
    // delay.
    int life;
    // A plain function pointer, so the lambdas in the table must not capture anything; what they
    // need comes in as hud and item.
    TipPress press;
};

#define TIPS "20130603/Files/SpecialTips/"
#define MAIN "20130603/Files/Main/"
// A tip type without a row here is never drawn, as updateTipIcon skips it. The search takes the
// first match, so a kind must appear once; the order of the rows does not matter.
const TipIconKind kTipIconKinds[] = {
    {20000, TIPS "MarryTips.ccbi", "MarryOne", 300, openReceivedProposal},
    {20020, TIPS "DivorceTips.ccbi", "DivorceOne", 30, askDivorceAnswer},
    {20040, TIPS "SendFlowerTips.ccbi", "SendFlowerOne", 30, showReceivedFlowers},
    {20060, TIPS "TreasureHuntTips.ccbi", "TreasureHuntOne", 30, useTreasureMap},
    {20070, MAIN "UIFactionWarStart.ccbi", "MT01", 30,
     [](UIMainLogic& hud, BaseTipItem&) { askFirst(hud, 100135, &UIMainLogic::onClickFactionWarEnter); }},
    {20080, TIPS "BPMJTips.ccbi", "BPMJOne", 30,
     [](UIMainLogic& hud, BaseTipItem&) { askFirst(hud, 100158, &UIMainLogic::onClickFactionMijingEnter); }},
    {20090, TIPS "ZMTTips.ccbi", "ZMTOne", 30,
     [](UIMainLogic& hud, BaseTipItem&) { askFirst(hud, 100157, &UIMainLogic::onClickZhenmotaEnter); }},
    {20100, MAIN "SkillLvupTipicon.ccbi", "SLUT01", 30, [](UIMainLogic&, BaseTipItem&) { raise(323); }},
    {20110, MAIN "MailTipicon.ccbi", "MT01", 30,
     [](UIMainLogic&, BaseTipItem&) {
         Events::EVENTPARAM param;
         param.nParam1[1] = 3;
         raise(392, &param);
     }},
    {20120, TIPS "FactionApplyJoinTips.ccbi", "FAJOne", 30, openGuildApplication},
    {20130, TIPS "BOSSTips.ccbi", "BOSSOne", 30, [](UIMainLogic&, BaseTipItem&) { raiseGameplayGuide(406); }},
    {20140, TIPS "DDDXTips.ccbi", "DDDXOne", 30, [](UIMainLogic&, BaseTipItem&) { raise(369); }},
    {20150, TIPS "TGCFTips.ccbi", "TGCFOne", 30, [](UIMainLogic&, BaseTipItem&) { raiseGameplayGuide(410); }},
    {20160, TIPS "YWBQTips.ccbi", "YWBQOne", 30, [](UIMainLogic&, BaseTipItem&) { raiseGameplayGuide(410); }},
    {20170, TIPS "GRHSTips.ccbi", "GRHSOne", 30,
     [](UIMainLogic&, BaseTipItem&) {
         CustomLabelLinkManage::getInstance()->linkHandler(82, 97, 20223, 1080);
     }},
};
#undef TIPS
#undef MAIN

const TipIconKind* tipIconKind(int kind) {
    for (const TipIconKind& row : kTipIconKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// A new icon of the kind at (0, y), with its press button; null when the
// layout does not load.
engine::Node* makeTipIcon(UIMainLogic& hud, engine::Node& holder, const TipIconKind& kind, int index,
                          float y) {
    engine::Node* icon = CCBLoader::GetMe()->GetNode(kind.layout, nullptr);
    if (!icon)
        return nullptr;
    icon->setPosition(engine::Point(0, y));
    // The two tags together identify the tip: the icon carries kind plus index, its button the
    // index alone. The second divorce tip has icon tag 20021 and button tag 1, and 20021 - 1 gives
    // back the kind 20020. Whoever changes one tag must change the other.
    icon->setTag(kind.kind + index);
    holder.addChild(icon);
    engine::ControlButton* button = engine::ControlButton::create();
    if (button) {
        const engine::Size size = icon->getContentSize();
        button->setTag(index);
        button->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
        // The button is centred and stretched to the icon's content size, so a touch anywhere on
        // that area counts as a press.
        button->setPreferredSize(size);
        button->addTargetWithActionForControlEvents(
            &hud, engine::controlSelector(&UIMainLogic::onClickTipIcon), engine::kControlEventTouchDown);
        icon->addChild(button);
    }
    return icon;
}

// The call counter of a drain: true on every twelfth call.
bool paced(int& calls) {
    // The count is compared before it is raised: calls 1 to 11 see 0 to 10 and return false, the
    // twelfth sees 11, resets the counter and returns true.
    if (calls++ < kDrainPace)
        return false;
    calls = 0;
    return true;
}

// A window that does not exist yet counts as blocking, so a drain runs only once the window has
// been created and is hidden.
bool missingOrVisible(const engine::Node* window) {
    return !window || window->isVisible();
}

} // namespace

// Brings the row in line with the stored list: icons that already stand are found by tag and
// moved, absent ones are made. It can be called again at any time, and closeTipIcon does so to
// close the gap and draw the next waiting tip.
void UIMainLogic::updateTipIcon() {
    engine::Node* holder = m_pUIMain ? m_pUIMain->getTipIconNode() : nullptr;
    engine::Array* list = DataManager::getInstance()->getTipIconItemList();
    if (!holder || !list || list->count() == 0)
        return;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const float y = screen.height * 0.3f;
    // The place comes from the position in the list, so an entry that is skipped below still uses
    // up one of the five places.
    for (std::size_t i = 0; i < list->count() && i < static_cast<std::size_t>(kDrawnTipIcons); ++i) {
        auto* item = dynamic_cast<BaseTipItem*>(list->objectAtIndex(i));
        if (!item)
            continue;
        const int index = item->getIndex();
        engine::Node* icon = getTipIcon(item->getTipType() + index);
        if (!icon) {
            const TipIconKind* kind = tipIconKind(item->getTipType());
            if (!kind)
                continue;
            // Life is set only when the icon is made. A tip that waited behind the first five
            // therefore starts with its full life, whatever updateTipIconTimer has counted off
            // meanwhile, and a redraw does not prolong one already shown.
            item->setTime(kind->life);
            item->setSequenceName(kind->sequence);
            icon = makeTipIcon(*this, *holder, *kind, index, y);
            if (!icon)
                continue;
        }
        if (auto* animation = dynamic_cast<engine::LayoutAnimationManager*>(icon->getUserObject()))
            animation->runSequenceNamed(item->getSequenceName());
        // The delay runs on the button, not the icon, because closeTipIcon expects the button and
        // reads its tag. A redraw adds a delay of the time left; the first to end closes the icon,
        // and the cleanup on removal stops the others.
        if (engine::Node* button = icon->getChildByTag(index))
            button->runAction(
                engine::Sequence::create(engine::DelayTime::create(static_cast<float>(item->getTime())),
                                         engine::CallFuncN::create(this, &UIMainLogic::closeTipIcon)));
        // The first tip stands at the middle and later ones go left by one icon width. With a
        // screen 960 wide and icons of 80 the places are 480, 400, 320, 240 and 160. A new icon
        // starts at x 0 and slides in from the left edge.
        const float x = screen.width * 0.5f - static_cast<float>(i) * icon->getContentSize().width;
        engine::log("tip need movepos.x======%f", x);
        // A slide still running from an earlier redraw gives way to the new place.
        icon->stopActionByTag(kTipMoveTag);
        engine::Action* move = engine::MoveTo::create(kTipMoveSeconds, engine::Point(x, y));
        move->setTag(kTipMoveTag);
        icon->runAction(move);
    }
}

engine::Node* UIMainLogic::getTipIcon(int tag) {
    engine::Node* holder = m_pUIMain ? m_pUIMain->getTipIconNode() : nullptr;
    return holder ? holder->getChildByTag(tag) : nullptr;
}

// Takes the button and removes the icon around it. The icon is looked up in the holder by its tag,
// so the tags must still be the ones it was drawn with or last renumbered to.
bool UIMainLogic::removeTipIcon(engine::Node* button) {
    engine::Node* icon = button ? button->getParent() : nullptr;
    engine::Node* holder = m_pUIMain ? m_pUIMain->getTipIconNode() : nullptr;
    if (!icon || !holder)
        return false;
    engine::Node* child = holder->getChildByTag(icon->getTag());
    if (!child)
        return false;
    holder->removeChild(child, true);
    return true;
}

void UIMainLogic::removeAllTipIcon() {
    if (m_pUIMain)
        m_pUIMain->removeAllTipIcon();
    // The stored items have to go as well, otherwise the next updateTipIcon would draw the icons
    // again from the list.
    DataManager::getInstance()->removeAllTipIconItem();
}

// Renumbers the tips of one kind from 0 in list order, drawn or not. If index 1 of 0, 1, 2 was
// removed, the tip with index 2 becomes 1, on item, icon and button alike. With indexes rising
// along the list, a new number is already free when it is given out.
void UIMainLogic::updateTipIconTagByType(int kind) {
    engine::Array* list = DataManager::getInstance()->getTipIconItemList();
    if (!list)
        return;
    int n = 0;
    for (std::size_t i = 0; i < list->count(); ++i) {
        auto* item = dynamic_cast<BaseTipItem*>(list->objectAtIndex(i));
        if (!item || item->getTipType() != kind)
            continue;
        if (engine::Node* icon = getTipIcon(kind + item->getIndex())) {
            // The button is looked up by the old index, so the item's index may change only after
            // both tags are set.
            if (engine::Node* button = icon->getChildByTag(item->getIndex()))
                button->setTag(n);
            icon->setTag(kind + n);
        }
        item->setIndex(n);
        ++n;
    }
}

// Reached both from the countdown and from a press. The order matters: the icon and the stored
// item go first, then the remaining tips of the kind are renumbered, and last the row is redrawn,
// which finds icons by their new numbers.
void UIMainLogic::closeTipIcon(engine::Node* button) {
    engine::Node* icon = button ? button->getParent() : nullptr;
    if (!icon)
        return;
    // The button goes with its icon; keep it for the rest of this call.
    const engine::RefPtr<engine::Node> keep(button);
    // Both tags are read before the removal, since the kind can only be worked out from the pair.
    const int index = button->getTag();
    const int kind = icon->getTag() - index;
    removeTipIcon(button);
    DataManager::getInstance()->removeTipIconItem(kind, index);
    updateTipIconTagByType(kind);
    updateTipIcon();
}

// Counts the stored time down by one per call and stops at 0. It closes nothing; the value serves
// as the remaining delay when updateTipIcon redraws the icon.
void UIMainLogic::updateTipIconTimer() {
    engine::Array* list = DataManager::getInstance()->getTipIconItemList();
    if (!list)
        return;
    for (std::size_t i = 0; i < list->count(); ++i)
        if (auto* item = dynamic_cast<BaseTipItem*>(list->objectAtIndex(i)))
            item->setTime(item->getTime() > 0 ? item->getTime() - 1 : 0);
}

void UIMainLogic::onClickTipIcon(engine::Ref* sender, unsigned int /*event*/) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* icon = button ? button->getParent() : nullptr;
    if (!icon)
        return;
    const int index = button->getTag();
    const int kind = icon->getTag() - index;
    // Held by a counted reference, so the item outlives any change the press handler makes to the
    // list.
    const engine::RefPtr<BaseTipItem> item(DataManager::getInstance()->getTipIconItem(kind, index));
    if (!item)
        return;
    // Keeps the button alive for closeTipIcon even if the press handler takes the icon down.
    const engine::RefPtr<engine::Node> keep(button);
    const TipIconKind* row = tipIconKind(kind);
    if (row && row->press)
        row->press(*this, *item);
    closeTipIcon(button);
}

void UIMainLogic::updateDrop() {
    DataManager* data = DataManager::getInstance();
    // Tested before the pacing, so calls made while the HUD is covered do not advance the counter.
    if (data->guideCoverShown || missingOrVisible(m_pUINPCFunction.get()))
        return;
    if (!paced(m_nDropCalls))
        return;
    engine::Array* drops = data->getDropData();
    if (!drops || drops->count() == 0)
        return;
    UIDropLogic* logic = getUIDropLogic();
    if (logic) {
        logic->setActive(true);
        // The last argument is the drop's position in this batch, starting again from 0 with each
        // drain.
        for (std::size_t i = 0; i < drops->count(); ++i)
            if (auto* drop = dynamic_cast<DropData*>(drops->objectAtIndex(i)))
                logic->addDrop(drop->m_nDropID, drop->m_strName, drop->m_strIcon, drop->m_nGoodsID,
                               drop->m_pos, drop->m_nValue, static_cast<int>(i));
    }
    // Emptied after the hand-over, so that the next drain does not add the same drops again.
    drops->removeAllObjects();
}

void UIMainLogic::updateAchieve() {
    if (missingOrVisible(m_pUIGuideLayer.get()) || missingOrVisible(m_pUINPCFunction.get()))
        return;
    // Has its own counter, so the two drains do not disturb each other's pace.
    if (!paced(m_nAchieveCalls))
        return;
    engine::Array* achievements = DataManager::getInstance()->getAchieveData();
    if (!achievements)
        return;
    // The raise may queue further achievements; those wait for the next pass.
    const std::vector<engine::RefPtr<engine::Ref>> batch(achievements->data().begin(),
                                                         achievements->data().end());
    // Cleared before the first raise: clearing afterwards would also wipe achievements queued by a
    // handler. The batch holds its own references, so the records survive this.
    achievements->removeAllObjects();
    for (const auto& record : batch) {
        auto* id = dynamic_cast<engine::Integer*>(record.get());
        if (!id)
            continue;
        Events::EVENTPARAM param;
        param.nParam1[0] = id->getValue();
        raise(kAchievementEvent, &param);
    }
}

// Created on first use and then kept. If creation gives null the member stays empty and the next
// call tries again, so callers check the result.
UIDropLogic* UIMainLogic::getUIDropLogic() {
    if (!m_pUIDropLogic)
        m_pUIDropLogic = UIDropLogic::create();
    return static_cast<UIDropLogic*>(m_pUIDropLogic.get());
}
