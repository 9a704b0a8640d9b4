#pragma once
// The guild records that the guild messages carry: guild list entries,
// members, core members, search results, contribution lines, applications,
// banners, upgrade costs, war groups and awards, secret-realm rankings.
//
// Each record states its fields once, in wire order (Fields); reading, the
// wire size and the defaults come from that list. Reads never reserve from a
// count off the wire: a list reads its entries one by one and stops at the
// first that does not fit the body, which fails the read.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/PacketFields.h"
#include "data/WireRecord.h"

namespace faction {

// Reports a read that threw, naming the records' source; always false.
bool reportReadFault(const char* function);

// The common shape of a plain guild record: `Self` lists its fields and sets
// its defaults with member initialisers; copying is the default copy.
template <class Self, int MaxSize> class Record {
public:
    // False when the body ended early.
    bool Reads(SocketInputStream& in) {
        try {
            return Packets::readFields(in, self());
        } catch (...) {
            return reportReadFault("Reads");
        }
    }
    // Bytes of the current values on the wire.
    int GetSize() { return Packets::fieldsSize(self()); }
    static constexpr int GetMaxSize() { return MaxSize; }
    // Back to the defaults.
    void CleanUp() { self() = Self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// How a list reads and sizes its entries: by the entry's own field list, or
// by a reader class of one of its wire forms.
template <class Entry> struct OwnForm {
    static bool Reads(Entry& entry, SocketInputStream& in) { return entry.Reads(in); }
    static int GetSize(Entry& entry) { return entry.GetSize(); }
    static constexpr int GetMaxSize() { return Entry::GetMaxSize(); }
};

// A count, then that many entries. The entries are appended one by one, each
// read into a fresh entry; the first that does not fit the body stops the
// read and fails it. `Capacity` is the most the server sends; it is not
// enforced on reading.
template <class Entry, class Count, int Capacity, class Form = OwnForm<Entry>> class RecordList {
public:
    Count m_nCount = 0;
    std::vector<Entry> m_vecList;

    bool Reads(SocketInputStream& in) { return readAs<Form>(in); }
    int GetSize() { return sizeAs<Form>(); }
    static constexpr int GetMaxSize() { return maxSizeAs<Form>(); }
    void CleanUp() {
        m_nCount = 0;
        m_vecList.clear();
    }

    // The same in another wire form of the entries.
    template <class As> bool readAs(SocketInputStream& in) {
        try {
            in >> m_nCount;
            for (long long i = 0; i < static_cast<long long>(m_nCount) && !in.IsFailed(); ++i) {
                Entry entry;
                if (!As::Reads(entry, in) || in.IsFailed())
                    return false;
                m_vecList.push_back(entry);
            }
            return !in.IsFailed();
        } catch (...) {
            return reportReadFault("Reads");
        }
    }
    template <class As> int sizeAs() {
        int size = static_cast<int>(sizeof(Count));
        for (Entry& entry : m_vecList)
            size += As::GetSize(entry);
        return size;
    }
    template <class As> static constexpr int maxSizeAs() {
        return static_cast<int>(sizeof(Count)) + Capacity * As::GetMaxSize();
    }
};

// A count, then that many pairs whose two members go to two parallel vectors,
// member by member, so that the vectors stay the same length.
template <class Count, class First, class Second> class PairList {
public:
    Count m_nCount = 0;

protected:
    bool readPairs(SocketInputStream& in, std::vector<First>& first, std::vector<Second>& second) {
        try {
            in >> m_nCount;
            for (long long i = 0; i < static_cast<long long>(m_nCount) && !in.IsFailed(); ++i) {
                First a{};
                Second b{};
                in >> a >> b;
                if (in.IsFailed())
                    return false;
                first.push_back(a);
                second.push_back(b);
            }
            return !in.IsFailed();
        } catch (...) {
            return reportReadFault("Reads");
        }
    }
    // The count, then each pair as its members' wire sizes add up.
    static int pairsSize(std::vector<First>& first, std::vector<Second>& second) {
        Packets::wire::Sizer sizer;
        Count count = 0;
        sizer(count);
        for (std::size_t i = 0; i < first.size() && i < second.size(); ++i)
            sizer(first[i], second[i]);
        return sizer.total();
    }
};

} // namespace faction

// One guild of the guild list.
struct FactionProfile : faction::Record<FactionProfile, 1088> {
    int32_t m_nFactionID = -1;
    std::string m_strFactionName;
    int32_t m_nMasterID = -1;
    std::string m_strMasterName;
    int16_t m_nValue1 = 0;
    uint8_t m_nFlag1 = 0;
    // Non-zero while the master is on line.
    uint8_t m_nMasterOnLine = 0;
    int16_t m_nPlayerCount = 0;
    int16_t m_nPlayerCountMax = 0;
    int32_t m_nValue2 = 0;
    uint8_t m_nFlag2 = 0;
    std::string m_strText1;
    int32_t m_nValue3 = 0;
    uint8_t m_nFactionLv = 0;
    // 0 while the guild recruits.
    uint8_t m_nRecruitState = 0;
    int32_t m_nValue4 = 0;
    std::string m_strText2;
    double m_dGameMoney = 0;
    double m_dProsperous = 0;
    // A row of the guardian-beast table.
    int32_t m_nGuardianAnimalID = -1;
    uint8_t m_nWarRanking = 255;
    int32_t m_nRanking = 0;

    template <class V> void Fields(V& v) {
        v(m_nFactionID, m_strFactionName, m_nMasterID, m_strMasterName, m_nValue1, m_nFlag1, m_nMasterOnLine,
          m_nPlayerCount, m_nPlayerCountMax, m_nValue2, m_nFlag2, m_strText1, m_nValue3, m_nFactionLv,
          m_nRecruitState, m_nValue4, m_strText2, m_dGameMoney, m_dProsperous, m_nGuardianAnimalID,
          m_nWarRanking, m_nRanking);
    }
};

// One page of the guild list.
struct FactionProfileList : faction::RecordList<FactionProfile, int32_t, 6> {};

// One member of the member list.
struct FactionPlayer : faction::Record<FactionPlayer, 540> {
    int32_t m_nPlayerID = -1;
    std::string m_strPlayerName;
    int16_t m_nPlayerLv = 0;
    uint8_t m_nHeadID = 0;
    uint8_t m_nJob = 0;
    uint8_t m_nOnLine = 0;
    // 0 ordinary member, 1 master, 2 deputy, 3 elder, 4 law executor, 5 steward.
    uint8_t m_nPost = 0;
    std::string m_strTitle;
    int16_t m_nValue1 = 0;
    int16_t m_nValue2 = 0;
    int16_t m_nValue3 = 0;
    int16_t m_nValue4 = 0;
    int16_t m_nValue5 = 0;
    int32_t m_nContribution = 0;

    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strPlayerName, m_nPlayerLv, m_nHeadID, m_nJob, m_nOnLine, m_nPost, m_strTitle,
          m_nValue1, m_nValue2, m_nValue3, m_nValue4, m_nValue5, m_nContribution);
    }
};

