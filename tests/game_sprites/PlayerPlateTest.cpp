/*
 * Checks what surrounds a player's body: the plate with its labels, HP bar, titles and marks, and
 * the animations, sounds and countdown texts played on the figure. The fixture supplies pictures,
 * fixed font metrics, a small layout for the animation ids and database rows with texts and buffs,
 * which have to exist before a figure asks for them. The tests call setters on a figure whose
 * layers are built and compare texts, computed positions, tags and running sequences. Timed
 * effects are driven by stepping the frame clock.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpriteFixture.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/CustomProgressBar.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/effect/LabelEffet.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "support/BoneAnimations.h"

namespace {

// Two buffs with their animations, the guild-war halo and the level-up
// animation; the texts the plate joins to its own.
const char kRows[] = "INSERT INTO t_skill_effect (f_id, f_even_cut) VALUES (80, 501), (81, 502);\n"
                     "INSERT INTO t_language_flash (id, f_text) VALUES (19, 'peace'), (267, 'revive in '),"
                     " (100309, '''s party');\n";

class PlayerPlateTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        CustomAudio::purgeForTests();
        // The layout test adds up label widths and heights. Fixed metrics keep these from
        // depending on the fonts installed on the machine.
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
        picture(BaseSprite::kTransparentImage, 1, 1);
        picture("title.png", 120, 50);
        picture("images/icon1/icon_fix_2.png", 12, 10);
        picture(Player::kFactionWarFlagImage, 20, 30);
        addFrame(Player::kDefaultFrame);
        std::string sql = kRows;
        // Writes a bone row and a layout file for the four ids. The first timeline is named after
        // the id and the second is 502, so a node loaded for buff 80 can also run the sequence of
        // buff 81. The content size of 40 x 20 enters the positions expected later.
        for (int id : {501, 502, Player::kFactionWarHalo, Player::kLevelUpAnimation}) {
            sql += testsupport::boneRowSql({id, "b" + std::to_string(id) + ".ccbi"});
            // Each layout carries the sequences of both buffs.
            testsupport::writeLayoutSource(
                temp, "package/bones/b" + std::to_string(id) + ".ccbi",
                "timeline 0 \"" + std::to_string(id) +
                    "\" 5\ntimeline 1 \"502\" 5\nnode CCNode\n  size contentSize 40 20\n");
        }
        openDb(sql);
    }
    void TearDown() override {
        CBoneAnimatManager::dispose();
        CCBLoader::Release();
        CustomAudio::purgeForTests();
        SpriteTest::TearDown();
    }

    Player* playerOnStage() {
        Player* player = Player::createPlayer();
        scene->addChild(player);
        player->initAction(0, false);
        return player;
    }
    // A frame of the 120 x 50 picture cut to that size.
    static void titleFrame(const std::string& name, float width, float height) {
        // The frames share one texture and differ only in the rectangle, so a title is as large as
        // the width and height passed in.
        engine::Texture2D* art = engine::TextureCache::getInstance()->addImage("title.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(art, engine::Rect(0, 0, width, height)), name);
    }
    static std::string runningSequence(engine::Node* node) {
        // The animation manager hangs on the node as its user object. Without one the result is an
        // empty string, so the comparison fails instead of following a null pointer.
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject());
        return manager ? manager->getRunningSequenceName() : std::string();
    }
};

} // namespace

TEST_F(PlayerPlateTest, TextsJoinServerNamesToFixedTexts) {
    Player* player = playerOnStage();
    const struct {
        std::function<void()> set;
        engine::LabelTTF* label;
        std::string text;
    } cases[] = {
        {[&] { player->setPlayerName("Ann"); }, player->getNameLabel(), "  Ann"},
        {[&] { player->setPlayerName("%s%n%d"); }, player->getNameLabel(), "  %s%n%d"},
        {[&] { player->setFactionName("G%s"); }, player->getFactionLabel(), "  [G%s]"},
        {[&] { player->setFactionName(""); }, player->getFactionLabel(), ""},
        {[&] { player->setPlayerTeamName("T%d"); }, player->getTeamLabel(), "T%d's party"},
        {[&] { player->setShowHeping(true); }, player->getHepingLabel(), "  peace"},
        {[&] { player->setShowHeping(false); }, player->getHepingLabel(), ""},
    };
    // The setters run in order on one figure, so a later row also has to replace what an earlier
    // one left. The percent signs come through as typed: names are joined as text and not used as
    // a format.
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(c.label->getString(), c.text);
        EXPECT_EQ(c.label->getColor(), engine::Colour3B(255, 254, 0));
        EXPECT_EQ(c.label->getFontName(), "Arial");
        EXPECT_EQ(c.label->getFontSize(), 16);
    }
    // The figure keeps the raw name, without the two spaces the label puts in front.
    EXPECT_EQ(player->getName(), "%s%n%d");
    EXPECT_TRUE(player->getTeamLabel()->isVisible());
    player->setPlayerTeamName("");
    // An empty party name only hides the label, so its visibility and not its text tells whether a
    // party is shown.
    EXPECT_FALSE(player->getTeamLabel()->isVisible());
    EXPECT_EQ(player->getTeamLabel()->getString(), "T%d's party") << "the text stays";
    // Without the bar's frames there is no HP bar, and setting it does nothing.
    EXPECT_EQ(player->getHaemalStrand(), nullptr);
    player->setHaemalStrand(50);
}

TEST_F(PlayerPlateTest, TheHpBarFillsFromTheLeftOverItsBackground) {
    // The bar is made while the layers are built, so its frames have to be registered before the
    // figure goes on stage.
    addFrame("ui_zudui_bar_1.png");
    addFrame("ui_interface_bar_background.png");
    Player* player = playerOnStage();
    CustomProgressBar* bar = player->getHaemalStrand();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), player->getPlateNode());
    EXPECT_EQ(bar->getZOrder(), 1);
    EXPECT_EQ(bar->getPosition(), engine::Point(0, 120));
    // A midpoint x of 0 pins the left edge, and a change rate of (1, 0) varies only the width. At
    // 50 percent the left half shows at full height.
    EXPECT_EQ(bar->getMidpoint(), engine::Point(0, 1));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Point(1, 0));
    EXPECT_EQ(bar->getPercentage(), 100);
    player->setHaemalStrand(50);
    EXPECT_EQ(bar->getPercentage(), 50);

    // With true the texts go while plate and bar stay; with false the whole plate is hidden.
    // showInformation comes between so that the second call starts from the shown state.
    player->hiddenInformation(true);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(player->getNameLabel()->isVisible());
    EXPECT_FALSE(player->getHepingLabel()->isVisible());
    EXPECT_TRUE(player->getPlateNode()->isVisible());
    player->showInformation();
    player->hiddenInformation(false);
    EXPECT_FALSE(player->getPlateNode()->isVisible());
    player->showInformation();
    EXPECT_TRUE(player->getPlateNode()->isVisible());
    EXPECT_TRUE(player->getNameLabel()->isVisible());
}

TEST_F(PlayerPlateTest, ThePlateIsLaidOutAroundTheNameLine) {
    Player* player = playerOnStage();
    player->setPlayerName("Ann");
    // An empty guild name: the name alone is centred on x = 0, at 1.2 x 120.
    EXPECT_EQ(player->getNameLabel()->getPosition(), engine::Point(0, 144));
    player->setFactionName("G");
    // Guild and name form one line centred on x = 0. With widths of 40 and 60 it would run from
    // -50 to 50: the guild's centre at -50 + 20 = -30 and the name's at -50 + 40 + 30 = 20.
    const float guild = player->getFactionLabel()->getContentSize().width;
    const float name = player->getNameLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(player->getFactionLabel()->getPositionX(), -(guild + name) / 2 + guild / 2);
    EXPECT_FLOAT_EQ(player->getNameLabel()->getPositionX(), -(guild + name) / 2 + guild + name / 2);
    const float nameH = player->getNameLabel()->getContentSize().height;
    ASSERT_GT(nameH, 0);

    // A small title at its size, a large one as 106 x 40.
    titleFrame("ui_CHBt_1.png", 30, 20);
    titleFrame("ui_CHBt_2.png", 120, 50);
    const struct {
        int id;
        float width, height;
    } titles[] = {{1, 30, 20}, {2, 106, 40}};
    for (const auto& t : titles) {
        player->setPlayerAppellationName(t.id);
        // The scale of 0.8 does not enter the position. The x terms cancel to 0, and the centre
        // lies half the unscaled height above 144: 144 + 10 = 154 for the small title and 144 + 20
        // = 164 for the large one.
        EXPECT_FLOAT_EQ(player->getTitleImage()->getScale(), 0.8f);
        EXPECT_EQ(player->getTitleImage()->getPosition(),
                  engine::Point(-t.width / 2 + t.width / 2, 144 + t.height / 2))
            << t.id;
    }
    // There is no frame for title 3, so the image is scaled to 0 instead of still showing the last
    // title. Title 2 is set again because the sums below use its half height of 20.
    player->setPlayerAppellationName(3);
    EXPECT_EQ(player->getTitleImage()->getScale(), 0);
    player->setPlayerAppellationName(2);

    // The party line lifts the rows above it by its height.
    const float peaceY = player->getHepingLabel()->getPositionY();
    player->setPlayerTeamName("T");
    const float partyH = player->getTeamLabel()->getContentSize().height;
    ASSERT_GT(partyH, 0);
    EXPECT_FLOAT_EQ(player->getTeamLabel()->getPositionY(), 144 + partyH);
    EXPECT_FLOAT_EQ(player->getTitleImage()->getPositionY(), 144 + partyH + 20);
    // The height is checked in two ways: as a shift from the value read before the party was set,
    // and as a sum starting from the name line.
    EXPECT_FLOAT_EQ(player->getHepingLabel()->getPositionY(), peaceY + partyH);
    EXPECT_FLOAT_EQ(player->getHepingLabel()->getPositionY(), 144 + partyH + 1.2f * nameH);

    // The guild-war flag stands over the title and brings the halo.
    player->setFactionWarFlagImageVisible(true);
    engine::Sprite* flag = player->getFactionWarFlag();
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->getContentSize(), engine::Size(20, 30));
    EXPECT_EQ(flag->getPosition(), player->getTitleImage()->getPosition() + engine::Point(0, 30));
    ASSERT_NE(player->getFactionWarHalo(), nullptr);
    EXPECT_EQ(player->getFactionWarHalo()->getParent(), player);
    EXPECT_EQ(player->getFactionWarHalo()->getZOrder(), -2);
    EXPECT_EQ(runningSequence(player->getFactionWarHalo()), "190011");
    // Held so that the halo can still be examined after the player has dropped it. Hiding the flag
    // detaches the node and sets its tag back to 0.
    engine::RefPtr<engine::Node> halo(player->getFactionWarHalo());
    player->setFactionWarFlagImageVisible(false);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_EQ(player->getFactionWarHalo(), nullptr);
    EXPECT_EQ(halo->getParent(), nullptr);
    EXPECT_EQ(halo->getTag(), 0);
}

TEST_F(PlayerPlateTest, TheFixMarkNeedsGradeElevenAndTheBadgeAVipId) {
    Player* player = playerOnStage();
    engine::Texture2D* fix = engine::TextureCache::getInstance()->addImage("images/icon1/icon_fix_2.png");
    // The two conditions are tried apart: 250 at grade 10 and 99 at grade 11 leave the picture
    // out, and 250 at grade 11 shows it. The grade is set before setFix, the call that chooses the
    // picture.
    player->setGrade(10);
    player->setFix(250);
    EXPECT_NE(player->getFixMark()->getTexture(), fix);
    player->setGrade(11);
    player->setFix(99);
    EXPECT_NE(player->getFixMark()->getTexture(), fix);
    player->setFix(250);
    EXPECT_EQ(player->getFixMark()->getTexture(), fix);

    addFrame("vip12.png");
    engine::Texture2D* transparent =
        engine::TextureCache::getInstance()->addImage(BaseSprite::kTransparentImage);
    const struct {
        int id;
        std::string frame;
    } badges[] = {{1300, ""}, {1312, "vip12.png"}, {1313, ""}};
    // The order of the rows matters: 1313 follows a badge that was shown and has to put the
    // transparent picture back, not leave vip12 standing.
    for (const auto& b : badges) {
        player->setVIPLevel(b.id);
        if (b.frame.empty())
            EXPECT_EQ(player->getVIPBadge()->getTexture(), transparent) << b.id;
        else
            EXPECT_EQ(shownFrame(player->getVIPBadge()), b.frame) << b.id;
    }
}

TEST_F(PlayerPlateTest, HeadTitlesTakeTheNextTagAndSkipUnknownIds) {
    Player* player = playerOnStage();
    player->setPlayerName("Ann");
    addFrame("ph2.png");
    addFrame("ph3.png");
    auto ids = [](std::initializer_list<int> values) {
        engine::Array* list = engine::Array::create();
        for (int v : values)
            list->addObject(engine::Integer::create(v));
        return list;
    };
    // 14 is unknown and logged, and 5 has no frame, so two titles remain. Tags go by the place
    // among those shown and not by id: title 2 gets 5556 and title 3 gets 5557.
    player->refreshHeadTitle(ids({14, 2, 5, 3}));
    EXPECT_TRUE(capture.contains("bu cun zai de cheng hao ID:14"));
    EXPECT_FALSE(capture.contains("bu cun zai de cheng hao ID:5"))
        << "a known id without a frame is skipped silently";
    ASSERT_EQ(player->getHeadTitles()->count(), 2u);
    engine::Node* plate = player->getPlateNode();
    auto* second = dynamic_cast<engine::Sprite*>(plate->getChildByTag(5556));
    auto* third = dynamic_cast<engine::Sprite*>(plate->getChildByTag(5557));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(shownFrame(second), "ph2.png");
    EXPECT_EQ(shownFrame(third), "ph3.png");
    const float nameH = player->getNameLabel()->getContentSize().height;
    // The first title lies 3.2 name heights above the name line at 144. The next one is higher by
    // the height of the title below it.
    EXPECT_FLOAT_EQ(second->getPositionY(), 144 + 3.2f * nameH);
    EXPECT_FLOAT_EQ(third->getPositionY(), 144 + 3.2f * nameH + second->getContentSize().height);

    // A rebuild replaces them; in scene 20244 none shows.
    player->refreshHeadTitle(ids({3}));
    // Title 3 alone takes the first tag, 5556. If the titles of the first list were kept, one
    // would still be found under 5557.
    EXPECT_EQ(plate->getChildByTag(5557), nullptr);
    EXPECT_EQ(shownFrame(dynamic_cast<engine::Sprite*>(plate->getChildByTag(5556))), "ph3.png");
    DataManager::getInstance()->currentSceneId = Player::kNoHeadTitleScene;
    player->refreshHeadTitle(ids({2, 3}));
    EXPECT_EQ(plate->getChildByTag(5556), nullptr);
    EXPECT_EQ(player->getHeadTitles()->count(), 0u);
}

TEST_F(PlayerPlateTest, ASecondBuffReusesTheNodeAndRunsItsSequence) {
    Player* player = playerOnStage();
    player->setBuff(80);
    engine::RefPtr<engine::Node> buff(player->getBuffAnimation());
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->getParent(), player);
    EXPECT_EQ(buff->getZOrder(), -2);
    EXPECT_EQ(buff->getTag(), 1);
    // Centred on the 70 x 120 figure.
    EXPECT_EQ(buff->getPosition(), engine::Point(15, 50));
    EXPECT_EQ(runningSequence(buff.get()), "501");

    // The node made for 501 is kept, since its layout also has a timeline named 502 and only the
    // sequence changes. Buff 0 further down takes the node off; the RefPtr keeps it alive for the
    // last two checks.
    player->setBuff(81);
    EXPECT_EQ(player->getBuffAnimation(), buff.get());
    EXPECT_EQ(runningSequence(buff.get()), "502");

    player->setBuff(0);
    EXPECT_EQ(player->getBuffAnimation(), nullptr);
    EXPECT_EQ(buff->getParent(), nullptr);
    EXPECT_EQ(buff->getTag(), 0);
}

TEST_F(PlayerPlateTest, LevelUpAndRevivalPlayForTwoSecondsWithTheirSounds) {
    Player* player = playerOnStage();
    player->isUpGrade();
    engine::RefPtr<engine::Node> levelUp(player->getUpdateParticle());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getParent(), player);
    // The level-up plays 30 below the centred place (15, 50), while the revival later in the test
    // uses that place unchanged.
    EXPECT_EQ(levelUp->getPosition(), engine::Point(15, 50 - 30));
    EXPECT_EQ(runningSequence(levelUp.get()), "170002");
    // A second level-up while it plays adds none, but sounds.
    player->isUpGrade();
    EXPECT_EQ(player->getUpdateParticle(), levelUp.get());
    // The animation goes after 2 s, and 2.1 s is just past that. The player's pointer is cleared,
    // so the revival below can start a new one.
    frames.advance(2.1, 0.1f);
    EXPECT_EQ(player->getUpdateParticle(), nullptr);
    EXPECT_EQ(levelUp->getParent(), nullptr);
    EXPECT_EQ(levelUp->getTag(), 0);

    player->setCountDownTime(9);
    // Besides playing its animation, the revival clears the countdown time and puts the figure
    // into the stand state.
    player->goReLife();
    EXPECT_EQ(player->getCountDownTime(), 0);
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
    ASSERT_NE(player->getUpdateParticle(), nullptr);
    EXPECT_EQ(player->getUpdateParticle()->getPosition(), engine::Point(15, 50));
    frames.advance(2.1, 0.1f);
    EXPECT_EQ(player->getUpdateParticle(), nullptr);

    std::vector<std::string> sounds;
    // Calls other than playEffect are left out. The three sounds come from two level-ups, the
    // second of which added no animation, and one revival.
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->recorder()->calls())
        if (call.name == "playEffect")
            sounds.push_back(call.file);
    EXPECT_EQ(sounds, (std::vector<std::string>{"radio/sound/shengji.mp3", "radio/sound/shengji.mp3",
                                                "radio/sound/fuhuo.mp3"}));
}

TEST_F(PlayerPlateTest, ACountdownCountsDownOneTextASecond) {
    Player* player = playerOnStage();
    player->setPlayerName("Ann");
    // Held, so that a text that has gone cannot hand its address to a later one.
    std::vector<engine::RefPtr<engine::Node>> seen;
    std::vector<std::string> shown;
    std::vector<double> shownAt;
    double elapsed = 0;
    // Notes a countdown text and the time at the first frame it is found among the player's
    // children. A text can stay there for many frames, so those already held in seen are passed
    // over.
    auto collect = [&] {
        for (engine::Ref* child : player->getChildren()->data())
            if (auto* text = dynamic_cast<LabelEffet*>(child))
                if (std::none_of(seen.begin(), seen.end(), [&](const engine::RefPtr<engine::Node>& held) {
                        return held.get() == text;
                    })) {
                    seen.emplace_back(text);
                    shown.push_back(text->getLabel()->getString());
                    shownAt.push_back(elapsed);
                }
    };
    const struct {
        const char* what;
        std::vector<float> steps; // repeated in turn
    } paces[] = {
        {"60 frames a second", {1.0f / 60}},
        {"30 frames a second", {1.0f / 30}},
        {"50 frames a second, each step a little short in float", {1.0f / 50}},
        {"uneven frames", {0.007f, 0.023f, 0.041f, 0.016f, 0.0333f, 0.0191f}},
        {"a hundredth, then thirds", {0.01f, 0.33f, 0.33f, 0.33f}},
    };
    for (const auto& pace : paces) {
        SCOPED_TRACE(pace.what);
        // The lists start anew for this pace, but seen does not: a text left over from the pace
        // before must not be counted again.
        shown.clear();
        shownAt.clear();
        elapsed = 0;
        const double longest = *std::max_element(pace.steps.begin(), pace.steps.end());
        player->setCountDown(3);
        // Five simulated seconds for a count of three leave room for a further text to show up if
        // the count ran on. The remainder repeats the steps of the pace in turn.
        for (std::size_t frame = 0; elapsed < 5; ++frame) {
            const float dt = pace.steps[frame % pace.steps.size()];
            frames.step(dt);
            elapsed += dt;
            collect();
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"revive in 3", "revive in 2", "revive in 1"}));
        // Each text on the first frame of its second.
        for (std::size_t i = 0; i < shownAt.size(); ++i) {
            // Text i may not come before second i, and at most one longest step after it. At 30
            // frames a second the text for 2 is due between 1 s and about 1.033 s. The 1e-6 allows
            // for rounding in the sum.
            EXPECT_GE(shownAt[i], static_cast<double>(i) - 1e-6) << shown[i];
            EXPECT_LE(shownAt[i], static_cast<double>(i) + longest + 1e-6) << shown[i];
        }
        // The count runs as a tagged action on the name label, while its texts are children of the
        // player. Its end is therefore checked on the label.
        EXPECT_EQ(player->getNameLabel()->getActionByTag(Player::kCountDownTag), nullptr) << "it ends";
    }
    // A new countdown replaces the running one.
    shown.clear();
    // The count of 5 is replaced before a frame has run. Had it gone on, its first texts would
    // have appeared within the 1.5 s.
    player->setCountDown(5);
    player->setCountDown(0);
    frames.advance(1.5, 0.1f);
    collect();
    EXPECT_TRUE(shown.empty());
}

TEST_F(PlayerPlateTest, ThePlateHangsOnTheRiderWhileRiding) {
    Player* player = playerOnStage();
    // 256 is half the width of the 512 x 512 body node on which the plate hangs.
    EXPECT_EQ(player->getPlateNode()->getPosition(), engine::Point(256, 241));
    // A jump lifts the plate; standing again puts it back.
    player->setDirectionAndState(SPRITE_DIRECTION_DOWN, SPRITE_STATE_JUMP);
    player->setAction(false, true);
    EXPECT_EQ(player->getPlateNode()->getPositionY(), 256);
    player->setStand();
    EXPECT_EQ(player->getPlateNode()->getPosition(), engine::Point(256, 241));
    // Parent and height change together: the plate sits at 270 on the rider and at 241 on the
    // body, so dismounting has to restore both.
    player->setOnHorse(true, 5);
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getBeastPlayer()->getAction());
    EXPECT_EQ(player->getPlateNode()->getPosition(), engine::Point(256, 270));
    player->setOnHorse(false, 0);
    EXPECT_EQ(player->getPlateNode()->getParent(), player->getAction());
    EXPECT_EQ(player->getPlateNode()->getPosition(), engine::Point(256, 241));
}
