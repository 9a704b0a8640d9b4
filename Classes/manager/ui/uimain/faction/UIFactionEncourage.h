/*
 * Splits the feature into layout-bound window classes, which hold nodes and hand out labels, and
 * one logic class, which holds the data and reacts to clicks. The logic owns the popup, its rows
 * and the ranking arrays through counted references, but points back to its window with a plain
 * pointer, because the window already holds the logic. Call initLogic before expecting a button to
 * do anything, and refreshUI before opening the ranking.
 */
#pragma once
// The cheering window: the first three guilds of the cheering ranking beside
// their buff pictures, three cheering options with their numbers and the
// player's own number; a popup lists the whole ranking with the own guild's
// rank. The HUD hosts the window; the window makes its own logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/Array.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainLogic;
class UIFactionEncourageLogic;

// One rank of the ranking popup.
class UIScrollFactionEncourageList : public UILayoutWindow<UIScrollFactionEncourageList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionEncourageList.ccbi";
    // The enumerators are slots of m_labels, and LabelCount, being last, gives the array its size.
    // Add a new label before it and give it an entry in layoutMembers.
    enum Label { Rank = 0, Name, Number, LabelCount };
    UI_LAYOUT_CREATOR(UIScrollFactionEncourageList)
    static const UILayoutMembers<UIScrollFactionEncourageList>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionEncourageList>& layoutButtons();
    // Takes an int rather than the enum and checks the range; the result can be null.
    engine::LabelTTF* getLabel(int label) const;

private:
    // Counted references, so a label stays alive as long as its row does.
    std::array<engine::RefPtr<engine::LabelTTF>, LabelCount> m_labels;
};
UI_LAYOUT_LOADER(UIScrollFactionEncourageList, engine::LayerLoader)

class UIFactionEncourageList : public UILayoutWindow<UIFactionEncourageList, UIFactionEncourageLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionEncourageList.ccbi";
    UI_LAYOUT_CREATOR(UIFactionEncourageList)
    static const UILayoutMembers<UIFactionEncourageList>& layoutMembers();
    static const UILayoutButtons<UIFactionEncourageList>& layoutButtons();
    // A null logic is ignored.
    void setUIFactionEncourageLogic(UIFactionEncourageLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    UI_BUTTON_HANDLER(FactionEncourageListCloseBtn)

    CustomScrollView* getScroll() const { return m_pScrollFactionEncourageList.get(); }
    // The label for the own guild's rank, which showFactionEncourageRank fills each time the popup
    // opens.
    engine::LabelTTF* getOwnRank() const { return m_pFactionEncourageListNum.get(); }

private:
    // Can be null if the layout has no such node; showFactionEncourageRank then still fills the
    // rows but skips placing them in a container and sizing the content.
    engine::RefPtr<CustomScrollView> m_pScrollFactionEncourageList;
    engine::RefPtr<CCSpriteButton> m_pFactionEncourageListCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionEncourageListNum;
};
UI_LAYOUT_LOADER(UIFactionEncourageList, engine::LayerLoader)

class UIFactionEncourage : public UILayoutWindow<UIFactionEncourage, UIFactionEncourageLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionEncourage.ccbi";
    // Sizes the widget arrays here and the icon, skill, caption and option arrays of the logic.
    // Raising it also calls for new layout entries, constants and button handlers, which are
    // written out one by one.
    static constexpr int kCount = 3;
    UI_LAYOUT_CREATOR(UIFactionEncourage)
    static const UILayoutMembers<UIFactionEncourage>& layoutMembers();
    static const UILayoutButtons<UIFactionEncourage>& layoutButtons();
    // The hosted row's bind step: the logic, once.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    // Makes and holds the logic if there is none yet; later calls change nothing.
    void initLogic();

    UI_BUTTON_HANDLER(FactionEncourageCloseBtn)
    UI_BUTTON_HANDLER(FactionEncourageRankBtn)
    UI_BUTTON_HANDLER(FactionEncourageBtn1)
    UI_BUTTON_HANDLER(FactionEncourageBtn2)
    UI_BUTTON_HANDLER(FactionEncourageBtn3)
    UI_BUTTON_HANDLER(FactionEncourageBuffBtn1)
    UI_BUTTON_HANDLER(FactionEncourageBuffBtn2)
    UI_BUTTON_HANDLER(FactionEncourageBuffBtn3)

    engine::Sprite* getBuff(int i) const { return i >= 0 && i < kCount ? m_buffs[i].get() : nullptr; }
    // This and the other indexed getters return null for an index outside 0 to 2, and for a node
    // that was not bound.
    engine::LabelTTF* getGuildName(int i) const {
        return i >= 0 && i < kCount ? m_guildNames[i].get() : nullptr;
    }
    engine::LabelTTF* getCaption(int i) const { return i >= 0 && i < kCount ? m_captions[i].get() : nullptr; }
    engine::LabelTTF* getNumber(int i) const { return i >= 0 && i < kCount ? m_numbers[i].get() : nullptr; }
    engine::LabelTTF* getMyNum() const { return m_pFactionEncourageMyNum.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pFactionEncourageCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionEncourageRankBtn;
    // The arrays from here to m_numbers are parallel: slot i of each belongs to the same place in
    // the window.
    std::array<engine::RefPtr<engine::Sprite>, kCount> m_buffs;
    std::array<engine::RefPtr<engine::LabelTTF>, kCount> m_guildNames;
    std::array<engine::RefPtr<engine::LabelTTF>, kCount> m_captions;
    std::array<engine::RefPtr<engine::LabelTTF>, kCount> m_numbers;
    std::array<engine::RefPtr<CCSpriteButton>, kCount> m_buttons;
    engine::RefPtr<engine::LabelTTF> m_pFactionEncourageMyNum;
};
UI_LAYOUT_LOADER(UIFactionEncourage, engine::LayerLoader)

