#pragma once
// The skill window's controller: three tabs of skill icons (active, assist,
// demon-pot refinery), the level-up panel with the shown skill's needs and
// detail, the animated marks of the skills ready to level up, and the
// refinery page with its conditions. The HUD makes it once; the views exist
// only while the window is open and forward every press here.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/cimelia/CimeliaData.h"
#include "data/player/PlayerSkillData.h"
#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/skill0327/SkillPreviewStage.h"

namespace engine {
class Animation;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class CCSpriteButton;
class UIScrollSkillMid;
class UIScrollSkillMid2;
class UIScrollSkillMid3;
class UIScrollSkillRight2;
class UISkill;
class UISkillDescription;
class UISkillPreview;

// The page icons: button name and skill table index.
#define UISKILL_ICON_BUTTONS(X)                                                                              \
    X(UIScrollSkillIcon01btn, 0)                                                                             \
    X(UIScrollSkillIcon02btn, 1)                                                                             \
    X(UIScrollSkillIcon03btn, 2)                                                                             \
    X(UIScrollSkillIcon04btn, 3)                                                                             \
    X(UIScrollSkillIcon05btn, 4)                                                                             \
    X(UIScrollSkillIcon06btn, 5)                                                                             \
    X(UIScrollSkillIcon07btn, 6)                                                                             \
    X(UIScrollSkillIcon08btn, 7)                                                                             \
    X(UIScrollSkillIcon09btn, 8)                                                                             \
    X(UIScrollSkillIcon010btn, 9)                                                                            \
    X(UIScrollSkillIcon011btn, 10)                                                                           \
    X(UIScrollSkillIcon012btn, 11)                                                                           \
    X(UIScrollSkillIcon013btn, 12)                                                                           \
    X(UIScrollSkillIcon014btn, 13)                                                                           \
    X(UIScrollSkillIcon015btn, 14)                                                                           \
    X(UIScrollSkillIcon016btn, 15)                                                                           \
    X(UIScrollSkillIcon017btn, 16)                                                                           \
    X(UIScrollSkillIcon018btn, 17)                                                                           \
    X(UIScrollSkillIcon019btn, 18)                                                                           \
    X(UIScrollSkillIcon021btn, 20)                                                                           \
    X(UIScrollSkillIcon022btn, 21)                                                                           \
    X(UIScrollSkillIcon023btn, 22)                                                                           \
    X(UIScrollSkillIcon024btn, 23)                                                                           \
    X(UIScrollSkillIcon025btn, 24)                                                                           \
    X(UIScrollSkillIcon026btn, 25)                                                                           \
    X(UIScrollSkillIcon027btn, 26)                                                                           \
    X(UIScrollSkillIcon028btn, 27)                                                                           \
    X(UIScrollSkillIcon029btn, 28)                                                                           \
    X(UIScrollSkillIcon030btn, 29)                                                                           \
    X(UIScrollSkillIcon031btn, 30)

// The refinery icons: button name and refinery index.
#define UISKILL_REFINERY_BUTTONS(X)                                                                          \
    X(UISSMSkillIcon01, 0)                                                                                   \
    X(UISSMSkillIcon02, 1)                                                                                   \
    X(UISSMSkillIcon03, 2)                                                                                   \
    X(UISSMSkillIcon04, 3)                                                                                   \
    X(UISSMSkillIcon05, 4)                                                                                   \
    X(UISSMSkillIcon06, 5)                                                                                   \
    X(UISSMSkillIcon07, 6)                                                                                   \
    X(UISSMSkillIcon08, 7)

class UISkillLogic : public UIBaseLogic {
public:
    // The HUD's feature-logic slot.
    static constexpr int UILOGIC_SLOT = 49;
    static constexpr std::size_t kSkillTableSize = 31;
    static constexpr std::size_t kRefineryTableSize = 8;
    static constexpr const char* kSheet = "20130603/Resources/ui_skill03.plist";
    static constexpr const char* kAnimationLayout = "20130603/Files/Skill/UISkillDescription_ani.ccbi";
    static constexpr int kIconTag = 11;
    static constexpr int kLevelUpParticle = 356;
    // The preview kinds; -1 none.
    enum enumSkillPreviewType {
        SKILL_PREVIEW_NONE = -1,
        SKILL_PREVIEW_REFINERY = 0,
        SKILL_PREVIEW_TREASURE = 1
    };

    // A new logic (a reference of the caller's, not auto-released) that
    // listens to its events from now on.
    static UISkillLogic* createUISkillLogic();
    UISkillLogic();
    ~UISkillLogic() override;

    int onEvent(Events::EventInfo& info);

    // Opens or closes the window.
    void onVisibleChange(bool visible);
    void closeUI() { onVisibleChange(false); }
    // Fills the tables and the pages; every opening runs it.
    void init();
    // Whether the frame exists and is shown.
    bool getUISkillVisible() const;
    // Closes everything and empties the tables, so that the next opening
    // rebuilds them for the current job.
    void OnReset();

