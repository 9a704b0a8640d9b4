#pragma once
// The publisher's VIP-brand gift activity: the daily gifts, the newcomer gift,
// the gifts by brand grade and by brand level. The gift messages fill them.
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// The brand's two daily gifts: goods ids and their counts, in one order.
class CorvaneDayData : public engine::Ref {
public:
    static CorvaneDayData* create();
    ~CorvaneDayData() override;
    virtual bool init();

    engine::Array* m_arrGoodsA = nullptr;
    engine::Array* m_arrCountA = nullptr;
    // Enables the daily receive control.
    bool m_bCanReceiveA = false;
    bool m_bFlagA = false;
    engine::Array* m_arrGoodsB = nullptr;
    engine::Array* m_arrCountB = nullptr;
    bool m_bCanReceiveB = false;
    bool m_bFlagB = false;
};

// The brand's newcomer gift.
class CorvaneNewHandData : public engine::Ref {
public:
    static CorvaneNewHandData* create();
    ~CorvaneNewHandData() override;
    virtual bool init();

    engine::Array* m_arrGoods = nullptr;
    engine::Array* m_arrCount = nullptr;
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
    engine::IntDictionary* m_dicGradeGoods = nullptr;
    engine::IntDictionary* m_dicGradeCount = nullptr;
    // Integer 1 when the grade's gift was received, else 0.
    engine::IntDictionary* m_dicGradeReceived = nullptr;
};

// The gifts by brand level, keyed by level 1, 2, 3 ... in package order.
class CorvaneDayDataList : public engine::Ref {
public:
    static CorvaneDayDataList* create();
    ~CorvaneDayDataList() override;
    virtual bool init();

    // Empties every array stored under a key, then the two dictionaries.
    void clear();

    engine::IntDictionary* m_dicLevelGoods = nullptr;
    engine::IntDictionary* m_dicLevelCount = nullptr;
};
