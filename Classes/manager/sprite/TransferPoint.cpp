/*
 * Builds a map portal in one pass through init: the item gives the target scene, the database
 * gives that scene's name and area, and the animation manager gives the bone node. The name and
 * area are stored even when no labels are wanted, so the getters work either way. Failures after
 * the base sprite's own init only leave parts out and never fail the portal.
 */
#include "manager/sprite/TransferPoint.h"

#include <new>
#include <string>

#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"

namespace {

constexpr const char* kLabelFont = "Arial";
constexpr float kLabelFontSize = 24;
const engine::Colour3B kLabelColour(255, 255, 254);
constexpr float kLabelLift = 30;
constexpr float kBob = 40;
constexpr float kBobSeconds = 3;

// A label above the portal that bobs up and down forever.
engine::LabelTTF* bobbingLabel(engine::Node* parent, const std::string& text, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kLabelFont, kLabelFontSize);
    if (!label)
        return nullptr;
    label->setColor(kLabelColour);
    label->setPosition(0, y);
    parent->addChild(label);
    // Up 40 in 3 s, then down 40 in 3 s: the moves cancel, so a label is back at its start every 6
    // s, and two labels started together keep their distance.
    label->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kBobSeconds, engine::Point(0, kBob)),
                                 engine::MoveBy::create(kBobSeconds, engine::Point(0, -kBob)))));
    return label;
}

} // namespace

TransferPoint* TransferPoint::createTransFerPoint(TransOutItem* item, bool labels) {
    TransferPoint* point = new (std::nothrow) TransferPoint();
    if (point && point->init(item, labels)) {
        point->autorelease();
        return point;
    }
    delete point;
    return nullptr;
}

TransferPoint::~TransferPoint() {
    // The reference is released after this body, so the node is still alive here even if nothing
    // else holds it.
    if (m_pAnimation)
        m_pAnimation->setTag(0);
}

bool TransferPoint::init(TransOutItem* item, bool labels) {
    if (!engine::Sprite::init())
        return false;
    // Without an item the portal stays a bare sprite but counts as initialised; repeating the
    // current item adds no second set of children.
    if (!item || item == m_pItem.get())
        return true;
    m_pItem = item;
    DBManager* db = DBManager::getInstance();
    int level = 0;
    if (db)
        db->queryMapNameAndGrade(item->m_nTargetScene, m_strName, level, m_strArea);
    if (labels) {
        engine::LabelTTF* name = bobbingLabel(this, m_strName, kLabelLift);
        // The area line sits above the name by the name's height: a name 28 high puts it at 58, a
        // missing name label at 30.
        const float nameHeight = name ? name->getContentSize().height : 0;
        bobbingLabel(this, m_strArea, nameHeight + kLabelLift);
    }

    const int id = CBoneAnimatManager::kTransferAnimat;
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat_Transfer(id);
    auto* timeline =
        animation ? dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject()) : nullptr;
    // Leaves before m_pAnimation is set, so getAnimation stays null and no unplayable node is
    // attached.
    if (!timeline)
        return true;
    m_pAnimation = animation;
    const engine::Size size = animation->getContentSize();
    const T_RESOURCE* row = db ? db->queryAnimat(id) : nullptr;
    const float x = row ? static_cast<float>(row->f_offset_x) : 0;
    const float y = row ? static_cast<float>(row->f_offset_y) : 0;
    // The row's offset is pulled back by half the size: offset 10 and width 200 give x = -90, and
    // without a row x = -100.
    animation->setPosition(x - size.width / 2, y - size.height / 2);
    addChild(animation, 0, kAnimationTag);
    timeline->runSequenceNamed(std::to_string(id));
    return true;
}