    // --- the level-up panel ---
    void descVisible(bool visible);
    void setSkillInfo(int skillId);
    void updateLevelUpBtnStatus();
    void setHaveZhuDongSkill(int skillId);
    void setHaveBeiDongSkill(int skillId);
    // Shows detail layer n (0 qita, 1 zhuyi, 2 zhuwei, 3 beiyi, 4 beiwei) alone.
    void setRightLayerVisible(int layer);
    void setXiuweiAgainArange();
    void setXianjiaAgainArange();

    // --- icons and levels ---
    void updateCurSkill(int skillId);
    void setSkillLevel(int skillId);
    void updateIconbtStatus(int skillId);
    // Takes the skill pictures off every icon (the layout's show again).
    void clearSkillIcon();

    // --- the ready marks ---
    void addAllSkillNeedLvupSp();
    void updateSkillNeedLvUp();
    void closeLvupAni();
    void closeNeedLvupAniUI();
    void judgeSkillLevelupIsAssist();

    // --- tabs and icon presses ---
    void doClickZhuDongOrFuZhuLeftBt(CCSpriteButton* button, int tab);
    void setHeighLight(CCSpriteButton* button);
    void doClickshow(std::size_t index);

    // --- the refinery page ---
    void doClickDemonPotSkill(int index);
    void changeDemonPotSkill(int index);
    void updateDemonPotSkill(int skillId);
    void updateMonpotSkillMid3();

    // --- the preview popup ---
    // Builds and shows the popup with its clipped stage, or hides and frees it.
    void onChangePreviewVisible(bool visible);
    // Fills the popup for the skill and starts one play.
    void updatePreviewSkill(int kind, int skillId, int percent);
    // The loop: the player stands two seconds before the skill's repeat time
    // is up, then the next play starts.
    void repeatStart();
    void previewRepeat();
    // Stops the plays, releases the effect tracker and closes the popup.
    void closePreview();
    // Tests put a recording stage in; the game's own is the default.
    void setPreviewStage(std::unique_ptr<SkillPreviewStage> stage) { m_pStageDriver = std::move(stage); }

    // --- buttons ---
#define UISKILL_DECLARE_BUTTON(Name, Index)                                                                  \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    UISKILL_ICON_BUTTONS(UISKILL_DECLARE_BUTTON)
    UISKILL_REFINERY_BUTTONS(UISKILL_DECLARE_BUTTON)
    UISKILL_DECLARE_BUTTON(uiskillleftbtn0, 0)
    UISKILL_DECLARE_BUTTON(uiskillleftbtn1, 1)
    UISKILL_DECLARE_BUTTON(uiskillleftbtn2, 2)
    UISKILL_DECLARE_BUTTON(SkillMiddleCloseBtn, 0)
    UISKILL_DECLARE_BUTTON(UISkillLeftarrowBtn, 0)
    UISKILL_DECLARE_BUTTON(UISkillRightarrowBtn, 0)
    UISKILL_DECLARE_BUTTON(uiskilllevelupbtn, 0)
    UISKILL_DECLARE_BUTTON(UISkillDescriptionCloseBtn, 0)
    UISKILL_DECLARE_BUTTON(UIScrollSkillMid3RefineryBtn, 0)
    UISKILL_DECLARE_BUTTON(UIScrollSkillMid3RefineryBtn2, 0)
    UISKILL_DECLARE_BUTTON(UIScrollSkillMid3PlayBtn, 0)
    UISKILL_DECLARE_BUTTON(UISkillPreviewCloseBtn, 0)
#undef UISKILL_DECLARE_BUTTON

