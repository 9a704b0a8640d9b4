/*
 * Turns each call into one message and hands it to SocketOutputStream before returning. Nearly all
 * requests are a single row of values: send builds the message, the message's Fields passes its
 * fields to a Filler, and the Filler copies the values in one after another. The message goes out
 * only if values and fields agreed in number and kind. The donation of items carries counted
 * arrays instead, so it checks its input and fills its message by hand. No state is kept between
 * calls, and a refused request shows only as a MyAssert report, since nothing is returned to the
 * caller.
 */
#include "data/faction/FactionPacket.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "Packets/ActivityScene/CGZhenmotaEnter.h"
#include "Packets/Faction/CGFactionApplyJoin2.h"
#include "Packets/Faction/CGFactionApplyValidate.h"
#include "Packets/Faction/CGFactionChangeNotice.h"
#include "Packets/Faction/CGFactionChangePost.h"
#include "Packets/Faction/CGFactionChangeTitle.h"
#include "Packets/Faction/CGFactionCheckName.h"
#include "Packets/Faction/CGFactionCityGetTaxes.h"
#include "Packets/Faction/CGFactionCityMaster.h"
#include "Packets/Faction/CGFactionCityTaxRate.h"
#include "Packets/Faction/CGFactionContributionItem.h"
#include "Packets/Faction/CGFactionContributionList.h"
#include "Packets/Faction/CGFactionContributionMoney.h"
#include "Packets/Faction/CGFactionCreate.h"
#include "Packets/Faction/CGFactionDismiss.h"
#include "Packets/Faction/CGFactionFlagInsert.h"
#include "Packets/Faction/CGFactionFlagUI.h"
#include "Packets/Faction/CGFactionGuardianAnimal.h"
#include "Packets/Faction/CGFactionGuardianAnimalGoHome.h"
#include "Packets/Faction/CGFactionGuardianAnimalNew.h"
#include "Packets/Faction/CGFactionGuardianAnimalWorship.h"
#include "Packets/Faction/CGFactionInvite.h"
#include "Packets/Faction/CGFactionKick.h"
#include "Packets/Faction/CGFactionList.h"
#include "Packets/Faction/CGFactionMijingEnter.h"
#include "Packets/Faction/CGFactionMijingEnter2.h"
#include "Packets/Faction/CGFactionMijingSetTime.h"
#include "Packets/Faction/CGFactionMijingTime.h"
#include "Packets/Faction/CGFactionOther.h"
#include "Packets/Faction/CGFactionQuit.h"
#include "Packets/Faction/CGFactionRecruitCondition.h"
#include "Packets/Faction/CGFactionSearchPlayer.h"
#include "Packets/Faction/CGFactionSelf.h"
#include "Packets/Faction/CGFactionSetRecruitCondition.h"
#include "Packets/Faction/CGFactionUpgrade.h"
#include "Packets/Faction/CGFactionUpgradeInfo.h"
#include "Packets/Faction/CGFactionWarApply.h"
#include "Packets/Faction/CGFactionWarDailyAward.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarLookDailyAward.h"
#include "Packets/Faction/CGFactionWarTakeFlag.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Social/CGSocialFriendAdd.h"
#include "Packets/instance/CGInstanceOff.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"

using namespace Packets;

