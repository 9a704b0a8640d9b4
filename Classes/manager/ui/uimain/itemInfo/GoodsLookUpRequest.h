#pragma once
// The two requests behind an item tip of a goods model that is not in the
// bag: the own worn counterpart's details, asked only when missing, and the
// model's own details from the shop. Their answers come back as events 31
// (the own look-up, told by its equip point) and 30.
#include "common/Event/EventDefine.h"

class GoodsItem;

namespace goods_lookup {

constexpr int kEquipLookEvent = 30;
constexpr int kEquipLookMyEvent = 31;

// For equipment only: sends the own look-up when the own player wears a
// piece at the model's equip point whose details have not arrived. True
// when it was sent.
bool requestMyWornDetails(const GoodsItem& goods);
// Sends the shop's details request for the goods model.
void requestShopDetails(int goodsId);
// The result of an event-31 listener registered with the equip point in
// int slot 0: 0 (handled) when the answer is for that point, else 3.
int myWornAnswerResult(const Events::EventInfo& info);

} // namespace goods_lookup
