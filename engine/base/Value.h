/*
 * Wraps plain values in reference-counted objects so they can be kept wherever a Ref is expected.
 * String holds text and parses it anew on each numeric call, while the other types share one
 * template that stores a single value. Contents can be changed in place, and everyone holding the
 * same object sees the change.
 */
#pragma once
// Boxed values, so that arrays, dictionaries, event payloads and user objects can hold them.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
public:
    explicit String(std::string s = {}) : m_string(std::move(s)) {}
    static String* create(const std::string& s);
    const std::string& getString() const { return m_string; }
    // The pointer is good only until the text is changed or the object is destroyed.
    const char* getCString() const { return m_string.c_str(); }
    void setString(const std::string& s) { m_string = s; }
    // The leading decimal number, as atoi reads it.
    int intValue() const;
    // Text that does not start with a number gives 0.
    float floatValue() const;
    double doubleValue() const;
    // True for "true" or a non-zero number.
    bool boolValue() const;
    std::size_t length() const { return m_string.size(); }
    // False for null and for any object that is not a String.
    bool isEqual(const Ref* other) const;

private:
    std::string m_string;
};

template <class T> class Boxed : public Ref {
public:
    explicit Boxed(T v = T()) : m_value(v) {}
    static Boxed* create(T v) { return createRefWith<Boxed>(noInit, v); }
    T getValue() const { return m_value; }
    void setValue(T v) { m_value = v; }

private:
    T m_value;
};

class Integer : public Boxed<int> {
public:
    using Boxed<int>::Boxed;
    // Hides the template's create, so callers get an Integer* instead of a Boxed<int>*.
    static Integer* create(int v);
};
class Double : public Boxed<double> {
public:
    using Boxed<double>::Boxed;
    static Double* create(double v);
};
class Float : public Boxed<float> {
public:
    using Boxed<float>::Boxed;
    static Float* create(float v);
};
class Bool : public Boxed<bool> {
public:
    using Boxed<bool>::Boxed;
    static Bool* create(bool v);
};
class Colour3Object : public Boxed<Colour3B> {
public:
    using Boxed<Colour3B>::Boxed;
    static Colour3Object* create(const Colour3B& v);
};

} // namespace engine
