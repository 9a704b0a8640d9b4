/*
 * Builds a UIShowMsg from a text id and its arguments, afresh for each Show or GetShowText call.
 */
#include "common/Packet/InterUTF.h"

#include <algorithm>

#include "common/UIShowMsg/UIShowMsg.h"

UIShowMsg InterUTF::GetUIShowMsg() const {
    if (textID == -1)
        return UIShowMsg();
    UIShowMsg msg(textID);
    // The smaller number wins: argCount 3 with two args appends two.
    const std::size_t count = std::min<std::size_t>(argCount, args.size());
    for (std::size_t i = 0; i < count; ++i)
        msg << args[i];
    return msg;
}

bool InterUTF::Show() const {
    return GetUIShowMsg().Show();
}

std::string InterUTF::GetShowText() const {
    return GetUIShowMsg().GetShowText();
}
