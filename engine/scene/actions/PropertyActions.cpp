/*
 * Gives the property tweens their start and end values and the accessors they read and write
 * through. At start TweenAction reads the property and, if the node has it, calls the action's
 * begin, which fills m_from, m_to and m_end; update then interpolates and writes through the same
 * property type. Relative actions work out their target in begin, so the outcome depends on the
 * node's state at that moment. Blink stands apart: it switches visibility directly and relies on
 * stop to put the old state back.
 */
#include "engine/scene/actions/PropertyActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/actions/ActionSupport.h"

namespace engine {

// These match the extern template declarations in the header, which keep other sources from
// instantiating the classes. A property declared there but absent here would fail at link time.
template class TweenAction<ScaleProperty>;
template class TweenAction<RotationProperty>;
template class TweenAction<OpacityProperty>;
template class TweenAction<ColourProperty>;

namespace {

// Interpolated channels are cut to whole bytes, kept within the byte range
// (an overshooting ease must not wrap round).
uint8_t toByte(float value) {
    // For example 300 becomes 255, -12 becomes 0 and 99.9 becomes 99.
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value)));
}

RGBAProtocol* coloured(Node* node) {
    // A cast across to the colour interface, so it is null for a node that lacks it. The getters
    // below turn that into false, which leaves the tween inactive for the whole run.
    return dynamic_cast<RGBAProtocol*>(node);
}
const RGBAProtocol* coloured(const Node* node) {
    return dynamic_cast<const RGBAProtocol*>(node);
}

} // namespace

// --- properties ---

bool ScaleProperty::get(const Node* node, TweenValue<2>* out) {
    out->v[0] = node->getScaleX();
    out->v[1] = node->getScaleY();
    return true;
}

void ScaleProperty::set(Node* node, const TweenValue<2>& value) {
    // One axis at a time: subclasses hook each setter.
    node->setScaleX(value.v[0]);
    node->setScaleY(value.v[1]);
}

bool RotationProperty::get(const Node* node, TweenValue<1>* out) {
    out->v[0] = node->getRotation();
    return true;
}

void RotationProperty::set(Node* node, const TweenValue<1>& value) {
    node->setRotation(value.v[0]);
}

bool OpacityProperty::get(const Node* node, TweenValue<1>* out) {
    const RGBAProtocol* rgba = coloured(node);
    if (!rgba)
        return false;
    out->v[0] = rgba->getOpacity();
    return true;
}

void OpacityProperty::set(Node* node, const TweenValue<1>& value) {
    // Bytes are made at this last moment; the tween itself keeps floats, so slow fades do not lose
    // their fractions from step to step.
    if (RGBAProtocol* rgba = coloured(node))
        rgba->setOpacity(toByte(value.v[0]));
}

bool ColourProperty::get(const Node* node, TweenValue<3>* out) {
    const RGBAProtocol* rgba = coloured(node);
    if (!rgba)
        return false;
    const Colour3B& c = rgba->getColor();
    out->v[0] = c.r;
    out->v[1] = c.g;
    out->v[2] = c.b;
    return true;
}

void ColourProperty::set(Node* node, const TweenValue<3>& value) {
    if (RGBAProtocol* rgba = coloured(node))
        rgba->setColor(Colour3B(toByte(value.v[0]), toByte(value.v[1]), toByte(value.v[2])));
}

// --- scale ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const {
    return create(m_duration, m_scaleX, m_scaleY);
}

void ScaleTo::begin(const Value& current) {
    m_from = current;
    m_to.v[0] = m_scaleX;
    m_to.v[1] = m_scaleY;
    m_end = m_to;
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleBy>(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const {
    // Needs its own override, since the inherited clone would build a ScaleTo that treats the
    // factors as final scales.
    return create(m_duration, m_scaleX, m_scaleY);
}

ScaleBy* ScaleBy::reverse() const {
    // Undoes the factor: a ScaleBy of 2 reverses to one of 0.5.
    return create(m_duration, 1 / m_scaleX, 1 / m_scaleY);
}

void ScaleBy::begin(const Value& current) {
    m_from = current;
    // The inherited fields hold factors here, applied to the scale found at start: 1.5 scaled by 2
    // heads for 3.
    m_to.v[0] = current.v[0] * m_scaleX;
    m_to.v[1] = current.v[1] * m_scaleY;
    m_end = m_to;
}

// --- rotation ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAction<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    m_angle = degrees;
    return true;
}

RotateTo* RotateTo::clone() const {
    return create(m_duration, m_angle);
}

void RotateTo::begin(const Value& current) {
    // std::fmod keeps the sign of the difference and gives a value between -360 and 360, so a
    // single correction below brings the turn within 180 either way. From 350 to 10 the difference
    // is -340, which becomes 20; the node turns through to 370 and the last step sets 10.
    float turn = std::fmod(m_angle - current.v[0], 360.0f);
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    m_from = current;
    m_to.v[0] = current.v[0] + turn;
    // The same direction as m_to, but the angle as given rather than a whole turn away.
    m_end.v[0] = m_angle;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAction<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    m_angle = degrees;
    return true;
}

RotateBy* RotateBy::clone() const {
    return create(m_duration, m_angle);
}

RotateBy* RotateBy::reverse() const {
    return create(m_duration, -m_angle);
}

void RotateBy::begin(const Value& current) {
    m_from = current;
    // The angle is not folded, so a turn of 720 makes two full rounds.
    m_to.v[0] = current.v[0] + m_angle;
    m_end = m_to;
}

// --- opacity ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAction<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    initWithDuration(duration);
    m_opacity = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(m_duration, m_opacity);
}

