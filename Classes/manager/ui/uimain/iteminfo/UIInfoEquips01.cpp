/*
 * Shows one piece of equipment as a scrolling page inside a window with a close button and a slide
 * indicator. The window finds the page in its scroll view through initUI, passes each refresh on
 * to it and then moves the indicator, which also follows later scrolling through the delegate
 * callback. The page looks the item up in the database, writes its fixed lines, and stacks the
 * variable ones downwards: appended attributes, gems, binding line, expiry. Each stacking step
 * returns the y where the next begins, so hidden rows take no space.
 */
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"

#include <ctime>
#include <string>
#include <vector>

#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "db/DBManager.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIScrollInfoEquips01)
UI_LAYOUT_CREATE(UIInfoEquips01)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/iteminfo/UIInfoEquips01";
constexpr const char* kSelfMark = "[SELF]";
// Below the base attribute's extra line: the appended header, its first row,
// one row, a row with its limit line.
constexpr int kAppendedHeaderGap = 25;
constexpr int kAppendedFirstRowGap = 45;
constexpr int kRowStep = 20;
// Below the gem header its first row; one gem row; the expiry under the binding line.
constexpr int kGemFirstRowGap = 29;
constexpr int kGemRowStep = 27;
constexpr int kExpiryGap = 29;

// Position in these tables is the element index in the matching member array, so the order
// matters. They hold 4 appended, 6 gem and 10 star names, and addRowElements indexes them up to
// kAppended, kGems and kStars; a larger count needs more names here.
const char* const kAddNames[] = {"UIInfoEquipAddeffect1", "UIInfoEquipAddeffect2", "UIInfoEquipAddeffect3",
                                 "UIInfoEquipAddeffect4"};
const char* const kAddValues[] = {"UIInfoEquipAddeffect1Num1", "UIInfoEquipAddeffect2Num2",
                                  "UIInfoEquipAddeffect3Num3", "UIInfoEquipAddeffect4Num4"};
const char* const kAddLimitCaptions[] = {"UIInfoEquipAddeffect1Max1", "UIInfoEquipAddeffect2Max2",
                                         "UIInfoEquipAddeffect3Max3", "UIInfoEquipAddeffect4Max4"};
const char* const kAddLimits[] = {"UIInfoEquipAddeffect1Max1Num1", "UIInfoEquipAddeffect2Max2Num2",
                                  "UIInfoEquipAddeffect3Max3Num3", "UIInfoEquipAddeffect4Max4Num4"};
const char* const kGemNames[] = {"UIInfoEquipGemsName1", "UIInfoEquipGemsName2", "UIInfoEquipGemsName3",
                                 "UIInfoEquipGemsName4", "UIInfoEquipGemsName5", "UIInfoEquipGemsName6"};
const char* const kGemIcons[] = {"UIInfoEquipGemsIcon1", "UIInfoEquipGemsIcon2", "UIInfoEquipGemsIcon3",
                                 "UIInfoEquipGemsIcon4", "UIInfoEquipGemsIcon5", "UIInfoEquipGemsIcon6"};
const char* const kGemEffects[] = {"UIInfoEquipGemsEffect1", "UIInfoEquipGemsEffect2",
                                   "UIInfoEquipGemsEffect3", "UIInfoEquipGemsEffect4",
                                   "UIInfoEquipGemsEffect5", "UIInfoEquipGemsEffect6"};
const char* const kGemValues[] = {"UIInfoEquipGemsEffect1Num1", "UIInfoEquipGemsEffect2Num2",
                                  "UIInfoEquipGemsEffect3Num3", "UIInfoEquipGemsEffect4Num4",
                                  "UIInfoEquipGemsEffect5Num5", "UIInfoEquipGemsEffect6Num6"};
const char* const kStarNames[] = {
    "UIInfoEquipStar1", "UIInfoEquipStar2", "UIInfoEquipStar3", "UIInfoEquipStar4", "UIInfoEquipStar5",
    "UIInfoEquipStar6", "UIInfoEquipStar7", "UIInfoEquipStar8", "UIInfoEquipStar9", "UIInfoEquipStar10"};

using uiset::setY;

// Hides row r of every one of the rows' arrays.
template <class... Rows> void hideRow(int r, const Rows&... rows) {
    (uiset::shown(rows[r].get(), false), ...);
}

