#pragma once
// Actions that change one property of a node over their duration: scale,
// rotation, opacity, colour; and blinking.
//
// They share one shape (TweenAction): at start the property's current value is
// read, the action decides where it heads, each step interpolates, and the step
// at t = 1 sets the end value exactly. Opacity and colour act on coloured nodes
// only (anything answering RGBAProtocol); on other nodes they do nothing.
#include <cstdint>

#include "engine/base/Colour.h"
#include "engine/scene/Action.h"

namespace engine {

template <int N> struct TweenValue {
    float v[N] = {};
};

// How a tween reads and writes its property; see the definitions in the .cpp.
struct ScaleProperty {
    static constexpr int kCount = 2;
    static bool get(const Node* node, TweenValue<2>* out);
    static void set(Node* node, const TweenValue<2>& value);
};
struct RotationProperty {
    static constexpr int kCount = 1;
    static bool get(const Node* node, TweenValue<1>* out);
    static void set(Node* node, const TweenValue<1>& value);
};
struct OpacityProperty {
    static constexpr int kCount = 1;
    static bool get(const Node* node, TweenValue<1>* out);
    static void set(Node* node, const TweenValue<1>& value);
};
struct ColourProperty {
    static constexpr int kCount = 3;
    static bool get(const Node* node, TweenValue<3>* out);
    static void set(Node* node, const TweenValue<3>& value);
};

template <class Property> class TweenAction : public ActionInterval {
public:
    using Value = TweenValue<Property::kCount>;

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        Value current;
        m_active = Property::get(target, &current);
        if (m_active)
            begin(current);
    }

    void update(float t) override {
        if (!m_active || !m_target)
            return;
        if (t == 1.0f) {
            Property::set(m_target, m_end);
            return;
        }
        Value value;
        for (int i = 0; i < Property::kCount; ++i)
            value.v[i] = m_from.v[i] + (m_to.v[i] - m_from.v[i]) * t;
        Property::set(m_target, value);
    }

protected:
    // Sets m_from, m_to (where the interpolation heads) and m_end (what the
    // last step sets; the same value unless the action says otherwise).
    virtual void begin(const Value& current) = 0;

    Value m_from, m_to, m_end;
    bool m_active = false;
};

class ScaleTo : public TweenAction<ScaleProperty> {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;

protected:
    void begin(const Value& current) override;
    float m_scaleX = 1, m_scaleY = 1;
};

// Multiplies the scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    void begin(const Value& current) override;
};

// Turns the short way round (at most 180 degrees) and ends on the angle given.
class RotateTo : public TweenAction<RotationProperty> {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;

protected:
    void begin(const Value& current) override;
    float m_angle = 0;
};

class RotateBy : public TweenAction<RotationProperty> {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    void begin(const Value& current) override;
    float m_angle = 0;
};

// From the current opacity to the one given.
class FadeTo : public TweenAction<OpacityProperty> {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;

protected:
    void begin(const Value& current) override;
    uint8_t m_opacity = 255;
};

// From transparent to opaque, whatever the opacity at start.
class FadeIn : public TweenAction<OpacityProperty> {
public:
    static FadeIn* create(float duration);
    bool init(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override; // a fade out

protected:
    void begin(const Value& current) override;
};

// From opaque to transparent, whatever the opacity at start.
class FadeOut : public TweenAction<OpacityProperty> {
public:
    static FadeOut* create(float duration);
    bool init(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override; // a fade in

protected:
    void begin(const Value& current) override;
};

class TintTo : public TweenAction<ColourProperty> {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool init(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;

protected:
    void begin(const Value& current) override;
    Colour3B m_colour;
};

// Adds to each channel; the result is kept within 0 to 255.
class TintBy : public TweenAction<ColourProperty> {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    void begin(const Value& current) override;
    int16_t m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
};

// Shows and hides the target `times` times over the duration; its visibility
// at start is restored when the action ends.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int times);
    bool init(float duration, unsigned int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

protected:
    unsigned int m_times = 0;
    bool m_originalVisible = true;
};

extern template class TweenAction<ScaleProperty>;
extern template class TweenAction<RotationProperty>;
extern template class TweenAction<OpacityProperty>;
extern template class TweenAction<ColourProperty>;

} // namespace engine
