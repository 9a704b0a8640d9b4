#pragma once
// What the chat window and the whisper window share about their text boxes:
// the insert map (the text a box shows for an inserted emote or item -> the
// markup sent in its place), the limits of a box (25 characters, 3 item
// links) and the turning of a box's text into the line that is sent.
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"

class ChatData;
class CustomEditBox;

namespace Events {
struct EVENTPARAM;
} // namespace Events

namespace engine {
class Node;
} // namespace engine

namespace chatinsert {

// Characters a box may hold (Utils::getPutinLeng).
constexpr int kInputMax = 25;
// Item links one line may carry.
constexpr int kItemLinksMax = 3;

// The box's text with the insertion appended, when that holds at most 25
// characters; false leaves the box as it was.
bool insertContent(CustomEditBox* box, const std::string& text);
// Occurrences in the text of the map's keys whose markup is an item link;
// each occurrence counts once, even where keys overlap.
int itemLinkCount(const std::string& text, const engine::Dictionary& map);
// The emote's meaning text (its code "&n" when it has none) appended; a
// meaning taken goes into the map.
void insertFace(CustomEditBox* box, engine::Dictionary& map, int face);
// "[" + the item's name + "]" appended unless the box holds 3 item links;
// the link goes into the map.
void insertItem(CustomEditBox* box, engine::Dictionary& map, int goodsId, int ownerId, int cell, int mountId,
                int quality);
// Every key of the map replaced by its markup, touching item links parted by
// ","; the map is emptied.
std::string toMarkup(const std::string& text, engine::Dictionary& map);
// The text of an event's pointer slot, or null.
const std::string* textAt(const Events::EVENTPARAM& param, int slot);
// The client state's chat store.
ChatData* chatStore();
// Keeps a node alive until the frame's autorelease pool drains, so that a
// window closed from one of its own buttons outlives that button's handler.
void keepForFrame(engine::Node* node);
// The numbers of an item link's fields, as far as they read as numbers.
std::vector<int> itemNumbers(const std::string& unit);

} // namespace chatinsert
