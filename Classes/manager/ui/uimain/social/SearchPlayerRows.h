#pragma once
// The result list shared by the two player searches (the contact lists' and
// the team window's): one row per found player from the top of the scroll
// view, the picked row's labels in green and every other row's in the
// colour the row layout gives its level.
#include <functional>
#include <string>

#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"

namespace Packets {
struct SearchPlayerList;
}

// What both result rows show: the button (tagged with the role id) and the
// name, level and sect labels.
class SearchPlayerRow {
public:
    virtual ~SearchPlayerRow() = default;
    virtual CustomControlButton* getButton() const = 0;
    virtual engine::LabelTTF* getNameLabel() const = 0;
    virtual engine::LabelTTF* getLevelLabel() const = 0;
    virtual engine::LabelTTF* getOccupationLabel() const = 0;
};

class SearchPlayerRows {
public:
    // Loads one row with its logic set; null when it cannot.
    using LoadRow = std::function<SearchPlayerRow*()>;

    SearchPlayerRows();

    // The name box of both searches: any text, sensitive, light green,
    // centred; empty when `clear`.
    static void setUpInputBox(CustomEditBox* box, bool clear);
    // What the box holds at a button press, typing not yet returned included.
    static std::string typedText(CustomEditBox* box);

    // Forgets the picked row and the labels and removes every row.
    void clear(engine::Node* container);
    // One row per result at its place from the top of the view; the first
    // row's button (null without results or rows).
    CustomControlButton* fill(CustomScrollView* scroll, engine::Node* container,
                              const Packets::SearchPlayerList& list, const LoadRow& load);
    // The content as tall as the rows (at least the view), scrolled to the
    // top and stacked under the scroll view's parent.
    static void finish(CustomScrollView* scroll, engine::Node* container, std::size_t rows);
    // Colours the rows for a newly picked button; false when it is already
    // the picked one.
    bool select(engine::Control* button);

    engine::Control* getSelected() const { return m_pSelected.get(); }
    const engine::Colour3B& getDefaultColour() const { return m_defaultColour; }
    engine::IntDictionary* getLabels() const { return m_pLabels.get(); }

private:
    engine::RefPtr<engine::Control> m_pSelected;
    // Role id to an array of the row's three labels.
    engine::RefPtr<engine::IntDictionary> m_pLabels;
    engine::Colour3B m_defaultColour{255, 255, 255};
};
