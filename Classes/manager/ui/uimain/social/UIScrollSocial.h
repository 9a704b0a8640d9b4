/*
 * Defines one interface for filling a list row and four layout classes that implement it. The
 * controller can work through UIScrollSocialRow without knowing the concrete class: it reads the
 * label count, fetches labels by slot and asks for a heart that may be null. Each concrete class
 * holds its nodes in RefPtr members, which the tables in the source file name, and hands out raw
 * pointers that callers borrow. A getter has a node to return only after the layout has been
 * bound.
 */
#pragma once
// The four list rows of the social window (friend, enemy, blacklist, recent
// contact): the row button, its labels and, for friends and recent
// contacts, the married heart. The row button does nothing itself: the
// table's touch on the cell picks the row.
#include <array>
#include <cstddef>

#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISocialLogic;

// What the controller fills on every row: the button, the labels by their
// place in the layout (name, level, then the list's own) and the heart.
class UIScrollSocialRow {
public:
    // Virtual, so that a row deleted through this interface still runs the destructor of its
    // concrete class and releases its nodes.
    virtual ~UIScrollSocialRow() = default;
    virtual CustomControlButton* getButton() const = 0;
    // Returns null for a slot the row does not have, so a caller can probe a slot without knowing
    // the list.
    virtual engine::LabelTTF* getLabel(std::size_t i) const = 0;
    // Gives the upper bound for looping over getLabel: 5 for friend and enemy rows, 4 for
    // blacklist and recent contact rows.
    virtual std::size_t labelCount() const = 0;
    // The default serves the rows without a heart, enemy and blacklist, so callers must test the
    // result before using it.
    virtual engine::Sprite* getHeart() const { return nullptr; }
    // Part of the interface so that a row can be given its logic without a cast to the concrete
    // class.
    virtual void setUISocialLogic(UISocialLogic* logic) = 0;
};

// A friend.
class UIScrollSocial01 : public UILayoutWindow<UIScrollSocial01, UISocialLogic>, public UIScrollSocialRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIScrollSocial01.ccbi";
    // Sizes m_arrLabel and also bounds getLabel and labelCount, so a label added to the layout
    // needs this number raised along with a new row in layoutMembers.
    static constexpr std::size_t kLabels = 5;
    UI_LAYOUT_CREATOR(UIScrollSocial01)
    static const UILayoutMembers<UIScrollSocial01>& layoutMembers();
    static const UILayoutButtons<UIScrollSocial01>& layoutButtons();
    // A null argument keeps the logic already set, so this call cannot be used to clear it.
    void setUISocialLogic(UISocialLogic* logic) override {
        if (logic)
            m_pLogic = logic;
    }
    // The handler has to exist because layoutButtons names this button, even though its body is
    // empty.
    void onClickButtonCallBack_ScrollSocialBtn1(engine::Ref*, engine::ControlEvent) {}

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getLabel(std::size_t i) const override {
        // The test comes first because std::array does not check its index: slots 0 to 4 return a
        // label pointer, and slot 5 returns null without touching the array.
        return i < kLabels ? m_arrLabel[i].get() : nullptr;
    }
    std::size_t labelCount() const override { return kLabels; }
    // Replaces the null default of the interface; the result is still null if the layout bound no
    // such node.
    engine::Sprite* getHeart() const override { return m_pHeart.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabel;
    engine::RefPtr<engine::Sprite> m_pHeart;
};

UI_LAYOUT_LOADER(UIScrollSocial01, engine::LayerLoader)

// A enemy.
class UIScrollSocial02 : public UILayoutWindow<UIScrollSocial02, UISocialLogic>, public UIScrollSocialRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIScrollSocial02.ccbi";
    // Five labels as in the friend row, but getHeart is not overridden here, so it returns null
    // for every enemy.
    static constexpr std::size_t kLabels = 5;
    UI_LAYOUT_CREATOR(UIScrollSocial02)
    static const UILayoutMembers<UIScrollSocial02>& layoutMembers();
    static const UILayoutButtons<UIScrollSocial02>& layoutButtons();
    void setUISocialLogic(UISocialLogic* logic) override {
        if (logic)
            m_pLogic = logic;
    }
    void onClickButtonCallBack_ScrollSocialBtn2(engine::Ref*, engine::ControlEvent) {}

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getLabel(std::size_t i) const override {
        return i < kLabels ? m_arrLabel[i].get() : nullptr;
    }
    std::size_t labelCount() const override { return kLabels; }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabel;
};

UI_LAYOUT_LOADER(UIScrollSocial02, engine::LayerLoader)

// A blacklisted player.
class UIScrollSocial03 : public UILayoutWindow<UIScrollSocial03, UISocialLogic>, public UIScrollSocialRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIScrollSocial03.ccbi";
    // One label fewer than the friend and enemy rows, so getLabel(4) returns null here where
    // theirs returns the last label.
    static constexpr std::size_t kLabels = 4;
    UI_LAYOUT_CREATOR(UIScrollSocial03)
    static const UILayoutMembers<UIScrollSocial03>& layoutMembers();
    static const UILayoutButtons<UIScrollSocial03>& layoutButtons();
    void setUISocialLogic(UISocialLogic* logic) override {
        if (logic)
            m_pLogic = logic;
    }
    // Left empty like the other rows' handlers, so a click that reaches the button changes nothing
    // in this class.
    void onClickButtonCallBack_ScrollSocialBtn3(engine::Ref*, engine::ControlEvent) {}

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getLabel(std::size_t i) const override {
        return i < kLabels ? m_arrLabel[i].get() : nullptr;
    }
    std::size_t labelCount() const override { return kLabels; }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabel;
};

UI_LAYOUT_LOADER(UIScrollSocial03, engine::LayerLoader)

// A recent contact.
class UIScrollSocial04 : public UILayoutWindow<UIScrollSocial04, UISocialLogic>, public UIScrollSocialRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UIScrollSocial04.ccbi";
    // Has the label count of the blacklist row and the heart of the friend row, so neither of
    // those can stand in for it.
    static constexpr std::size_t kLabels = 4;
    UI_LAYOUT_CREATOR(UIScrollSocial04)
    static const UILayoutMembers<UIScrollSocial04>& layoutMembers();
    static const UILayoutButtons<UIScrollSocial04>& layoutButtons();
    void setUISocialLogic(UISocialLogic* logic) override {
        if (logic)
            m_pLogic = logic;
    }
    void onClickButtonCallBack_ScrollSocialBtn4(engine::Ref*, engine::ControlEvent) {}

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getLabel(std::size_t i) const override {
        return i < kLabels ? m_arrLabel[i].get() : nullptr;
    }
    std::size_t labelCount() const override { return kLabels; }
    engine::Sprite* getHeart() const override { return m_pHeart.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kLabels> m_arrLabel;
    // Bound from UISS04Node01heart; the friend row uses its own node name for the same member.
    engine::RefPtr<engine::Sprite> m_pHeart;
};

UI_LAYOUT_LOADER(UIScrollSocial04, engine::LayerLoader)