// Shown at y in the colour.
void place(engine::Sprite* node, int y, const engine::Colour3B& colour) {
    // A node the layout did not supply is skipped, so one absent label does not stop the rest of
    // its row.
    if (!node)
        return;
    setY(node, y);
    node->setColor(colour);
    node->setVisible(true);
}

} // namespace

// Gives the frame and text colour for a grade. Grades 1 to 4 select their own entry; others, such
// as 0, -1 or 5, fall back to entry 0, which has no frame. The table is static, so the returned
// reference stays valid.
const EquipQuality& equipQualityOf(int grade) {
    static const EquipQuality kQualities[] = {
        {nullptr, engine::Colour3B(235, 245, 235)},
        {"ui_item_blue.png", engine::Colour3B(0, 139, 237)},
        {"ui_item_green.png", engine::Colour3B(0, 221, 36)},
        {"ui_item_Purple_01.png", engine::Colour3B(138, 0, 255)},
        {"ui_item_gold_01.png", engine::Colour3B(231, 207, 0)},
    };
    return grade >= 1 && grade <= 4 ? kQualities[grade] : kQualities[0];
}

// Adds the bindings of one group of rows, expanding the index pack into one uiElement per array
// slot, since the index must be a compile-time constant.
template <std::size_t... I>
void UIScrollInfoEquips01::addRowElements(UILayoutMembers<UIScrollInfoEquips01>& rows,
                                          std::index_sequence<I...>) {
    using W = UIScrollInfoEquips01;
    // The group is recognised by its length alone, so kAppended, kGems and kStars must all differ:
    // with two equal counts the earlier branch would serve both and the other group would stay
    // unbound. Because this is if constexpr, the branches not chosen are not instantiated, and
    // star indexes up to 9 are never applied to the shorter appended arrays.
    if constexpr (sizeof...(I) == kAppended) {
        (rows.push_back(uiElement<&W::m_addNames, I>(kAddNames[I])), ...);
        (rows.push_back(uiElement<&W::m_addValues, I>(kAddValues[I])), ...);
        (rows.push_back(uiElement<&W::m_addLimitCaptions, I>(kAddLimitCaptions[I])), ...);
        (rows.push_back(uiElement<&W::m_addLimits, I>(kAddLimits[I])), ...);
    } else if constexpr (sizeof...(I) == kGems) {
        (rows.push_back(uiElement<&W::m_gemNames, I>(kGemNames[I])), ...);
        (rows.push_back(uiElement<&W::m_gemIcons, I>(kGemIcons[I])), ...);
        (rows.push_back(uiElement<&W::m_gemEffects, I>(kGemEffects[I])), ...);
        (rows.push_back(uiElement<&W::m_gemValues, I>(kGemValues[I])), ...);
    } else {
        (rows.push_back(uiElement<&W::m_stars, I>(kStarNames[I])), ...);
    }
}

const UILayoutMembers<UIScrollInfoEquips01>& UIScrollInfoEquips01::layoutMembers() {
    using W = UIScrollInfoEquips01;
    // Built by a lambda that runs once, on the first call, because the row elements are appended
    // by code and cannot all be listed in the initialiser.
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> list = {
            uiMember<&W::m_pUIInfoEquipName>("UIInfoEquipName"),
            uiMember<&W::m_pUIInfoEquipIcon>("UIInfoEquipIcon"),
            uiMember<&W::m_pUIInfoEquipLabel1>("UIInfoEquipLabel1"),
            uiMember<&W::m_pUIInfoEquipLabel2>("UIInfoEquipLabel2"),
            uiMember<&W::m_pUIInfoEquipLabel3>("UIInfoEquipLabel3"),
            uiMember<&W::m_pUIInfoEquipLabel4>("UIInfoEquipLabel4"),
            uiMember<&W::m_pUIInfoEquipDescribe>("UIInfoEquipDescribe"),
            uiMember<&W::m_pUIInfoEquipAddeffectflag>("UIInfoEquipAddeffectflag"),
            uiMember<&W::m_pUIInfoEquipGems>("UIInfoEquipGems"),
            uiMember<&W::m_pUIInfoEquipBinding>("UIInfoEquipBinding"),
            uiMember<&W::m_pUIInfoEquipTimeflag>("UIInfoEquipTimeflag"),
            uiMember<&W::m_pUIInfoEquipTime>("UIInfoEquipTime"),
            uiMember<&W::m_pUIInfoEquipDurable>("UIInfoEquipDurable"),
            uiMember<&W::m_pUIInfoEquipStrengthenlevel>("UIInfoEquipStrengthenlevel"),
            uiMember<&W::m_pUIInfoEquipStrengthenStar>("UIInfoEquipStrengthenStar"),
            uiMember<&W::m_pUIInfoEquipEffect1>("UIInfoEquipEffect1"),
            uiMember<&W::m_pUIInfoEquipEffect1Num1>("UIInfoEquipEffect1Num1"),
            uiMember<&W::m_pUIInfoEquipEffect2>("UIInfoEquipEffect2"),
            uiMember<&W::m_pUIInfoEquipEffect2Num2>("UIInfoEquipEffect2Num2"),
        };
        addRowElements(list, std::make_index_sequence<kAppended>{});
        addRowElements(list, std::make_index_sequence<kGems>{});
        addRowElements(list, std::make_index_sequence<kStars>{});
        return list;
    }();
    return rows;
}

