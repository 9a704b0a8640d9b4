#pragma once
// The publisher's VIP-brand gift activity: the daily gifts, the newcomer gift,
// the gifts by brand grade and by brand level. The gift messages fill them.
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// The brand's two daily gifts: goods ids and their counts, in one order.
class CorvaneDayData : public engine::Ref {
public:
    static CorvaneDayData* create();
    ~CorvaneDayData() override;
    virtual bool init();

    engine::RefPtr<engine::Array> m_arrGoodsA;
    engine::RefPtr<engine::Array> m_arrCountA;
    // Enables the daily receive control.
    bool m_bCanReceiveA = false;
    bool m_bFlagA = false;
    engine::RefPtr<engine::Array> m_arrGoodsB;
    engine::RefPtr<engine::Array> m_arrCountB;
    bool m_bCanReceiveB = false;
    bool m_bFlagB = false;
};

// The brand's newcomer gift.
class CorvaneNewHandData : public engine::Ref {
public:
    static CorvaneNewHandData* create();
    ~CorvaneNewHandData() override;
    virtual bool init();

    engine::RefPtr<engine::Array> m_arrGoods;
    engine::RefPtr<engine::Array> m_arrCount;
    bool m_bCanReceive = false;
    bool m_bFlag = false;
};

// The gifts by brand grade, keyed by grade key.
class CorvaneDayGrade : public engine::Ref {
public:
    static CorvaneDayGrade* create();
    ~CorvaneDayGrade() override;
    virtual bool init();

    // The key of the i-th package (from 0): i x 10, with 0 made 1 (1, 10, 20 ...).
    static int gradeKey(int index) { return index == 0 ? 1 : index * 10; }
    // Empties every array stored under a key, then the three dictionaries.
    void clear();

    // Arrays of goods ids and of counts.
    engine::RefPtr<engine::IntDictionary> m_dicGradeGoods;
    engine::RefPtr<engine::IntDictionary> m_dicGradeCount;
    // Integer 1 when the grade's gift was received, else 0.
    engine::RefPtr<engine::IntDictionary> m_dicGradeReceived;
};

// The gifts by brand level, keyed by level 1, 2, 3 ... in package order.
class CorvaneDayDataList : public engine::Ref {
public:
    static CorvaneDayDataList* create();
    ~CorvaneDayDataList() override;
    virtual bool init();

    // Empties every array stored under a key, then the two dictionaries.
    void clear();

    engine::RefPtr<engine::IntDictionary> m_dicLevelGoods;
    engine::RefPtr<engine::IntDictionary> m_dicLevelCount;
};
