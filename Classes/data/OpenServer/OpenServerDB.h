#pragma once
// The content of one open-server activity page as the server last sent it.
// The client state keeps one record per (type, index) and merges later
// answers into it; the activity window reads it when it builds the page.
#include <cstdint>
#include <string>
#include <vector>

#include "data/OpenServer/OpenServerData.h"
#include "engine/base/Ref.h"

class OpenServerDB : public engine::Ref {
public:
    OpenServerDB() = default;
    // Copies the other record's fields into this one; a null record changes
    // nothing. Each kind copies its own fields.
    virtual void updateData(const OpenServerDB* other);

    // The key under which the client state keeps the record.
    uint8_t m_nType = 0;
    uint8_t m_nIndex = 0;
};

// A player ranking: type 1, index the content tab the page asked for.
class OpenServerType1DB : public OpenServerDB {
public:
    void updateData(const OpenServerDB* other) override;

    // Below 1 the page shows a fixed text instead of the place.
    uint8_t m_nOwnRank = 0;
    int32_t m_nOwnValue = 0;
    double m_dEndTime = 0;
    // The ranked roles in order; the page shows the first 10.
    std::vector<PlayerRankDB> m_vecRanking;
};

// A school (types 2 to 6) or guild (type 7) ranking with its rewards; index 0.
template <class RankRow> class OpenServerRankingDB : public OpenServerDB {
public:
    void updateData(const OpenServerDB* other) override;

    std::vector<RankRow> m_vecRanking;
    std::string m_strRewardText;
    // The reward's goods id and the count on its slot.
    int32_t m_nRewardItem = 0;
    uint8_t m_nRewardCount = 0;
    // 2 taken, 1 can be taken, otherwise not yet.
    uint8_t m_nRewardState = 0;
    // One bar per reward to claim.
    std::vector<LingQuDB> m_vecLingQu;
    std::string m_strTimeText;
    double m_dEndTime = 0;
};

class OpenServerType2DB : public OpenServerRankingDB<MenPaiDB> {};
class OpenServerType3DB : public OpenServerRankingDB<BPRankDB> {};

// The record the client state stores for a type: 1 a player ranking, 2 to 6 a
// school ranking, 7 a guild ranking, any other type a plain record.
// Auto-released.
OpenServerDB* createOpenServerContent(int type);