const UILayoutButtons<UIScrollInfoEquips01>& UIScrollInfoEquips01::layoutButtons() {
    static const UILayoutButtons<UIScrollInfoEquips01> rows;
    return rows;
}

// Rewrites the whole page for one piece. The same nodes serve every piece, so each optional line
// is explicitly shown or hidden, or emptied, on every call.
void UIScrollInfoEquips01::refreshUI(const EquipCmpParam* param) {
    // The page starts at the top of its view.
    float visible = 0;
    if (auto* view = dynamic_cast<engine::ScrollView*>(getParent()))
        visible = view->getViewSize().height;
    else if (getParent())
        visible = getParent()->getContentSize().height;
    // With a view 300 high and a page 500 high, y is -200, which puts the page's top edge at the
    // view's top. This happens before the parameter check, so even a refused refresh scrolls back
    // to the top.
    setPosition(engine::Point(0, visible - getContentSize().height));
    if (!param || !param->info) {
        // Leaves before any line is written, so the page keeps its previous texts.
        MyAssert(kSource, __LINE__, "refreshUI", "param && param->info", "");
        return;
    }
    const EquipDynamicInfo& info = *param->info;
    // The RefPtr releases this record when refreshUI ends, so nothing may keep a plain pointer to
    // it. Without a database manager the lookup is skipped and the lines are written from the
    // record as created.
    engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    if (DBManager* db = DBManager::getInstance())
        db->queryGood(info.itemId, goods.get());
    const EquipQuality& quality = equipQualityOf(goods->f_born_color_grade);

    uiset::text(m_pUIInfoEquipName.get(), Utils::substr(goods->f_name, "_") + (param->mine ? kSelfMark : ""));
    if (engine::Sprite* icon = m_pUIInfoEquipIcon.get()) {
        Utils::setTexture2DByIconID(icon, goods->f_big_ico);
        // The frame is a child of the icon, so the one from the previous refresh must go first, or
        // frames would pile up. This also clears it when the new quality has no frame.
        icon->removeChildByTag(kFrameTag, true);
        engine::Sprite* frame =
            quality.frame ? engine::Sprite::createWithSpriteFrameName(quality.frame) : nullptr;
        if (frame) {
            // Half the icon's size on each axis centres the frame: an 80 by 80 icon puts it at
            // (40, 40).
            const engine::Size size = icon->getContentSize();
            frame->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
            icon->addChild(frame, 1, kFrameTag);
        }
    }
    uiset::text(m_pUIInfoEquipLabel1.get(), LanguageEx::GetEquipPointName(goods->f_position));
    uiset::text(m_pUIInfoEquipLabel2.get(), std::to_string(goods->f_grade) + Language::GetText(kGradeText));
    uiset::text(m_pUIInfoEquipLabel3.get(),
                std::to_string(goods->f_limit_grade) + Language::GetText(kLevelText));
    uiset::text(m_pUIInfoEquipLabel4.get(), Utils::getFactionName(goods->f_popsinger));
    uiset::text(m_pUIInfoEquipDescribe.get(), goods->f_desc);
    uiset::text(m_pUIInfoEquipDurable.get(), std::to_string(info.value4) + "/" + std::to_string(info.value5));

    // Every entry is a star, whatever it holds.
    const int strengthen = static_cast<int>(separated::nonEmpty(info.strengthenText, ",").size());
    uiset::text(m_pUIInfoEquipStrengthenlevel.get(), std::to_string(strengthen));
    // A count of 3 shows the stars for k = 0, 1 and 2 and hides the others, including any lit for
    // the previous piece. A count above kStars lights them all, while the label still gives the
    // full number.
    for (int k = 0; k < kStars; ++k)
        uiset::shown(m_stars[k].get(), strengthen >= k + 1);

    // Only the first base entry: type, value, bonus, extra. A short one
    // leaves no line of the previous piece behind.
    const std::vector<std::vector<int>> base = separated::attributeGroups(info.attributeText);
    const std::vector<int> first = base.empty() ? std::vector<int>{} : base.front();
    // All four numbers are required before any is read, which keeps the indexing below in range.
    // An entry of 7, 100, 20, 5 writes the name for 7, then 100 + 20 = 120, and 5 on the extra
    // line; with 0 in the last place the extra line is hidden.
    const bool hasBase = first.size() >= 4;
    uiset::text(m_pUIInfoEquipEffect1.get(), hasBase ? Utils::getEquipName(first[0]) : "");
    uiset::text(m_pUIInfoEquipEffect1Num1.get(), hasBase ? std::to_string(first[1] + first[2]) : "");
    const bool extra = hasBase && first[3] >= 1;
    uiset::shown(m_pUIInfoEquipEffect2.get(), extra);
    uiset::shown(m_pUIInfoEquipEffect2Num2.get(), extra);
    if (extra)
        uiset::text(m_pUIInfoEquipEffect2Num2.get(), std::to_string(first[3]));

    // The extra line anchors everything below it, even when it is hidden, so its space stays
    // reserved. Nothing here moves it, so repeated refreshes start from the same y and the page
    // does not drift.
    const int y0 = m_pUIInfoEquipEffect2 ? static_cast<int>(m_pUIInfoEquipEffect2->getPosition().y) : 0;
    int y = placeAppended(info, quality.colour, y0);
    y = placeGems(info, quality.colour, y);
    setY(m_pUIInfoEquipBinding.get(), y);
    uiset::shown(m_pUIInfoEquipBinding.get(), true);
    // The expiry line hangs a fixed step under the binding line, so it moves with however many
    // rows were placed above.
    writeExpiry(info.endTime, y - kExpiryGap);
}

