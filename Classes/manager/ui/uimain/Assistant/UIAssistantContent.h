#pragma once
// The assistant's rows and blocks. A block of the first page holds a title, a
// count and its rows; a row shows a record and a go button that hands the
// row's HelperData to the callback set by initDate. Rows may count down the
// seconds until their button returns; the tick runs on the row and ends with
// it.
#include <array>

#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Assistant/HelperData.h"

// The kind of a first-page row: of block A, B or C.
enum HelperProType { HelperProA = 0, HelperProB = 1, HelperProC = 2 };

// What a row's go button calls with the row's data.
using HelperRowCallback = void (engine::Ref::*)(HelperData* data);
template <class T> HelperRowCallback helperRowCallback(void (T::*fn)(HelperData*)) {
    return static_cast<HelperRowCallback>(fn);
}

// The callback, the data and the countdown both row kinds share.
template <class W> class UIAssistantRow : public UILayoutWindow<W>, public engine::NodeLoaderListener {
public:
    // The target is not held: the logic outlives the rows it fills.
    void initDate(engine::Ref* target, HelperRowCallback callback, HelperData* data) {
        m_pTarget = target;
        m_pCallback = callback;
        m_pData = data;
    }
    HelperData* getHelperData() const { return m_pData.get(); }

    // The time label is hidden until a countdown runs.
    void onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) override {
        if (engine::LabelTTF* time = static_cast<W*>(this)->getTimeLabel())
            time->setVisible(false);
    }

    // Value 1 or more counts down that many seconds; less titles the button
    // with the ready text.
    void setCountdown(int value);
    void beginDownTime(int seconds) {
        m_nSeconds = seconds;
        this->unschedule(&UIAssistantRow::downTime);
        this->schedule(&UIAssistantRow::downTime, 1.0f);
        setShown(static_cast<W*>(this)->getTimeLabel(), true);
        setShown(static_cast<W*>(this)->getGoButton(), false);
    }
    void endDownTime() {
        this->unschedule(&UIAssistantRow::downTime);
        m_nSeconds = 0;
        setShown(static_cast<W*>(this)->getTimeLabel(), false);
        setShown(static_cast<W*>(this)->getGoButton(), true);
    }
    void downTime(float /*dt*/);
    int getRemainingSeconds() const { return m_nSeconds; }

protected:
    void pressed() {
        if (m_pTarget && m_pCallback && m_pData)
            (m_pTarget->*m_pCallback)(m_pData.get());
    }
    static void setShown(engine::Node* node, bool shown) {
        if (node)
            node->setVisible(shown);
    }

private:
    engine::Ref* m_pTarget = nullptr;
    HelperRowCallback m_pCallback = nullptr;
    engine::RefPtr<HelperData> m_pData;
    int m_nSeconds = 0;
};

// Writes the remaining time into the label (shared by both row kinds).
void writeAssistantTime(engine::LabelTTF* label, int seconds);
// Titles the go button with the ready text.
void titleAssistantReady(CustomSpriteButton* button);

template <class W> void UIAssistantRow<W>::setCountdown(int value) {
    if (value >= 1)
        beginDownTime(value);
    else
        titleAssistantReady(static_cast<W*>(this)->getGoButton());
}

template <class W> void UIAssistantRow<W>::downTime(float /*dt*/) {
    --m_nSeconds;
    writeAssistantTime(static_cast<W*>(this)->getTimeLabel(), m_nSeconds);
    if (m_nSeconds < 1)
        endDownTime();
}

