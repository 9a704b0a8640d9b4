/*
 * Converts between property list XML and trees of reference-counted objects. Reading parses the
 * text with tinyxml2 and builds the tree by recursion in Reader; readAs then checks the kind of
 * the top container and replaces anything refused with an empty one. Writing walks the tree with a
 * matching recursion, and writeToFile saves the text only when every value could be written. The
 * two directions are not symmetric: all scalars are read as String, so a written Integer comes
 * back as its text.
 */
#include "engine/io/PropertyList.h"

#include <cstdio>
#include <cstring>
#include <tinyxml2.h>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Builds the tree for one document. Methods returning Ref* hand the caller a reference to release,
// and null means that `error` has been set.
struct Reader {
    std::string source;
    std::string error;

    // Keeps only the first error, which is the most exact one, and leaves later calls without
    // effect. It returns false so that a caller can report and leave in one statement.
    bool fail(const XMLElement* at, const std::string& what) {
        if (error.empty())
            error = what + (at ? " at line " + std::to_string(at->GetLineNum()) : std::string());
        return false;
    }

    // A leaf or container value; null on a malformed element.
    Ref* value(const XMLElement* e) {
        const char* tag = e->Name();
        if (!std::strcmp(tag, "dict")) {
            auto* d = new Dictionary();
            if (dictionary(e, d))
                return d;
            // Releasing the half-filled container also lets go of the values already put into it.
            d->release();
            return nullptr;
        }
        if (!std::strcmp(tag, "array")) {
            auto* a = new Array();
            if (array(e, a))
                return a;
            a->release();
            return nullptr;
        }
        // The tag name itself becomes the text, so <true/> reads as the String "true".
        if (!std::strcmp(tag, "true") || !std::strcmp(tag, "false"))
            return new String(tag);
        if (!std::strcmp(tag, "string") || !std::strcmp(tag, "integer") || !std::strcmp(tag, "real") ||
            !std::strcmp(tag, "date") || !std::strcmp(tag, "data")) {
            // GetText sees only leading text, so without this check "a<b/>c" would silently read
            // as "a".
            if (e->FirstChildElement()) {
                fail(e, std::string("element inside <") + tag + ">");
                return nullptr;
            }
            // GetText gives null for an element without text, so <string/> becomes an empty String
            // and not an error.
            const char* text = e->GetText();
            return new String(text ? text : "");
        }
        fail(e, std::string("unknown element <") + tag + ">");
        return nullptr;
    }

    bool dictionary(const XMLElement* e, Dictionary* out) {
        // Children come in pairs. For key, string, key, true: k is the first key and v the string;
        // k is then set to v, and the loop's step moves on to the second key.
        for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0)
                return fail(k, "expected <key>");
            const XMLElement* v = k->NextSiblingElement();
            if (!v)
                return fail(k, "key without a value");
            Ref* object = value(v);
            if (!object)
                return false;
            const char* key = k->GetText();
            out->setObject(object, key ? key : "");
            // value returned a reference of our own; after setObject the dictionary keeps the
            // object alive, so ours is given up.
            object->release();
            k = v;
        }
        return true;
    }

    bool array(const XMLElement* e, Array* out) {
        for (const XMLElement* v = e->FirstChildElement(); v; v = v->NextSiblingElement()) {
            Ref* object = value(v);
            if (!object)
                return false;
            out->addObject(object);
            object->release();
        }
        return true;
    }

    // The top container of the document: <plist> holding one value, or a bare
    // <dict> or <array>. Returns a new reference, or null.
    Ref* document(const char* data, unsigned long size) {
        if (!data) {
            fail(nullptr, "file missing");
            return nullptr;
        }
        // The elements belong to this local document and die with it, so the whole tree is built
        // before returning.
        tinyxml2::XMLDocument doc;
        if (doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
            fail(nullptr, doc.ErrorStr() ? doc.ErrorStr() : "not well-formed");
            return nullptr;
        }
        // Declarations, comments and a DOCTYPE are not elements, so they are skipped here.
        const XMLElement* root = doc.RootElement();
        if (!root) {
            fail(nullptr, "no root element");
            return nullptr;
        }
        const XMLElement* top = root;
        if (!std::strcmp(root->Name(), "plist")) {
            top = root->FirstChildElement();
            if (!top) {
                fail(root, "empty <plist>");
                return nullptr;
            }
            if (top->NextSiblingElement()) {
                fail(top->NextSiblingElement(), "more than one value in <plist>");
                return nullptr;
            }
        }
        if (std::strcmp(top->Name(), "dict") != 0 && std::strcmp(top->Name(), "array") != 0) {
            fail(top, std::string("top element <") + top->Name() + "> is not a dict or an array");
            return nullptr;
        }
        // The container check above comes first because value would also accept a lone scalar such
        // as <string>.
        return value(top);
    }
};