// Places the appended attributes under y0 and returns the y for the gem header. With y0 = 400 the
// header is at 375 and the first row at 355. If that row has a limit, the limit goes to 335 and
// the next row to 315; if the second has none, the result is 295.
int UIScrollInfoEquips01::placeAppended(const EquipDynamicInfo& info, const engine::Colour3B& colour,
                                        int y0) {
    const std::vector<std::vector<int>> entries = separated::attributeGroups(info.appendText);
    engine::Node* header = m_pUIInfoEquipAddeffectflag.get();
    const auto hide = [this](int r) { hideRow(r, m_addNames, m_addValues, m_addLimitCaptions, m_addLimits); };
    if (entries.empty()) {
        uiset::shown(header, false);
        for (int r = 0; r < kAppended; ++r)
            hide(r);
        // With no entries, the next block moves up to where this header would have been: 375 for
        // y0 = 400.
        return y0 - kAppendedHeaderGap;
    }
    setY(header, y0 - kAppendedHeaderGap);
    uiset::shown(header, true);
    int y = y0 - kAppendedFirstRowGap;
    for (int r = 0; r < kAppended; ++r) {
        // Missing entries become empty vectors, so the size check below handles both absent and
        // short ones. Entries past kAppended are ignored.
        const std::vector<int> entry = r < static_cast<int>(entries.size()) ? entries[r] : std::vector<int>{};
        if (entry.size() < 4) {
            hide(r);
            if (r == 0)
                uiset::shown(header, false);
            // y is left unchanged, so a skipped row leaves no gap and the next valid one takes its
            // place.
            continue;
        }
        uiset::text(m_addNames[r].get(), Utils::getEquipName(entry[0]));
        uiset::text(m_addValues[r].get(), std::to_string(entry[1]));
        place(m_addNames[r].get(), y, colour);
        place(m_addValues[r].get(), y, colour);
        // The third number is the limit, and below 1 it counts as none. Its caption and value take
        // a line of their own, so the row uses 40 units instead of 20.
        if (entry[2] >= 1) {
            uiset::text(m_addLimits[r].get(), std::to_string(entry[2]));
            place(m_addLimitCaptions[r].get(), y - kRowStep, colour);
            place(m_addLimits[r].get(), y - kRowStep, colour);
            y -= 2 * kRowStep;
        } else {
            // Hidden explicitly, since a previous piece may have shown a limit in this row.
            uiset::shown(m_addLimitCaptions[r].get(), false);
            uiset::shown(m_addLimits[r].get(), false);
            y -= kRowStep;
        }
    }
    return y;
}

