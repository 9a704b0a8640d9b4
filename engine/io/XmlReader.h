#pragma once
// A small reader of XML documents over tinyxml2. Elements are light handles
// into their document; a handle that found nothing is null (false) and every
// call on it answers with nothing or the default.
#include <cstddef>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace engine {

class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(const tinyxml2::XMLElement* element) : m_element(element) {}
    explicit operator bool() const { return m_element != nullptr; }

    // The empty text for a null element.
    std::string name() const;
    // The first child element (with that name when one is given), or null.
    XmlElement firstChild(const char* name = nullptr) const;
    // The next sibling element (with that name when one is given), or null.
    XmlElement nextSibling(const char* name = nullptr) const;

    bool hasAttribute(const char* name) const;
    std::string attribute(const char* name, const std::string& defaultValue = std::string()) const;
    // The default when the attribute is absent or not a number.
    int intAttribute(const char* name, int defaultValue = 0) const;
    float floatAttribute(const char* name, float defaultValue = 0.0f) const;
    // The element's text, or the empty text.
    std::string text() const;

    // Child elements in order: for (XmlElement c : e.children()) ...
    class Range;
    Range children() const;

private:
    friend class Range;
    const tinyxml2::XMLElement* m_element = nullptr;
};

class XmlElement::Range {
public:
    class Iterator {
    public:
        explicit Iterator(XmlElement e) : m_e(e) {}
        XmlElement operator*() const { return m_e; }
        Iterator& operator++() {
            m_e = m_e.nextSibling();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return m_e.m_element != o.m_e.m_element; }

    private:
        XmlElement m_e;
    };
    explicit Range(XmlElement first) : m_first(first) {}
    Iterator begin() const { return Iterator(m_first); }
    Iterator end() const { return Iterator(XmlElement()); }

private:
    XmlElement m_first;
};

inline XmlElement::Range XmlElement::children() const {
    return Range(firstChild());
}

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Reads the bytes through the file utilities (packs first). False, with
    // an error line and the reason in errorText, when the file is missing or
    // not well-formed.
    bool loadFile(const std::string& name);
    bool parse(const char* data, std::size_t size, const std::string& source = "<memory>");
    XmlElement rootElement() const;
    const std::string& errorText() const { return m_error; }

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_doc;
    std::string m_error;
};

} // namespace engine
