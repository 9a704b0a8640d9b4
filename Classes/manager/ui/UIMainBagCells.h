#pragma once
// What the HUD's weapon prompt asks of the bag window (the bag's class
// implements it).
#include <string>

class UIMainBagCells {
public:
    virtual ~UIMainBagCells() = default;
    // The name, icon id and item id of the item in a bag cell; false for an
    // empty cell or one outside the bag.
    virtual bool getNameAndIconWithIndex(int index, std::string& name, int& iconId, int& itemId) = 0;
    // Uses (for a weapon: equips) the goods of a cell, while the cell still
    // shows that goods id; 1 when a request went, else 0.
    virtual int useItem(int itemId, int index) = 0;
};
