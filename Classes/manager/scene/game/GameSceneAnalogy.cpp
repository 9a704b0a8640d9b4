// The game scene's side of the scripted sequences: starting one, its begin
// and end, the resume after a checkpoint and the opening battle's skip button.
#include <array>

#include "Packets/analogyanimation/CGAnalogyAnimationEnd.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/SpriteButton.h"
#include "data/DataManager.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

// The opening battle's sheets, loaded by the loading scene in this group.
constexpr int kBattleAssetGroup = 4;
constexpr std::array<const char*, 4> kBattleAssets{{
    "images/ai/monster/bingboxianzi.plist",
    "images/ai/monster/guishou.plist",
    "images/ai/monster/guiwang.plist",
    "20130323/boneanimation/guiwang_stand.plist",
}};

// The holder stores the sequence as a plain Ref and this cast is unchecked, so nothing but an
// AnalogyAnimation may be put into the holder. An empty holder gives null.
AnalogyAnimation* held(const engine::RefPtr<engine::Ref>& sequence) {
    return static_cast<AnalogyAnimation*>(sequence.get());
}

} // namespace

// A sequence can outlive its holder when someone else still references it. It was created with a
// pointer to the scene, so it is detached here before that pointer goes stale.
GameScene::AnalogyHolder::~AnalogyHolder() {
    if (sequence)
        held(sequence)->detachGameScene();
}

bool GameScene::initAnalogyAnimation(int kind) {
    // These two kinds are not played from here. The server is told at once that they ended, and
    // neither the running flag nor the HUD is touched.
    if (kind == ANALOGYANIMATION_TYPE_BATTLE || kind == ANALOGYANIMATION_TYPE_SIT) {
        Packets::CGAnalogyAnimationEnd ended;
        ended.m_nKind = kind;
        SocketOutputStream::SendPacket(&ended);
        return true;
    }
    // The running flag has to be on before the sequence is created, because the test after the
    // creation reads it as "still running".
    setAnalogyAnimation(true, kind);
    // With a sequence already held, the state switches to the new kind but no second sequence is
    // created.
    if (!m_analogyAnimation.sequence) {
        AnalogyAnimation* sequence = AnalogyAnimation::createAnalogyAnimation(this, kind);
        // A sequence whose first step already ended it is not kept.
        if (sequence && DataManager::getInstance()->getAnalogyAnimation())
            m_analogyAnimation.sequence = engine::RefPtr<engine::Ref>(sequence);
    }
    return true;
}

void GameScene::setAnalogyAnimation(bool on, int kind) {
    // Turning off stores type 0, while the kind passed in still selects the cleanup: (false,
    // battle) stores 0 and releases the battle's sheets and music.
    int running = on ? kind : 0;
    if (kind == ANALOGYANIMATION_TYPE_BATTLE) {
        skipButton(on);
        if (!on) {
            CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
            for (const char* sheet : kBattleAssets)
                assets->disposeAssets(kBattleAssetGroup, sheet);
            disAnalogyResources();
        }
    }
    DataManager* state = DataManager::getInstance();
    state->setAnalogyAnimation(on);
    state->setAnalogyAnimationType(running);
    if (m_pHud)
        m_pHud->setVisible(!on);
    FightManager::getInstance()->setAnalogyAnimation(on);
    // Starting is complete here; the rest is teardown.
    if (on)
        return;
    if (m_analogyAnimation.sequence) {
        // Nothing of the sequence runs after its end.
        held(m_analogyAnimation.sequence)->unscheduleAllSteps();
        m_analogyAnimation.sequence = nullptr;
    }
    if (UIMainLogic* hud = getUIMainLogic())
        hud->initUIFunctionAnimtion_NULL();
}

void GameScene::reSartAnalogyAnimation() {
    if (m_analogyAnimation.sequence) {
        // The sequence may end during this call, and setAnalogyAnimation then empties the holder.
        // The local reference keeps the object alive until the call returns.
        engine::RefPtr<engine::Ref> keep = m_analogyAnimation.sequence;
        held(keep)->reSartAnalogyAnimation();
    }
}

void GameScene::skipButton(bool show) {
    if (!show) {
        if (m_pSkipButton)
            m_pSkipButton->removeFromParentAndCleanup(true);
        m_pSkipButton = nullptr;
        return;
    }
    // Showing twice keeps the first button.
    if (m_pSkipButton)
        return;
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(kSkipButtonPicture);
    SpriteButton* button = picture ? SpriteButton::createWithTexture(picture) : nullptr;
    if (!button)
        return;
    button->setOnClickItemCallback(this, SpriteButton::clickSelector(&GameScene::resetSkipButton));
    const engine::Size content = getContentSize();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The offset is half of what the content has beyond the visible area. With content 1000 wide,
    // 800 visible and a button width of 50, the offset is 100 and x becomes 850.
    const engine::Point offset((content.width - visible.width) / 2, (content.height - visible.height) / 2);
    const float width = button->getContentSize().width;
    button->setPosition(content.width - offset.x - width, content.height - offset.y - 2 * width);
    addChild(button, kSkipButtonZ);
    m_pSkipButton = engine::RefPtr<engine::Node>(button);
}

void GameScene::resetSkipButton(engine::Node* /*sender*/) {
    if (m_analogyAnimation.sequence) {
        // Skipping can end the sequence and empty the holder, so a reference is held across the
        // call.
        engine::RefPtr<engine::Ref> keep = m_analogyAnimation.sequence;
        held(keep)->skip();
    }
}

void GameScene::disAnalogyResources() {
    CustomAudio::shareCustomAudio()->disAnalogyMusic();
}
