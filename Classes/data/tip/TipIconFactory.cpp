/*
 * Keeps the HUD's tips in one array, each a copy made from a tip the caller hands in.
 * addTipIconToDict looks the source's type up in kTipKinds, whose entry decides between a new tip
 * and the stored one and names the class to make. The virtual updateItem then copies the fields,
 * and the factory sets the index itself. Type and index together are what getTipIcon and
 * removeTipIcon search by. Before init has made the array, these methods do nothing and answer
 * null, 0 or false.
 */
#include "data/tip/TipIconFactory.h"

#include <new>

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/tip/BaseTipItem.h"

namespace {

// Counted kinds keep one icon per arrival (up to the cap); single kinds are
// shown at most once.
enum class TipRule { Counted, Single };

// One entry per tip type: how many may be stored and which class holds the copy.
struct TipKind {
    int type;
    TipRule rule;
    BaseTipItem* (*make)();
};

// Gives every tip class a maker of one signature, so that they fit in one table. It returns null
// when memory runs out, which addTipIconToDict tests for.
template <class Tip> BaseTipItem* makeTip() {
    return new (std::nothrow) Tip();
}

// The class named here must be the class of the tips that arrive with that type. A 20040 source
// that is no FlowerTipItem would pass on its type and index but none of its flower fields. Types
// must differ, since kindOf stops at the first match.
const TipKind kTipKinds[] = {
    {20000, TipRule::Counted, makeTip<MarriageTipItem>},         // marriage proposal
    {20020, TipRule::Single, makeTip<CommonTipItem>},            // divorce request
    {20040, TipRule::Counted, makeTip<FlowerTipItem>},           // flowers received
    {20060, TipRule::Single, makeTip<CommonTipItem>},            // on the treasure-digging spot
    {20070, TipRule::Single, makeTip<CommonTipItem>},            // guild war
    {20080, TipRule::Single, makeTip<CommonTipItem>},            // guild secret realm
    {20090, TipRule::Single, makeTip<CommonTipItem>},            // tower
    {20100, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 323 on a click
    {20110, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 392 on a click
    {20120, TipRule::Counted, makeTip<FactionApplyJoinTipItem>}, // guild join application
    {20130, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 411 on a click
    {20140, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 369 on a click
    {20150, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 411 on a click
    {20160, TipRule::Single, makeTip<CommonTipItem>},            // raises callback event 411 on a click
    {20170, TipRule::Single, makeTip<CommonTipItem>},            // fixed map link
};

const TipKind* kindOf(int type) {
    for (const TipKind& kind : kTipKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

} // namespace

// Does not test for null; each updateItem does so before calling it.
void BaseTipItem::updateCommon(const BaseTipItem* source) {
    m_nTipType = source->getTipType();
    m_nIndex = source->getIndex();
}

void CommonTipItem::updateItem(const BaseTipItem* source) {
    if (source)
        updateCommon(source);
}

void MarriageTipItem::updateItem(const BaseTipItem* source) {
    if (!source)
        return;
    // Runs before the class test, so a source of another class still passes on its type and index.
    updateCommon(source);
    const auto* tip = dynamic_cast<const MarriageTipItem*>(source);
    // The cast gives null for a source of another class, and a tip given itself has nothing to
    // copy.
    if (!tip || tip == this)
        return;
    m_nPlayerID = tip->m_nPlayerID;
    m_nIcon = tip->m_nIcon;
    m_strPlayerName = tip->m_strPlayerName;
    m_nLevel = tip->m_nLevel;
    m_strBHName = tip->m_strBHName;
    m_nMenPai = tip->m_nMenPai;
    m_nPropID = tip->m_nPropID;
    m_nSkillID_1 = tip->m_nSkillID_1;
    m_nPropID_1 = tip->m_nPropID_1;
    m_nSkillID_2 = tip->m_nSkillID_2;
    m_nPropID_2 = tip->m_nPropID_2;
}

void FlowerTipItem::updateItem(const BaseTipItem* source) {
    if (!source)
        return;
    updateCommon(source);
    // As in MarriageTipItem, a source of another class leaves the flower fields as they were.
    const auto* tip = dynamic_cast<const FlowerTipItem*>(source);
    if (!tip || tip == this)
        return;
    m_nPlayerID = tip->m_nPlayerID;
    m_strPlayerName = tip->m_strPlayerName;
    m_nCount = tip->m_nCount;
    m_nFavor = tip->m_nFavor;
}

void FactionApplyJoinTipItem::updateItem(const BaseTipItem* source) {
    if (!source)
        return;
    updateCommon(source);
    const auto* tip = dynamic_cast<const FactionApplyJoinTipItem*>(source);
    if (!tip || tip == this)
        return;
    m_nPlayerID = tip->m_nPlayerID;
    m_strPlayerName = tip->m_strPlayerName;
    m_nPlayerLv = tip->m_nPlayerLv;
    m_nPlayerJob = tip->m_nPlayerJob;
    m_nPlayerHeadID = tip->m_nPlayerHeadID;
    m_nShentong = tip->m_nShentong;
}

TipIconFactory* TipIconFactory::create() {
    return createRecord<TipIconFactory>();
}

TipIconFactory::~TipIconFactory() {
    // Emptied before it is released, so a holder of the list from getTipIconList is left with an
    // empty one.
    if (m_arrTipIcon)
        m_arrTipIcon->removeAllObjects();
    releaseHeld(m_arrTipIcon);
}

bool TipIconFactory::init() {
    createHeld(m_arrTipIcon);
    return true;
}

void TipIconFactory::addTipIconToDict(const BaseTipItem* source) {
    if (!source || !m_arrTipIcon)
        return;
    const TipKind* kind = kindOf(source->getTipType());
    if (!kind)
        return;
    BaseTipItem* tip = nullptr;
    bool isNew = false;
    int index = 0;
    if (kind->rule == TipRule::Counted) {
        // The count serves as the next index: from an empty store, three flower tips get 0, 1 and
        // 2. With 20 stored the method returns below, so this index never passes 19.
        index = getItemCountByTipType(kind->type);
        if (index >= COUNTED_TIP_MAX)
            return;
    } else {
        // The stored tip, if there is one, is refilled in place, so pointers to it stay good.
        tip = getTipIcon(kind->type, 0);
    }
    // Counted kinds always get here with a null tip and so always make a new one.
    if (!tip) {
        tip = kind->make();
        if (!tip)
            return;
        isNew = true;
    }
    tip->updateItem(source);
    // Must follow updateItem, which copies the source's own index. A single kind whose source
    // carries index 7 is stored with 0, where the next arrival looks for it.
    tip->setIndex(index);
    // A reused tip is in the array already; adding it again would store it twice. For a new one,
    // the release gives up the reference from its creation and leaves the array as its holder.
    if (isNew) {
        m_arrTipIcon->addObject(tip);
        tip->release();
    }
}

BaseTipItem* TipIconFactory::getTipIcon(int type, int index) const {
    if (!m_arrTipIcon)
        return nullptr;
    for (engine::Ref* object : m_arrTipIcon->data()) {
        // The cast is unchecked and relies on the array holding nothing but BaseTipItem objects,
        // which is all addTipIconToDict puts in.
        auto* tip = static_cast<BaseTipItem*>(object);
        if (tip->getTipType() == type && tip->getIndex() == index)
            return tip;
    }
    return nullptr;
}

int TipIconFactory::getItemCountByTipType(int type) const {
    if (!m_arrTipIcon)
        return 0;
    int count = 0;
    for (engine::Ref* object : m_arrTipIcon->data())
        if (static_cast<BaseTipItem*>(object)->getTipType() == type)
            ++count;
    return count;
}

bool TipIconFactory::removeTipIcon(int type, int index) {
    BaseTipItem* tip = getTipIcon(type, index);
    if (!tip)
        return false;
    // The array cannot be null here, as getTipIcon would have found nothing. The tip may be freed
    // by this call, so pointers to it must not be used afterwards.
    m_arrTipIcon->removeObject(tip);
    return true;
}

bool TipIconFactory::removeAllTipIcon() {
    if (!m_arrTipIcon || m_arrTipIcon->count() == 0)
        return false;
    m_arrTipIcon->removeAllObjects();
    return true;
}
