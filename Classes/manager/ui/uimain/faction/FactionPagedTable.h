#pragma once
// For a guild window whose table shows pages asked as their rows come into
// view: the entry behind a row, and the row's cell, filled from that entry or,
// while it is missing, marked for the next partial update with its page asked.
#include <cstddef>
#include <type_traits>

#include "common/custom/ui/CustomTableView.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

namespace faction_ui {

// The entry of a row: place row % size of page row / size + 1; null while the
// page or that entry is missing.
template <class Pages> auto entryOfRow(const Pages& pages, unsigned int row, std::size_t pageSize) {
    using Entry = typename std::decay_t<decltype(pages.begin()->second.m_vecList)>::value_type;
    const auto found = pages.find(static_cast<int>(row / pageSize) + 1);
    if (found == pages.end())
        return static_cast<const Entry*>(nullptr);
    const std::size_t place = row % pageSize;
    return place < heldCount(found->second) ? &found->second.m_vecList[place]
                                            : static_cast<const Entry*>(nullptr);
}

// The cell of row `idx`: queued, or new around a row loaded with `owner`; the
// row cleared, then filled from `entry`, or else marked and its page asked.
template <class Holder, class Row, class Entry, class Fill, class AskPage>
engine::TableViewCell* pagedCell(engine::TableView* table, unsigned int idx, engine::Ref* owner,
                                 const Entry* entry, std::size_t pageSize, Fill fill, AskPage askPage) {
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell)
        cell = Holder::create(dynamic_cast<Row*>(CCBLoader::GetMe()->GetNode(Row::kLayoutPath, owner)));
    auto* holder = dynamic_cast<Holder*>(cell);
    Row* row = holder ? holder->getContent() : nullptr;
    if (!row)
        return cell;
    row->clearAttr();
    if (entry) {
        fill(*row, *entry);
        return cell;
    }
    if (auto* custom = dynamic_cast<CustomTableView*>(table))
        custom->insertReloadIndex(idx);
    askPage(static_cast<int>(idx / pageSize) + 1);
    return cell;
}

} // namespace faction_ui
