/*
 * Shows another player's equipment and attributes in a window and answers taps on the worn items
 * with a tip. createLogic builds the page, its tabs and its per-slot frames; updataAttribute then
 * takes a record, keeps it and fills labels, digits, slots and figures from it. A tap goes to
 * lookUpEquip, which may first have to ask the server for details; the answer comes back through
 * onEvent, which runs the same look-up again until the tip can open. The kept record and
 * m_nRequestedPoint are what tie a tap to its answer. The window is reached by a back pointer that
 * forgetWindow and the close button clear.
 */
#include "manager/ui/uimain/otherattribute/OtherPlayerAttributeLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Item/GCEquipLookUp.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsType.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/otherattribute/OtherPlayerAttributeLogic.cpp";
constexpr const char* kDigitFrame = "ui_shentong_%d.png";
constexpr const char* kBindFrame = "bangding.png";
constexpr int kDigitCount = 8;
// Eight nines, the largest number that fits the kDigitCount sprites; the two constants have to
// change together, or showShenTong drops the last digits.
constexpr int kMaxShenTong = 99999999;
constexpr float kDigitCentre = 290;
constexpr float kDigitStep = 18;
constexpr int kEmptyText = 66;
constexpr int kLevelText = 2965;
constexpr int kFirstRealm = 101;
constexpr int kLastPoint = 70;
// Points 15 and 16 are treated as one by samePoint, so an answer naming either one matches a
// request for the other.
constexpr int kExtraPoint = 15;
constexpr int kAskedExtraPoint = 16;
constexpr int kFacingDown = 4;
// A fraction of the figure's own height, not a distance: a figure 100 high is placed at y = -65 in
// its holder.
constexpr float kFigureDrop = -0.65f;
constexpr float kFigureScale = 1.5f;

// Indices into the record's attribute values.
enum Attr {
    // Only the first index is written out and the rest count on from it, up to kMoveSpeed at 13. A
    // name put in the middle shifts the ones after it and makes their labels read the wrong value.
    kHp = 2,
    kMaxHp,
    kLingli,
    kMaxLingli,
    kTili,
    kMaxTili,
    kAttack,
    kDefence,
    kCritical,
    kDodge,
    kAttackSpeed,
    kMoveSpeed
};

// Runs the body and reports an exception through MyAssert instead of passing it on to the event or
// button code that called. Steps finished before the throw stay done, so a fill may be left
// partial. A return inside the body ends only the body.
template <class Body> void guarded(const char* function, Body body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

std::string number(int value) {
    return std::to_string(value);
}

// Gives the "current/maximum" form, so 50 and 200 become "50/200"; the values are not clamped
// here, unlike in setBar.
std::string pair(int value, int maximum) {
    return std::to_string(value) + "/" + std::to_string(maximum);
}

// A bar with no maximum shows empty.
void setBar(engine::Node* bar, int value, int maximum) {
    // The cast comes before the division, as whole numbers would give 0 for any value below the
    // maximum. 50 of 200 gives 0.25; 250 of 200 is held at 1 so that the strip does not outgrow
    // its place.
    if (bar)
        bar->setScaleX(maximum > 0 ? std::clamp(static_cast<float>(value) / maximum, 0.0f, 1.0f) : 0.0f);
}

// Both sides are normalised first: 16 and 15 match, as do 16 and 16, while any other point matches
// only itself.
bool samePoint(int a, int b) {
    auto norm = [](int p) { return p == kAskedExtraPoint ? kExtraPoint : p; };
    return norm(a) == norm(b);
}

// Null without a record or without its equipment dictionary, so callers may pass a record that has
// not come yet.
BaseGoods* wornBy(OtherNetData* record, int point) {
    return record && record->m_dicEquip ? record->m_dicEquip->objectForKeyAs<BaseGoods>(point) : nullptr;
}

// Reads the own player's worn goods under the same point number as wornBy, which is what lets
// lookUpEquip compare like with like.
BaseGoods* ownWorn(int point) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* body = store ? store->getGoods(GOODS_TYPE_BODY) : nullptr;
    return body ? body->objectForKeyAs<BaseGoods>(point) : nullptr;
}

// Gives 0 while the own player's record is absent.
int ownPlayerId() {
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    return own ? own->m_nPlayerID : 0;
}

// Looks the point up without operator[], which would insert a null entry for an unknown point.
// updataAttribute uses the stored frames and marks without a null check, so such an entry must not
// arise.
template <class T> T* find(const std::map<int, engine::RefPtr<T>>& map, int point) {
    auto it = map.find(point);
    return it == map.end() ? nullptr : it->second.get();
}

} // namespace