namespace {

constexpr const char* kSource = "Classes/data/faction/FactionPacket";

// One value of a request's row: a number or a text.
struct Value {
    // The constructors are implicit so that a row can be written as plain braces. The argument's
    // type picks the kind of value, so a parameter's type must agree with the kind of field it
    // fills.
    Value(int value) : number(value) {}
    Value(bool value) : number(value ? 1 : 0) {}
    // Texts need this overload: without it a pointer would convert to bool and be filled in as the
    // number 1. Null is replaced first because a std::string must not be built from a null
    // pointer.
    Value(const char* value) : text(value ? value : ""), isText(true) {}
    // Stays 0 for a text, just as the text stays empty for a number, so a value of the wrong kind
    // leaves its field zero or empty.
    long long number = 0;
    std::string text;
    bool isText = false;
};

// Puts the values into a message's fields in wire order; a field narrower
// than its value keeps the value's low bytes. Counts the fields it met, so
// that a row whose values do not match its message is reported.
class Filler {
public:
    // Keeps only a view of the row, not a copy. The values live until the end of the full
    // expression that wrote the braces, so a Filler must not outlive the send call it serves.
    explicit Filler(std::initializer_list<Value> values) : m_values(values) {}
    // The comma fold runs strictly left to right, which is what ties the first value to the first
    // field. Fields may call this several times; m_nNext carries on from the last field filled.
    template <class... Field> void operator()(Field&... fields) { (fill(fields), ...); }
    // Both halves are needed: the flag catches a missing value or a wrong kind, the position
    // catches values left over. A row of three for a message of two fields ends with m_nNext at 2
    // and fails.
    bool matched() const { return m_bMatched && m_nNext == m_values.size(); }

private:
    template <class Field> void fill(Field& field) {
        // More fields than values: the field keeps the default its message gave it, and the row
        // counts as not matched.
        if (m_nNext >= m_values.size()) {
            m_bMatched = false;
            return;
        }
        const Value& value = m_values.begin()[m_nNext++];
        // Chosen at compile time, because the text assignment would not compile for a number
        // field, nor the cast for a std::string. A mismatch is only noted here; filling goes on
        // and send decides at the end.
        if constexpr (std::is_same_v<Field, std::string>) {
            m_bMatched = m_bMatched && value.isText;
            field = value.text;
        } else {
            m_bMatched = m_bMatched && !value.isText;
            // For an 8-bit unsigned field, 300 arrives as 44 (300 - 256). The narrowing is not
            // reported, so matched() says nothing about range.
            field = static_cast<Field>(value.number);
        }
    }
    std::initializer_list<Value> m_values;
    std::size_t m_nNext = 0;
    bool m_bMatched = true;
};

// Every request: the message with its defaults, its fields from the row's
// values, written and sent at once.
template <class Message> void send(std::initializer_list<Value> values = {}) {
    Message packet;
    Filler filler(values);
    packet.Fields(filler);
    // Checked before sending, so a message whose fields were filled wrongly or only in part never
    // goes out.
    if (!filler.matched()) {
        // All messages share this one source line, so the packet id is what tells which row is
        // wrong.
        MyAssert(kSource, __LINE__, "send", "filler.matched()", "values do not match the fields of %d",
                 Message::PACKET_ID);
        return;
    }
    // The message is a local and ends with this call, so the pointer is good only while SendPacket
    // runs.
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

// Each request is one row: its message and the values of the message's
// fields, in wire order.
void FactionPacket::requestFactionList(int page) {
    // The 6 is the page size and must agree with the list window's six guilds a page.
    send<CGFactionList>({0, 6, page});
}
void FactionPacket::requestFactionInfo(int factionId) {
    send<CGFactionOther>({factionId});
}
void FactionPacket::requestFactionPlayerList(int, int page) {
    // The guild id parameter is left unnamed because it is not used; only the page varies, with 7
    // as the page size.
    send<CGFactionSelf>({2, 7, page});
}
void FactionPacket::requestFactionRecruitCondition() {
    // An empty row matches only a message that offers no fields. If such a message gains a field,
    // the request is reported and held back until its row gains a value too.
    send<CGFactionRecruitCondition>();
}
void FactionPacket::requestFactionSetRecruitCondition(bool recruitOpen, int levelLimit, const char* text,
                                                      bool autoAccept) {
    // The first flag is sent inverted: an open recruitment goes as 0, a closed one as 1. The call
    // (true, 30, "hi", false) fills the fields with 0, 30, "hi" and 0.
    send<CGFactionSetRecruitCondition>({!recruitOpen, levelLimit, text, autoAccept});
}
void FactionPacket::requestFactionCreate(const char* name, const char* text1, const char* text2, int iconId,
                                         const char* text3, int guardianAnimalId) {
    // Texts and numbers alternate here, so swapping a text with a number is caught as a mismatch,
    // but swapping two texts is not. An icon of level 2 and style 3 is passed as 23.
    send<CGFactionCreate>({name, text1, text2, iconId, text3, guardianAnimalId});
}
void FactionPacket::requestFactionCheckName(const char* name) {
    send<CGFactionCheckName>({name});
}
void FactionPacket::requestFactionApplyJoin2(int factionId) {
    send<CGFactionApplyJoin2>({factionId});
}
void FactionPacket::requestFactionApplyValidate(int playerId, bool accept) {
    // The answer goes as 1 for accept and 0 for refuse.
    send<CGFactionApplyValidate>({playerId, accept});
}
void FactionPacket::requestFactionCityMaster() {
    send<CGFactionCityMaster>();
}
void FactionPacket::requestFactionCityTaxRate() {
    send<CGFactionCityTaxRate>();
}
void FactionPacket::requestFactionCityGetTaxes() {
    send<CGFactionCityGetTaxes>();
}
void FactionPacket::requestFactionQuit() {
    send<CGFactionQuit>();
}
void FactionPacket::requestFactionDismiss() {
    send<CGFactionDismiss>();
}
void FactionPacket::requestFactionChangeNotice(const char* notice) {
    send<CGFactionChangeNotice>({notice});
}
void FactionPacket::requestFactionContributionMoney(int money) {
    send<CGFactionContributionMoney>({money});
}
void FactionPacket::requestFactionKick(int playerId) {
    send<CGFactionKick>({playerId});
}
void FactionPacket::requestFactionChangePost(int playerId, int post) {
    send<CGFactionChangePost>({playerId, post});
}
void FactionPacket::requestFactionChangeTitle(int playerId, const char* title) {
    send<CGFactionChangeTitle>({playerId, title});
}
void FactionPacket::requestFactionSearchPlayer(const char* name, int page) {
    send<CGFactionSearchPlayer>({name, page});
}
void FactionPacket::requestFactionInvite(int playerId) {
    send<CGFactionInvite>({playerId});
}
void FactionPacket::requestFactionContributionList(int page, int type) {
    // The order differs from the parameters' look: the page size 7 comes first, then the page,
    // then the type. All three are numbers, so a wrong order would pass the Filler's check.
    send<CGFactionContributionList>({7, page, type});
}
void FactionPacket::requestFactionUpgradeInfo(int factionId) {
    send<CGFactionUpgradeInfo>({factionId});
}
void FactionPacket::requestFactionUpgrade(int factionId) {
    send<CGFactionUpgrade>({factionId});
}
void FactionPacket::requestFactionWarApply() {
    send<CGFactionWarApply>();
}
void FactionPacket::requestFactionWarEnter(int sceneId) {
    send<CGFactionWarEnter>({sceneId});
}
void FactionPacket::requestFactionWarTakeFlag(int monsterId) {
    send<CGFactionWarTakeFlag>({monsterId});
}
void FactionPacket::requestFactionWarDailyAward() {
    send<CGFactionWarDailyAward>();
}
void FactionPacket::requestFactionWarLookDailyAward() {
    send<CGFactionWarLookDailyAward>();
}
void FactionPacket::requestFactionMijingTime() {
    send<CGFactionMijingTime>();
}
void FactionPacket::requestFactionMijingSetTime(int timeType) {
    send<CGFactionMijingSetTime>({timeType});
}
void FactionPacket::requestFactionMijingEnter() {
    send<CGFactionMijingEnter>();
}
void FactionPacket::requestFactionMijingEnter2() {
    send<CGFactionMijingEnter2>();
}
void FactionPacket::requestFactionGuardianAnimal() {
    send<CGFactionGuardianAnimal>();
}
void FactionPacket::requestFactionGuardianAnimalWorship(bool kind) {
    // Despite its name the parameter is a bool, so only 0 or 1 can be sent.
    send<CGFactionGuardianAnimalWorship>({kind});
}
void FactionPacket::requestFactionGuardianAnimalGoHome() {
    send<CGFactionGuardianAnimalGoHome>();
}
void FactionPacket::requestFactionGuardianAnimalNew(int guardianAnimalId) {
    send<CGFactionGuardianAnimalNew>({guardianAnimalId});
}
void FactionPacket::requestFactionFlagUI() {
    send<CGFactionFlagUI>();
}
void FactionPacket::requestFactionFlagInseter(int monsterId) {
    send<CGFactionFlagInsert>({monsterId});
}
void FactionPacket::requestFriendAdd(int playerId) {
    send<CGSocialFriendAdd>({playerId});
}
void FactionPacket::requestPlayerAttribute(int playerId) {
    send<CGPlayerAttributeInfo>({playerId});
}
void FactionPacket::requestLeaveCopy() {
    send<CGInstanceOff>();
}
void FactionPacket::requestZhenmotaEnter(int sceneId) {
    send<CGZhenmotaEnter>({sceneId});
}
void FactionPacket::requestShopItemInfo(int goodsId) {
    // The literal 0 picks the int constructor, an exact match, over the null pointer reading, so
    // the second field gets a number and not an empty text.
    send<CGShopItemInfo>({goodsId, 0});
}

// Goes around send because a row cannot express arrays with a count. All checks come before the
// message is built, so a refused donation sends nothing, not even its valid items.
void FactionPacket::requestFactionContributionItem(int nCount, const std::vector<int>& vecPackageIndex,
                                                   const std::vector<int>& vecItemID,
                                                   const std::vector<int>& vecItemNum) {
    try {
        // The sign is tested before the cast, as -1 would become the largest std::size_t. A count
        // of 0 with three empty vectors passes, and a message with no items is sent.
        const auto holds = [nCount](const std::vector<int>& values) {
            return nCount >= 0 && values.size() == static_cast<std::size_t>(nCount);
        };
        if (!(holds(vecPackageIndex) && holds(vecItemID) && holds(vecItemNum))) {
            MyAssert(
                kSource, __LINE__, __func__,
                "vecPackageIndex.size()==nCount && vecItemID.size()==nCount && vecItemNum.size()==nCount",
                "%s", "");
            return;
        }
        // The loop below writes nCount entries into each of the message's arrays, so the limit
        // must hold before it starts. Exactly ITEM_MAX items are still accepted.
        if (nCount > CGFactionContributionItem::ITEM_MAX) {
            MyAssert(kSource, __LINE__, __func__, "CGFactionContributionItem::ITEM_MAX >= nCount", "%s", "");
            return;
        }
        CGFactionContributionItem packet;
        // The count travels as one byte, so it is exact only as long as ITEM_MAX stays at 255 or
        // less.
        packet.m_nCount = static_cast<uint8_t>(nCount);
        for (int i = 0; i < nCount; ++i) {
            // The bag cell is narrowed to 16 bits, while the goods id and number are assigned
            // without a cast. The same i is used in all three arrays, which keeps each item's
            // parts together.
            packet.m_nPackageIndex[i] = static_cast<int16_t>(vecPackageIndex[i]);
            packet.m_nItemID[i] = vecItemID[i];
            packet.m_nItemNum[i] = vecItemNum[i];
        }
        SocketOutputStream::SendPacket(&packet);
    } catch (...) {
        // Whatever is thrown while checking, filling or sending is reported here and goes no
        // further, so callers need no handler of their own.
        MyAssert(kSource, __LINE__, __func__, "FALSE", "%s", "");
    }
}
