// The stand-in world's blessing tree: three free shakes a role, then shakes
// that cost the server's charm; each shake drops one of the stand-in goods,
// which goes to the first free cell of the tree store. The store is sent
// whole after each shake and each sort, and the HUD badge counts the free
// shakes left.
#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

constexpr int kFreeShakes = 3;
// Limits only the list of recent drops shown on the page; the store has its own limit in the cell
// range below.
constexpr std::size_t kKeptDrops = 12;
constexpr int kFirstCell = 3160;
// Inclusive, so the store has 160 cells.
constexpr int kLastCell = 3319;
// The code below indexes this with a literal 3, for the drop cycle, the rewards and the hanging
// goods, so a change in length must be made there too.
constexpr int kGoods[] = {StandInWorld::kHerb, StandInWorld::kPotion, StandInWorld::kSword};

// A template, so the account's type is deduced and need not be named here. The floor of 0 matters
// once the free shakes are used up: after five, 3 - 5 would otherwise give -2.
template <class Answer> int freeLeft(const Answer& account) {
    return std::max(0, kFreeShakes - account.treeShakes);
}

// Builds the page from the account without changing it. Opening the page passes 0 for both
// numbers, a shake passes 1 for both; drops go out in the account's order, newest first.
template <class Answer> Packets::GCBlessTreeUI treeOf(const Answer& account, int kind, int newDrops) {
    Packets::GCBlessTreeUI tree;
    for (const auto& [id, count] : account.treeDrops) {
        Packets::BlessTreeResultItem item;
        item.m_nItemId = id;
        item.m_nItemCount = static_cast<int16_t>(count);
        tree.m_results.m_vecItems.push_back(item);
    }
    tree.m_results.m_nCount = static_cast<uint8_t>(tree.m_results.m_vecItems.size());
    tree.m_results.m_nNewCount = static_cast<uint8_t>(newDrops);
    tree.m_nFreeShakes = static_cast<int16_t>(freeLeft(account));
    tree.m_nShownCount = static_cast<int16_t>(account.treeShakes);
    tree.m_nKind = static_cast<uint8_t>(kind);
    for (int k = 0; k < 3; ++k) {
        tree.m_rewards[k].m_nItemId = kGoods[k];
        tree.m_rewards[k].m_nCount = static_cast<int16_t>(k + 1);
        tree.m_rewards[k].m_nFigure = static_cast<int16_t>(10 * (k + 1));
    }
    for (int i = 0; i < Packets::GCBlessTreeUI::kHanging; ++i)
        tree.m_hanging[i] = kGoods[i % 3];
    return tree;
}

// Sends every occupied cell with its index and a count of 1, as goods never stack: two of the same
// kind take two cells.
template <class Answer> std::string storeOf(const Answer& account) {
    Packets::GCBlessPackage store;
    for (const auto& [cell, id] : account.treeStore) {
        Packets::BlessPackageItem item;
        item.m_nId = id;
        item.m_nIndex = static_cast<int16_t>(cell);
        item.m_nCount = 1;
        store.m_list.m_list.push_back(item);
    }
    return frameOf(store);
}

} // namespace

std::string StandInWorld::blessTreeBadgeFrame(const Account& account) {
    Packets::GCBlessTreeNum badge;
    badge.m_nCount = static_cast<int16_t>(freeLeft(account));
    return frameOf(badge);
}

void StandInWorld::installBlessTree() {
    m_peer.respond(Packets::CGBlessTreeUI::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        Packets::GCBlessTreeUI tree = treeOf(*account, 0, 0);
        return std::vector<std::string>{frameOf(tree), storeOf(*account)};
    });
    m_peer.respond(Packets::CGBlessTreeShake::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        // Read before the counter goes up, so the first shake gives the herb, then potion, sword
        // and herb again.
        const int goods = kGoods[account->treeShakes % 3];
        ++account->treeShakes;
        // Inserted at the front so that the resize below cuts off the oldest drop.
        account->treeDrops.insert(account->treeDrops.begin(), {goods, 1});
        if (account->treeDrops.size() > kKeptDrops)
            account->treeDrops.resize(kKeptDrops);
        // emplace leaves an occupied cell alone and reports false, so the loop stops at the first
        // cell it could fill. With all cells taken it ends without storing anything.
        for (int cell = kFirstCell; cell <= kLastCell; ++cell)
            if (account->treeStore.emplace(cell, goods).second)
                break;
        // Built after the counter and both containers are updated, so the page, store and badge
        // frames agree.
        Packets::GCBlessTreeUI tree = treeOf(*account, 1, 1);
        return std::vector<std::string>{frameOf(tree), storeOf(*account), blessTreeBadgeFrame(*account)};
    });
    m_peer.respond(Packets::CGBlessPackageSort::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        std::vector<int> goods;
        for (const auto& entry : account->treeStore)
            goods.push_back(entry.second);
        // Sorting by goods id groups equal goods, and refilling from the first cell closes gaps:
        // ids 7, 3, 7 in scattered cells become 3, 7, 7 in cells 3160 to 3162.
        std::sort(goods.begin(), goods.end());
        // Needed before refilling, or goods in cells past the new end would remain and be
        // duplicated.
        account->treeStore.clear();
        for (std::size_t i = 0; i < goods.size(); ++i)
            account->treeStore[kFirstCell + static_cast<int>(i)] = goods[i];
        return std::vector<std::string>{storeOf(*account)};
    });
}

} // namespace standin