class UIFactionEncourageLogic : public UIBaseLogic {
public:
    // Event number under which onClickItemCallback asks for the skill description.
    static constexpr int kItemInfoEvent = 200;
    // These three tables are read with the same index, so their order must match. Index 1 means
    // icon 5560, skill 67801 and caption 100327; the captions run downwards while the other two
    // run upwards.
    static constexpr int kBuffIcons[UIFactionEncourage::kCount] = {5559, 5560, 5561};
    static constexpr int kBuffSkills[UIFactionEncourage::kCount] = {67800, 67801, 67802};
    static constexpr int kCaptions[UIFactionEncourage::kCount] = {100328, 100327, 100326};
    // Language text shown in place of a number when the own guild has no rank.
    static constexpr int kNoRank = 411;

    // Auto-released; keeps the window (which holds the logic) and fills the captions and buffs.
    static UIFactionEncourageLogic* createLogic(UIFactionEncourage* window);
    // Fills only what does not depend on the ranking, so createLogic can call it before any data
    // has arrived.
    void showBuff();
    // The arrays are kept; the numbers shown.
    void refreshUI(int myNumber, engine::Array* ids, engine::Array* names, engine::Array* numbers,
                   int option1, int option2, int option3);
    // Does nothing without a window. It can be called again while data changes: the popup and its
    // rows are reused and refilled from the stored arrays.
    void showFactionEncourageRank();
    // The buff's description: the item information event for the skill.
    void onClickItemCallback(int skillId);

    void onClickButtonCallBack_FactionEncourageCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionEncourageRankBtn(engine::Ref*, engine::ControlEvent);
    // Button names count from 1 and options from 0, so Btn1 sends m_options[0].
    void onClickButtonCallBack_FactionEncourageBtn1(engine::Ref*, engine::ControlEvent) { cheer(0); }
    void onClickButtonCallBack_FactionEncourageBtn2(engine::Ref*, engine::ControlEvent) { cheer(1); }
    void onClickButtonCallBack_FactionEncourageBtn3(engine::Ref*, engine::ControlEvent) { cheer(2); }
    // The buff buttons send nothing to the server; they pass the skill from the matching slot of
    // kBuffSkills to the information event.
    void onClickButtonCallBack_FactionEncourageBuffBtn1(engine::Ref*, engine::ControlEvent) {
        onClickItemCallback(kBuffSkills[0]);
    }
    void onClickButtonCallBack_FactionEncourageBuffBtn2(engine::Ref*, engine::ControlEvent) {
        onClickItemCallback(kBuffSkills[1]);
    }
    void onClickButtonCallBack_FactionEncourageBuffBtn3(engine::Ref*, engine::ControlEvent) {
        onClickItemCallback(kBuffSkills[2]);
    }
    void onClickButtonCallBack_FactionEncourageListCloseBtn(engine::Ref*, engine::ControlEvent);

    // Null until the ranking has been opened successfully for the first time.
    UIFactionEncourageList* getRankList() const { return m_pList.get(); }
    engine::Array* getRows() const { return m_pRows.get(); }

private:
    void cheer(int option);

    // Parallel arrays from the last refreshUI: entry i of each describes rank i + 1. They are held
    // because the popup may be opened long after that call.
    engine::RefPtr<engine::Array> m_pIds;
    engine::RefPtr<engine::Array> m_pNames;
    engine::RefPtr<engine::Array> m_pNumbers;
    // Row widgets in rank order. The array grows to the longest ranking shown and does not shrink;
    // surplus rows are hidden.
    engine::RefPtr<engine::Array> m_pRows;
    // All zero until the first refreshUI; cheer sends the value from here, not the text on the
    // label.
    std::array<int32_t, UIFactionEncourage::kCount> m_options{};
    // Not counted: a counted reference would form a cycle with the window, which holds this logic,
    // and neither would be freed.
    UIFactionEncourage* m_pWindow = nullptr;
    engine::RefPtr<UIFactionEncourageList> m_pList;
};
