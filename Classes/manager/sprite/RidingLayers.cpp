// The provisional weapon, wing and riding figures: each keeps what the player
// asks of it on an empty body.
#include "engine/graphics/Sprite.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/Weapon.h"
#include "manager/sprite/Wing.h"

namespace {

// An empty body sprite added to the layer (or its holder) and remembered as the body.
engine::Sprite* addBody(engine::Node* parent, engine::Sprite* body) {
    // A null body is handed back unattached, so that the callers' null checks make init fail. The
    // parent holds the sprite as its child; the callers keep a plain pointer to it.
    if (body)
        parent->addChild(body);
    return body;
}

// A dictionary and an empty body.
bool initLayer(engine::Node* layer, engine::RefPtr<engine::IntDictionary>& actions, engine::Sprite*& body) {
    // Both results go straight into the layer's own fields through the references.
    actions = engine::IntDictionary::create();
    body = addBody(layer, engine::Sprite::create());
    return body != nullptr;
}

// Death is never stored with a direction, so it goes in alone.
void playState(BaseSprite* layer, int state, int direction) {
    // When the pair is refused, only the state is set and the direction passed in is dropped.
    if (!layer->setDirectionAndState(direction, state))
        layer->setState(state);
}

void showDirection(engine::Sprite* body, int direction) {
    // Directions after down, up to and including up-left, use the mirrored picture. The flag is
    // written on each call, so turning back to another direction also undoes the mirroring.
    if (body)
        body->setFlipX(direction > SPRITE_DIRECTION_DOWN && direction <= SPRITE_DIRECTION_UP_LEFT);
}

} // namespace

Weapon* Weapon::createWeapon() {
    return engine::createNode<Weapon>();
}

bool Weapon::init() {
    // The base comes first: if it fails, no dictionary or body is made.
    return BaseSprite::init() && initLayer(this, m_pActionDic, m_pAction);
}

bool Weapon::initAction(int model, int job) {
    m_nModel = model;
    m_nJob = job;
    return true;
}

bool Weapon::setAction(bool loop, int state, int direction) {
    m_bLoop = loop;
    playState(this, state, direction);
    // Uses the direction asked for, not the stored one, so the body is mirrored even when
    // playState stored only the state.
    showDirection(m_pAction, direction);
    return true;
}

void Weapon::setOnHorse(bool riding) {
    m_bOnHorse = riding;
    // Replays the stored state and direction, and does so even when the riding flag did not
    // change. The replay also sets m_bLoop to true.
    setAction(true, m_nState, m_nDirection);
}

Wing* Wing::createWing() {
    return engine::createNode<Wing>();
}

bool Wing::init() {
    return BaseSprite::init() && initLayer(this, m_pActionDic, m_pAction);
}

bool Wing::initAction(int level, int job) {
    m_nLevel = level;
    m_nJob = job;
    return true;
}

bool Wing::setAction(bool loop, int state, int direction, bool force) {
    (void)loop, (void)force;
    playState(this, state, direction);
    showDirection(m_pAction, direction);
    return true;
}

void Wing::setOnHorse(bool riding) {
    // An unchanged flag ends here, so the action is replayed only on mounting or dismounting.
    if (riding == m_bOnHorse)
        return;
    m_bOnHorse = riding;
    setAction(true, m_nState, m_nDirection, false);
}

Beast* Beast::createBeast(bool withShadow) {
    return engine::createNode<Beast>(withShadow);
}

bool Beast::init(bool withShadow) {
    if (!BaseSprite::init())
        return false;
    m_pActionDic = engine::IntDictionary::create();
    // The holder stands between the beast and its body: whatever moves the holder moves the body
    // with it, while the beast's own position stays as it is.
    m_pHolder = static_cast<engine::Sprite*>(addBody(this, engine::Sprite::create()));
    if (!m_pHolder)
        return false;
    // The cast gives both branches the same pointer type; the body is then handled as a plain
    // sprite whether or not it comes with a shadow.
    engine::Sprite* body =
        withShadow ? static_cast<engine::Sprite*>(ActionModel::create()) : engine::Sprite::create();
    m_pAction = addBody(m_pHolder, body);
    return m_pAction != nullptr;
}

bool Beast::initAction(int kind, int model, int job, int extra, bool background) {
    (void)extra, (void)background;
    m_nKind = kind;
    m_nModel = model;
    (void)job;
    return true;
}

bool Beast::setAction(bool loop, bool restart, int state, int direction, bool skipJump) {
    (void)loop, (void)restart, (void)skipJump;
    playState(this, state, direction);
    showDirection(m_pAction, direction);
    return true;
}

bool Beast::setAction(bool loop, int state, int direction, bool skipJump) {
    // The shorter form counts as a restart.
    return setAction(loop, true, state, direction, skipJump);
}

float Beast::getAddAction() const {
    // The height is that of the holder inside the beast, not of the beast on the map. The holder
    // is not checked, so this may be called only after a successful init.
    return m_pHolder->getPositionY();
}
