/*
 * Runs the item unite page: picking an item from the bag, setting how many stones to add, and
 * sending unite requests one at a time or as a batch. A pick arrives through a bag event and fixes
 * the cell and goods id; showUIItemUnite then fills the page from the figures and enables the
 * unite buttons that initUI left disabled. Each request repeats the cell, goods id, outcomes and
 * stones kept here, so those fields have to be current before sendUnite runs. In batch mode
 * heChengResult schedules the next request after an answer, and a changed cell ends the run.
 */
#include "manager/ui/uimain/equipstrengthen/UIItemUniteLogic.h"

#include <algorithm>
#include <cstdlib>

#include "Packets/equipstrengthen/CGItemUnite.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/equipstrengthen/GemPageSupport.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"

using gempage::setText;

namespace {

constexpr int kPickRegistration = 1;

// A goods id of 0 or below means there is nothing to show: the sprite is hidden, so a picture from
// an earlier item does not stay on the page.
void showGoods(engine::Sprite* sprite, int goodsId) {
    if (!sprite)
        return;
    if (goodsId > 0) {
        gempage::showIcon(sprite, goodsId);
        sprite->setVisible(true);
    } else {
        sprite->setVisible(false);
    }
}

void enable(CCSpriteButton* button, bool on) {
    if (button)
        button->setEnabled(on);
}

// The typed count as a number of stones: digits only (a sign allowed), else 0;
// a number too large for an int counts as very large.
int typedStones(const std::string& text) {
    // The second argument is one above the limit, 10 for a limit of 9, and editBoxReturn clamps
    // the result afterwards.
    return decimal::amount(text, UIItemUniteLogic::kMaxStones + 1);
}

} // namespace

UIItemUniteLogic* UIItemUniteLogic::createLogic(UIItemUnite* page) {
    auto* logic = new UIItemUniteLogic;
    if (!logic->init(page)) {
        delete logic;
        return nullptr;
    }
    // Autorelease leaves the first reference to the pool, so whoever keeps the logic has to retain
    // it.
    logic->autorelease();
    return logic;
}

bool UIItemUniteLogic::init(UIItemUnite* page) {
    m_pPage = page;
    if (page && page->m_pItemUniteInputBox)
        page->m_pItemUniteInputBox->setDelegate(this);
    return true;
}

void UIItemUniteLogic::onClickButtonCallBack_ItemUniteCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Batch mode goes off before the shell closes: an answer that comes later finds m_bBatch false
    // in heChengResult and schedules nothing more.
    m_bBatch = false;
    refreshPiLiangButton();
    stopPicking();
    if (auto* shell = m_pPage ? dynamic_cast<UIGemSynthesisBoth*>(m_pPage->getParent()) : nullptr)
        if (UIGemSynthesisBothLogic* logic = shell->getLogic())
            logic->closeUI();
}

void UIItemUniteLogic::onClickButtonCallBack_ItemUniteInputBtn(engine::Ref*, engine::ControlEvent) {
    // Registered once however often the button is pressed; a second registration would handle one
    // click twice.
    if (!isPicking()) {
        Events::EVENTPARAM registration;
        registration.nParam1[0] = kPickRegistration;
        Events::EventInterface::PushCallbackEvent(
            Events::CE_CLICKPACKITEM, this, static_cast<Events::EVENT_EXE>(&UIItemUniteLogic::onPickPackItem),
            &registration);
    }
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_OPEN);
}

void UIItemUniteLogic::onClickButtonCallBack_ItemUniteBatchBtn(engine::Ref*, engine::ControlEvent) {
    // Switching on asks first and leaves the rest to batchHeCheng on confirm; switching off takes
    // effect at once and gives the start button back.
    if (!m_bBatch) {
        UITips2::createAndShowInGameScene(Language::GetText(kBatchConfirmText), this,
                                          tipsSelector(&UIItemUniteLogic::batchHeCheng), nullptr);
        return;
    }
    if (m_pPage)
        enable(m_pPage->m_pItemUniteStartBtn.get(), true);
    m_bBatch = false;
    refreshPiLiangButton();
}

void UIItemUniteLogic::onClickButtonCallBack_ItemUniteStartBtn(engine::Ref*, engine::ControlEvent) {
    sendUnite();
}

void UIItemUniteLogic::editBoxReturn(engine::EditBox* editBox) {
    const int typed = typedStones(editBox ? editBox->getText() : std::string());
    // Limited by the bag as well as by kMaxStones: 12 typed with 20 in the bag gives 9, 7 typed
    // with 4 in the bag gives 4, and a negative number gives 0. The box is then rewritten to show
    // the count that will be sent.
    m_nStones = std::clamp(std::min(typed, getGoodNum(kStoneGoodsId)), 0, kMaxStones);
    refreshInputLianJin();
    refreshLuck();
}