// Stacks the gem rows from y downwards and returns the first free y, where the binding line goes.
// From y = 295 the header stays at 295, two gems land at 266 and 239, and the result is 212.
int UIScrollInfoEquips01::placeGems(const EquipDynamicInfo& info, const engine::Colour3B& colour, int y) {
    const std::vector<std::vector<int>> entries = separated::attributeGroups(info.inlayText);
    engine::Node* header = m_pUIInfoEquipGems.get();
    const auto hide = [this](int r) { hideRow(r, m_gemNames, m_gemIcons, m_gemEffects, m_gemValues); };
    if (entries.empty()) {
        uiset::shown(header, false);
        for (int r = 0; r < kGems; ++r)
            hide(r);
        // Without gems nothing is used up, so the binding line takes the place of the gem header.
        return y;
    }
    setY(header, y);
    uiset::shown(header, true);
    int free = y - kGemFirstRowGap;
    DBManager* db = DBManager::getInstance();
    for (int r = 0; r < kGems; ++r) {
        const std::vector<int> entry = r < static_cast<int>(entries.size()) ? entries[r] : std::vector<int>{};
        // A gem needs its item id, attribute type and value; a shorter or absent entry hides the
        // row and, through the continue, uses no height.
        if (entry.size() < 3) {
            hide(r);
            if (r == 0)
                uiset::shown(header, false);
            continue;
        }
        // A fresh record for each gem, so that no field of the previous gem can carry over into
        // this row.
        engine::RefPtr<GoodsItem> gem(GoodsItem::createGoods());
        if (db)
            db->queryGood(entry[0], gem.get());
        if (m_gemIcons[r])
            Utils::setTexture2DByIconID(m_gemIcons[r].get(), gem->f_ico);
        uiset::text(m_gemNames[r].get(), gem->f_name);
        uiset::text(m_gemEffects[r].get(), Utils::getEquipName(entry[1]));
        uiset::text(m_gemValues[r].get(), std::to_string(entry[2]));
        place(m_gemIcons[r].get(), free, colour);
        place(m_gemNames[r].get(), free, colour);
        place(m_gemEffects[r].get(), free, colour);
        place(m_gemValues[r].get(), free, colour);
        free -= kGemRowStep;
    }
    return free;
}

// Takes the end time in milliseconds; zero or less means no expiry, and both labels are then
// hidden without being moved or rewritten.
void UIScrollInfoEquips01::writeExpiry(double expireMs, int y) {
    const bool expires = expireMs > 0;
    uiset::shown(m_pUIInfoEquipTimeflag.get(), expires);
    uiset::shown(m_pUIInfoEquipTime.get(), expires);
    if (!expires)
        return;
    setY(m_pUIInfoEquipTimeflag.get(), y);
    setY(m_pUIInfoEquipTime.get(), y);
    // Dropping the fraction gives whole seconds: 90500 ms becomes 90.
    const std::time_t seconds = static_cast<std::time_t>(expireMs / 1000);
    std::tm local{};
    // Converts to the device's local time zone. localtime_r fills the caller's struct instead of
    // the shared buffer that localtime uses.
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. The date text takes four
    // integers, the hour among them, and the clock text the remaining two, so the language entries
    // must keep matching these argument lists.
    uiset::text(m_pUIInfoEquipTime.get(),
                Language::GetText(kDateText, "%d%d%d%d", local.tm_year + 1900, local.tm_mon + 1,
                                  local.tm_mday, local.tm_hour) +
                    Language::GetText(kClockText, "%d%d", local.tm_min, local.tm_sec));
}

