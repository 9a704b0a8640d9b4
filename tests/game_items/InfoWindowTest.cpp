// The older item and equipment information windows the HUD shows for item
// and equipment links.
#include <cmath>
#include <string>

#include "ItemFixture.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "support/LayoutSource.h"

using namespace items_test;

namespace {

const char* const kWindowSource = R"(
node UIInfoItems01
  node CCScrollView root ScrollInfoItems
    size contentSize 300 300
    file container "20130323/Files/Items/UIScrollInfoItems01.ccbi"
  node CCSprite root ItemsInfoSlideFlag
  node CCSpriteButton root ItemsInfoCloseBtn
)";

const char* const kPageSource = R"(
node UIScrollInfoItems01
  size contentSize 300 500
  node CCLabelTTF root UIInfoItemName
  node CCSprite root UIInfoItemIcon
  node CCLabelTTF root UIInfoItemMenpaiflag
  node CCLabelTTF root UIInfoItemMenpai
  node CCLabelTTF root UIInfoItemLevel
  node CCLabelTTF root UIInfoItemDescribe
  node CCLabelTTF root UIInfoItemTaskflag
  node CCLabelTTF root UIInfoItemEffect1
  node CCLabelTTF root UIInfoItemBinding
  node CCLabelTTF root UIInfoItemTimeflag
  node CCLabelTTF root UIInfoItemTime
)";

class InfoWindowTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        testsupport::writeLayoutSource(temp, "package/20130323/Files/Items/UIInfoItems01.ccbi",
                                       kWindowSource);
        testsupport::writeLayoutSource(temp, "package/20130323/Files/Items/UIScrollInfoItems01.ccbi",
                                       kPageSource);
        runGameScene();
        hud = RecordingHud::install();
    }
    UIScrollInfoItems01* show(int binding, const std::string& endDate) {
        engine::RefPtr<GoodsItem> item(GoodsItem::createGoods());
        item->f_name_i18n = "Pill";
        item->f_limit_grade = 12;
        item->f_binding = binding;
        item->f_end_date = endDate;
        hud->showItem(item.get());
        auto* window = dynamic_cast<UIInfoItems01*>(hud->getHostedWindow("UIInfoItems01"));
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        EXPECT_TRUE(window->isVisible());
        return window->getContent();
    }
    RecordingHud* hud = nullptr;
};

} // namespace

TEST_F(InfoWindowTest, BindingOneHidesTheBindingLineAndNoEndDateHidesBothTimeLabels) {
    UIScrollInfoItems01* page = show(1, "");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getName()->getString(), "Pill");
    EXPECT_EQ(page->getLevel()->getString(), "12");
    EXPECT_FALSE(page->getBinding()->isVisible());
    EXPECT_FALSE(page->getTimeCaption()->isVisible());
    EXPECT_FALSE(page->getTime()->isVisible());
    EXPECT_FALSE(page->getUseText()->isVisible());

    for (int binding : {-1, 0, 2}) {
        page = show(binding, "2015-01-31");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->getBinding()->isVisible()) << binding;
        EXPECT_EQ(page->getBinding()->getString(), "[" + Language::GetText(55) + "]");
        EXPECT_TRUE(page->getTime()->isVisible());
        EXPECT_EQ(page->getTime()->getString(), "2015-01-31");
    }
}

