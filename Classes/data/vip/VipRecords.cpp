/*
 * Creates, empties and tears down the VIP and gift records. Each gift record's init makes its
 * containers through createAll, and its destructor empties them before letting them go. The
 * records keyed by grade or level hold arrays inside dictionaries, so their clear works from the
 * inside out: first the arrays, then the tables.
 */
#include <initializer_list>

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/vip/CorvaneData.h"
#include "data/vip/VipData.h"

namespace {

// Creates every container in order; false at the first that cannot be made.
template <class Container> bool createAll(std::initializer_list<engine::RefPtr<Container>*> slots) {
    // Stops at the first failure, so the slots after it stay null. The init methods go on
    // regardless, and the helpers below therefore test each container for null.
    for (engine::RefPtr<Container>* slot : slots)
        if (!createHeld(*slot))
            return false;
    return true;
}

// Takes pointers to the members, so that the members themselves are released and not copies of
// them. Emptying first means that anyone else still holding an array finds it empty.
void dropArrays(std::initializer_list<engine::RefPtr<engine::Array>*> slots) {
    for (engine::RefPtr<engine::Array>* slot : slots) {
        if (*slot)
            (*slot)->removeAllObjects();
        releaseHeld(*slot);
    }
}

void emptyArraysUnder(engine::IntDictionary* table) {
    if (!table)
        return;
    // Entries that are not arrays are passed over by the cast.
    for (const auto& entry : table->entries())
        if (auto* array = dynamic_cast<engine::Array*>(entry.second))
            array->removeAllObjects();
}

void emptyTables(std::initializer_list<engine::IntDictionary*> tables) {
    for (engine::IntDictionary* table : tables)
        if (table)
            table->removeAllObjects();
}

} // namespace

VipData* VipData::create() {
    return createRecord<VipData>();
}

CorvaneDayData* CorvaneDayData::create() {
    return createRecord<CorvaneDayData>();
}

CorvaneDayData::~CorvaneDayData() {
    dropArrays({&m_arrGoodsA, &m_arrCountA, &m_arrGoodsB, &m_arrCountB});
}

bool CorvaneDayData::init() {
    createAll<engine::Array>({&m_arrGoodsA, &m_arrCountA, &m_arrGoodsB, &m_arrCountB});
    return true;
}

CorvaneNewHandData* CorvaneNewHandData::create() {
    return createRecord<CorvaneNewHandData>();
}

CorvaneNewHandData::~CorvaneNewHandData() {
    dropArrays({&m_arrGoods, &m_arrCount});
}

bool CorvaneNewHandData::init() {
    createAll<engine::Array>({&m_arrGoods, &m_arrCount});
    return true;
}

CorvaneDayGrade* CorvaneDayGrade::create() {
    return createRecord<CorvaneDayGrade>();
}

CorvaneDayGrade::~CorvaneDayGrade() {
    // Needs the dictionaries, so it comes before their release.
    clear();
    releaseHeld(m_dicGradeGoods);
    releaseHeld(m_dicGradeCount);
    releaseHeld(m_dicGradeReceived);
}

bool CorvaneDayGrade::init() {
    createAll<engine::IntDictionary>({&m_dicGradeGoods, &m_dicGradeCount, &m_dicGradeReceived});
    return true;
}

void CorvaneDayGrade::clear() {
    // The arrays are reached through the dictionaries, so they must be emptied before emptyTables
    // drops the entries. The received table holds integers and needs only the second step.
    emptyArraysUnder(m_dicGradeGoods.get());
    emptyArraysUnder(m_dicGradeCount.get());
    emptyTables({m_dicGradeGoods.get(), m_dicGradeCount.get(), m_dicGradeReceived.get()});
}

CorvaneDayDataList* CorvaneDayDataList::create() {
    return createRecord<CorvaneDayDataList>();
}

CorvaneDayDataList::~CorvaneDayDataList() {
    clear();
    releaseHeld(m_dicLevelGoods);
    releaseHeld(m_dicLevelCount);
}

bool CorvaneDayDataList::init() {
    createAll<engine::IntDictionary>({&m_dicLevelGoods, &m_dicLevelCount});
    return true;
}

void CorvaneDayDataList::clear() {
    // The same order as in CorvaneDayGrade: arrays first, while the tables still lead to them.
    emptyArraysUnder(m_dicLevelGoods.get());
    emptyArraysUnder(m_dicLevelCount.get());
    emptyTables({m_dicLevelGoods.get(), m_dicLevelCount.get()});
}
