// The item and equipment descriptions as the description contents fill them:
// which lines show, what they say and where they go, and how the scroll
// content is sized, over the fixture layouts in a 400 x 420 scroll view.
#include <functional>
#include <string>
#include <vector>

#include "ItemTipLayouts.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Language.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/itemInfo/EquipContrastTipView.h"
#include "manager/ui/uimain/itemInfo/EquipTipView.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo02.h"
#include "support/ImageFixtures.h"

using namespace itemtip_test;

namespace {

// Must equal the f_id of the Ruby row in SetUp, where the number is written out inside the SQL.
constexpr int kGem = 7001;

class TipViewTest : public UiTest {
protected:
    // This hides the base class's SetUp, so that one has to be called explicitly. Rows and layouts
    // are both in place before a test calls load.
    void SetUp() override {
        UiTest::SetUp();
        packageDb(textRows() +
                  "INSERT INTO t_goodmodel (f_id, f_name_i18n, f_big_ico) VALUES (7001, 'Ruby', 31);");
        writePopupLayouts(temp);
    }

    // A description content shown in its own scroll view.
    template <class Content> Content* load(const char* layout) {
        // A missing layout and a root of another class both end as null here. The failure is
        // recorded with EXPECT, since gtest's ASSERT macros need a function returning void; the
        // callers stop on the null with their own ASSERT.
        auto* content = dynamic_cast<Content*>(
            CCBLoader::GetMe()->GetNode(std::string("20130603/Files/Package/") + layout + ".ccbi", nullptr));
        EXPECT_NE(content, nullptr) << layout;
        if (!content)
            return nullptr;
        // Each load replaces the view held in the member, so a looped case starts with a fresh
        // view and content. The content comes back as a raw pointer: a test that drops the view
        // and goes on using the content must hold a reference of its own.
        scroll = CustomScrollView::create();
        scroll->setViewSize(engine::Size(kViewWidth, kViewHeight));
        scroll->setContainer(content);
        return content;
    }

    // A row with a name, a use text, a short description and a binding kind set, so that those
    // lines have something to show; a case then changes just the field it is about, before the
    // view is filled.
    static GoodsItem* row(int kind, int position = 0) {
        GoodsItem* goods = GoodsItem::createGoods();
        goods->f_id = 6001;
        goods->f_name_i18n = "Thing";
        goods->f_kind = kind;
        goods->f_position = position;
        goods->f_binding = 1;
        goods->f_use_desc_i18n = "use it";
        goods->f_desc_i18n = "short";
        return goods;
    }
    static EquipDynamicInfo* record() { return EquipDynamicInfo::create(); }
    // A null node counts as not shown, so EXPECT_FALSE(shown(...)) holds for a hidden node and for
    // an absent one.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // A null node or one that is not a label gives a marker text, so a wrong node shows up as a
    // readable mismatch instead of a crash.
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label ? label->getString() : "(no label)";
    }

    // Keeps the view alive between load and the checks, which read its size and offset.
    engine::RefPtr<CustomScrollView> scroll;
};

} // namespace

