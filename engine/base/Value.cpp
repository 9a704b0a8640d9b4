#include "engine/base/Value.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/base/Create.h"

namespace engine {

String* String::create(const std::string& s) {
    return createRefWith<String>(noInit, s);
}

int String::intValue() const {
    // The number the text starts with, as atoi reads it; a number past the int range is held to its
    // bound (atoi's result there is undefined).
    const long value = std::strtol(m_string.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
float String::floatValue() const {
    return static_cast<float>(std::atof(m_string.c_str()));
}
double String::doubleValue() const {
    return std::atof(m_string.c_str());
}

bool String::boolValue() const {
    if (m_string == "true")
        return true;
    return std::atof(m_string.c_str()) != 0.0;
}

bool String::isEqual(const Ref* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_string == m_string;
}

Integer* Integer::create(int v) {
    return createRefWith<Integer>(noInit, v);
}
Double* Double::create(double v) {
    return createRefWith<Double>(noInit, v);
}
Float* Float::create(float v) {
    return createRefWith<Float>(noInit, v);
}
Bool* Bool::create(bool v) {
    return createRefWith<Bool>(noInit, v);
}
Colour3Object* Colour3Object::create(const Colour3B& v) {
    return createRefWith<Colour3Object>(noInit, v);
}

} // namespace engine
