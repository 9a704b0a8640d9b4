#pragma once
// The content nodes of list cells, read from the cell layouts through the
// layout registry.
namespace engine {
class Node;
class Ref;
} // namespace engine

// The ten cell layouts of the lists.
enum TableViewCellID {
    TABLEVIEWCELL_ITEMACTION = 0,
    TABLEVIEWCELL_FACTIONWARGROUP = 1,
    TABLEVIEWCELL_LOGINSERVERBAR = 2,
    TABLEVIEWCELL_BANNERLIST = 3,
    TABLEVIEWCELL_FACTIONLISTNEW01 = 4,
    TABLEVIEWCELL_SOCIAL01 = 5,
    TABLEVIEWCELL_SOCIAL02 = 6,
    TABLEVIEWCELL_SOCIAL03 = 7,
    TABLEVIEWCELL_SOCIAL04 = 8,
    TABLEVIEWCELL_SEARCHPLAYER = 9,
};

class TableViewCellLoader {
public:
    // The root of the id's cell layout, read through the layout registry;
    // null (and a report) for an id without a layout.
    static engine::Node* GetNode(TableViewCellID id, engine::Ref* owner);
    // The layout file of an id, or null.
    static const char* layoutPath(int id);
};
