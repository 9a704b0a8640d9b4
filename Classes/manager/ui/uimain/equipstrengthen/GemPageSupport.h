#pragma once
// What the gem synthesis shell, its unite page and the gem inlay window share:
// bag look-ups and the big item icons they show.
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class BaseGoods;

namespace gempage {

// The transparent picture an emptied icon shows.
constexpr const char* kEmptyIcon = "20130603/Resources/gap_transparent1x1.png";

// The bag record at a cell; null when the cell is empty.
BaseGoods* bagRecord(int cell);
// The bag records in the store's key order.
std::vector<BaseGoods*> bagRecords();
// The big icon file of a goods.
std::string iconFile(int goodsId);
// Points the sprite at the goods' big icon file (re-initialised from it).
void showIcon(engine::Sprite* sprite, int goodsId);
// Points the sprite at the transparent picture.
void clearIcon(engine::Sprite* sprite);
void setText(engine::LabelTTF* label, const std::string& text);

} // namespace gempage
