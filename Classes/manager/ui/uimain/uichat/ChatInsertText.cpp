/*
 * Turns picks of emotes and items into readable text in an edit box, and that text back into
 * markup when a line is sent. insertFace and insertItem append through insertContent and record
 * the shown text as key and the markup as value in the caller's map. toMarkup later swaps the keys
 * still found in the text for their markup and empties the map, so one map serves one line.
 * itemNumbers goes the other way and reads the fields out of a finished item link.
 */
#include "manager/ui/uimain/uichat/ChatInsertText.h"

#include <cstdio>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/utils/Decimal.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kEquipOpen = "&equip{";
constexpr const char* kEquipClose = "{/equip}";
// Begins with the brace that closes the fields, so itemNumbers can cut right before it. Searching
// for kEquipClose instead would leave a "}" on the last field.
constexpr const char* kEquipEnd = "}{/equip}";

// Every occurrence of `key` replaced; the search resumes after each
// replacement, so a markup holding its key is not read again.
void replaceAll(std::string& text, const std::string& key, const std::string& markup) {
    if (key.empty())
        return;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + markup.size()))
        text.replace(at, key.size(), markup);
}

// A "," between two item links that touch.
void separateItemLinks(std::string& text) {
    const std::size_t closeLength = std::char_traits<char>::length(kEquipClose);
    for (std::size_t close = text.find(kEquipClose); close != std::string::npos;
         close = text.find(kEquipClose, close)) {
        const std::size_t end = close + closeLength;
        // The next opening counts as touching only when it starts exactly where this close ends.
        // "{/equip}&equip{" becomes "{/equip},&equip{", while a space or a word between two links
        // leaves them as they are.
        if (text.find(kEquipOpen, close) == end)
            text.insert(end, ",");
        close = end;
    }
}

} // namespace

namespace chatinsert {

bool insertContent(CustomEditBox* box, const std::string& text) {
    if (!box)
        return false;
    // The limit is tested on the joined text before the box is touched, so an insertion goes in
    // whole or not at all. With 20 counted characters in the box, 5 more are taken and 6 are
    // refused.
    const std::string next = box->getText() + text;
    if (Utils::getPutinLeng(next) > kInputMax)
        return false;
    box->setText(next);
    return true;
}

int itemLinkCount(const std::string& text, const engine::Dictionary& map) {
    std::string input = text;
    int count = 0;
    for (const auto& entry : map.entries()) {
        const auto* markup = dynamic_cast<const engine::String*>(entry.second);
        // Emote entries share the map, so only a markup containing "equip" marks a key as an item
        // link.
        if (!markup || markup->getString().find("equip") == std::string::npos || entry.first.empty())
            continue;
        // A counted occurrence is blanked, so that no other key counts it again.
        for (std::size_t at = input.find(entry.first); at != std::string::npos;
             at = input.find(entry.first, at)) {
            // Blanks of equal length keep the rest of the text in place and stop the parts on
            // either side from joining into a new key.
            input.replace(at, entry.first.size(), std::string(entry.first.size(), ' '));
            ++count;
        }
    }
    return count;
}

void insertFace(CustomEditBox* box, engine::Dictionary& map, int face) {
    char code[16];
    std::snprintf(code, sizeof code, "&%d", face);
    std::string meaning;
    if (DBManager* db = DBManager::getInstance())
        db->queryMeaningWithIndex(code, meaning);
    // Without a meaning, or without a database, the code itself goes into the box. It already is
    // what gets sent, so it needs no map entry: face 5 simply appears as "&5".
    if (meaning.empty()) {
        insertContent(box, code);
        return;
    }
    // The entry is made only once the text is in the box, so a refused insertion leaves no key
    // behind.
    if (insertContent(box, meaning))
        map.setObject(engine::String::create(code), meaning);
}

void insertItem(CustomEditBox* box, engine::Dictionary& map, int goodsId, int ownerId, int cell, int mountId,
                int quality) {
    // The limit is checked against the text as it stands now, so a link the player has deleted
    // from the box frees its place again.
    if (!box || itemLinkCount(box->getText(), map) >= kItemLinksMax)
        return;
    DBManager* db = DBManager::getInstance();
    const std::string shown = "[" + (db ? db->queryGoodName(goodsId) : std::string()) + "]";
    if (!insertContent(box, shown))
        return;
    // Five ints of at most 11 characters, four commas and the 16 characters of the frame come to
    // 75, so the longest markup fits with its terminator.
    char markup[96];
    std::snprintf(markup, sizeof markup, "&equip{%d,%d,%d,%d,%d}{/equip}", goodsId, ownerId, cell, mountId,
                  quality);
    map.setObject(engine::String::create(markup), shown);
}

std::string toMarkup(const std::string& text, engine::Dictionary& map) {
    std::string line = text;
    for (const auto& entry : map.entries()) {
        const auto* markup = dynamic_cast<const engine::String*>(entry.second);
        if (markup && line.find(entry.first) != std::string::npos)
            replaceAll(line, entry.first, markup->getString());
    }
    // Links can only be parted after the replacement, because until then the text holds the shown
    // names and no markup.
    separateItemLinks(line);
    map.removeAllObjects();
    return line;
}

// The cast is unchecked, so the slot must hold an engine::String or null. The result points at the
// text inside that String and must not be used after the String is gone.
const std::string* textAt(const Events::EVENTPARAM& param, int slot) {
    const auto* text = static_cast<const engine::String*>(param.pParam[slot]);
    return text ? &text->getString() : nullptr;
}

ChatData* chatStore() {
    return DataManager::getInstance()->m_pChatData.get();
}

void keepForFrame(engine::Node* node) {
    if (!node)
        return;
    // The extra reference is handed straight to the autorelease pool, so the node's count is
    // balanced again once the pool drains.
    node->retain();
    node->autorelease();
}

std::vector<int> itemNumbers(const std::string& unit) {
    std::vector<int> numbers;
    const std::size_t open = unit.find(kEquipOpen);
    if (open == std::string::npos)
        return numbers;
    const std::size_t start = open + std::char_traits<char>::length(kEquipOpen);
    const std::size_t end = unit.find(kEquipEnd, start);
    if (end == std::string::npos)
        return numbers;
    const std::string fields = unit.substr(start, end - start);
    std::size_t from = 0;
    // The "<=" lets an empty last field be tried as well. After the final field, from is one past
    // the size and the loop ends.
    while (from <= fields.size()) {
        std::size_t comma = fields.find(',', from);
        if (comma == std::string::npos)
            comma = fields.size();
        const std::string field = fields.substr(from, comma - from);
        const bool negative = !field.empty() && field[0] == '-';
        int value = 0;
        // The first field that is not a number ends the reading but keeps what came before:
        // "&equip{12,-3,x}{/equip}" gives 12 and -3. Callers must therefore check how many numbers
        // they got.
        if (!decimal::whole(negative ? field.substr(1) : field, value))
            break;
        numbers.push_back(negative ? -value : value);
        from = comma + 1;
    }
    return numbers;
}

} // namespace chatinsert
