// Map-link texts as the link router reads them: any text reads without going
// past its end, and a text that is only a well-formed link reads back the
// numbers it was written with.
#include <string>

#include "common/custom/ui/CustomLabelLinkManage.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(maplink) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CustomLabelLinkManage::MapLink read = CustomLabelLinkManage::readMapLink(text);
    const std::string written = "&{link#scene:" + std::to_string(read.scene) +
                                ",x:" + std::to_string(read.x) + ",y:" + std::to_string(read.y) +
                                ",dis:0,npc:" + std::to_string(read.npc) + "}caption{/link}";
    const CustomLabelLinkManage::MapLink again = CustomLabelLinkManage::readMapLink(written);
    if (again.scene != read.scene || again.x != read.x || again.y != read.y || again.npc != read.npc)
        return fuzz::failed("a written link reads back other numbers");
    return true;
}