bool UIItemUniteLogic::isPicking() {
    return Events::EventInterface::GetCallbackEventCountByMemberFunc(
               Events::CE_CLICKPACKITEM, this,
               static_cast<Events::EVENT_EXE>(&UIItemUniteLogic::onPickPackItem)) > 0;
}

void UIItemUniteLogic::stopPicking() {
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_CLICKPACKITEM, this, static_cast<Events::EVENT_EXE>(&UIItemUniteLogic::onPickPackItem));
}

int UIItemUniteLogic::onPickPackItem(Events::EventInfo& info) {
    // With the page gone or hidden a pick has no use, so the bag is closed and the registration
    // dropped.
    if (!m_pPage || !m_pPage->isVisible()) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
        stopPicking();
        return 1;
    }
    m_nCell = info.executeParam ? info.executeParam->nParam1[0] : 0;
    BaseGoods* record = gempage::bagRecord(m_nCell);
    if (!record) {
        stopPicking();
        return 1;
    }
    m_nGoodsId = record->getId();
    GoodsItem* model = GoodsItem::createGoods();
    DBManager* db = DBManager::getInstance();
    const bool known = model && db && db->queryGood(m_nGoodsId, model);
    // A goods of a listed kind ends the picking. For another kind the bag stays open and the
    // registration stays, so the next click is tried in turn.
    if (known &&
        std::find(std::begin(kUniteKinds), std::end(kUniteKinds), model->f_kind) != std::end(kUniteKinds)) {
        rquestProery();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
        stopPicking();
    }
    return 1;
}

// Resets the display and batch mode but keeps m_nStones, which the input box shows again. Both
// unite buttons stay disabled until showUIItemUnite has figures.
void UIItemUniteLogic::initUI() {
    if (!m_pPage)
        return;
    UIItemUnite& page = *m_pPage;
    for (engine::LabelTTF* count : {page.m_pItemUniteElementaryNum.get(), page.m_pvSuccessNum.get(),
                                    page.m_pItemUniteReturnNum.get(), page.m_pItemUniteSurplusNum.get()}) {
        setText(count, "0");
        if (count)
            count->setVisible(false);
    }
    for (engine::Sprite* icon :
         {page.m_pItemUniteElementary.get(), page.m_pItemUniteSenior.get(), page.m_pItemUniteIcon1.get(),
          page.m_pItemUniteIcon2.get(), page.m_pItemUniteIcon3.get()})
        gempage::clearIcon(icon);
    refreshJingShiNum();
    refreshInputLianJin();
    setText(page.m_pItemUniteConsuming1.get(), "0");
    setText(page.m_pItemUniteConsuming2.get(), "0%");
    enable(page.m_pItemUniteBatchBtn.get(), false);
    enable(page.m_pItemUniteStartBtn.get(), false);
    m_bBatch = false;
    refreshPiLiangButton();
}

void UIItemUniteLogic::show() {
    initUI();
    if (m_pPage)
        m_pPage->setIsClickAndVisible(true, true);
}

void UIItemUniteLogic::showUIItemUnite(const Packets::Message::Unite& figures) {
    if (!m_pPage)
        return;
    UIItemUnite& page = *m_pPage;
    engine::LabelTTF* counts[] = {page.m_pvSuccessNum.get(), page.m_pItemUniteReturnNum.get(),
                                  page.m_pItemUniteSurplusNum.get()};
    engine::Sprite* icons[] = {page.m_pItemUniteIcon1.get(), page.m_pItemUniteIcon2.get(),
                               page.m_pItemUniteIcon3.get()};
    for (engine::LabelTTF* count : {page.m_pItemUniteElementaryNum.get(), counts[0], counts[1], counts[2]})
        if (count)
            count->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        const auto& outcome = figures.m_outcomes[static_cast<std::size_t>(k)];
        // Kept because sendUnite sends the three outcome ids back with the request.
        m_nOutcomes[k] = outcome.m_nGoodsID;
        showGoods(icons[k], outcome.m_nGoodsID);
        setText(counts[k], outcome.m_nGoodsID > 0 ? std::to_string(outcome.m_nCount) : "0");
    }
    showGoods(page.m_pItemUniteElementary.get(), m_nGoodsId);
    setText(page.m_pItemUniteElementaryNum.get(), m_nGoodsId > 0 ? "1" : "0");
    showGoods(page.m_pItemUniteSenior.get(), figures.m_nProduct);
    m_nCost = figures.m_nCost;
    setText(page.m_pItemUniteConsuming1.get(), std::to_string(m_nCost));
    // The division turns hundredths of a percent into whole percent and drops the rest: 4550 gives
    // a base rate of 45.
    m_nBaseRate = figures.m_nOdds / 100;
    refreshLuck();
    enable(page.m_pItemUniteBatchBtn.get(), true);
    enable(page.m_pItemUniteStartBtn.get(), true);
    judgeUnite();
}

