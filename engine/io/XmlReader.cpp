/*
 * Wraps tinyxml2 so that callers see neither its pointers nor its error codes. XmlDocument owns
 * the parsed tree and XmlElement is a bare pointer into it, so an element must not be used after
 * its document is destroyed or parses again. loadFile fetches the bytes and hands them to parse,
 * which fills the tree or leaves it empty with the reason in m_error; rootElement then starts the
 * walk.
 */
#include "engine/io/XmlReader.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"

namespace engine {

std::string XmlElement::name() const {
    return m_element ? m_element->Name() : std::string();
}

// A null name matches an element of any name in tinyxml2, which is how children() walks them all.
XmlElement XmlElement::firstChild(const char* name) const {
    return XmlElement(m_element ? m_element->FirstChildElement(name) : nullptr);
}

XmlElement XmlElement::nextSibling(const char* name) const {
    return XmlElement(m_element ? m_element->NextSiblingElement(name) : nullptr);
}

bool XmlElement::hasAttribute(const char* name) const {
    return m_element && m_element->Attribute(name);
}

std::string XmlElement::attribute(const char* name, const std::string& defaultValue) const {
    const char* v = m_element ? m_element->Attribute(name) : nullptr;
    return v ? std::string(v) : defaultValue;
}

int XmlElement::intAttribute(const char* name, int defaultValue) const {
    return m_element ? m_element->IntAttribute(name, defaultValue) : defaultValue;
}

float XmlElement::floatAttribute(const char* name, float defaultValue) const {
    return m_element ? m_element->FloatAttribute(name, defaultValue) : defaultValue;
}

std::string XmlElement::text() const {
    // tinyxml2 gives text only when it comes first: an element that begins with a child element
    // gives the empty text here.
    const char* t = m_element ? m_element->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

XmlDocument::XmlDocument() : m_doc(new tinyxml2::XMLDocument()) {}

// Defined here because unique_ptr needs the complete tinyxml2 type to delete it, and the header
// only declares it.
XmlDocument::~XmlDocument() = default;

bool XmlDocument::loadFile(const std::string& name) {
    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance().getFileData(name, "rb", &size);
    if (!data) {
        // Drops the tree of an earlier load, so that rootElement gives null after a failure.
        m_doc->Clear();
        m_error = "file missing";
        sayFileFault(name, LogLevel::Error, "XML " + name + " not read: " + m_error);
        return false;
    }
    bool ok = parse(reinterpret_cast<const char*>(data), size, name);
    // parse can be followed by this delete because tinyxml2 parses its own copy of the bytes.
    delete[] data;
    return ok;
}

bool XmlDocument::parse(const char* data, std::size_t size, const std::string& source) {
    m_error.clear();
    if (!data || m_doc->Parse(data, size) != tinyxml2::XML_SUCCESS) {
        // The text is copied before Clear, which resets the document's error along with its tree.
        m_error = data && m_doc->ErrorStr() ? m_doc->ErrorStr() : "no data";
        m_doc->Clear();
        errorLog("XML %s not read: %s", source.c_str(), m_error.c_str());
        return false;
    }
    return true;
}

XmlElement XmlDocument::rootElement() const {
    return XmlElement(m_doc->RootElement());
}

} // namespace engine