// Hands back an auto-released object that the caller has to retain to keep. After a failed init
// the object is not in the pool yet, so it is deleted directly.
OtherPlayerAttributeLogic* OtherPlayerAttributeLogic::createLogic(UIOtherPlayerAttribute* window) {
    auto* logic = new OtherPlayerAttributeLogic();
    if (logic->init(window)) {
        logic->autorelease();
        return logic;
    }
    delete logic;
    return nullptr;
}

// Fails only without a window or when the layout does not give a page of the expected class. A
// missing list, tab cell, slot button or bind picture merely leaves that part out.
bool OtherPlayerAttributeLogic::init(UIOtherPlayerAttribute* window) {
    if (!window)
        return false;
    m_pWindow = window;
    auto* page = dynamic_cast<UIOtherPlayerAttribute01*>(
        CCBLoader::GetMe()->GetNode(UIOtherPlayerAttribute01::kLayoutPath, this));
    if (!page) {
        MyAssert(kSource, __LINE__, "init", "pPage", "%s", UIOtherPlayerAttribute01::kLayoutPath);
        return false;
    }
    m_pPage.reset(page);
    UIManager::getInstance()->addUI(window, page);
    page->setOtherPlayerAttributeLogic(this);
    uiset::shown(page->m_pUIAttribute_lianti_5.get(), false);
    uiset::shown(page->m_pUIAttribute_lianti_CH.get(), false);

    if (CustomScrollView* list = window->m_pUIScrollPlayerAttributeLeft.get()) {
        m_pTabCell.reset(dynamic_cast<UIOtherScrollPlayerAttributeLeft*>(list->getContainer()));
        list->setMoveState(false);
        if (m_pTabCell) {
            m_pTabCell->setOtherPlayerAttributeLogic(this);
            // Lines the top of the content up with the top of the view: with a view 300 high and
            // content 200 high, y becomes 100.
            m_pTabCell->setPosition(
                engine::Point(m_pTabCell->getPosition().x,
                              list->getViewSize().height - m_pTabCell->getContentSize().height));
        }
    }
    if (!m_pTabCell)
        MyAssert(kSource, __LINE__, "init", "pTabCell", "%s", "UIOtherScrollPlayerAttributeLeft");
    else
        m_tabs = {m_pTabCell->m_pPlayerAttributeRightBtn1, m_pTabCell->m_pPlayerAttributeRightBtn2};

    using P = UIOtherPlayerAttribute01;
    // Pointers to members let one loop reach the button and icon of the slots by table, without a
    // block of code per slot.
    struct SlotNodes {
        int point;
        engine::RefPtr<CCSpriteButton> P::*button;
        engine::RefPtr<engine::Sprite> P::*icon;
    };
// Builds both field names from the slot's name, so a slot in the list needs a page field m_pName
// and a matching one ending in _tx.
#define OTHER_ATTRIBUTE_SLOT_ROW(Name, Point) {Point, &P::m_p##Name, &P::m_p##Name##_tx},
    static const SlotNodes kSlots[] = {OTHER_ATTRIBUTE_SLOTS(OTHER_ATTRIBUTE_SLOT_ROW)};
#undef OTHER_ATTRIBUTE_SLOT_ROW
    engine::SpriteFrame* bindFrame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kBindFrame);
    // The icon is stored even when null, so users of m_slotIcons have to check. Frames and marks
    // enter their maps only once they exist.
    for (const SlotNodes& slot : kSlots) {
        CCSpriteButton* button = (page->*slot.button).get();
        m_slotButtons[slot.point].reset(button);
        m_slotIcons[slot.point] = page->*slot.icon;
        if (!button || !button->getParent())
            continue;
        engine::RefPtr<EffectEquipColor> frame(EffectEquipColor::createEffectEquipColor());
        if (!frame)
            continue;
        // The frame joins the button's parent, so the button's position can be copied as it is;
        // the mark follows into the same parent at order 3, above the frame's 2.
        button->getParent()->addChild(frame.get(), 2);
        frame->setPosition(button->getPosition());
        m_qualityFrames[slot.point] = frame;
        // Without the bind picture an empty sprite stands in, so the slot still has a mark to show
        // and hide.
        engine::Sprite* mark =
            bindFrame ? engine::Sprite::createWithSpriteFrame(bindFrame) : engine::Sprite::create();
        if (!mark)
            continue;
        Utils::setUINodeScaleToLow(mark);
        frame->getParent()->addChild(mark, 3);
        mark->setPosition(frame->getPosition());
        mark->setVisible(false);
        m_bindMarks[slot.point].reset(mark);
    }
    uiset::shown(page->m_pUIAttributeMiddle_5.get(), false);
    uiset::shown(page->m_pUIAttributeMiddle_6.get(), false);
    // Registered as the last step: the failing returns come earlier, so an object that createLogic
    // deletes has not been registered here.
    Events::EventInterface::PushCallbackEvent(
        kShownEvent, this, static_cast<Events::EVENT_EXE>(&OtherPlayerAttributeLogic::onEvent));
    return true;
}

