#pragma once
// The assistant's and the rise-order guide's rows as their answers carry them:
// recommendations, three kinds of daily-profit rows, rise-order goals and the
// HUD's badge counters. The client state keeps copies of them, merged by key.
#include <cstdint>
#include <string>

#include "data/WireRecord.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

namespace helper {

constexpr const char* kSource = "Classes/data/Helper/HelperData";

struct NeedValues {
    // The key in the client state's list.
    int32_t m_nID = 0;
    // The item icon of the row.
    int32_t m_nIconID = 0;
    std::string m_strTitle;
    std::string m_strDesc;
    // Kept by the row with its button.
    uint8_t m_nButtonValue = 0;
    // What the button does: 0 opens a window, 1 raises a fixed event, 2 walks
    // to a place, 3 shows a countdown, 5 shows no button.
    uint8_t m_nActionKind = 0;
    // The window code, event selector, scene id or seconds left, by kind.
    int32_t m_nActionTarget = 0;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
    // Negative: no NPC to walk to.
    int32_t m_nNpcID = -1;
    // The assistant page that lists the row.
    uint8_t m_nPage = 0;
    // 1 once the recommendation is completed.
    uint8_t m_nDone = 0;
    template <class V> void Fields(V& v) {
        v(m_nID, m_nIconID, m_strTitle, m_strDesc, m_nButtonValue, m_nActionKind, m_nActionTarget, m_nPosX,
          m_nPosY, m_nNpcID, m_nPage, m_nDone);
    }
};

struct ProAValues {
    uint8_t m_nID = 0;
    std::string m_strName;
    // Shown as "done / total".
    int16_t m_nDoneCount = 0;
    int16_t m_nTotalCount = 0;
    // 0 opens a window, 1 enters a guild activity, 2 walks to a place.
    uint8_t m_nActionKind = 0;
    int32_t m_nActionTarget = 0;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
    // Negative: none.
    int32_t m_nNpcID = -1;
    template <class V> void Fields(V& v) {
        v(m_nID, m_strName, m_nDoneCount, m_nTotalCount, m_nActionKind, m_nActionTarget, m_nPosX, m_nPosY,
          m_nNpcID);
    }
};

struct ProBValues {
    uint8_t m_nID = 0;
    std::string m_strName;
    int16_t m_nDoneCount = 0;
    int16_t m_nTotalCount = 0;
    template <class V> void Fields(V& v) { v(m_nID, m_strName, m_nDoneCount, m_nTotalCount); }
};

struct ProCValues {
    uint8_t m_nID = 0;
    std::string m_strName;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nID, m_strName, m_nValue); }
};

struct ReachValues {
    // 0 the rise-order badge, 1 the assistant badge; the key in the list.
    uint8_t m_nKind = 0;
    // For kind 0, the chapter to open.
    uint8_t m_nChapter = 0;
    // Shown while positive.
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nChapter, m_nCount); }
};

struct RiseOrderValues {
    // The key within the chapter and the award request's argument.
    int32_t m_nID = 0;
    std::string m_strTitle;
    std::string m_strText2;
    // Shown in the goal's tip.
    std::string m_strDesc;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    // Goods id and amount joined by "*".
    std::string m_strReward;
    // 2 marks the chapter's final goal.
    uint8_t m_nKind = 0;
    // 1 to 11.
    uint8_t m_nChapter = 0;
    std::string m_strText4;
    // 1 when completed and its award can be taken.
    uint8_t m_nState = 0;
    int32_t m_nRequiredLevel = 0;
    template <class V> void Fields(V& v) {
        v(m_nID, m_strTitle, m_strText2, m_strDesc, m_nValue1, m_nValue2, m_nValue3, m_nValue4, m_nValue5,
          m_nValue6, m_strReward, m_nKind, m_nChapter, m_strText4, m_nState, m_nRequiredLevel);
    }
};

} // namespace helper

// An assistant recommendation.
class HelperNeedDB : public WireRecord<HelperNeedDB, helper::NeedValues, 537> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
};

// A daily activity row with a goal.
class HelperProA_DB : public WireRecord<HelperProA_DB, helper::ProAValues, 276> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
};

// A daily row with progress.
class HelperProB_DB : public WireRecord<HelperProB_DB, helper::ProBValues, 263> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
};

// A daily row with one number.
class HelperProC_DB : public WireRecord<HelperProC_DB, helper::ProCValues, 263> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
};

// A badge counter of the HUD.
class Reach_DB : public WireRecord<Reach_DB, helper::ReachValues, 6> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
    void clear();
};

// One rise-order goal.
class RiseOrder_DB : public WireRecord<RiseOrder_DB, helper::RiseOrderValues, 1325> {
public:
    static constexpr const char* SOURCE_PATH = helper::kSource;
};

// The goals of one rise-order chapter.
class RiseOrderChapter_DB : public engine::Ref {
public:
    RiseOrderChapter_DB();
    ~RiseOrderChapter_DB() override;

    // The goal with that id, or null.
    RiseOrder_DB* getRiseOrderData(int id) const;
    bool IsRiseOrderData(int id) const;
    // Updates the stored goal of the same id in place, or appends a copy; the
    // given goal stays the caller's.
    void addRiseOrderData(const RiseOrder_DB* goal);
    // The chapter's final goal (kind 2), or null.
    RiseOrder_DB* getRiseOrderDataByChapter() const;
    void removeAllRiseOrderData();
    engine::Array* getRiseOrderList() const { return m_arrRiseOrder.get(); }

    int m_nChapter = -1;

private:
    engine::RefPtr<engine::Array> m_arrRiseOrder;
};
