/*
 * Borrows a set of animations from the shared animation manager, keeps them as hidden children and
 * plays the one that fits the asked direction. init fills the child list and the id list side by
 * side, and runBoneAction uses one index for both: the child to show and the id that names its
 * sequence. The last state and direction are remembered so that repeated calls do not restart a
 * running animation. The destructor stops the borrowed animations and tags them idle again, which
 * undoes the in-use tag set by init.
 */
#include "manager/sprite/weapon/BoneAction.h"

#include <string>

#include "common/utils/MyAssert.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/effect/CBoneAnimatManager.h"

namespace {

// The source name passed with the reports of both init and the destructor.
constexpr const char* kSource = "Classes/manager/sprite/weapon/BoneAction";

// Directions 5, 6 and 7 have no animation of their own. runBoneAction uses this test twice, to
// pick the index and to set the flip, so both follow the same range.
bool isMirrored(int direction) {
    return direction >= 5 && direction <= 7;
}

// The sprite to mirror: the animation's one child when it is a sprite, or
// the one grandchild under a plain one-child node.
engine::Sprite* mirrorSprite(engine::Node* animation) {
    // A node with no children or several has no single sprite to flip; the null result makes
    // runBoneAction leave the flip alone.
    if (animation->getChildrenCount() != 1)
        return nullptr;
    auto* child = static_cast<engine::Node*>(animation->getChildren()->objectAtIndex(0));
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
        return sprite;
    // The search goes down one more level only: the child was no sprite, so it must itself hold
    // exactly one child.
    if (child->getChildrenCount() != 1)
        return nullptr;
    // The cast gives null when the grandchild is not a sprite, which the caller takes as nothing
    // to mirror.
    return dynamic_cast<engine::Sprite*>(child->getChildren()->objectAtIndex(0));
}

} // namespace

BoneAction* BoneAction::create(const std::vector<int>& animationIds) {
    return engine::createNode<BoneAction>(animationIds);
}

// Runs before the Node base is destroyed, so the children can still be reached here. Each one is
// stopped before it is tagged idle, so that no action started by this figure is still running on
// an animation marked as idle. A null child list, as on a figure that never got an animation, ends
// the loop at once.
BoneAction::~BoneAction() {
    engine::Array* children = getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i) {
        if (auto* animation = dynamic_cast<engine::Node*>(children->objectAtIndex(i))) {
            animation->stopAllActions();
            animation->setTag(CBoneAnimatManager::kIdle);
        } else {
            // The id at the same index tells which animation is meant; -1 is reported when the id
            // list is shorter than the child list.
            MyAssert(kSource, 27, "~BoneAction", "false", "not found BoneAnimat by WindowID:%d",
                     i < m_vecAnimationIds.size() ? m_vecAnimationIds[i] : -1);
        }
    }
}

// Returns false before any animation is taken when the base node fails to start. A missing
// animation does not make it fail: with ids 11, 12, 13 and no animation for 12, the figure is
// built with two children and the id list 11, 13.
bool BoneAction::init(const std::vector<int>& animationIds) {
    if (!Node::init())
        return false;
    setDefaulteContentSize();
    for (int id : animationIds) {
        engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(id, true);
        if (!animation) {
            MyAssert(kSource, 75, "init", "false", "not found BoneAnimat by WindowID:%d", id);
            continue;
        }
        // The animation comes from a shared manager and may still carry actions from earlier use,
        // so it is stopped before it joins this figure.
        animation->stopAllActions();
        addChild(animation);
        // Recorded only after the animation was found and added, so the id at index i belongs to
        // child i. runBoneAction and the destructor rely on this pairing; adding or removing
        // children elsewhere would break it.
        m_vecAnimationIds.push_back(id);
        animation->setTag(CBoneAnimatManager::kInUse);
        // Stays hidden until runBoneAction picks it; otherwise all directions would be drawn on
        // top of each other.
        animation->setVisible(false);
    }
    return true;
}

void BoneAction::setDefaulteContentSize() {
    // The zero size is only a placeholder: the override below ignores it and sets the canvas size.
    setContentSize(engine::Size());
}

// Called with any size, for instance 100 x 50, the node still ends up kCanvas wide and high. The
// call names Node explicitly, since an unqualified call would come back to this override without
// end.
void BoneAction::setContentSize(const engine::Size& size) {
    (void)size;
    Node::setContentSize(engine::Size(kCanvas, kCanvas));
}

// Works in a fixed order: filter out calls that need no change, turn the direction into a child
// index, hide all children, then start and show the chosen one. The index serves both the child
// list and the id list, so it depends on the pairing kept by init.
void BoneAction::runBoneAction(int state, int direction) {
    // These calls return before anything is remembered. A request made while the figure is hidden
    // is therefore not taken as a repeat when it is made again after the figure becomes visible.
    // State 0 also leaves the running animation and the remembered pair as they are, so asking for
    // the earlier pair after it still counts as a repeat.
    if ((state == m_nLastState && direction == m_nLastDirection) || !isVisible() || getChildrenCount() == 0 ||
        state == 0)
        return;
    m_nLastState = state;
    m_nLastDirection = direction;
    // Mirrored directions count back from 8: 5 gives 3, 6 gives 2 and 7 gives 1. Others are used
    // unchanged, so 0 and 4 play their own animations.
    const int index = isMirrored(direction) ? 8 - direction : direction;
    engine::Array* children = getChildren();
    // Leaves the current animation untouched when no child has this index. Direction 8 is not
    // mirrored and stays 8, which is out of range for five children. The sign is tested first
    // because a negative number cast to an unsigned type would become a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= children->count())
        return;
    // Stops and hides every child, the chosen one included, so that at most one is visible
    // afterwards and its sequence starts from a stopped node.
    for (engine::Ref* object : children->data()) {
        auto* animation = static_cast<engine::Node*>(object);
        animation->stopAllActions();
        animation->setVisible(false);
    }
    auto* shown = static_cast<engine::Node*>(children->objectAtIndex(static_cast<std::size_t>(index)));
    // The animation manager travels with the node as its user object. When there is none of that
    // type, the sequence cannot be run and the node stays hidden, leaving the figure with nothing
    // shown.
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(shown->getUserObject())) {
        // Sequences are named by the animation id in decimal digits, so id 1203 runs the sequence
        // "1203". The state does not enter the name; a new state with the same direction runs the
        // same sequence from here again.
        manager->runSequenceNamed(std::to_string(m_vecAnimationIds[static_cast<std::size_t>(index)]));
        shown->setVisible(true);
    }
    // The flip is written for both outcomes, not only when mirroring, because one animation serves
    // two directions. Direction 5 flips the sprite of index 3, and a later direction 3 must turn
    // it back.
    if (engine::Sprite* sprite = mirrorSprite(shown))
        sprite->setFlipX(isMirrored(direction));
}