// Compares first, so that a window other than the current one cannot clear the pointer.
void OtherPlayerAttributeLogic::forgetWindow(UIOtherPlayerAttribute* window) {
    if (window == m_pWindow)
        m_pWindow = nullptr;
}

EffectEquipColor* OtherPlayerAttributeLogic::getQualityFrame(int point) const {
    return find(m_qualityFrames, point);
}

engine::Sprite* OtherPlayerAttributeLogic::getBindMark(int point) const {
    return find(m_bindMarks, point);
}

engine::Sprite* OtherPlayerAttributeLogic::getSlotIcon(int point) const {
    return find(m_slotIcons, point);
}

engine::Node* OtherPlayerAttributeLogic::getSlotButton(int point) const {
    return find(m_slotButtons, point);
}

void OtherPlayerAttributeLogic::fillLabels(const OtherNetData& r) {
    using P = UIOtherPlayerAttribute01;
    using Label = engine::RefPtr<engine::LabelTTF> P::*;
    const std::string empty = Language::GetText(kEmptyText);
    std::string realm = empty;
    // Ids below 101 show text 66; 100 does, for example. From 101 on the text is emptied before
    // the query, so without a database the label is blank and does not show text 66.
    if (r.m_nRealmID >= kFirstRealm) {
        realm.clear();
        if (DBManager* db = DBManager::getInstance())
            db->queryFixRealmName(r.m_nRealmID, realm);
    }
    // Pairs a label with its finished text, so the loop below can write them in one way. The
    // spouse's name counts only with a spouse id above 0, whatever the name field holds.
    const struct {
        Label label;
        std::string text;
    } rows[] = {
        {&P::m_pUIAttributeMiddle_jbxx_shengming, pair(r.m_nAttr[kHp], r.m_nAttr[kMaxHp])},
        {&P::m_pUIAttributeMiddle_jbxx_lingli, pair(r.m_nAttr[kLingli], r.m_nAttr[kMaxLingli])},
        {&P::m_pUIAttributeMiddle_jbxx_tili, pair(r.m_nAttr[kTili], r.m_nAttr[kMaxTili])},
        {&P::m_pUIAttributeMiddle_jbxx_xingming, r.m_strName},
        {&P::m_pUIAttributeMiddle_jbxx_dengji, number(r.m_nLevel) + Language::GetText(kLevelText)},
        {&P::m_pUIAttributeMiddle_jbxx_menpai, Utils::getFactionName(r.m_nJob)},
        {&P::m_pUIAttributeMiddle_jbxx_banghui, r.m_strFactionName.empty() ? empty : r.m_strFactionName},
        {&P::m_ppeiou, r.m_nSpouseID > 0 ? r.m_strSpouseName : empty},
        {&P::m_pUIAttributeMiddle_jbxx_jingjie, realm},
        {&P::m_pUIAttributeMiddle_jbxx_gongji, number(r.m_nAttr[kAttack])},
        {&P::m_pUIAttributeMiddle_jbxx_baoji, number(r.m_nAttr[kCritical])},
        {&P::m_pUIAttributeMiddle_jbxx_gongjisudu, number(r.m_nAttr[kAttackSpeed])},
        {&P::m_pUIAttributeMiddle_jbxx_fangyu, number(r.m_nAttr[kDefence])},
        {&P::m_pUIAttributeMiddle_jbxx_shanbi, number(r.m_nAttr[kDodge])},
        {&P::m_pUIAttributeMiddle_jbxx_yidongsudu, number(r.m_nAttr[kMoveSpeed])},
    };
    for (const auto& row : rows)
        uiset::text((m_pPage.get()->*row.label).get(), row.text);
    setBar(m_pPage->m_pUIPA01Strip01.get(), r.m_nAttr[kHp], r.m_nAttr[kMaxHp]);
    setBar(m_pPage->m_pUIPA01Strip02.get(), r.m_nAttr[kLingli], r.m_nAttr[kMaxLingli]);
    setBar(m_pPage->m_pUIPA01Strip03.get(), r.m_nAttr[kTili], r.m_nAttr[kMaxTili]);
}

