#pragma once
// The older information window of one equipment piece: a scrolled page with
// the piece's name, icon, point, grade, level, job, description, durability,
// strengthen stars, base, appended and inlaid attributes, binding and expiry,
// and an indicator beside the scroll view. The HUD keeps two: the looked-at
// piece and the own worn piece beside it for comparison.
#include <array>
#include <cstddef>
#include <utility>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class EquipDynamicInfo;
class UIMainLogic;

// What a look shows: the piece, and whether it is the own worn one.
struct EquipCmpParam {
    EquipDynamicInfo* info = nullptr;
    bool mine = false;
};

// The frame and the text colour of a goods quality (the goods row's born colour grade).
struct EquipQuality {
    const char* frame; // sprite-frame name; null for none
    engine::Colour3B colour;
};
const EquipQuality& equipQualityOf(int grade);

class UIScrollInfoEquips01 : public UILayoutWindow<UIScrollInfoEquips01> {
public:
    static constexpr int kAppended = 4;
    static constexpr int kGems = 6;
    static constexpr int kStars = 10;
    static constexpr int kFrameTag = 211;
    static constexpr int kGradeText = 3160;
    static constexpr int kLevelText = 2965;
    static constexpr int kDateText = 27;
    static constexpr int kClockText = 1335;

    UI_LAYOUT_CREATOR(UIScrollInfoEquips01)
    static const UILayoutMembers<UIScrollInfoEquips01>& layoutMembers();
    static const UILayoutButtons<UIScrollInfoEquips01>& layoutButtons();

    // Writes the whole page for the piece, from the top.
    void refreshUI(const EquipCmpParam* param);

    engine::LabelTTF* getName() const { return m_pUIInfoEquipName.get(); }
    engine::LabelTTF* getStrengthenLevel() const { return m_pUIInfoEquipStrengthenlevel.get(); }
    engine::Node* getStar(int index) const { return m_stars[index].get(); }
    engine::Node* getGemsHeader() const { return m_pUIInfoEquipGems.get(); }
    engine::LabelTTF* getGemName(int index) const { return m_gemNames[index].get(); }
    engine::Node* getAppendedHeader() const { return m_pUIInfoEquipAddeffectflag.get(); }
    engine::LabelTTF* getAppendedName(int index) const { return m_addNames[index].get(); }
    engine::Node* getBinding() const { return m_pUIInfoEquipBinding.get(); }
    engine::Node* getTimeCaption() const { return m_pUIInfoEquipTimeflag.get(); }
    engine::LabelTTF* getTime() const { return m_pUIInfoEquipTime.get(); }
    engine::LabelTTF* getDurable() const { return m_pUIInfoEquipDurable.get(); }

private:
    template <std::size_t... I>
    static void addRowElements(UILayoutMembers<UIScrollInfoEquips01>& rows, std::index_sequence<I...>);
    // The appended block from Y0; answers the y below it.
    int placeAppended(const EquipDynamicInfo& info, const engine::Colour3B& colour, int y0);
    // The gem block from y; answers the y below it.
    int placeGems(const EquipDynamicInfo& info, const engine::Colour3B& colour, int y);
    void writeExpiry(double expireMs, int y);

    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipName;
    engine::RefPtr<engine::Sprite> m_pUIInfoEquipIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipLabel1;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipLabel2;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipLabel3;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipLabel4;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipDescribe;
    engine::RefPtr<engine::Node> m_pUIInfoEquipAddeffectflag;
    std::array<engine::RefPtr<engine::LabelTTF>, kAppended> m_addNames;
    std::array<engine::RefPtr<engine::LabelTTF>, kAppended> m_addValues;
    std::array<engine::RefPtr<engine::LabelTTF>, kAppended> m_addLimitCaptions;
    std::array<engine::RefPtr<engine::LabelTTF>, kAppended> m_addLimits;
    engine::RefPtr<engine::Node> m_pUIInfoEquipGems;
    std::array<engine::RefPtr<engine::LabelTTF>, kGems> m_gemNames;
    std::array<engine::RefPtr<engine::Sprite>, kGems> m_gemIcons;
    std::array<engine::RefPtr<engine::LabelTTF>, kGems> m_gemEffects;
    std::array<engine::RefPtr<engine::LabelTTF>, kGems> m_gemValues;
    engine::RefPtr<engine::Node> m_pUIInfoEquipBinding;
    engine::RefPtr<engine::Node> m_pUIInfoEquipTimeflag;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipTime;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipDurable;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipStrengthenlevel;
    engine::RefPtr<engine::Node> m_pUIInfoEquipStrengthenStar;
    std::array<engine::RefPtr<engine::Node>, kStars> m_stars;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipEffect1;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipEffect1Num1;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipEffect2;
    engine::RefPtr<engine::LabelTTF> m_pUIInfoEquipEffect2Num2;
};
UI_LAYOUT_LOADER(UIScrollInfoEquips01, engine::LayerLoader)

class UIInfoEquips01 : public UILayoutWindow<UIInfoEquips01>,
                       public engine::NodeLoaderListener,
                       public engine::ScrollViewDelegate {
public:
    UI_LAYOUT_CREATOR(UIInfoEquips01)
    ~UIInfoEquips01() override;
    static const UILayoutMembers<UIInfoEquips01>& layoutMembers();
    static const UILayoutButtons<UIInfoEquips01>& layoutButtons();
    // The HUD's set-up of a loaded window: initUI.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Caches the scroll view's content.
    void initUI();
    // Shows the window with the piece's page and places the indicator.
    void refreshUI(const EquipCmpParam* param);
    // The indicator follows the page; at the top while the page is not taller than the view.
    void setFlagPostion();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    UIScrollInfoEquips01* getContent() const { return m_pContent.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollInfoEquips.get(); }
    engine::Sprite* getIndicator() const { return m_pEquipsInfoSlideFlag.get(); }

    UI_BUTTON_HANDLER(EquipsInfoCloseBtn)

private:
    engine::RefPtr<engine::ScrollView> m_pScrollInfoEquips;
    engine::RefPtr<engine::Sprite> m_pEquipsInfoSlideFlag;
    engine::RefPtr<CCSpriteButton> m_pEquipsInfoCloseBtn;
    engine::RefPtr<UIScrollInfoEquips01> m_pContent;
};
UI_LAYOUT_LOADER(UIInfoEquips01, engine::LayerLoader)
