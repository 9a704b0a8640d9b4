#pragma once
// What the NPC shop's two count dialogs share: a typed count read as its
// leading decimal digits, and the description content they fill.
#include <string>

class CustomScrollView;
class EquipDynamicInfo;
class GoodsItem;

namespace npcshop {

// The leading decimal digits of the text (0 when there are none), kept within
// 0 and `largest` so that a long text cannot overflow.
int typedCount(const std::string& text, int largest);

// Scrolls the description to its top and fills it with the goods.
void fillDescription(CustomScrollView* view, GoodsItem* goods, EquipDynamicInfo* info);

} // namespace npcshop