void OtherPlayerAttributeLogic::updataAttribute(OtherNetData* record) {
    guarded("updataAttribute", [&] {
        if (!record || !m_pPage)
            return;
        initUI();
        // The record is kept beyond this call because later slot taps read its worn goods and
        // store fetched details in them.
        m_pOtherPlayer.reset(record);
        // drawFigures touches only the slots that have an item in the new record. Frames, marks
        // and icons are therefore put back first; otherwise a slot that is now empty would go on
        // showing the previous item.
        for (auto& frame : m_qualityFrames)
            frame.second->setEquipColor(1);
        for (auto& mark : m_bindMarks)
            mark.second->setVisible(false);
        showShenTong(record->m_nShenTong);
        fillLabels(*record);
        for (auto& icon : m_slotIcons)
            if (icon.second)
                icon.second->init();
        drawFigures(*record);
    });
}

// Goes through the worn goods once for two ends: it gathers the looks of the figure and fills the
// slots. Both holders' figures are then made from that one set of data.
void OtherPlayerAttributeLogic::drawFigures(const OtherNetData& record) {
    engine::RefPtr<OtherPlayerData> figure(OtherPlayerData::create());
    if (!figure)
        return;
    figure->m_nJob = record.m_nJob;
    figure->m_bOnHorse = record.m_bOnHorse != 0;
    if (figure->m_bOnHorse)
        figure->m_nHorseModelID = record.m_nHorseModelID;
    if (record.m_dicEquip)
        for (const auto& entry : record.m_dicEquip->entries()) {
            // An entry that is not a BodyGoods is left out of the figure and its slot stays as it
            // was reset.
            auto* goods = dynamic_cast<BodyGoods*>(entry.second);
            if (!goods)
                continue;
            // The key is the goods id, not the point, and the value is the full star; the slot's
            // icon, frame and mark use the point instead.
            figure->m_dicShowEquip->setObject(engine::Integer::create(goods->getFullStar()), goods->getId());
            const int point = entry.first;
            engine::Sprite* icon = getSlotIcon(point);
            if (icon && DBManager::getInstance())
                Utils::setTexture2DByIconID(icon, DBManager::getInstance()->queryGoodBigIcon(goods->getId()));
            if (EffectEquipColor* frame = getQualityFrame(point))
                frame->setEquipColor(goods->getQuality());
            if (engine::Sprite* mark = getBindMark(point))
                mark->setVisible(goods->getBinding() != 0);
        }
    engine::Sprite* holders[] = {m_pPage->m_pUIAttributeMiddle_renwu.get(),
                                 m_pPage->m_pUIAttributeMiddle_renwu2.get()};
    for (engine::Sprite* holder : holders) {
        if (!holder)
            continue;
        // Takes away the figure of the previous fill by its tag; without this, another figure
        // would pile up in the holder at each fill.
        holder->removeChildByTag(kFigureTag);
        OtherPlayer* player = OtherPlayer::createPlayer();
        if (!player)
            continue;
        player->initPlayer(figure.get());
        player->setDirectionForImmediately(kFacingDown);
        player->setStand();
        player->hiddenInformation(false);
        player->setSignVisible(false);
        if (holder == m_pPage->m_pUIAttributeMiddle_renwu2.get())
            holder->setScale(1.0f);
        holder->addChild(player, 1, kFigureTag);
        player->setPosition(engine::Point(0, kFigureDrop * player->getContentSize().height));
        Utils::setNodeScale(player, kFigureScale);
    }
}

// Writes the number with one sprite per digit from the left and hides the rest. Zero and negative
// values give no digits, so the whole row is hidden.
void OtherPlayerAttributeLogic::showShenTong(int value) {
    if (!m_pPage)
        return;
    const std::string digits = value > 0 ? std::to_string(std::min(value, kMaxShenTong)) : std::string();
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < kDigitCount; ++i) {
        engine::Sprite* sprite = m_pPage->m_pUIAttributeMiddle_stz_z[i].get();
        if (!sprite)
            continue;
        if (i >= n) {
            sprite->setVisible(false);
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof name, kDigitFrame, digits[i] - '0');
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite->setDisplayFrame(frame);
        // The start moves left by half a step per digit, which keeps the row's middle in place.
        // For 305 the digits stand at 263, 281 and 299; a single digit stands at 281.
        sprite->setPositionX(kDigitCentre - kDigitStep / 2 * n + kDigitStep * i);
        sprite->setVisible(true);
    }
}

