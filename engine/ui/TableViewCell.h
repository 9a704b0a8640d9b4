#pragma once
// A row of a table view: a node that knows which index it shows. The table
// recycles rows that scroll out of sight and hands them out again for other
// indices, so a cell's index changes over its life.
#include <climits>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    // The index of a cell that shows no row (a new or recycled cell).
    static constexpr unsigned int kInvalidIndex = UINT_MAX;

    static TableViewCell* create() { return createNode<TableViewCell>(); }

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Called when the table takes the cell out of use.
    virtual void reset() { m_idx = kInvalidIndex; }

protected:
    unsigned int m_idx = kInvalidIndex;
};

} // namespace engine
