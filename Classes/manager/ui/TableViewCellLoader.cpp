/*
 * Turns a cell id into a layout path by table index and lets the layout registry read that file
 * with the given owner; an id outside the table is reported and answered with null.
 */
#include "manager/ui/TableViewCellLoader.h"

#include <iterator>

#include "common/utils/MyAssert.h"
#include "manager/ui/CCBLoader.h"

const char* TableViewCellLoader::layoutPath(int id) {
    // The order must match TableViewCellID, whose values index this array directly:
    // TABLEVIEWCELL_SOCIAL01 is 5 and picks UIScrollSocial01.ccbi. A new id needs its path at the
    // same position.
    static const char* const kPaths[] = {
        "20130603/Files/Action/UIItemAction1.ccbi",
        "20130603/Files/Faction/UIScrollFactionWarGroup03.ccbi",
        "20130603/Files/Login/UILoginServerBar.ccbi",
        "20130603/Files/Faction/UIScrollBannerList.ccbi",
        "20130603/Files/Faction/UIFactionListNew01.ccbi",
        "20130603/Files/Social/UIScrollSocial01.ccbi",
        "20130603/Files/Social/UIScrollSocial02.ccbi",
        "20130603/Files/Social/UIScrollSocial03.ccbi",
        "20130603/Files/Social/UIScrollSocial04.ccbi",
        "20130603/Files/Social/UIScrollSearchPlayer.ccbi",
    };
    return id >= 0 && id < static_cast<int>(std::size(kPaths)) ? kPaths[id] : nullptr;
}

engine::Node* TableViewCellLoader::GetNode(TableViewCellID id, engine::Ref* owner) {
    const char* path = layoutPath(id);
    if (!path) {
        MyAssert("Classes/manager/ui/TableViewCellLoader", __LINE__, "GetNode", "false", "not found nID:%d",
                 static_cast<int>(id));
        return nullptr;
    }
    return CCBLoader::GetMe()->GetNode(path, owner);
}