// Keeps one tab disabled, the current one, so it cannot be pressed again. The previous tab is
// enabled before the pointer moves on, since afterwards it could no longer be reached.
void OtherPlayerAttributeLogic::refreshLeftButton(CustomSpriteButton* tab) {
    if (!tab || tab == m_pCurrentTab)
        return;
    if (m_pCurrentTab)
        m_pCurrentTab->setEnabled(true);
    m_pCurrentTab = tab;
    tab->setEnabled(false);
}

// Goes back to the equipment tab at each fill. showEquip is called separately because
// refreshLeftButton does nothing when that tab is already current.
void OtherPlayerAttributeLogic::initUI() {
    refreshLeftButton(m_tabs[1].get());
    showEquip();
}

void OtherPlayerAttributeLogic::showAttribute() {
    if (!m_pPage)
        return;
    engine::Node* content = m_pPage->m_pPlayerAttributeContentLayer.get();
    engine::Node* equip = m_pPage->m_pPlayerAttributeEquipLayer.get();
    uiset::shown(content, true);
    uiset::shown(equip, false);
    // Both layers share one place, and the attribute layer is brought to wherever the equipment
    // layer stands.
    if (content && equip)
        content->setPosition(equip->getPosition());
}

void OtherPlayerAttributeLogic::showEquip() {
    if (!m_pPage)
        return;
    uiset::shown(m_pPage->m_pPlayerAttributeContentLayer.get(), false);
    uiset::shown(m_pPage->m_pPlayerAttributeEquipLayer.get(), true);
}

// Registers for the answer only if this handler is not yet registered, so several taps before an
// answer do not make one packet run it several times.
void OtherPlayerAttributeLogic::askEquipLook(int ownerId, int point) {
    ItemPacket::requestEquipLook(ownerId, point, 0);
    const auto handler = static_cast<Events::EVENT_EXE>(&OtherPlayerAttributeLogic::onEvent);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(kEquipLookUpEvent, this, handler) ==
        0)
        Events::EventInterface::PushCallbackEvent_Packet(kEquipLookUpEvent, this, handler);
}

// Works in passes and does one step in each. With no details on either side, the first pass asks
// for the other player's item, the next for the own one, and the tip opens once both have details.
// With no own item at that point, the second request falls away. An empty slot or a point outside
// 1 to 70 does nothing.
void OtherPlayerAttributeLogic::lookUpEquip(int point) {
    guarded("lookUpEquip", [&] {
        if (point <= 0 || point > kLastPoint)
            return;
        BaseGoods* theirs = wornBy(m_pOtherPlayer.get(), point);
        if (!theirs)
            return;
        BaseGoods* mine = ownWorn(point);
        if (!theirs->getEquipDynamicInfo()) {
            m_nRequestedPoint = point;
            askEquipLook(m_pOtherPlayer->m_nRoleID, point);
            return;
        }
        if (mine && !mine->getEquipDynamicInfo()) {
            // The answer is awaited for this point, whoever's item was asked for.
            m_nRequestedPoint = point;
            askEquipLook(ownPlayerId(), point);
            return;
        }
        Events::EVENTPARAM param;
        // The first value selects between a comparison, 6, and a single item, 1; the own details
        // are passed only in the first case.
        param.nParam1[0] = mine ? 6 : 1;
        param.pParam[1] = theirs->getEquipDynamicInfo();
        param.pParam[2] = mine ? mine->getEquipDynamicInfo() : nullptr;
        param.nParam1[3] = samePoint(point, kExtraPoint) ? 1 : 0;
        param.nParam1[4] = 1;
        param.pParam[6] = nullptr;
        param.nParam1[7] = 1;
        // The parameter block lives on this stack frame, so a listener has to read it during the
        // call and must not keep its address.
        Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
    });
}