void UIItemUniteLogic::heChengResult(bool /*result*/, int /*value*/) {
    // The result itself is not looked at. The stone count is corrected before the next batch
    // request is scheduled, since sendUnite takes m_nStones as it stands.
    if (m_nStones > 0)
        refreshJingShiNum();
    judgeUnite();
    if (!m_bBatch || !m_pPage)
        return;
    m_pPage->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBatchDelay),
                                 engine::CallFunc::create([this]() { sendScheduledUnite(); }, this)));
}

void UIItemUniteLogic::sendScheduledUnite() {
    // The cell may have been emptied or refilled during the delay. The batch goes on while the
    // cell holds the same goods id and ends otherwise.
    BaseGoods* record = gempage::bagRecord(m_nCell);
    if (!record || record->getId() != m_nGoodsId) {
        endBatch();
        return;
    }
    sendUnite();
}

void UIItemUniteLogic::endBatch() {
    if (!m_bBatch)
        return;
    m_bBatch = false;
    if (m_pPage)
        enable(m_pPage->m_pItemUniteStartBtn.get(), true);
    refreshPiLiangButton();
}

int UIItemUniteLogic::getGoodNum(int goodsId) {
    int count = 0;
    // One goods can lie in several cells, so the records are added up: stacks of 5 and 3 give 8.
    for (BaseGoods* record : gempage::bagRecords())
        if (record->getId() == goodsId && record->getExpire() != 1)
            count += record->getCount();
    return count;
}

// With a base rate of 45 and 4 stones the label reads 45 + 3 * 4 = 57%.
void UIItemUniteLogic::refreshLuck() {
    if (m_pPage)
        setText(m_pPage->m_pItemUniteConsuming2.get(),
                std::to_string(m_nBaseRate + kStoneBonus * m_nStones) + "%");
}

void UIItemUniteLogic::refreshJingShiNum() {
    if (!m_pPage)
        return;
    if (m_pPage->m_pItemUniteIcon4)
        Utils::setTexture2DByIconID(m_pPage->m_pItemUniteIcon4.get(),
                                    DBManager::getInstance()->queryGoodBigIcon(kStoneGoodsId));
    setText(m_pPage->m_pItemUniteSpecialNum.get(), std::to_string(getGoodNum(kStoneGoodsId)));
}

void UIItemUniteLogic::refreshInputLianJin() {
    if (m_pPage && m_pPage->m_pItemUniteInputBox)
        m_pPage->m_pItemUniteInputBox->setText(std::to_string(m_nStones));
}

// Lowers the stone count to what the bag still holds and does not raise it: 5 set with 3 left
// becomes 3, while 2 set with 8 left stays 2.
void UIItemUniteLogic::judgeUnite() {
    const int inBag = getGoodNum(kStoneGoodsId);
    if (inBag >= m_nStones)
        return;
    m_nStones = inBag;
    refreshInputLianJin();
    refreshLuck();
}

void UIItemUniteLogic::sendUnite() {
    Packets::CGItemUnite packet;
    packet.m_nIndex = static_cast<int16_t>(m_nCell);
    packet.m_nGoodsID = m_nGoodsId;
    packet.m_nOutcome1 = m_nOutcomes[0];
    packet.m_nOutcome2 = m_nOutcomes[1];
    packet.m_nOutcome3 = m_nOutcomes[2];
    packet.m_nStones = static_cast<int8_t>(m_nStones);
    SocketOutputStream::SendPacket(&packet);
}

void UIItemUniteLogic::batchHeCheng(engine::Ref*) {
    // The start button is disabled so that single sends do not mix with the run. The first request
    // goes out at once; heChengResult brings the later ones.
    if (m_pPage)
        enable(m_pPage->m_pItemUniteStartBtn.get(), false);
    m_bBatch = true;
    refreshPiLiangButton();
    sendUnite();
}

void UIItemUniteLogic::refreshPiLiangButton() {
    CCSpriteButton* button = m_pPage ? m_pPage->m_pItemUniteBatchBtn.get() : nullptr;
    if (!button)
        return;
    const std::string title = Language::GetText(m_bBatch ? kBatchOnTitle : kBatchOffTitle);
    // All three states get the title, because initUI disables this button and a state left out
    // would keep its old text.
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        button->setTitleForState(title, state);
}