// Autoreleased, never null: an empty one when the data is refused. Why it was
// refused goes to `refusal` when given, else to the error log.
template <class T>
T* readAs(const char* data, unsigned long size, const std::string& source, std::string* refusal = nullptr) {
    Reader reader{source, {}};
    Ref* top = reader.document(data, size);
    // dynamic_cast of null is null, so a failed parse and a container of the wrong kind both end
    // in the branch below.
    T* result = dynamic_cast<T*>(top);
    // Only the wrong kind needs a reason here, since document has already recorded why it returned
    // null.
    if (top && !result)
        reader.fail(nullptr, "top element is of the other kind");
    if (!result) {
        if (top)
            top->release();
        // `refusal` is written only in this branch, so callers can take a refusal that is still
        // empty as success.
        if (refusal)
            *refusal = reader.error.empty() ? "not a property list" : reader.error;
        else
            errorLog("property list %s refused: %s", source.c_str(), reader.error.c_str());
        return createRefWith<T>(noInit);
    }
    result->autorelease();
    return result;
}

// Reads by name and reports a refusal through sayFileFault, which lowers the line for files of a
// damaged pack. A missing file arrives as null data and is refused as "file missing".
template <class T> T* readFile(const std::string& name, bool usePacks) {
    FileUtils& files = FileUtils::getInstance();
    unsigned long size = 0;
    unsigned char* data =
        usePacks ? files.getFileData(name, "rb", &size) : files.getFileDataFromDisk(name, "rb", &size);
    std::string refusal;
    T* result = readAs<T>(reinterpret_cast<const char*>(data), size, name, &refusal);
    // The tree is complete by now, so the buffer can go; delete[] on null does nothing.
    delete[] data;
    if (!refusal.empty())
        sayFileFault(name, LogLevel::Error, "property list " + name + " refused: " + refusal);
    return result;
}

void writeValue(tinyxml2::XMLPrinter& out, const Ref* object, const std::string& where, bool* ok);

// `where` is the path used in error lines: starting from the empty text, the third item of the
// array "levels" is "/levels/2".
void writeDictionary(tinyxml2::XMLPrinter& out, const Dictionary* d, const std::string& where, bool* ok) {
    out.OpenElement("dict");
    for (const auto& entry : d->entries()) {
        out.OpenElement("key");
        out.PushText(entry.first.c_str());
        out.CloseElement();
        writeValue(out, entry.second, where + "/" + entry.first, ok);
    }
    out.CloseElement();
}

void leaf(tinyxml2::XMLPrinter& out, const char* tag, const std::string& text) {
    out.OpenElement(tag);
    out.PushText(text.c_str());
    out.CloseElement();
}

std::string realText(double v) {
    char buffer[64];
    // 17 significant digits are enough to read any double back exactly; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// Tries each known type in turn. `ok` is only ever cleared, never set to true, so one bad value is
// remembered while the walk goes on and logs the others too.
void writeValue(tinyxml2::XMLPrinter& out, const Ref* object, const std::string& where, bool* ok) {
    if (auto* s = dynamic_cast<const String*>(object)) {
        leaf(out, "string", s->getString());
    } else if (auto* d = dynamic_cast<const Dictionary*>(object)) {
        writeDictionary(out, d, where, ok);
    } else if (auto* a = dynamic_cast<const Array*>(object)) {
        out.OpenElement("array");
        for (std::size_t i = 0; i < a->count(); ++i)
            writeValue(out, a->objectAtIndex(i), where + "/" + std::to_string(i), ok);
        out.CloseElement();
    } else if (auto* i = dynamic_cast<const Integer*>(object)) {
        leaf(out, "integer", std::to_string(i->getValue()));
    } else if (auto* r = dynamic_cast<const Double*>(object)) {
        leaf(out, "real", realText(r->getValue()));
    } else if (auto* f = dynamic_cast<const Float*>(object)) {
        char buffer[64];
        // 9 digits identify any float exactly. Formatting it with the 17 used for doubles would
        // only add digits: 0.1f is written as 0.100000001.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(f->getValue()));
        leaf(out, "real", buffer);
    } else if (auto* b = dynamic_cast<const Bool*>(object)) {
        out.OpenElement(b->getValue() ? "true" : "false");
        out.CloseElement();
    } else {
        // A null object also ends here. Nothing is written for the value, so inside a dictionary
        // its key stands alone and the text could not be read back; that is why callers must look
        // at `ok`.
        errorLog("property list: value at %s cannot be written", where.c_str());
        *ok = false;
    }
}

} // namespace