// One row of the first page.
class UIAssistantContentList : public UIAssistantRow<UIAssistantContentList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIAssistantContentList.ccbi";
    UI_LAYOUT_CREATOR(UIAssistantContentList)
    static const UILayoutMembers<UIAssistantContentList>& layoutMembers();
    static const UILayoutButtons<UIAssistantContentList>& layoutButtons();

    // Only kind 3 acts: the countdown or the ready title.
    void setLogicData(int kind, int value);
    // Shows the labels, button and marker the row's type uses.
    void setVisibleByType(int type);

    UI_BUTTON_HANDLER(UIAssistantContentListBtn01)

    engine::LabelTTF* getName() const { return m_pName.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pTime.get(); }
    engine::LabelTTF* getProgress() const { return m_pNumber01.get(); }
    engine::LabelTTF* getAmount() const { return m_pNumber02.get(); }
    CustomSpriteButton* getGoButton() const { return m_pGo.get(); }
    engine::Sprite* getTips() const { return m_pTips.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pTime;
    engine::RefPtr<engine::LabelTTF> m_pNumber01;
    engine::RefPtr<engine::LabelTTF> m_pNumber02;
    engine::RefPtr<CustomSpriteButton> m_pGo;
    engine::RefPtr<engine::Sprite> m_pTips;
};
UI_LAYOUT_LOADER(UIAssistantContentList, engine::LayerLoader)

// One row of the need pages: icon, title, text, star rating and go button.
class UIAssistantContentList01 : public UIAssistantRow<UIAssistantContentList01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIAssistantContentList01.ccbi";
    static constexpr int kStarGroups = 5;
    static constexpr const char* kStarSequence = "StarAni";
    UI_LAYOUT_CREATOR(UIAssistantContentList01)
    static const UILayoutMembers<UIAssistantContentList01>& layoutMembers();
    static const UILayoutButtons<UIAssistantContentList01>& layoutButtons();

    // Keeps the stars, shows the button (none for kind 5, the countdown for
    // kind 3) and marks the row open while done is 0 or less.
    void setLogicData(int kind, int value, int stars, int done);
    // Shows the one group of that many stars; none outside 1 to 5.
    void setStarVisible(int stars);
    // The star group, then the layout's star sequence half a second later.
    void playStarAnimation();
    void playStarAni();
    int getStars() const { return m_nStars; }

    UI_BUTTON_HANDLER(UIAssistantContentList01Btn01)

    engine::Sprite* getIcon() const { return m_pIcon.get(); }
    engine::Sprite* getOpenMarker() const { return m_pIconFlag.get(); }
    engine::LabelTTF* getTitle() const { return m_arrText[0].get(); }
    engine::LabelTTF* getText() const { return m_arrText[1].get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pTime.get(); }
    CustomSpriteButton* getGoButton() const { return m_pGo.get(); }
    // Group 1 to 5 ("...Node01" to "...Node05").
    engine::Node* getStarGroup(int group) const { return m_arrGroups.at(group - 1).get(); }

private:
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::Sprite> m_pIconFlag;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrText;
    engine::RefPtr<engine::LabelTTF> m_pTime;
    engine::RefPtr<CustomSpriteButton> m_pGo;
    std::array<engine::RefPtr<engine::Node>, kStarGroups> m_arrGroups;
    int m_nStars = 0;
};
UI_LAYOUT_LOADER(UIAssistantContentList01, engine::LayerLoader)

// One block of the first page: title, count and the container of its rows.
class UIAssistantContent : public UILayoutWindow<UIAssistantContent> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIAssistantContent.ccbi";
    UI_LAYOUT_CREATOR(UIAssistantContent)
    static const UILayoutMembers<UIAssistantContent>& layoutMembers();
    static const UILayoutButtons<UIAssistantContent>& layoutButtons();

    // Loads a row, shows what its type uses, tags it and adds it; null when
    // the row does not load or the block has no container.
    UIAssistantContentList* addItem(int index, HelperProType type);
    // Stacks the rows from the container's top down.
    void updateItemNode();
    // Sizes the block to its header and rows.
    void updateContentPosition();

    engine::LabelTTF* getTitle() const { return m_pTitle.get(); }
    engine::LabelTTF* getCount() const { return m_pNumber.get(); }
    engine::Node* getHeader() const { return m_pHeader.get(); }
    engine::Node* getItemNode() const { return m_pItems.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pTitle;
    engine::RefPtr<engine::LabelTTF> m_pNumber;
    engine::RefPtr<engine::Node> m_pHeader;
    engine::RefPtr<engine::Node> m_pItems;
};
UI_LAYOUT_LOADER(UIAssistantContent, engine::LayerLoader)