// One page of the member list.
struct FactionPlayerList : faction::RecordList<FactionPlayer, int32_t, 7> {};

// The master or an officer of a guild, or a city master. The messages carry
// it in one of two shorter forms (the readers below).
struct FactionCorePlayer : FactionPlayer {
    // The defaults, but no post (255).
    void CleanUp();
};

namespace faction {
// A wire form of a core member: `Form::Fields(player, v)` lists the fields
// the form carries.
template <class Form, int MaxSize> struct CorePlayerForm {
    struct View {
        FactionCorePlayer& player;
        template <class V> void Fields(V& v) { Form::Fields(player, v); }
    };
    static bool Reads(FactionCorePlayer& player, SocketInputStream& in) {
        try {
            View view{player};
            return Packets::readFields(in, view);
        } catch (...) {
            return reportReadFault("Reads");
        }
    }
    static int GetSize(FactionCorePlayer& player) {
        View view{player};
        return Packets::fieldsSize(view);
    }
    static constexpr int GetMaxSize() { return MaxSize; }
};
} // namespace faction

// The core member as the guild profile carries it.
struct FactionCorePlayer_GCFactionOther : faction::CorePlayerForm<FactionCorePlayer_GCFactionOther, 528> {
    template <class V> static void Fields(FactionCorePlayer& p, V& v) {
        v(p.m_nPlayerID, p.m_strPlayerName, p.m_nPlayerLv, p.m_nPost, p.m_strTitle, p.m_nContribution,
          p.m_nJob);
    }
};

