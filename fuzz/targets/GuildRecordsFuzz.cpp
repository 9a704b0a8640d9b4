// Arbitrary bodies for the guild records that the guild messages embed. The
// input's first byte picks the record (or a core-member list in one of its
// two forms), the rest is the body. A record that reads cleanly must have
// read exactly the size it computes, or the message around it would be
// refused; one that does not must not have run past the body.
#include <string>

#include "Packets/Faction/FactionRecommendList.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "data/faction/FactionDB.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"

namespace {

// Reads the body into a fresh record; false when a property failed.
template <class Record, class Read, class Size>
bool readsWhatItSizes(const char* name, const char* body, int length, Read read, Size size) {
    Record record;
    SocketInputStream in(body, length);
    const bool clean = read(record, in) && !in.IsFailed();
    const int remaining = in.getNetData()->getReadRemaining();
    if (remaining < 0 || remaining > length)
        return fuzz::failed("%s left %d of %d bytes", name, remaining, length);
    if (clean && length - remaining != size(record))
        return fuzz::failed("%s read %d bytes cleanly but computes a size of %d", name, length - remaining,
                            size(record));
    return true;
}

template <class Record> bool record(const char* name, const char* body, int length) {
    return readsWhatItSizes<Record>(
        name, body, length, [](Record& r, SocketInputStream& in) { return r.Reads(in); },
        [](Record& r) { return r.GetSize(); });
}

template <class Form> bool coreList(const char* name, const char* body, int length) {
    return readsWhatItSizes<FactionCorePlayerList>(
        name, body, length,
        [](FactionCorePlayerList& list, SocketInputStream& in) { return Form::Reads(list, in); },
        [](FactionCorePlayerList& list) { return Form::GetSize(list); });
}

using Check = bool (*)(const char* name, const char* body, int length);

const struct {
    const char* name;
    Check check;
} kRecords[] = {
    {"FactionProfileList", &record<FactionProfileList>},
    {"FactionPlayerList", &record<FactionPlayerList>},
    {"FactionCorePlayerList_GCFactionOther", &coreList<FactionCorePlayerList_GCFactionOther>},
    {"FactionCorePlayerList_GCFactionCityMaster", &coreList<FactionCorePlayerList_GCFactionCityMaster>},
    {"FactionSearchPlayerList", &record<FactionSearchPlayerList>},
    {"FactionPlayerContributionList", &record<FactionPlayerContributionList>},
    {"FactionApplyJoinPlayerList", &record<FactionApplyJoinPlayerList>},
    {"FactionFlagDB", &record<FactionFlagDB>},
    {"FactionUpgradeInfo", &record<FactionUpgradeInfo>},
    {"FactionWarGroupList", &record<FactionWarGroupList>},
    {"FactionWarDailyAward", &record<FactionWarDailyAward>},
    {"FactionMijingDamageRankingList", &record<FactionMijingDamageRankingList>},
    {"FactionMijingSkillPos", &record<FactionMijingSkillPos>},
    {"BHFlagDB", &record<BHFlagDB>},
    {"BHFlagItem", &record<BHFlagItem>},
    {"FactionRecommendList", &record<FactionRecommendList>},
};

} // namespace

FUZZ_TARGET(guildrecords) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    if (size < 1)
        return true;
    const auto& picked = kRecords[data[0] % (sizeof kRecords / sizeof kRecords[0])];
    const bool ok =
        picked.check(picked.name, reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    environment.reset();
    return ok;
}