TEST_F(TipViewTest, ItemLinesFollowTheRowAndTheRecord) {
    struct Case {
        const char* name;
        // The record is passed as a reference to the pointer, so a case can create one or leave it
        // null, which is how "no record" is tested.
        std::function<void(GoodsItem&, EquipDynamicInfo*&)> setUp;
        std::function<void(UIScrollItemInfo01&)> check;
    };
    const std::vector<Case> cases = {
        {"no binding kind, no binding line", [](GoodsItem& g, EquipDynamicInfo*&) { g.f_binding = -1; },
         [](UIScrollItemInfo01& c) { EXPECT_FALSE(shown(c.getBinding())); }},
        {"a record not bound", [](GoodsItem&, EquipDynamicInfo*& i) { i = record(); },
         [](UIScrollItemInfo01& c) {
             EXPECT_TRUE(shown(c.getBinding()));
             // The table row holds "bind on use" without brackets; the view adds them. A new
             // record has no bound state, so this text appears, while tipState 1 gives "[bound]".
             EXPECT_EQ(c.getBinding()->getString(), "[bind on use]");
         }},
        {"a bound record", [](GoodsItem&, EquipDynamicInfo*& i) { (i = record())->tipState = 1; },
         [](UIScrollItemInfo01& c) { EXPECT_EQ(c.getBinding()->getString(), "[bound]"); }},
        {"no record, a row that binds when used", [](GoodsItem&, EquipDynamicInfo*&) {},
         [](UIScrollItemInfo01& c) { EXPECT_EQ(c.getBinding()->getString(), "[bind on use]"); }},
        {"a time limit in local time",
         [](GoodsItem&, EquipDynamicInfo*& i) { (i = record())->endTime = 1700000000000.0; },
         [](UIScrollItemInfo01& c) {
             EXPECT_TRUE(shown(c.getTimeFlag()));
             EXPECT_TRUE(shown(c.getTime()));
             // endTime is in milliseconds: 1700000000000 / 1000 = 1700000000 seconds after 1970,
             // which is 22:13:20 on 14 November 2023 in UTC.
             EXPECT_EQ(c.getTime()->getString(), "2023/11/14 22:13:20");
         }},
        {"a time limit in the time zone set (UTC+8)",
         [](GoodsItem&, EquipDynamicInfo*& i) {
             // POSIX zone strings count hours west of Greenwich as positive, so CST-8 lies eight
             // hours ahead of UTC: 22:13:20 becomes 06:13:20 the next day.
             useTimeZone("CST-8");
             (i = record())->endTime = 1700000000000.0;
         },
         [](UIScrollItemInfo01& c) {
             EXPECT_EQ(c.getTime()->getString(), "2023/11/15 06:13:20");
             // Puts the zone back for the cases that follow. The check above is an EXPECT, so this
             // line runs even when the check fails.
             useTimeZone("UTC0");
         }},
        {"no time limit", [](GoodsItem&, EquipDynamicInfo*& i) { i = record(); },
         [](UIScrollItemInfo01& c) {
             EXPECT_FALSE(shown(c.getTimeFlag()));
             EXPECT_FALSE(shown(c.getTime()));
         }},
        {"a task item", [](GoodsItem& g, EquipDynamicInfo*&) { g.f_kind = 13; },
         [](UIScrollItemInfo01& c) { EXPECT_TRUE(shown(c.getTaskFlag())); }},
        {"a treasure map names its spot",
         [](GoodsItem& g, EquipDynamicInfo*& i) {
             // The record's text is split at the underscores into map id, x and y. 1001 is looked
             // up as Pine Hill in t_map_client and the three fill "dig at %s %d,%d". Without a
             // record the same line falls back to the row's use text, as the next case shows.
             g.f_kind = 85;
             (i = record())->suitText = "1001_35_60";
         },
         [](UIScrollItemInfo01& c) {
             EXPECT_FALSE(shown(c.getTaskFlag()));
             EXPECT_EQ(c.getEffect1()->getString(), "dig at Pine Hill 35,60");
         }},
        {"a treasure map without a record", [](GoodsItem& g, EquipDynamicInfo*&) { g.f_kind = 85; },
         [](UIScrollItemInfo01& c) { EXPECT_EQ(c.getEffect1()->getString(), "use it"); }},
        {"no use text, no use line", [](GoodsItem& g, EquipDynamicInfo*&) { g.f_use_desc_i18n.clear(); },
         [](UIScrollItemInfo01& c) {
             // The caption goes together with the text it introduces, so no lone caption is left.
             EXPECT_FALSE(shown(c.getUseFlag()));
             EXPECT_FALSE(shown(c.getEffect1()));
         }},
    };
    // The content is loaded anew for each case, since one already filled would carry over what the
    // last case showed or hid. The case's setUp has to run before setItem, which reads the row and
    // the record.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIScrollItemInfo01* content = load<UIScrollItemInfo01>("UIScrollItemInfo01");
        ASSERT_NE(content, nullptr);
        GoodsItem* goods = row(1);
        EquipDynamicInfo* info = nullptr;
        test.setUp(*goods, info);
        content->setItem(goods, info);
        EXPECT_EQ(content->getName()->getString(), "Thing");
        test.check(*content);
    }
}