const UILayoutMembers<UIInfoEquips01>& UIInfoEquips01::layoutMembers() {
    static const UILayoutMembers<UIInfoEquips01> rows = {
        uiMember<&UIInfoEquips01::m_pScrollInfoEquips>("ScrollInfoEquips"),
        uiMember<&UIInfoEquips01::m_pEquipsInfoSlideFlag>("EquipsInfoSlideFlag"),
        uiMember<&UIInfoEquips01::m_pEquipsInfoCloseBtn>("EquipsInfoCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIInfoEquips01>& UIInfoEquips01::layoutButtons() {
    static const UILayoutButtons<UIInfoEquips01> rows = {UI_BUTTON(UIInfoEquips01, EquipsInfoCloseBtn)};
    return rows;
}

// The scroll view holds a plain delegate pointer and may be kept alive elsewhere, so it must not
// go on pointing at a destroyed window. The comparison leaves a delegate set by someone else
// untouched.
UIInfoEquips01::~UIInfoEquips01() {
    if (m_pScrollInfoEquips && m_pScrollInfoEquips->getDelegate() == this)
        m_pScrollInfoEquips->setDelegate(nullptr);
}

// Windows of another type fail the cast and are ignored. This or a direct initUI call has to come
// before refreshUI, which otherwise has no page to fill.
void UIInfoEquips01::bindHosted(UIMainLogic&, UIBaseLayer& window) {
    if (auto* equips = dynamic_cast<UIInfoEquips01*>(&window))
        equips->initUI();
}

void UIInfoEquips01::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pScrollInfoEquips)
        m_pScrollInfoEquips->setDelegate(this);
}

// Leaves m_pContent null when the scroll view is missing or its container is not the expected
// page; the later methods check for that.
void UIInfoEquips01::initUI() {
    m_pContent.reset(m_pScrollInfoEquips
                         ? dynamic_cast<UIScrollInfoEquips01*>(m_pScrollInfoEquips->getContainer())
                         : nullptr);
}

void UIInfoEquips01::refreshUI(const EquipCmpParam* param) {
    // Done before the page check, so the window is switched on even if there is no page to fill.
    setIsClickAndVisible(true, true);
    if (!m_pContent)
        return;
    m_pContent->refreshUI(param);
    // Must follow the page's refresh, which moves the page back to its top; the indicator is
    // computed from that position.
    setFlagPostion();
}

void UIInfoEquips01::setFlagPostion() {
    if (!m_pContent || !m_pScrollInfoEquips || !m_pEquipsInfoSlideFlag)
        return;
    // Maps the page's scroll position to the indicator's y. With viewY 0, view 300, flag 50 and
    // content 500, the page runs from -200 to 0. At -200 the sum is 150 - 25 + 250 / 200 * 200 -
    // 50 = 325, and at 0 it is 75, so the indicator travels 250, which is view - flag.
    const float content = m_pContent->getContentSize().height;
    const float view = m_pScrollInfoEquips->getViewSize().height;
    const float flag = m_pEquipsInfoSlideFlag->getContentSize().height;
    const float viewY = m_pScrollInfoEquips->getPosition().y;
    // The page's y runs from view - content (top) to 0 (bottom). A page not
    // taller than the view has no run: the indicator stays where the page's
    // top puts it.
    const float top = viewY + view / 2 - flag / 2 + (view - flag) - flag;
    // The strict comparison also guards the division: content equal to view would make the divisor
    // zero. At the page's top both formulas agree, 325 in the example, so short and long pages
    // start with the indicator at the same height.
    const float y = content > view ? viewY + view / 2 - flag / 2 -
                                         (view - flag) / (content - view) * m_pContent->getPosition().y - flag
                                   : top;
    m_pEquipsInfoSlideFlag->setPosition(engine::Point(m_pEquipsInfoSlideFlag->getPosition().x, y));
}

void UIInfoEquips01::scrollViewDidScroll(engine::ScrollView* view) {
    // Reacts to this window's own view only, and not before initUI has found the page.
    if (view == m_pScrollInfoEquips.get() && m_pContent)
        setFlagPostion();
}

void UIInfoEquips01::scrollViewDidZoom(engine::ScrollView*) {}

void UIInfoEquips01::onClickButtonCallBack_EquipsInfoCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Reverses the switch made in refreshUI but keeps the page and the delegate, so a later
    // refreshUI can bring the window back without binding it again.
    setIsClickAndVisible(false, true);
}
