#include "engine/base/Value.h"

#include <cstdlib>

namespace engine {

String* String::create(const std::string& s) { return static_cast<String*>((new String(s))->autorelease()); }

int String::intValue() const { return std::atoi(m_string.c_str()); }
float String::floatValue() const { return static_cast<float>(std::atof(m_string.c_str())); }
double String::doubleValue() const { return std::atof(m_string.c_str()); }

bool String::boolValue() const {
    if (m_string == "true") return true;
    return std::atof(m_string.c_str()) != 0.0;
}

bool String::isEqual(const Ref* other) const {
    auto* s = dynamic_cast<const String*>(other);
    return s && s->m_string == m_string;
}

Integer* Integer::create(int v) { return static_cast<Integer*>((new Integer(v))->autorelease()); }
Double* Double::create(double v) { return static_cast<Double*>((new Double(v))->autorelease()); }
Float* Float::create(float v) { return static_cast<Float*>((new Float(v))->autorelease()); }
Bool* Bool::create(bool v) { return static_cast<Bool*>((new Bool(v))->autorelease()); }
Colour3Object* Colour3Object::create(const Colour3B& v) {
    return static_cast<Colour3Object*>((new Colour3Object(v))->autorelease());
}

} // namespace engine