TEST_F(TipViewTest, ItemLinesStackBelowTheJobLineAndAShortTextKeepsToTheTop) {
    UIScrollItemInfo01* content = load<UIScrollItemInfo01>("UIScrollItemInfo01");
    ASSERT_NE(content, nullptr);
    // Kind 13 brings the task mark and the end time brings both time lines, so every step of the
    // stack checked below is taken up.
    EquipDynamicInfo* info = record();
    info->endTime = 1700000000000.0;
    content->setItem(row(13), info);
    // Job line at 535: task mark, use caption, use text, binding 30 apart,
    // then the separator, the time lines and the description.
    EXPECT_EQ(content->getTaskFlag()->getPositionY(), 475);
    EXPECT_EQ(content->getUseFlag()->getPositionY(), 445);
    EXPECT_EQ(content->getEffect1()->getPositionY(), 415);
    EXPECT_EQ(content->getBinding()->getPositionY(), 385);
    // 60 below the binding line instead of 30: the separator takes the step at 355.
    EXPECT_EQ(content->getTimeFlag()->getPositionY(), 325);
    EXPECT_EQ(content->getTime()->getPositionY(), 295);
    EXPECT_EQ(content->getDescribe()->getPositionY(), 265);

    // Little text: the content takes the view's size, the lines keep to its top.
    EXPECT_EQ(scroll->getContentSize(), engine::Size(kViewWidth, kViewHeight));
    // The name's y is relative to the container node, so the two are added. The layout puts the
    // name at 575, above the 420 high view, so the container node must have moved down by between
    // 155 and just under 215 for the name to land in the top 60.
    const float nameTop = content->getContainerNode()->getPositionY() + content->getName()->getPositionY();
    EXPECT_LE(nameTop, kViewHeight);
    EXPECT_GT(nameTop, kViewHeight - 60);
    EXPECT_EQ(scroll->getContentOffset().y, 0) << "scrolled to the top";
}

TEST_F(TipViewTest, TheFirstFillsSizeIsRememberedSoAShorterTextShrinksTheContentAgain) {
    UIScrollItemInfo01* content = load<UIScrollItemInfo01>("UIScrollItemInfo01");
    ASSERT_NE(content, nullptr);
    GoodsItem* goods = row(1);
    // 4000 letters without a space cannot fit one line of 360, so the label has to break them into
    // many lines and the content must outgrow the view.
    goods->f_desc_i18n = std::string(4000, 'w') + " end";
    content->setItem(goods, nullptr);
    const float tall = scroll->getContentSize().height;
    EXPECT_GT(tall, kViewHeight) << "a long text scrolls";
    EXPECT_EQ(content->getFirstSize(), engine::Size(400, 600));
    // The offset is the position of the content's lower edge, so the top is in view when it equals
    // view height minus content height: a content of 1000 would need -580. When both are equal
    // this gives 0, as the test above expects.
    EXPECT_EQ(scroll->getContentOffset().y, kViewHeight - tall) << "at the top";

    goods->f_desc_i18n = "short";
    // Filling the same content twice is the point here. If the second fill started from the size
    // the first one left behind, the content would stay tall; starting from the remembered 400 x
    // 600 lets it shrink to the view.
    content->setItem(goods, nullptr);
    EXPECT_EQ(content->getFirstSize(), engine::Size(400, 600)) << "taken once";
    EXPECT_EQ(scroll->getContentSize(), engine::Size(kViewWidth, kViewHeight));
}

