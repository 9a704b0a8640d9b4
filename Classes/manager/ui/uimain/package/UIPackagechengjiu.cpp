/*
 * Fills the achievement gift's window from one event, runs a highlight frame over its prize slots
 * and sends the draw and receive requests. initView works out in advance the step on which the
 * frame must stop, so the run itself needs no further data and initView has to come first.
 * spinTurntable starts a chain in which scheduleStep waits and calls actionHandler, which moves
 * the frame and schedules again until that step is reached. A full run and the stop button both
 * end in showResult.
 */
#include "manager/ui/uimain/package/UIPackagechengjiu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"

UI_LAYOUT_CREATE(UIPackagechengjiu)

namespace {
// The names are spelled out because no single pattern covers both tables: slots pass from item09
// to item010, labels from item09Label to item10Label. Index i here becomes m_slots[i], so the
// order must stay.
const char* const kSlotNames[UIPackagechengjiu::kSlots] = {
    "Packagechengjiuitem01",  "Packagechengjiuitem02",  "Packagechengjiuitem03",  "Packagechengjiuitem04",
    "Packagechengjiuitem05",  "Packagechengjiuitem06",  "Packagechengjiuitem07",  "Packagechengjiuitem08",
    "Packagechengjiuitem09",  "Packagechengjiuitem010", "Packagechengjiuitem011", "Packagechengjiuitem012",
    "Packagechengjiuitem013", "Packagechengjiuitem014", "Packagechengjiuitem015", "Packagechengjiuitem016"};
const char* const kLabelNames[UIPackagechengjiu::kSlots] = {
    "Packagechengjiuitem01Label", "Packagechengjiuitem02Label", "Packagechengjiuitem03Label",
    "Packagechengjiuitem04Label", "Packagechengjiuitem05Label", "Packagechengjiuitem06Label",
    "Packagechengjiuitem07Label", "Packagechengjiuitem08Label", "Packagechengjiuitem09Label",
    "Packagechengjiuitem10Label", "Packagechengjiuitem11Label", "Packagechengjiuitem12Label",
    "Packagechengjiuitem13Label", "Packagechengjiuitem14Label", "Packagechengjiuitem15Label",
    "Packagechengjiuitem16Label"};

// The element index is a template argument of uiElement, which a run-time loop cannot supply, so
// the pack expands to one row per slot and then one per label.
template <std::size_t... I>
void addSlotRows(UILayoutMembers<UIPackagechengjiu>& rows, std::index_sequence<I...>) {
    (rows.push_back(uiElement<&UIPackagechengjiu::m_slots, I>(kSlotNames[I])), ...);
    (rows.push_back(uiElement<&UIPackagechengjiu::m_labels, I>(kLabelNames[I])), ...);
}

// A member the layout did not supply stays null, and getDrawnIcon gives null once the goods layer
// is emptied, so a missing node is skipped.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void enable(CCSpriteButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// A sprite of the goods' big icon placed like the node it stands on.
engine::Sprite* iconOver(int goodsId, const engine::Node* place) {
    DBManager* db = DBManager::getInstance();
    engine::Texture2D* texture = Utils::getTexture2DByIconID(db ? db->queryGoodBigIcon(goodsId) : 0);
    // A goods without its picture still takes its slot.
    engine::Sprite* icon = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    if (icon && place) {
        // Only anchor and position are copied, so the icon lines up only while the goods layer and
        // the place share a coordinate space.
        icon->setAnchorPoint(place->getAnchorPoint());
        icon->setPosition(place->getPosition());
    }
    return icon;
}

void setCount(engine::LabelTTF* label, int count) {
    if (label)
        label->setString(std::to_string(count));
}
} // namespace