Dictionary* PropertyList::dictionaryFromFile(const std::string& name) {
    return readFile<Dictionary>(name, true);
}

Dictionary* PropertyList::dictionaryFromDiskFile(const std::string& name) {
    return readFile<Dictionary>(name, false);
}

Dictionary* PropertyList::dictionaryFromData(const char* data, unsigned long size,
                                             const std::string& source) {
    // No refusal text is passed, so readAs writes the error line itself.
    return readAs<Dictionary>(data, size, source);
}

// Like dictionaryFromData, but refused bytes are first saved next to the file, "a.plist" as
// "a.plist.bad", so that a later save of the settings does not destroy them. An earlier copy of
// that name is replaced.
Dictionary* PropertyList::settingsFromData(const char* data, unsigned long size, const std::string& path) {
    if (!data) {
        // Null becomes empty text, which the parser refuses, and gives writeDiskFile a valid
        // pointer.
        data = "";
        size = 0;
    }
    std::string refusal;
    Dictionary* result = readAs<Dictionary>(data, size, path, &refusal);
    if (refusal.empty())
        return result;
    const std::string kept = path + ".bad";
    if (writeDiskFile(kept, data, size))
        errorLog("property list %s refused: %s; kept as %s", path.c_str(), refusal.c_str(), kept.c_str());
    else
        errorLog("property list %s refused: %s; %s cannot be written, the file will be replaced",
                 path.c_str(), refusal.c_str(), kept.c_str());
    return result;
}

Dictionary* PropertyList::settingsFromDiskFile(const std::string& path) {
    unsigned long size = 0;
    // A missing file is an ordinary start state and gives an empty dictionary with no error line.
    // An existing empty file has a non-null buffer, so it goes on to be refused and kept. The path
    // is used as it is, without search paths or packs.
    unsigned char* data = isDiskFile(path) ? readDiskFile(path, &size) : nullptr;
    if (!data)
        return Dictionary::create();
    Dictionary* result = settingsFromData(reinterpret_cast<const char*>(data), size, path);
    delete[] data;
    return result;
}

Array* PropertyList::arrayFromFile(const std::string& name) {
    return readFile<Array>(name, true);
}

Array* PropertyList::arrayFromData(const char* data, unsigned long size, const std::string& source) {
    return readAs<Array>(data, size, source);
}

std::string PropertyList::toXml(const Dictionary* dictionary, bool* ok) {
    bool good = true;
    tinyxml2::XMLPrinter out;
    out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    out.OpenElement("plist");
    out.PushAttribute("version", "1.0");
    // A null dictionary is written as an empty <dict>, which reads back as an empty Dictionary.
    if (dictionary) {
        writeDictionary(out, dictionary, "", &good);
    } else {
        out.OpenElement("dict");
        out.CloseElement();
    }
    out.CloseElement();
    if (ok)
        *ok = good;
    // CStrSize counts the terminating zero, hence the minus one; the test keeps a size of 0 from
    // going below zero.
    return std::string(out.CStr(), out.CStrSize() > 0 ? out.CStrSize() - 1 : 0);
}

bool PropertyList::writeToFile(const Dictionary* dictionary, const std::string& path) {
    bool ok = true;
    std::string xml = toXml(dictionary, &ok);
    // Checked before the disk is touched, so a tree with an unwritable value leaves the existing
    // file as it was.
    if (!ok) {
        errorLog("property list %s not written", path.c_str());
        return false;
    }
    // A write that fails says why itself, once for the file until a write of it succeeds again: a save
    // retried at every change of a read-only or full disk's file is not a line each time.
    return writeDiskFile(path, xml.data(), xml.size());
}

} // namespace engine