// The core member as the city master message carries it.
struct FactionCorePlayer_GCFactionCityMaster
    : faction::CorePlayerForm<FactionCorePlayer_GCFactionCityMaster, 264> {
    template <class V> static void Fields(FactionCorePlayer& p, V& v) {
        v(p.m_nPost, p.m_nPlayerID, p.m_strPlayerName, p.m_nJob);
    }
};

// The master and officers. A guild profile holds them as its message carries
// them, in the profile's form; the city master message reads them in its own
// form through the reader below.
struct FactionCorePlayerList
    : faction::RecordList<FactionCorePlayer, uint8_t, 20, FactionCorePlayer_GCFactionOther> {};

namespace faction {
// Reads and sizes a core-member list in one of the two forms.
template <class Form> struct CorePlayerListForm {
    static bool Reads(FactionCorePlayerList& list, SocketInputStream& in) { return list.readAs<Form>(in); }
    static int GetSize(FactionCorePlayerList& list) { return list.sizeAs<Form>(); }
    static constexpr int GetMaxSize() { return FactionCorePlayerList::maxSizeAs<Form>(); }
};
} // namespace faction

struct FactionCorePlayerList_GCFactionOther : faction::CorePlayerListForm<FactionCorePlayer_GCFactionOther> {
};
struct FactionCorePlayerList_GCFactionCityMaster
    : faction::CorePlayerListForm<FactionCorePlayer_GCFactionCityMaster> {};

// A player found by name.
struct FactionSearchPlayer : faction::Record<FactionSearchPlayer, 265> {
    int32_t m_nPlayerID = -1;
    std::string m_strPlayerName;
    int16_t m_nPlayerLv = 0;
    uint8_t m_nJob = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strPlayerName, m_nPlayerLv, m_nJob); }
};

struct FactionSearchPlayerList : faction::RecordList<FactionSearchPlayer, uint8_t, 5> {};

// One line of the contribution list.
struct FactionPlayerContribution : faction::Record<FactionPlayerContribution, 284> {
    int32_t m_nPlayerID = -1;
    std::string m_strPlayerName;
    int16_t m_nPlayerLv = 0;
    uint8_t m_nPost = 0;
    uint8_t m_nOnLine = 0;
    // Copper donated.
    int32_t m_nMoney = 0;
    int32_t m_nItemNum = 0;
    int32_t m_nContribution = 0;
    // Prosperity added.
    int32_t m_nProsperous = 0;
    // Gathering tokens donated.
    int16_t m_nJuyuanLingNum = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strPlayerName, m_nPlayerLv, m_nPost, m_nOnLine, m_nMoney, m_nItemNum,
          m_nContribution, m_nProsperous, m_nJuyuanLingNum);
    }
};

struct FactionPlayerContributionList : faction::RecordList<FactionPlayerContribution, int32_t, 7> {};

// One application to join.
struct FactionApplyJoinPlayer : faction::Record<FactionApplyJoinPlayer, 270> {
    int32_t m_nPlayerID = -1;
    std::string m_strPlayerName;
    int16_t m_nPlayerLv = 0;
    uint8_t m_nJob = 0;
    // The applicant's portrait.
    uint8_t m_nHeadID = 255;
    // Divine power.
    int32_t m_nShentong = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strPlayerName, m_nPlayerLv, m_nJob, m_nHeadID, m_nShentong);
    }
};

constexpr int FACTIONAPPLYJOINLIST_MAX = 512;

// The applications, in a fixed array: a count above the array is reported and
// only the first 512 entries are read, so that the size, which counts those
// only, refuses such a body.
struct FactionApplyJoinPlayerList {
    int16_t m_nCount = 0;
    FactionApplyJoinPlayer m_arrList[FACTIONAPPLYJOINLIST_MAX];

    bool Reads(SocketInputStream& in);
    int GetSize();
    static constexpr int GetMaxSize() {
        return FACTIONAPPLYJOINLIST_MAX * FactionApplyJoinPlayer::GetMaxSize() + 2;
    }
    void CleanUp();
    // The entries read: the count, within 0 and the array.
    int readCount() const;
};