TEST_F(TipViewTest, EquipmentLinesFollowTheAttributeTexts) {
    struct Case {
        const char* name;
        int position;
        std::function<void(EquipDynamicInfo&)> setUp;
        std::function<void(UIScrollItemInfo02&)> check;
    };
    const std::vector<Case> cases = {
        {"two stars", 1, [](EquipDynamicInfo& i) { i.strengthenText = "1,1,0"; },
         [](UIScrollItemInfo02& c) {
             // Star indices start at 0, so "1,1,0" must light indices 0 and 1 and no other; the
             // entry 0 lights nothing and is not counted in "stars 2".
             for (int star = 0; star < 10; ++star)
                 EXPECT_EQ(shown(c.getStar(star)), star < 2) << star;
             EXPECT_EQ(c.getStrengthenFlag()->getString(), "stars 2");
             EXPECT_FALSE(shown(c.getStrengthenStar()));
         }},
        {"fully strengthened", 1, [](EquipDynamicInfo& i) { i.strengthenText = "1,1,1,1,1,1,1,1,1,1"; },
         [](UIScrollItemInfo02& c) {
             // With ten stars lit the caption switches from the "stars %d" text to "full %d", and
             // the extra star sprite appears.
             EXPECT_EQ(c.getStrengthenFlag()->getString(), "full 10");
             EXPECT_TRUE(shown(c.getStrengthenStar()));
             EXPECT_TRUE(shown(c.getStar(9)));
         }},
        {"a base attribute with its bonus", 1, [](EquipDynamicInfo& i) { i.attributeText = "5,100,20,0"; },
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getEffectFlag()));
             EXPECT_TRUE(shown(c.getBaseNode(0, 0)));
             // The second and third fields are summed into one number, 100 + 20 = 120. The fourth
             // is a separate extra with its own two nodes, hidden at 0 and shown as "+7" in the
             // next case.
             EXPECT_EQ(text(c.getBaseNode(0, 1)), "+120");
             EXPECT_FALSE(shown(c.getBaseNode(0, 2)));
             EXPECT_FALSE(shown(c.getBaseNode(0, 3)));
             EXPECT_FALSE(shown(c.getBaseNode(1, 0))) << "no second entry";
             EXPECT_EQ(c.getBaseNode(0, 0)->getPositionY(), 790);
             EXPECT_EQ(c.getLine()->getPositionY(), 760);
         }},
        {"a base attribute with its extra", 1, [](EquipDynamicInfo& i) { i.attributeText = "5,100,20,7"; },
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getBaseNode(0, 2)));
             EXPECT_EQ(text(c.getBaseNode(0, 3)), "+7");
         }},
        {"no base attribute", 1, [](EquipDynamicInfo&) {},
         [](UIScrollItemInfo02& c) {
             EXPECT_FALSE(shown(c.getEffectFlag()));
             EXPECT_FALSE(shown(c.getBaseNode(0, 0)));
             // With no base row the separator moves up into the first row's place at 790, one step
             // higher than the 760 of the case with a single row.
             EXPECT_EQ(c.getLine()->getPositionY(), 790);
         }},
        {"appended attributes, limit reached and not", 1,
         [](EquipDynamicInfo& i) { i.appendText = "3,40,300,1;4,50,300,0"; },
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getAddEffectFlag()));
             EXPECT_EQ(text(c.getAppendNode(0, 1)), "+40");
             // Entries are separated by semicolons. A last field of 1 gives the fixed text "limit
             // reached"; 0 gives "limit " followed by the third field, 300. The number is thus
             // already part of node 2, which is why node 3 stays hidden.
             EXPECT_EQ(text(c.getAppendNode(0, 2)), "limit reached");
             EXPECT_EQ(text(c.getAppendNode(1, 2)), "limit 300");
             EXPECT_FALSE(shown(c.getAppendNode(0, 3))) << "the limit value never shows";
             EXPECT_FALSE(shown(c.getAppendNode(2, 0)));
             EXPECT_EQ(c.getAppendNode(0, 1)->getColor(), engine::Colour3B(0, 221, 36)) << "quality colour";
             EXPECT_EQ(c.getName()->getColor(), engine::Colour3B(0, 221, 36));
             // Header 30 below the separator, rows 30 apart below it.
             EXPECT_EQ(c.getAddEffectFlag()->getPositionY(), 760);
             EXPECT_EQ(c.getAppendNode(0, 0)->getPositionY(), 730);
             EXPECT_EQ(c.getAppendNode(1, 0)->getPositionY(), 700);
             // After the rows at 730 and 700 the next free line is 670; the gem part with one
             // empty hole takes 90 more, which puts the binding line at 580.
             EXPECT_EQ(c.getBinding()->getPositionY(), 670 - 90) << "below one empty gem hole";
         }},
        {"an inlaid gem", 1, [](EquipDynamicInfo& i) { i.inlayText = std::to_string(kGem) + ",2,15"; },
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getGems()));
             EXPECT_TRUE(shown(c.getGemIcon(0)));
             // The gem's name comes from the goods row whose id is the first inlay field, and
             // "+15" from the third. The inlaid gem takes the place of the empty hole, so none of
             // the four hole captions may remain.
             EXPECT_EQ(c.getGemIcon(0)->getScale(), 0.48f);
             EXPECT_EQ(text(c.getGemLabel(0, 1)), "Ruby");
             EXPECT_EQ(text(c.getGemLabel(0, 3)), "+15");
             EXPECT_FALSE(shown(c.getGemIcon(1)));
             for (int kind = 1; kind <= 4; ++kind)
                 EXPECT_FALSE(shown(c.getHoleCaption(kind)));
         }},
        {"points 15 and 16 have no gem holes", 15, [](EquipDynamicInfo&) {},
         [](UIScrollItemInfo02& c) {
             EXPECT_FALSE(shown(c.getGems()));
             for (int kind = 1; kind <= 4; ++kind)
                 EXPECT_FALSE(shown(c.getHoleCaption(kind)));
             // Without the gem part nothing is taken off: separator at 790, binding one step below
             // it.
             EXPECT_EQ(c.getBinding()->getPositionY(), 760);
         }},
        {"a mount point shows four empty holes", 22, [](EquipDynamicInfo&) {},
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getGems()));
             for (int kind = 1; kind <= 4; ++kind)
                 EXPECT_EQ(shown(c.getHoleCaption(kind)), kind == 4) << kind;
             EXPECT_EQ(c.getHoleCaption(4)->getPositionY(), 740);
             // Four empty holes take 150, against 90 for a single one, so the space does not grow
             // in proportion to the number of holes.
             EXPECT_EQ(c.getBinding()->getPositionY(), 760 - 150);
         }},
        {"a weapon shows one empty hole", 1, [](EquipDynamicInfo&) {},
         [](UIScrollItemInfo02& c) {
             EXPECT_TRUE(shown(c.getHoleCaption(1)));
             EXPECT_EQ(c.getBinding()->getPositionY(), 760 - 90);
         }},
        {"the worn badge is the popup's", 1, [](EquipDynamicInfo&) {},
         [](UIScrollItemInfo02& c) { EXPECT_TRUE(shown(c.getZhuangbei())) << "as the layout left it"; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIScrollItemInfo02* content = load<UIScrollItemInfo02>("UIScrollItemInfo02");
        ASSERT_NE(content, nullptr);
        EquipDynamicInfo* info = record();
        test.setUp(*info);
        // The colour is one the test picks itself, so finding it on the name and the appended
        // values shows that the argument was passed through. Texts a case does not set stay as a
        // new record has them.
        content->setEquip(row(2, test.position), info, engine::Colour3B(0, 221, 36));
        test.check(*content);
    }
}