int OtherPlayerAttributeLogic::onEvent(Events::EventInfo& info) {
    if (info.eventID == kShownEvent) {
        // The view is shown and stays shown: a new answer while it is open refills it.
        guarded("onEvent", [&] {
            // Asked only of a hidden window, as the call changes the state and a repeated event
            // could otherwise hide the open view.
            if (m_pWindow && !m_pWindow->isVisible())
                m_pWindow->changeVisibleState();
        });
        return 0;
    }
    if (info.eventID != kEquipLookUpEvent)
        return 0;
    bool done = false;
    guarded("onEvent", [&] {
        // The casts check nothing at run time; it is the event id tested above that settles which
        // packet the pointer refers to.
        auto* reply = info.executeParam ? static_cast<Packets::GCEquipLookUp*>(
                                              static_cast<Packets::Packet*>(info.executeParam->pParam[0]))
                                        : nullptr;
        if (!reply || !m_pOtherPlayer)
            return;
        const EquipDynamicInfo& details = reply->m_info;
        // Either owner is accepted, because lookUpEquip may be waiting for the other player's item
        // or for the own one to compare with it.
        const bool theirs = details.ownerId == m_pOtherPlayer->m_nRoleID;
        const bool mine = details.ownerId == ownPlayerId();
        // Answers to other windows' look-ups leave this view alone.
        if ((!theirs && !mine) || !samePoint(details.position, m_nRequestedPoint))
            return;
        // Looked up by the requested point rather than the answered one, as the answer may say 16
        // where the record was asked under 15.
        BaseGoods* goods = wornBy(m_pOtherPlayer.get(), m_nRequestedPoint);
        if (theirs && goods) {
            // The goods get a separate object, so the details shown later do not point into the
            // packet. An answer about the own item is not stored here.
            engine::RefPtr<EquipDynamicInfo> copy(EquipDynamicInfo::create());
            *copy = details;
            goods->setEquipDynamicInfo(copy.get());
        }
        done = true;
        // Must come before lookUpEquip, which may send the second request and register again;
        // removing the handler afterwards would drop that new registration and its answer would be
        // missed.
        Events::EventInterface::DelCallbackEventByMemberFunc_Packet(
            kEquipLookUpEvent, this, static_cast<Events::EVENT_EXE>(&OtherPlayerAttributeLogic::onEvent));
        lookUpEquip(m_nRequestedPoint);
    });
    (void)done;
    // Counts afresh after the look-up: 1 if it registered for another answer or the packet was not
    // the awaited one, 0 once nothing is left to wait for.
    const auto handler = static_cast<Events::EVENT_EXE>(&OtherPlayerAttributeLogic::onEvent);
    return Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(kEquipLookUpEvent, this,
                                                                            handler) > 0
               ? 1
               : 0;
}

void OtherPlayerAttributeLogic::closeUI() {
    Events::EventInterface::ExecuteCallbackEvent(kItemTipCloseEvent);
}

void OtherPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_close(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIAttribute_close", [&] {
        // The window holds this logic: both live until the handler ends.
        engine::RefPtr<OtherPlayerAttributeLogic> keepLogic(this);
        engine::RefPtr<UIOtherPlayerAttribute> keepWindow(m_pWindow);
        if (m_pWindow) {
            m_pWindow->setIsClickAndVisible(false, true);
            m_pWindow->removeFromParent();
            m_pWindow = nullptr;
        }
        // Uses the HUD only if one already exists, and has it let go of the view after the window
        // has left the screen. The tip is closed last, since it would otherwise stay open without
        // its window.
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* logic = hud->getUIMainLogic())
                logic->initUIOther_NULL();
        closeUI();
    });
}

// Tab 0 goes with the attribute layer and tab 1 with the equipment layer. initUI relies on the
// same pairing, so a change of order has to be made there too.
void OtherPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributeRightBtn1(engine::Ref*,
                                                                               engine::ControlEvent) {
    refreshLeftButton(m_tabs[0].get());
    showAttribute();
}

void OtherPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributeRightBtn2(engine::Ref*,
                                                                               engine::ControlEvent) {
    refreshLeftButton(m_tabs[1].get());
    showEquip();
}

// Makes one tap handler per slot from the same list that fills the table in init, so a slot's
// button, icon and tap share one point number.
#define OTHER_ATTRIBUTE_SLOT_TAP(Name, Point)                                                                \
    void OtherPlayerAttributeLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {       \
        lookUpEquip(Point);                                                                                  \
    }
OTHER_ATTRIBUTE_SLOTS(OTHER_ATTRIBUTE_SLOT_TAP)
#undef OTHER_ATTRIBUTE_SLOT_TAP

#define OTHER_ATTRIBUTE_LOG(Name)                                                                            \
    void OtherPlayerAttributeLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {       \
        engine::log("onClickButtonCallBack_" #Name);                                                         \
    }
OTHER_ATTRIBUTE_LOGGED(OTHER_ATTRIBUTE_LOG)
#undef OTHER_ATTRIBUTE_LOG