// The profile of the guild shown in the main guild window; the guild profile
// message fills it field by field.
struct FactionDB {
    // -1: no guild shown.
    int32_t m_nFactionID = -1;
    std::string m_strText1;
    uint8_t m_nFlag1 = 0;
    std::string m_strText2;
    std::string m_strFactionName;
    double m_dValue1 = 0;
    uint8_t m_nFactionLv = 0;
    std::string m_strNotice;
    std::string m_strText3;
    std::string m_strText4;
    double m_dGameMoney = 0;
    double m_dValue2 = 0;
    double m_dProsperous = 0;
    int32_t m_nAttack = 0;
    int32_t m_nDefence = 0;
    int32_t m_nHP = 0;

    void CleanUp() { *this = FactionDB(); }
};

// The banner part of a shown guild.
struct FactionFlagDB : faction::Record<FactionFlagDB, 23> {
    uint8_t m_nFlag1 = 0;
    int32_t m_nValue1 = -1;
    int16_t m_nFlagValue1 = 0;
    int16_t m_nFlagValue2 = 0;
    int16_t m_nFlagValue3 = 0;
    int16_t m_nFlagValue4 = 0;
    int16_t m_nFlagValue5 = 0;
    int16_t m_nFlagValue6 = 0;
    int16_t m_nFlagValue7 = 0;
    int16_t m_nFlagValue8 = 0;
    int16_t m_nFlagValue9 = 0;
    template <class V> void Fields(V& v) {
        v(m_nFlag1, m_nValue1, m_nFlagValue1, m_nFlagValue2, m_nFlagValue3, m_nFlagValue4, m_nFlagValue5,
          m_nFlagValue6, m_nFlagValue7, m_nFlagValue8, m_nFlagValue9);
    }
};

// The guild shown in the main guild window.
struct FactionData {
    FactionDB m_factionDB;
    FactionFlagDB m_factionFlagDB;
    FactionCorePlayerList m_corePlayerList;
    int16_t m_nValue1 = 0;
    std::string m_strMasterName;
    int16_t m_nPlayerCount = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    uint8_t m_nFlag1 = 0;
    int32_t m_nValue4 = 0;
    // Gathering tokens held.
    int16_t m_nJuyuanLingNum = 0;

    // The member limit of the guild's level in the guild-level table; 0 for a
    // level without a row.
    int GetPlayerCountLimit() const;
    void CleanUp() { *this = FactionData(); }
};

// One set of upgrade costs: copper, prosperity and items.
struct FactionUpgradeMaterial : faction::PairList<int32_t, int32_t, int32_t> {
    double m_dGameMoney = 0;
    double m_dProsperous = 0;
    std::vector<int32_t> m_vecItemID;
    std::vector<int32_t> m_vecItemNum;

    bool Reads(SocketInputStream& in);
    // 20, and 8 per item held: a negative count reads none.
    int GetSize();
    static constexpr int GetMaxSize() { return 100; }
    void CleanUp() { *this = FactionUpgradeMaterial(); }
};

// The upgrade costs and what the next level gives.
struct FactionUpgradeInfo : faction::Record<FactionUpgradeInfo, 234> {
    FactionUpgradeMaterial m_material1;
    // The cost of the next level.
    FactionUpgradeMaterial m_material2;
    // What the next level gives: member limit and the three bonuses.
    int32_t m_nPlayerCount = 0;
    int32_t m_nAttack = 0;
    int32_t m_nDefence = 0;
    int32_t m_nHP = 0;
    int32_t m_nValue5 = 0;
    int32_t m_nValue6 = 0;
    int32_t m_nValue7 = 0;
    int32_t m_nValue8 = 0;
    // How many of the cost item the guild holds.
    int16_t m_nHaveItemNum = 0;
    template <class V> void Fields(V& v) {
        v(m_material1, m_material2, m_nPlayerCount, m_nAttack, m_nDefence, m_nHP, m_nValue5, m_nValue6,
          m_nValue7, m_nValue8, m_nHaveItemNum);
    }
};