    // --- state ---
    UISkill* getUISkill() const {
        return m_pUISkill.get();
    }
    UISkillDescription* getUISkillDescription() const {
        return m_pUISkillDescription.get();
    }
    UIScrollSkillRight2* getUIScrollSkillRight2() const {
        return m_pUIScrollSkillRight2;
    }
    UIScrollSkillMid* getPage1() const;
    UIScrollSkillMid2* getPage2() const;
    UIScrollSkillMid3* getPage3() const;
    const std::vector<int>& getSkillTable() const {
        return m_vecSkillID;
    }
    const std::vector<int>& getRefineryTable() const {
        return m_vecRefinery;
    }
    std::size_t getMapsSize() const {
        return m_mapLevel.size() + m_mapIcon.size() + m_mapIconButton.size() + m_mapHighlight.size();
    }
    engine::Sprite* getHighlightSprite(int skillId) const;
    engine::Sprite* getIconSprite(int skillId) const;
    engine::LabelTTF* getLevelLabel(int skillId) const;
    int getShownSkillID() const {
        return m_nShowSkillID;
    }
    int getPendingSkillID() const {
        return m_nPendingSkillID;
    }
    int getSelectedRefinery() const {
        return m_nSelectedRefinery;
    }
    bool getAssistFirst() const {
        return m_bAssistFirst;
    }
    int getCultivationBonus() const {
        return m_nCultivationBonus;
    }
    int getVipSkillBonus() const {
        return m_nVipSkillBonus;
    }
    engine::Node* getLevelUpParticle() const {
        return m_pLevelUpParticle.get();
    }
    UISkillPreview* getUISkillPreview() const {
        return m_pUISkillPreview.get();
    }
    engine::Sprite* getPreviewStageNode() const {
        return m_pPreviewStage.get();
    }
    bool isPreviewRunning() const {
        return m_bPreviewRunning;
    }
    int getPreviewType() const {
        return m_nPreviewType;
    }
    int getPreviewSkillID() const {
        return m_nPreviewSkillID;
    }

private:
    // Page icon i's parts (table indexes 0 to 18 on page 1, 20 to 30 on page 2).
    engine::Sprite* pageIcon(std::size_t index) const;
    CCSpriteButton* pageButton(std::size_t index) const;
    engine::LabelTTF* pageLevel(std::size_t index) const;
    void fillTables();
    void updateBonuses();
    int bonusSum() const {
        return m_nCultivationBonus + m_nVipSkillBonus;
    }
    void runReadyMark(engine::Sprite* mark);
    void removeLevelUpParticle();
    // Adds the skill's picture (normal, or grey below level 1; the fallback
    // skill's when its file is missing) to the sprite under the icon tag.
    void addSkillPicture(engine::Sprite* target, int skillId, bool normal, int fallbackSkillId);
    void setPlayBtnVisible(bool visible);
    void addToHud(engine::Node* window);
    PlayerSkillData* store() const;
    WugongData* learned(int skillId) const;
    bool isInSkillTable(int skillId) const;
    void closeWindowAfter();
    // The refinery skill of the selected refinery; 0 without a selection.
    int selectedRefinerySkill() const;
    // Makes the popup's stage node and the clipping layer of map tiles.
    void buildPreviewStage();
    void previewHit1() {
        m_pStageDriver->monsterHurt(1);
    }
    void previewHit2() {
        m_pStageDriver->monsterHurt(2);
    }
    void previewHit3() {
        m_pStageDriver->monsterHurt(3);
    }
    void previewHit4() {
        m_pStageDriver->monsterHurt(4);
    }
    void previewStand() {
        m_pStageDriver->setPlayerStand();
    }

    engine::RefPtr<UISkill> m_pUISkill;
    engine::RefPtr<UISkillDescription> m_pUISkillDescription;
    UIScrollSkillRight2* m_pUIScrollSkillRight2 = nullptr;
    engine::RefPtr<UISkillPreview> m_pUISkillPreview;

    bool m_bAssistFirst = false;
    bool m_bRowsArranged = false;

    engine::RefPtr<engine::Animation> m_pLevelUpAnimation;
    engine::RefPtr<engine::Node> m_pLevelUpParticle;
    engine::RefPtr<engine::Node> m_pAnimationLayout;

    CCSpriteButton* m_pHighlightedTab = nullptr;

    // The shown skill's needs.
    int m_nNeedExp = 0;
    int m_nNeedStones = 0;
    int m_nNeedLevel = 0;

    int m_nShowSkillID = 0;
    int m_nPendingSkillID = 0;
    engine::Colour3B m_defaultNeedColour{255, 255, 255};
    engine::RefPtr<WugongData> m_pShowWugong;

    int m_nCultivationBonus = 0;
    int m_nVipSkillBonus = 0;

    std::vector<int> m_vecSkillID;
    std::vector<engine::Node*> m_vecLayers;
    std::vector<engine::LabelTTF*> m_vecRows1;
    std::vector<engine::LabelTTF*> m_vecRows2;
    std::vector<engine::LabelTTF*> m_vecConditions;
    std::vector<int> m_vecRefinery;
    std::vector<engine::Sprite*> m_vecRefineryPics;
    std::vector<engine::LabelTTF*> m_vecRefineryNames;
    std::vector<CCSpriteButton*> m_vecRefineryButtons;

    std::map<int, engine::RefPtr<engine::LabelTTF>> m_mapLevel;
    std::map<int, engine::RefPtr<engine::Sprite>> m_mapIcon;
    std::map<int, engine::RefPtr<CCSpriteButton>> m_mapIconButton;
    std::map<int, engine::RefPtr<engine::Sprite>> m_mapHighlight;

    // How far the two descriptions were moved, undone when the panel closes.
    float m_fActiveDescShift = 0;
    float m_fPassiveDescShift = 0;

    // The preview popup's state.
    int m_nPreviewSkillID = 0;
    int m_nPreviewPercent = 0;
    // Held while the preview may replay it, so that a record the character
    // window drops in the meantime is never read after it is gone.
    engine::RefPtr<CimeliaItem> m_pPreviewCimelia;
    int m_nPreviewType = SKILL_PREVIEW_NONE;
    bool m_bPreviewRunning = false;
    engine::RefPtr<engine::Sprite> m_pPreviewStage;
    std::unique_ptr<SkillPreviewStage> m_pStageDriver = std::make_unique<SkillPreviewStage>();

    int m_nSelectedRefinery = -1;
};
