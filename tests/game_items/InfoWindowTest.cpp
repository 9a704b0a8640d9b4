// The older item information window shown by the HUD for a non-equipment item.
#include <string>

#include "ItemFixture.h"
#include "common/utils/Language.h"
#include "data/GoodsItem.h"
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
