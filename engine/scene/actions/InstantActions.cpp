/*
 * Changes the target or calls a stored function on update, whatever the progress passed in. The
 * create methods hand their arguments through createAction to init, and clone builds a fresh
 * action from the stored values. The call actions build on one another: CallFuncND wraps its data
 * into a one-argument function that CallFuncN's update runs, and both use CallFunc's kept object.
 */
#include "engine/scene/actions/InstantActions.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

// --- visibility ---

Show* Show::create() {
    return createAction<Show>();
}

void Show::update(float) {
    if (m_target)
        m_target->setVisible(true);
}

Show* Show::clone() const {
    return create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return createAction<Hide>();
}

void Hide::update(float) {
    if (m_target)
        m_target->setVisible(false);
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return createAction<ToggleVisibility>();
}

void ToggleVisibility::update(float) {
    if (m_target)
        m_target->setVisible(!m_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}

// Toggling twice restores the first state, so the action is its own opposite.
ToggleVisibility* ToggleVisibility::reverse() const {
    return create();
}

// --- removal and placement ---

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAction<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    // The action manager keeps the target alive until this step returns.
    if (m_target)
        m_target->removeFromParentAndCleanup(m_cleanup);
}

RemoveSelf* RemoveSelf::clone() const {
    return create(m_cleanup);
}

Place* Place::create(const Point& position) {
    return createAction<Place>(position);
}

bool Place::init(const Point& position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    if (m_target)
        m_target->setPosition(m_position);
}

Place* Place::clone() const {
    return create(m_position);
}

// --- calls ---

CallFunc* CallFunc::create(std::function<void()> fn, Ref* keepAlive) {
    return createAction<CallFunc>(std::move(fn), keepAlive);
}

CallFunc::~CallFunc() {}

bool CallFunc::init(std::function<void()> fn, Ref* keepAlive) {
    m_fn = std::move(fn);
    keep(keepAlive);
    return true;
}

void CallFunc::keep(Ref* object) {
    m_keepAlive.reset(object);
}

void CallFunc::update(float) {
    if (m_fn)
        m_fn();
}

// The copy holds the kept object itself, so it can outlive this action.
CallFunc* CallFunc::clone() const {
    return create(m_fn, m_keepAlive.get());
}

// A call has no opposite to run, so the reversed action makes the same call.
CallFunc* CallFunc::reverse() const {
    return clone();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn, Ref* keepAlive) {
    return createAction<CallFuncN>(std::move(fn), keepAlive);
}

bool CallFuncN::init(std::function<void(Node*)> fn, Ref* keepAlive) {
    // Goes to m_fnNode and leaves the base's m_fn empty, as the overriding update reads only
    // m_fnNode.
    m_fnNode = std::move(fn);
    keep(keepAlive);
    return true;
}

void CallFuncN::update(float) {
    if (m_fnNode)
        m_fnNode(m_target);
}

CallFuncN* CallFuncN::clone() const {
    return create(m_fnNode, m_keepAlive.get());
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> fn, void* data, Ref* keepAlive) {
    // Stays empty when fn is empty, so update skips it; a lambda around an empty function would
    // count as callable and throw when run.
    std::function<void(Node*)> call;
    if (fn)
        call = [fn = std::move(fn), data](Node* node) { fn(node, data); };
    // The data is an untyped pointer here, so nothing holds it: the caller must keep it valid for
    // as long as this action or a clone can run.
    return make(std::move(call), keepAlive, nullptr);
}

CallFuncND* CallFuncND::make(std::function<void(Node*)> fn, Ref* keepAlive, Ref* data) {
    return createAction<CallFuncND>(std::move(fn), keepAlive, data);
}

CallFuncND::~CallFuncND() {}

bool CallFuncND::init(std::function<void(Node*)> fn, Ref* keepAlive, Ref* data) {
    CallFuncN::init(std::move(fn), keepAlive);
    m_data.reset(data);
    return true;
}

CallFuncND* CallFuncND::clone() const {
    // m_fnNode already carries the data pointer; m_data is passed on only so that the copy holds
    // the Ref too.
    return make(m_fnNode, m_keepAlive.get(), m_data.get());
}

CallFuncND* CallFuncND::reverse() const {
    return clone();
}

} // namespace engine