TEST_F(TipViewTest, AnEquipmentViewWithoutARecordOnlyReports) {
    UIScrollItemInfo02* content = load<UIScrollItemInfo02>("UIScrollItemInfo02");
    ASSERT_NE(content, nullptr);
    // A text the view would overwrite if it filled anything; still finding it afterwards proves
    // that setEquip gave up before touching the name. Unlike setItem, setEquip needs a record.
    content->getName()->setString("before");
    content->setEquip(row(2, 1), nullptr, engine::Colour3B(0, 221, 36));
    EXPECT_EQ(content->getName()->getString(), "before");
    EXPECT_TRUE(capture.contains("showUI"));
}

TEST_F(TipViewTest, TheCompareViewStacksFromAStartSetByTheStarRows) {
    // Reachable from no window; tested on the equipment content directly.
    struct Case {
        const char* strengthen;
        int header;
    };
    // The header starts at 1560 and sinks by 30 for each row of stars: none for an empty text, one
    // row for two stars, two rows for six, giving 1560, 1530 and 1500.
    for (const Case& test : {Case{"1,1,1,1,1,1", 1500}, Case{"1,1", 1530}, Case{"", 1560}}) {
        SCOPED_TRACE(test.strengthen);
        UIScrollItemInfo02* content = load<UIScrollItemInfo02>("UIScrollItemInfo02");
        ASSERT_NE(content, nullptr);
        EquipDynamicInfo* info = record();
        info->strengthenText = test.strengthen;
        info->attributeText = "5,100,20,0";
        info->appendText = "3,40,300,1";
        EquipContrastTipView view;
        // Position 15 is one for which the ordinary view shows no gem part, and here the binding
        // line follows the appended attribute directly.
        content->setEquip(view, row(2, 15), info, engine::Colour3B(255, 255, 254));
        // Traced for six stars: header 1500, so y is 1470 for the base attribute; then 1440 for
        // the appended header, 1410, 1380 and 1350 for its three lines, and 1320 for the binding
        // line.
        const int y = test.header - 30;
        EXPECT_EQ(content->getEffectFlag()->getPositionY(), test.header);
        EXPECT_EQ(content->getBaseNode(0, 0)->getPositionY(), y);
        // An appended attribute takes three lines.
        EXPECT_EQ(content->getAddEffectFlag()->getPositionY(), y - 30);
        EXPECT_EQ(content->getAppendNode(0, 0)->getPositionY(), y - 60);
        EXPECT_EQ(content->getAppendNode(0, 1)->getPositionY(), y - 90);
        EXPECT_EQ(content->getAppendNode(0, 2)->getPositionY(), y - 120);
        EXPECT_EQ(content->getBinding()->getPositionY(), y - 150);
    }
}