// One group of the city war: the guilds' names and states.
struct FactionWarGroup : faction::PairList<uint8_t, std::string, uint8_t> {
    std::vector<std::string> m_vecFactionName;
    std::vector<uint8_t> m_vecState;

    bool Reads(SocketInputStream& in) { return readPairs(in, m_vecFactionName, m_vecState); }
    int GetSize() { return pairsSize(m_vecFactionName, m_vecState); }
    static constexpr int GetMaxSize() { return 1037; }
    void CleanUp() { *this = FactionWarGroup(); }
};

struct FactionWarGroupList : faction::RecordList<FactionWarGroup, uint8_t, 16> {};

// The daily award of the city war: items and counts.
struct FactionWarDailyAward : faction::PairList<uint8_t, int32_t, int32_t> {
    std::vector<int32_t> m_vecItemID;
    std::vector<int32_t> m_vecItemNum;

    bool Reads(SocketInputStream& in) { return readPairs(in, m_vecItemID, m_vecItemNum); }
    int GetSize() { return pairsSize(m_vecItemID, m_vecItemNum); }
    static constexpr int GetMaxSize() { return 17; }
    void CleanUp() { *this = FactionWarDailyAward(); }
};

// One line of the secret-realm damage ranking.
struct FactionMijingDamageRank : faction::Record<FactionMijingDamageRank, 267> {
    uint8_t m_nRank = 0;
    std::string m_strPlayerName;
    double m_dDamage = 0;
    template <class V> void Fields(V& v) { v(m_nRank, m_strPlayerName, m_dDamage); }
};

struct FactionMijingDamageRankingList : faction::RecordList<FactionMijingDamageRank, uint8_t, 10> {};

// The cells a secret-realm boss skill hits.
struct FactionMijingSkillPos : faction::PairList<uint8_t, int16_t, int16_t> {
    std::vector<int16_t> m_vecPosX;
    std::vector<int16_t> m_vecPosY;

    bool Reads(SocketInputStream& in) { return readPairs(in, m_vecPosX, m_vecPosY); }
    int GetSize() { return pairsSize(m_vecPosX, m_vecPosY); }
    static constexpr int GetMaxSize() { return 257; }
    void CleanUp() { *this = FactionMijingSkillPos(); }
};

// The header of the banner window.
struct BHFlagDB : faction::Record<BHFlagDB, 275> {
    uint8_t m_nFlag1 = 0;
    std::string m_strFlagName;
    // The banner's level.
    int32_t m_nFlagValue = 0;
    // Percentages.
    int16_t m_nBonus1 = 0;
    int16_t m_nBonus2 = 0;
    int16_t m_nBonus3 = 0;
    int32_t m_nValue1 = 0;
    int16_t m_nBonus4 = 0;
    int16_t m_nBonus5 = 0;
    int16_t m_nBonus6 = 0;
    template <class V> void Fields(V& v) {
        v(m_nFlag1, m_strFlagName, m_nFlagValue, m_nBonus1, m_nBonus2, m_nBonus3, m_nValue1, m_nBonus4,
          m_nBonus5, m_nBonus6);
    }
};

// The fields of a planted banner, apart from the counted object so that
// copying and cleaning up are plain assignments.
struct BHFlagValues {
    int32_t m_nValue1 = 0;
    // The map where the banner stands.
    int32_t m_nSceneID = 0;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
    int32_t m_nValue2 = 0;
    std::string m_strName;
    int32_t m_nPercent = 0;
    // Seconds of the row's countdown.
    int32_t m_nLeftTime = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nSceneID, m_nPosX, m_nPosY, m_nValue2, m_strName, m_nPercent, m_nLeftTime);
    }
};

// One planted guild banner of the banner list; the client state keeps copies
// keyed by the banner's scene. Copies take the fields, not the count.
class BHFlagItem : public WireRecord<BHFlagItem, BHFlagValues, 282> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/data/faction/FactionDB";
    // Every number 0, the name empty.
    BHFlagItem() = default;
    BHFlagItem(const BHFlagItem& other) : WireRecord() { BHFlagValues::operator=(other); }
    BHFlagItem& operator=(const BHFlagItem& other) {
        updateData(&other);
        return *this;
    }
    void CleanUp() { BHFlagValues::operator=(BHFlagValues()); }
};