const UILayoutMembers<UIPackagechengjiu>& UIPackagechengjiu::layoutMembers() {
    static const UILayoutMembers<UIPackagechengjiu> rows = [] {
        UILayoutMembers<UIPackagechengjiu> list;
        addSlotRows(list, std::make_index_sequence<kSlots>{});
        const UILayoutMembers<UIPackagechengjiu> rest = {
            uiMember<&UIPackagechengjiu::m_pPackagechengjiuitem17>("Packagechengjiuitem17"),
            uiMember<&UIPackagechengjiu::m_pPackagechengjiuitem17Label>("Packagechengjiuitem17Label"),
            uiMember<&UIPackagechengjiu::m_pPackagechengjiuitemchange01>("Packagechengjiuitemchange01"),
            uiMember<&UIPackagechengjiu::m_pgoodlayer>("goodlayer"),
            uiMember<&UIPackagechengjiu::m_pPackagechengjiustart>("Packagechengjiustart"),
            uiMember<&UIPackagechengjiu::m_pPackagechengjiustop>("Packagechengjiustop"),
            uiMember<&UIPackagechengjiu::m_pPackagechengjiulj>("Packagechengjiulj"),
            uiMember<&UIPackagechengjiu::m_pUIPackagechengjiuCloseBtn>("UIPackagechengjiuCloseBtn"),
        };
        list.insert(list.end(), rest.begin(), rest.end());
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIPackagechengjiu>& UIPackagechengjiu::layoutButtons() {
    // The explicit strings are selector names to be matched as written, odd spelling and inner
    // space included; tidying one would cut its button off.
    static const UILayoutButtons<UIPackagechengjiu> rows = {
        UI_BUTTON_SELECTOR(UIPackagechengjiu, Packagechengjiustart, "onClick Packagechengjiustart:"),
        UI_BUTTON_SELECTOR(UIPackagechengjiu, Packagechengjiustop, "onClikcPackagechengjiustop:"),
        UI_BUTTON_SELECTOR(UIPackagechengjiu, Packagechengjiulj, "onClikcPackagechengjiulj:"),
        UI_BUTTON(UIPackagechengjiu, UIPackagechengjiuCloseBtn),
    };
    return rows;
}

void UIPackagechengjiu::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // The buttons stay hidden until initView knows which of them the gift's state permits.
    show(m_pPackagechengjiustart.get(), false);
    show(m_pPackagechengjiustop.get(), false);
    show(m_pPackagechengjiulj.get(), false);
}

// The drawn icon has no member of its own and is found by its tag, so the result is null until a
// drawn goods has been filled in.
engine::Node* UIPackagechengjiu::getDrawnIcon() const {
    return m_pgoodlayer ? m_pgoodlayer->getChildByTag(kDrawnTag) : nullptr;
}

// The event's two pointers are read only during this call; the window keeps just ids and numbers.
// A missing prize list counts as empty, and without a drawn goods no button is offered.
void UIPackagechengjiu::initView(const Events::EVENTPARAM& param) {
    m_nPrizeSlot = 0;
    m_nEndStep = 0;
    m_nShown = 0;
    m_bSpinning = false;
    // A step still pending from an earlier run would find m_nEndStep at 0 and show the new gift's
    // result at once, so it is cancelled first.
    if (m_pPackagechengjiuitemchange01)
        m_pPackagechengjiuitemchange01->stopAllActions();
    show(m_pPackagechengjiustart.get(), false);
    show(m_pPackagechengjiulj.get(), false);
    show(m_pPackagechengjiustop.get(), false);
    show(m_pPackagechengjiuitemchange01.get(), false);
    if (!m_pgoodlayer) {
        m_pgoodlayer = engine::Node::create();
        addChild(m_pgoodlayer.get());
    }
    // Takes the previous drawn icon away too; otherwise two children could carry kDrawnTag.
    m_pgoodlayer->removeAllChildren();

    const auto* prizes = static_cast<const Packets::AchieveGiftItemList*>(param.pParam[0]);
    const auto* drawn = static_cast<const Packets::CAchieveGiftItem*>(param.pParam[1]);
    m_nGiftId = param.nParam1[2];
    m_nDrawnGoodsId = drawn ? drawn->m_nGoodsId : 0;
    // Prizes beyond the slots are dropped, and a drawn goods found only among those counts as not
    // listed.
    m_nShown = prizes ? std::min(prizes->count(), kSlots) : 0;
    bool listed = false;
    for (int i = 0; i < m_nShown; ++i) {
        const Packets::CAchieveGiftItem& prize = prizes->m_list[i];
        // When the drawn goods is listed twice, the first slot wins.
        if (!listed && prize.m_nGoodsId == m_nDrawnGoodsId) {
            // Two full rounds, the way to slot i, and one more because the end step itself does
            // not move the frame. With 16 prizes and i = 3 the end is 36; step 35 makes the last
            // move, to 35 % 16 = 3.
            m_nEndStep = i + 2 * m_nShown + 1;
            m_nPrizeSlot = i;
            listed = true;
        }
        if (engine::Sprite* icon = iconOver(prize.m_nGoodsId, m_slots[i].get()))
            m_pgoodlayer->addChild(icon);
        setCount(m_labels[i].get(), prize.m_nCount);
    }
    if (m_nDrawnGoodsId == 0 || !drawn)
        return;
    engine::Sprite* icon = iconOver(m_nDrawnGoodsId, m_pPackagechengjiuitem17.get());
    if (icon)
        m_pgoodlayer->addChild(icon, 1, kDrawnTag);
    setCount(m_pPackagechengjiuitem17Label.get(), drawn->m_nCount);
    // A gift already drawn skips the run: the frame goes straight to the prize and only receiving
    // is offered.
    if (param.nParam1[3] == kStateDrawn) {
        highlightSlot(m_nPrizeSlot);
        show(m_pPackagechengjiulj.get(), true);
        return;
    }
    // Icon and count are already in place but stay hidden until showResult.
    show(icon, false);
    show(m_pPackagechengjiuitem17Label.get(), false);
    // Without the drawn goods on the list the run would have no end.
    if (listed) {
        // actionStopFix and chengjiUseUp leave this button disabled, so showing it alone would not
        // be enough for a new gift.
        enable(m_pPackagechengjiustart.get(), true);
        show(m_pPackagechengjiustart.get(), true);
    }
}

void UIPackagechengjiu::highlightSlot(int slot) {
    engine::Sprite* frame = m_pPackagechengjiuitemchange01.get();
    // A missing slot leaves the frame where it was, and the run still counts the step.
    if (!frame || slot < 0 || slot >= kSlots || !m_slots[slot])
        return;
    frame->setPosition(m_slots[slot]->getPosition());
    frame->setVisible(true);
}

// Queues a single step; the run goes on only because actionHandler calls this again. The frame
// carries the action, so stopAllActions on it breaks the chain.
void UIPackagechengjiu::scheduleStep() {
    if (engine::Sprite* frame = m_pPackagechengjiuitemchange01.get())
        frame->runAction(
            engine::Sequence::create(engine::DelayTime::create(m_fStepDelay),
                                     engine::CallFunc::create(this, &UIPackagechengjiu::actionHandler)));
}

void UIPackagechengjiu::spinTurntable() {
    // A positive end step means a shown prize matched, which also keeps the divisor in
    // actionHandler above zero.
    if (m_nShown <= 0 || m_nEndStep <= 0)
        return;
    m_bSpinning = true;
    highlightSlot(0);
    m_fStepDelay = kStepDelay;
    m_nCurrentStep = 0;
    scheduleStep();
    show(m_pPackagechengjiustart.get(), false);
    show(m_pPackagechengjiustop.get(), true);
}

// Does not move the frame: after a full run it already stands on the prize, after a skipped one
// actionStopFix places it.
void UIPackagechengjiu::showResult() {
    show(getDrawnIcon(), true);
    m_bSpinning = false;
    show(m_pPackagechengjiulj.get(), true);
    enable(m_pPackagechengjiulj.get(), true);
    show(m_pPackagechengjiustart.get(), false);
    show(m_pPackagechengjiustop.get(), false);
    show(m_pPackagechengjiuitem17Label.get(), true);
}

void UIPackagechengjiu::actionHandler() {
    ++m_nCurrentStep;
    if (m_nCurrentStep >= m_nEndStep) {
        showResult();
        return;
    }
    highlightSlot(m_nCurrentStep % m_nShown);
    scheduleStep();
}

void UIPackagechengjiu::actionStopFix() {
    // Outside a run showResult would offer the receive button for a gift not yet drawn.
    if (!m_bSpinning)
        return;
    if (m_pPackagechengjiuitemchange01)
        m_pPackagechengjiuitemchange01->stopAllActions();
    enable(m_pPackagechengjiustart.get(), false);
    showResult();
    highlightSlot(m_nPrizeSlot);
}

// Start comes back visible but disabled, and stays so until initView offers another gift.
void UIPackagechengjiu::chengjiUseUp() {
    m_bSpinning = false;
    show(m_pPackagechengjiustart.get(), true);
    enable(m_pPackagechengjiustart.get(), false);
    show(m_pPackagechengjiulj.get(), false);
    show(m_pPackagechengjiustop.get(), false);
}

// Only sends the request; the frame does not move before spinTurntable is called.
void UIPackagechengjiu::onClickButtonCallBack_Packagechengjiustart(engine::Ref*, engine::ControlEvent) {
    Packets::CGAchieveGiftLotto message;
    message.m_nGiftId = m_nGiftId;
    SocketOutputStream::SendPacket(&message);
}

void UIPackagechengjiu::onClickButtonCallBack_Packagechengjiustop(engine::Ref*, engine::ControlEvent) {
    actionStopFix();
}

void UIPackagechengjiu::onClickButtonCallBack_Packagechengjiulj(engine::Ref*, engine::ControlEvent) {
    Packets::CGAchieveGiftPrize message;
    message.m_nGiftId = m_nGiftId;
    message.m_nUnused = 0;
    SocketOutputStream::SendPacket(&message);
}

void UIPackagechengjiu::onClickButtonCallBack_UIPackagechengjiuCloseBtn(engine::Ref*, engine::ControlEvent) {
    setIsClickAndVisible(false, true);
    if (m_pgoodlayer)
        m_pgoodlayer->removeAllChildren();
}