TEST_F(InfoWindowTest, ThePageStartsAtTheTopAndShowsTheTaskMarkAndUseTextByTheRecord) {
    UIScrollInfoItems01* page = show(1, "");
    ASSERT_NE(page, nullptr);
    engine::Node* parent = page->getParent();
    ASSERT_NE(parent, nullptr);
    const float top =
        parent->getPosition().y + parent->getContentSize().height / 2 - page->getContentSize().height;
    EXPECT_FLOAT_EQ(page->getPosition().y, top);
    page->setPosition(engine::Point(page->getPosition().x, top + 77));

    engine::RefPtr<GoodsItem> item(GoodsItem::createGoods());
    item->f_name_i18n = "Scroll";
    item->f_desc_i18n = "Old paper";
    item->f_use_desc_i18n = "Opens a gate";
    item->f_popsinger = 2;
    item->f_task = 13;
    hud->showItem(item.get());
    EXPECT_FLOAT_EQ(page->getPosition().y, top) << "every record starts at the top";
    EXPECT_EQ(page->getName()->getString(), "Scroll");
    EXPECT_EQ(page->getDescription()->getString(), "Old paper");
    EXPECT_EQ(page->getJob()->getString(), Utils::getFactionName(2));
    EXPECT_TRUE(page->getTaskMark()->isVisible()) << "task goods";
    EXPECT_TRUE(page->getUseText()->isVisible());
    EXPECT_EQ(page->getUseText()->getString(), "Opens a gate");
    for (int task : {0, 12, 14}) {
        item->f_task = task;
        hud->showItem(item.get());
        EXPECT_FALSE(page->getTaskMark()->isVisible()) << task;
    }

    auto* window = dynamic_cast<UIInfoItems01*>(hud->getHostedWindow("UIInfoItems01"));
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_ItemsInfoCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(InfoWindowTest, ANullRecordIsReportedAndLeavesTheLinesAsTheyWere) {
    UIScrollInfoItems01* page = show(0, "2015-01-31");
    ASSERT_NE(page, nullptr);
    auto* window = dynamic_cast<UIInfoItems01*>(hud->getHostedWindow("UIInfoItems01"));
    ASSERT_NE(window, nullptr);
    window->setIsClickAndVisible(false, true);
    engine::clearMessageBoxes();
    window->showItem(nullptr);
    EXPECT_TRUE(window->isVisible()) << "the window still opens";
    bool showItem = false, setItem = false;
    for (const engine::MessageBoxRecord& box : engine::messageBoxes()) {
        EXPECT_EQ(box.title, "MyError");
        showItem = showItem || box.text.find("showItem") != std::string::npos;
        setItem = setItem || box.text.find("setItem") != std::string::npos;
    }
    EXPECT_TRUE(showItem);
    EXPECT_TRUE(setItem);
    EXPECT_EQ(page->getName()->getString(), "Pill");
    EXPECT_EQ(page->getTime()->getString(), "2015-01-31");
    engine::clearMessageBoxes();
}

TEST_F(InfoWindowTest, TheGreyBackdropHangsHiddenOnTheMainScreenAndCoversIt) {
    UIMain_0316* main = UIMain_0316::getExistingInstance();
    ASSERT_NE(main, nullptr);
    main->getUIMainLogic()->initUILayerGray();
    auto* gray = dynamic_cast<UILayerGray*>(main->getUIMainLogic()->getUILayerGray());
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->getParent(), main);
    EXPECT_FALSE(gray->isVisible());
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    EXPECT_GE(gray->getContentSize().width, screen.width);
    EXPECT_GE(gray->getContentSize().height, screen.height);
    main->getUIMainLogic()->initUILayerGray();
    EXPECT_EQ(main->getUIMainLogic()->getUILayerGray(), gray) << "one backdrop";
}

namespace {

const char* const kEquipWindowSource = R"(
node UIInfoEquips01
  node CCScrollView root ScrollInfoEquips
    position position 20 30
    size contentSize 360 400
    file container "20130323/Files/Items/UIScrollInfoEquips01.ccbi"
  node CCSprite root EquipsInfoSlideFlag
    size contentSize 10 40
  node CCSpriteButton root EquipsInfoCloseBtn
)";

// Every node of the equipment page as a label (a label is also a sprite and a
// node); the base attribute's extra line at y 500.
std::string equipPageSource() {
    std::string source = "node UIScrollInfoEquips01\n  size contentSize 360 720\n";
    const auto node = [&source](const std::string& name) {
        source += "  node CCLabelTTF root " + name + "\n";
        if (name == "UIInfoEquipEffect2")
            source += "    position position 20 500\n";
    };
    for (const char* name :
         {"UIInfoEquipName", "UIInfoEquipIcon", "UIInfoEquipLabel1", "UIInfoEquipLabel2", "UIInfoEquipLabel3",
          "UIInfoEquipLabel4", "UIInfoEquipDescribe", "UIInfoEquipAddeffectflag", "UIInfoEquipGems",
          "UIInfoEquipBinding", "UIInfoEquipTimeflag", "UIInfoEquipTime", "UIInfoEquipDurable",
          "UIInfoEquipStrengthenlevel", "UIInfoEquipStrengthenStar", "UIInfoEquipEffect1",
          "UIInfoEquipEffect1Num1", "UIInfoEquipEffect2", "UIInfoEquipEffect2Num2"})
        node(name);
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        for (const std::string& name :
             {"UIInfoEquipAddeffect" + n, "UIInfoEquipAddeffect" + n + "Num" + n,
              "UIInfoEquipAddeffect" + n + "Max" + n, "UIInfoEquipAddeffect" + n + "Max" + n + "Num" + n})
            node(name);
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        for (const std::string& name : {"UIInfoEquipGemsName" + n, "UIInfoEquipGemsIcon" + n,
                                        "UIInfoEquipGemsEffect" + n, "UIInfoEquipGemsEffect" + n + "Num" + n})
            node(name);
    }
    for (int k = 1; k <= 10; ++k)
        node("UIInfoEquipStar" + std::to_string(k));
    return source;
}

constexpr int kSword = 3001;

class EquipWindowTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        useTimeZone("UTC0");
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_born_color_grade) VALUES "
                  "(3001, 'Sword_of_dawn', 2, 3, 2), (501, 'Ruby', 5, 0, 0);"
                  "INSERT INTO t_language_flash (id, f_text) VALUES (27, '%d/%d/%d %d:'), (1335, '%d:%d');");
        testsupport::writeLayoutSource(temp, "package/20130323/Files/Items/UIInfoEquips01.ccbi",
                                       kEquipWindowSource);
        testsupport::writeLayoutSource(temp, "package/20130323/Files/Items/UIScrollInfoEquips01.ccbi",
                                       equipPageSource());
        runGameScene();
        hud = RecordingHud::install();
        info = EquipDynamicInfo::create();
        info->itemId = kSword;
    }
    UIScrollInfoEquips01* lookAt() {
        hud->lookUpEquip(info.get());
        UIInfoEquips01* window = hud->getUIInfoEquip();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        EXPECT_TRUE(window->isVisible());
        return window->getContent();
    }
    static int visibleGems(const UIScrollInfoEquips01& page) {
        int shown = 0;
        for (int r = 0; r < UIScrollInfoEquips01::kGems; ++r)
            shown += page.getGemName(r)->isVisible() ? 1 : 0;
        return shown;
    }
    RecordingHud* hud = nullptr;
    engine::RefPtr<EquipDynamicInfo> info;
};

} // namespace

TEST_F(EquipWindowTest, ThreeGemsThenFiveShowFiveRowsPackedBelowTheHeader) {
    info->inlayText = "501,1,10;501,2,20;501,3,30";
    UIScrollInfoEquips01* page = lookAt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(visibleGems(*page), 3);
    EXPECT_EQ(page->getGemName(0)->getString(), "Ruby");

    info->inlayText = "501,1,10;501,2,20;501,3,30;501,4,40;501,5,50";
    page = lookAt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(visibleGems(*page), 5);
    EXPECT_FALSE(page->getGemName(5)->isVisible());
    // No appended entry: the gem header 25 below the extra line, rows 29 and then 27 apart.
    EXPECT_FALSE(page->getAppendedHeader()->isVisible());
    EXPECT_TRUE(page->getGemsHeader()->isVisible());
    EXPECT_FLOAT_EQ(page->getGemsHeader()->getPosition().y, 475);
    for (int r = 0; r < 5; ++r)
        EXPECT_FLOAT_EQ(page->getGemName(r)->getPosition().y, 446 - 27 * r) << r;
    EXPECT_FLOAT_EQ(page->getBinding()->getPosition().y, 446 - 27 * 5);

    // A short first entry hides the header and takes no room.
    info->inlayText = "501;501,2,20";
    page = lookAt();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getGemsHeader()->isVisible());
    EXPECT_FALSE(page->getGemName(0)->isVisible());
    EXPECT_FLOAT_EQ(page->getGemName(1)->getPosition().y, 446);
}

TEST_F(EquipWindowTest, NameStarsAndExpiryOfTheLookedAtAndTheOwnPiece) {
    info->strengthenText = "0,0,1,0,5,1,0";
    info->endTime = 1421749815.0 * 1000; // 2015-01-20 10:30:15 UTC
    info->value4 = 80;
    info->value5 = 100;
    UIScrollInfoEquips01* page = lookAt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getName()->getString(), "Sword");
    EXPECT_EQ(page->getStrengthenLevel()->getString(), "7");
    for (int k = 0; k < UIScrollInfoEquips01::kStars; ++k)
        EXPECT_EQ(page->getStar(k)->isVisible(), k < 7) << k + 1;
    EXPECT_EQ(page->getDurable()->getString(), "80/100");
    EXPECT_TRUE(page->getTimeCaption()->isVisible());
    EXPECT_EQ(page->getTime()->getString(), "2015/1/20 10:30:15");

    info->endTime = 0;
    hud->lookUpMyEquip(info.get());
    UIInfoEquips01* mine = hud->findMyUIInfoEquip();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine, hud->getUIInfoEquip());
    EXPECT_TRUE(mine->isVisible());
    EXPECT_EQ(mine->getContent()->getName()->getString(), "Sword[SELF]");
    EXPECT_FALSE(mine->getContent()->getTime()->isVisible());
    EXPECT_FLOAT_EQ(mine->getPosition().x,
                    hud->getQuickLayerHeightPoint().x + hud->getUIInfoEquip()->getContentSize().width);
}

TEST_F(EquipWindowTest, TheIndicatorStaysAtTheTopWhileThePageIsNotTallerThanTheView) {
    ASSERT_NE(lookAt(), nullptr);
    UIInfoEquips01* window = hud->getUIInfoEquip();
    UIScrollInfoEquips01* page = window->getContent();
    const float view = window->getScrollView()->getViewSize().height;
    const float flag = window->getIndicator()->getContentSize().height;
    const float top = window->getScrollView()->getPosition().y + view / 2 - flag / 2 + (view - flag) - flag;
    // A taller page opens at its top, where the indicator starts.
    EXPECT_FLOAT_EQ(window->getIndicator()->getPosition().y, top);

    page->setContentSize(engine::Size(360, view));
    window->refreshUI(nullptr);
    EXPECT_TRUE(std::isfinite(window->getIndicator()->getPosition().y));
    EXPECT_FLOAT_EQ(window->getIndicator()->getPosition().y, top);
}