TEST_F(TipViewTest, TheItemDescriptionLetsGoTheUnusedFramesOfTheCommonButtonsWhenDestroyed) {
    ASSERT_TRUE(
        testsupport::writeSheet(temp.file(std::string("package/") + UIScrollItemInfo01::kCommonButtonSheet),
                                {"common_a.png", "common_b.png"}));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(UIScrollItemInfo01::kCommonButtonSheet);
    // Holding this sprite keeps common_b.png in use through both drains. The local name hides the
    // fixture's shown function for the rest of the test.
    engine::RefPtr<engine::Sprite> shown(engine::Sprite::createWithSpriteFrameName("common_b.png"));
    ASSERT_TRUE(shown);
    {
        // The reference has to be taken before the view is dropped on the next lines; otherwise
        // the content could go with the view.
        engine::RefPtr<UIScrollItemInfo01> content(load<UIScrollItemInfo01>("UIScrollItemInfo01"));
        ASSERT_TRUE(content);
        scroll = nullptr;
        // Releases what the pool still holds, so that the reference above decides how long the
        // description lives. The check that follows shows that the drain by itself does not remove
        // the unused frame.
        engine::AutoreleasePool::instance().drain();
        EXPECT_NE(frames->spriteFrameByName("common_a.png"), nullptr) << "while the description lives";
    }
    // The inner scope has ended and with it the test's reference; this drain lets go of anything
    // released late, before the frames are looked up.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(frames->spriteFrameByName("common_a.png"), nullptr);
    EXPECT_NE(frames->spriteFrameByName("common_b.png"), nullptr) << "a shown frame stays";
}
