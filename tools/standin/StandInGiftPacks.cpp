// The stand-in world's reward packs of the bag: a role's first achievement
// claim is agreed and brings it a novice upgrade pack and an achievement gift.
// The gift's turntable lists sixteen prizes, the drawn one in slot 5; a draw
// is agreed once and the prize received once; the pack opens once with its keys.
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Item/GiftPackMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The turntable is filled to the client's own limit for gift items, so its size follows that
// constant. kDrawnSlot must stay below it.
constexpr int kPrizes = Packets::kMaxGiftItems;
constexpr int kDrawnSlot = 5;
constexpr int kGoods[] = {StandInWorld::kHerb, StandInWorld::kPotion, StandInWorld::kSword};
constexpr int kPackLevel = 1;
constexpr int kPackFirstAmount = 100;
constexpr int kPackSecondAmount = 20;

// The prize depends on the slot alone, so the same slot gives the same prize wherever it is built.
// Slot 0 is one herb; slot 5 is kGoods[5 % 3], the sword, with a count of 6.
Packets::CAchieveGiftItem prizeAt(int slot) {
    Packets::CAchieveGiftItem prize;
    prize.m_nGoodsId = kGoods[slot % 3];
    prize.m_nCount = static_cast<int16_t>(1 + slot);
    return prize;
}

// The two announcements.
std::vector<std::string> packFrames(int giftState) {
    // The keys sent here are the ones CGPackageUpGradeListGet must bring back to open the pack.
    Packets::GCPackageUpGradeList pack;
    pack.m_nKey1 = StandInWorld::kGiftPackKey1;
    pack.m_nKey2 = StandInWorld::kGiftPackKey2;
    pack.m_nLevel = kPackLevel;
    pack.m_nAmount1 = kPackFirstAmount;
    pack.m_nAmount2 = kPackSecondAmount;
    // Five entries of two goods each; herb and potion appear twice as separate entries.
    for (int goods : {StandInWorld::kHerb, StandInWorld::kPotion, StandInWorld::kSword, StandInWorld::kHerb,
                      StandInWorld::kPotion}) {
        Packets::CGiftItem item;
        item.m_nGoodsId = goods;
        item.m_nCount = 2;
        pack.m_goods.m_list.push_back(item);
    }
    Packets::GCAchieveGiftList gift;
    // Carries the account's progress: 0 before the draw, then kGiftDrawn, then kGiftReceived.
    gift.m_nState = static_cast<uint8_t>(giftState);
    for (int slot = 0; slot < kPrizes; ++slot)
        gift.m_prizes.m_list.push_back(prizeAt(slot));
    // Built by the same call as the list's entry for that slot, so the drawn prize always matches
    // what the turntable shows there.
    gift.m_drawn = prizeAt(kDrawnSlot);
    gift.m_nGiftId = StandInWorld::kAchieveGiftId;
    return {frameOf(pack), frameOf(gift)};
}

} // namespace

void StandInWorld::installGiftPacks() {
    m_peer.respond(Packets::CGAchieveLingQu::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGAchieveLingQu ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, ask))
            return std::vector<std::string>{};
        // Each decoded claim is agreed, whatever it asks for; only the packs below are limited to
        // the first.
        Packets::GCAchieveLingQu claimed;
        claimed.m_nResult = 1;
        std::vector<std::string> frames{frameOf(claimed)};
        // The flag is kept on the account, so later claims return the agreement frame alone. It is
        // set under the same lock that tested it, so two claims at once cannot both bring packs.
        if (!account->giftPacksSent) {
            account->giftPacksSent = true;
            // The agreement is already first in the list; the pack and then the gift follow it.
            // The loop takes the frames by non-const reference so that they can be moved.
            for (std::string& frame : packFrames(account->achieveGiftState))
                frames.push_back(std::move(frame));
        }
        return frames;
    });
    m_peer.respond(Packets::CGAchieveGiftLotto::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGAchieveGiftLotto ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCAchieveGiftLotto answer;
        // A draw needs the right gift id and a state of 0. Agreeing moves the state to kGiftDrawn,
        // so a second draw is refused.
        const bool agreed = ask.m_nGiftId == kAchieveGiftId && account->achieveGiftState == 0;
        if (agreed)
            account->achieveGiftState = kGiftDrawn;
        // A refusal is still answered, with result 0. Only a missing account or a body that cannot
        // be read gets no frame.
        answer.m_nResult = agreed ? 1 : 0;
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGAchieveGiftPrize::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGAchieveGiftPrize ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCAchieveGiftPrize answer;
        // The prize can be received only between the draw and the first receipt. Before the draw
        // the state is 0, afterwards kGiftReceived, and both give result 0.
        const bool received = ask.m_nGiftId == kAchieveGiftId && account->achieveGiftState == kGiftDrawn;
        if (received)
            account->achieveGiftState = kGiftReceived;
        answer.m_nResult = received ? 1 : 0;
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGPackageUpGradeListGet::PACKET_ID,
                   [this](int connection, const std::string& body) {
                       Packets::CGPackageUpGradeListGet ask;
                       std::lock_guard<std::mutex> lock(m_mutex);
                       Account* account = accountOn(connection);
                       if (!account || !decode(body, ask))
                           return std::vector<std::string>{};
                       Packets::GCPackageUpGradeListGet answer;
                       // Both keys must match and the pack must be unopened. A wrong key leaves
                       // giftPackOpened alone, so the right keys still work later; a repeat with
                       // the right keys gets 0. This flag is separate from achieveGiftState, so
                       // pack and gift can be used in either order.
                       const bool opens = ask.m_nKey1 == kGiftPackKey1 && ask.m_nKey2 == kGiftPackKey2 &&
                                          !account->giftPackOpened;
                       if (opens)
                           account->giftPackOpened = true;
                       answer.m_nResult = opens ? 1 : 0;
                       return std::vector<std::string>{frameOf(answer)};
                   });
}

} // namespace standin