void FadeTo::begin(const Value& current) {
    m_from = current;
    m_to.v[0] = m_opacity;
    m_end = m_to;
}

FadeIn* FadeIn::create(float duration) {
    return createAction<FadeIn>(duration);
}

bool FadeIn::init(float duration) {
    return initWithDuration(duration);
}

FadeIn* FadeIn::clone() const {
    return create(m_duration);
}

ActionInterval* FadeIn::reverse() const {
    // Fading out undoes a fade in, which is why the return type is the common base and not FadeIn.
    return FadeOut::create(m_duration);
}

void FadeIn::begin(const Value&) {
    // The value read at start is ignored: a half transparent node jumps to 0 on the first step
    // before it fades up.
    m_from.v[0] = 0;
    m_to.v[0] = 255;
    m_end = m_to;
}

FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
    return initWithDuration(duration);
}

FadeOut* FadeOut::clone() const {
    return create(m_duration);
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(m_duration);
}

void FadeOut::begin(const Value&) {
    m_from.v[0] = 255;
    m_to.v[0] = 0;
    m_end = m_to;
}

// --- colour ---

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAction<TintTo>(duration, red, green, blue);
}

bool TintTo::init(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    initWithDuration(duration);
    m_colour = Colour3B(red, green, blue);
    return true;
}

TintTo* TintTo::clone() const {
    return create(m_duration, m_colour.r, m_colour.g, m_colour.b);
}

void TintTo::begin(const Value& current) {
    m_from = current;
    m_to.v[0] = m_colour.r;
    m_to.v[1] = m_colour.g;
    m_to.v[2] = m_colour.b;
    m_end = m_to;
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAction<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    initWithDuration(duration);
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return true;
}

TintBy* TintBy::clone() const {
    return create(m_duration, m_deltaR, m_deltaG, m_deltaB);
}

TintBy* TintBy::reverse() const {
    return create(m_duration, static_cast<int16_t>(-m_deltaR), static_cast<int16_t>(-m_deltaG),
                  static_cast<int16_t>(-m_deltaB));
}

void TintBy::begin(const Value& current) {
    m_from = current;
    // The sum may leave the byte range, as clamping happens when the colour is set. Red 200 with a
    // delta of 100 heads for 300, so it reaches 255 a little past half way and stays there.
    m_to.v[0] = current.v[0] + m_deltaR;
    m_to.v[1] = current.v[1] + m_deltaG;
    m_to.v[2] = current.v[2] + m_deltaB;
    m_end = m_to;
}

// --- blink ---

Blink* Blink::create(float duration, unsigned int times) {
    return createAction<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned int times) {
    initWithDuration(duration);
    m_times = times;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Remembered for stop, because the steps overwrite the visibility.
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    // Zero blinks would divide by zero below. At t = 1 the remainder would fall at the start of a
    // slice and could hide the target, so the last step leaves visibility to stop.
    if (!m_target || m_times == 0 || t >= 1.0f)
        return;
    // Each blink is one slice of the duration: hidden in its first half, shown in its second.
    const float slice = 1.0f / static_cast<float>(m_times);
    // With 2 blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 shown, and t = 0.6 leaves 0.1,
    // hidden again.
    const float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2);
}

void Blink::stop() {
    // Done before the base stop, while m_target is still known to be the node that was blinked.
    // This also covers an action stopped half way through a hidden phase.
    if (m_target)
        m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return create(m_duration, m_times);
}

Blink* Blink::reverse() const {
    // A blink run backwards is treated as the same blink.
    return clone();
}

} // namespace engine
