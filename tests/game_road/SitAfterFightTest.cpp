// The Sit button after the road's fight, as the launcher's default run plays it:
// the map point, the monster selected and the attack button pressed until it
// dies, then Sit. The role sits down and the meditation panel opens and stays,
// until its stand-up button, confirmed, stands the role up again.
#include "RoadFixture.h"

#include <gtest/gtest.h>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Control.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/sit/UIRealmTips01.h"

namespace {

// The meditation panel when it is drawn: shown and at a scale above zero, as are all its parents (a
// window hidden off the UI stack keeps its visible flag once shown again but stays at scale 0).
UIRealmTips01* shownPanel() {
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    auto* panel = hud ? dynamic_cast<UIRealmTips01*>(hud->getUIMainLogic()->getUISit()) : nullptr;
    for (engine::Node* up = panel; up; up = up->getParent())
        if (!up->isVisible() || up->getScaleX() == 0 || up->getScaleY() == 0)
            return nullptr;
    return panel;
}

} // namespace

TEST_F(Road, SitAfterTheFightSitsTheRoleWithItsPanelUntilStandUpIsConfirmed) {
    standin::StandInWorld world(standin::StandInWorld::Options{}, nullptr);
    standin::StandInWeb web(world.address(), nullptr);
    useWebService(web.address());
    m_world = &world;

    ROAD_TO_THE_WORLD();
    float at[2] = {0, 0};
    REACH("create role", locate("create role", at));
    tapAt(at[0], at[1]);
    REACH("first-login welcome", locate("guide", at));
    tapAt(at[0], at[1]);
    const auto started = [] {
        auto* cover = dynamic_cast<UIGuideNew*>(UIGuideLogic::getInstance()->getFirstLoginCover());
        return cover && cover->m_pLayer5 && cover->m_pLayer5->getScale() > 0;
    };
    REACH("first-login start", started() && locate("guide", at));
    tapAt(at[0], at[1]);
    REACH("first-login cover gone", !UIGuideLogic::getInstance()->getFirstLoginCover());
    REACH("the map point", locate("map point", at));
    tapAt(at[0], at[1]);
    for (int i = 0; i < 60; ++i)
        frame();

    // The fight as the launcher plays it: the monster tapped once, then the attack button once a second.
    REACH("monster 2001", locate("monster 2001", at));
    tapAt(at[0], at[1]);
    const auto monsterDead = [&] {
        const standin::StandInMeadow now = world.meadow();
        for (const standin::StandInMeadow::Monster& monster : now.monsters())
            if (monster.id == 2001)
                return !monster.alive;
        return false;
    };
    for (int press = 0; press < 30 && !monsterDead(); ++press) {
        REACH("the attack button", locate("attack button", at) || monsterDead());
        if (monsterDead())
            break;
        tapAt(at[0], at[1]);
        for (int i = 0; i < 60 && !monsterDead(); ++i)
            frame();
    }
    REACH("the monster's death", monsterDead());
    for (int i = 0; i < 120; ++i)
        frame();

    REACH("the Sit button", locate("hud dazuobutton", at));
    tapAt(at[0], at[1]);
    auto* own = dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
    ASSERT_TRUE(own);
    REACH("the role sits", own->getState() == SPRITE_STATE_SIT && shownPanel());
    // The own figure is drawn in its job's art, so the pose shows: not the still stand-in picture of a
    // figure whose job was unknown when it was built.
    engine::SpriteFrame* still =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(Player::kDefaultFrame);
    EXPECT_FALSE(own->getAction()->isFrameDisplayed(still)) << "the own figure has no art of its job";
    // Sitting lasts: nothing of the fight stands the role up or closes the panel.
    for (int i = 0; i < 180; ++i)
        frame();
    EXPECT_EQ(own->getState(), SPRITE_STATE_SIT);
    EXPECT_TRUE(shownPanel()) << "the meditation panel closed by itself";

    // The panel's stand-up button asks first; the confirmed request stands the role up and closes the panel.
    const auto tapControl = [&](engine::Control* control) {
        const engine::Size size = control ? control->getContentSize() : engine::Size();
        float point[2];
        ASSERT_TRUE(control &&
                    road::framePoint(control, engine::Point(size.width / 2, size.height / 2), point));
        tapAt(point[0], point[1]);
    };
    tapControl(controlCalling(shownPanel(),
                              engine::controlSelector(&UIRealmTips01::onClickButtonCallBack_UIRTBtn01)));
    UITips2* box = UITips2::getShared();
    REACH("the stand-up question", box && box->isVisible());
    EXPECT_EQ(box->getLabel()->getString(), "End the meditation and stand up?");
    // The box takes touches once the UI stack has stacked it, at the next frames.
    for (int i = 0; i < 30; ++i)
        frame();
    tapControl(controlCalling(box, engine::controlSelector(&UITips2::onClickButtonCallBack_Tips2Btn1)));
    REACH("the role stands", own->getState() != SPRITE_STATE_SIT && !shownPanel());
}
