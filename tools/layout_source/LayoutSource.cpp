/*
 * Compiles a line-based text into an engine LayoutDocument and can write it to a file. compile
 * feeds the source line by line to Compiler, which splits a line into tokens and picks a handler
 * by the first word; the handlers read their operands through a Cursor. Indentation, two spaces a
 * level, decides which open node a line belongs to, so the order of lines matters: a parent comes
 * before its contents, and a timeline before the callbacks and keys that name it. The first error
 * ends the work, and the caller's document is replaced only after full success.
 */
#include "tools/layout_source/LayoutSource.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/layout/LayoutWriter.h"

namespace layoutsource {

namespace {

using engine::LayoutPropertyType;

// How the values of a kind are written, one letter a token: f float, n the
// integer slot, u the next unsigned slot, o an optional unsigned slot (the
// stored type), t a target word into the next unsigned slot, b a boolean,
// y a byte, s a quoted text.
struct Kind {
    const char* name;
    LayoutPropertyType type;
    const char* shape;
};

// The shape drives parseValue, so a new kind that uses the known letters needs only a row here. A
// letter without a case there would read nothing and report nothing.
const Kind kKinds[] = {
    {"position", LayoutPropertyType::Position, "ffo"},
    {"size", LayoutPropertyType::Size, "ffo"},
    {"point", LayoutPropertyType::Point, "ff"},
    {"pointLock", LayoutPropertyType::PointLock, "ff"},
    {"scaleLock", LayoutPropertyType::ScaleLock, "ffo"},
    {"degrees", LayoutPropertyType::Degrees, "f"},
    {"integer", LayoutPropertyType::Integer, "n"},
    {"float", LayoutPropertyType::Float, "f"},
    {"floatVar", LayoutPropertyType::FloatVar, "ff"},
    {"check", LayoutPropertyType::Check, "b"},
    {"spriteFrame", LayoutPropertyType::SpriteFrame, "ss"},
    {"texture", LayoutPropertyType::Texture, "s"},
    {"byte", LayoutPropertyType::Byte, "y"},
    {"colour3", LayoutPropertyType::Colour3, "yyy"},
    {"colour4FVar", LayoutPropertyType::Colour4FVar, "ffffffff"},
    {"flip", LayoutPropertyType::Flip, "bb"},
    {"blendFunc", LayoutPropertyType::BlendFunc, "uu"},
    {"fntFile", LayoutPropertyType::FntFile, "s"},
    {"text", LayoutPropertyType::Text, "s"},
    {"fontTTF", LayoutPropertyType::FontTTF, "s"},
    {"integerLabeled", LayoutPropertyType::IntegerLabeled, "n"},
    {"block", LayoutPropertyType::Block, "st"},
    {"animation", LayoutPropertyType::Animation, "ss"},
    {"file", LayoutPropertyType::NestedFile, "s"},
    {"string", LayoutPropertyType::String, "s"},
    {"blockControl", LayoutPropertyType::BlockControl, "stu"},
    {"floatScale", LayoutPropertyType::FloatScale, "fo"},
    {"floatXY", LayoutPropertyType::FloatXY, "ff"},
};

// Names match exactly, case included; null means the kind is unknown.
const Kind* findKind(const std::string& name) {
    for (const Kind& kind : kKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// The quoted flag is kept because the text alone cannot tell "5" in quotes from the number 5, and
// because a quoted text may be empty.
struct Token {
    std::string text;
    bool quoted = false;
};

// Reads the tokens of one line and its indentation; false (with the reason) for a broken quote.
bool tokenize(const std::string& line, std::size_t* indent, std::vector<Token>* tokens, std::string* why) {
    // Only spaces count as indentation; a tab ends it and is then skipped as a blank.
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    *indent = i;
    while (i < line.size()) {
        const char c = line[i];
        // Skipping the carriage return lets sources with CRLF line ends read the same as those
        // with LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // Three escapes exist: quote, backslash and n. Since the source is split at line
                // feeds before it gets here, \n is the only way to put a line break into a text.
                if (d == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\' && line[i] != 'n')) {
                        *why = "bad escape in a text";
                        return false;
                    }
                    token.text += line[i] == 'n' ? '\n' : line[i];
                    ++i;
                    continue;
                }
                token.text += d;
            }
            if (!closed) {
                *why = "unterminated text";
                return false;
            }
        } else {
            // A quote also ends a word, so abc"def" gives two tokens. The first character is
            // neither a blank nor a quote, so an unquoted token has at least one character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
                token.text += line[i++];
        }
        tokens->push_back(std::move(token));
    }
    return true;
}

// Reads the tokens of one line from left to right, one method for each sort of operand. A method
// returns false with the reason in why, and the line is then given up, so nothing winds the
// position back. It holds a reference to the token vector, which must outlive it.
class Cursor {
public:
    Cursor(const std::vector<Token>& tokens, std::size_t at) : m_tokens(tokens), m_at(at) {}

    bool atEnd() const { return m_at >= m_tokens.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &m_tokens[m_at]; }

    // Refuses a quoted token, so a text cannot stand in for a number, a keyword or a property
    // name.
    bool word(std::string* out, std::string* why, const char* what) {
        if (atEnd() || m_tokens[m_at].quoted) {
            *why = std::string("expected ") + what;
            return false;
        }
        *out = m_tokens[m_at++].text;
        return true;
    }
    // A word, or a quoted text for a name that holds blanks.
    bool name(std::string* out, std::string* why, const char* what) {
        if (!atEnd() && m_tokens[m_at].quoted) {
            *out = m_tokens[m_at++].text;
            return true;
        }
        return word(out, why, what);
    }
    // The counterpart of word: the quotes are required even when the text has no blanks.
    bool text(std::string* out, std::string* why) {
        if (atEnd() || !m_tokens[m_at].quoted) {
            *why = "expected a quoted text";
            return false;
        }
        *out = m_tokens[m_at++].text;
        return true;
    }
    bool number(float* out, std::string* why) {
        std::string word;
        if (!this->word(&word, why, "a number"))
            return false;
        char* end = nullptr;
        // strtof sets errno on a range error but does not clear it on success, so an old value
        // would make a good number fail.
        errno = 0;
        const float value = std::strtof(word.c_str(), &end);
        // The whole word must be used up, so 12px is refused, and so is 1e50, which overflows a
        // float.
        if (word.empty() || *end != '\0' || errno == ERANGE) {
            *why = "expected a number, got '" + word + "'";
            return false;
        }
        *out = value;
        return true;
    }
    // Both bounds are inclusive. They are long long so that one method serves the signed and the
    // unsigned 32-bit range as well as a byte; callers can then narrow the result without loss.
    bool integer(long long min, long long max, long long* out, std::string* why) {
        std::string word;
        if (!this->word(&word, why, "a whole number"))
            return false;
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0' || errno == ERANGE || value < min || value > max) {
            *why = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                   ", got '" + word + "'";
            return false;
        }
        *out = value;
        return true;
    }
    bool boolean(bool* out, std::string* why) {
        std::string word;
        if (!this->word(&word, why, "true or false"))
            return false;
        if (word != "true" && word != "false") {
            *why = "expected true or false, got '" + word + "'";
            return false;
        }
        *out = word == "true";
        return true;
    }
    // The words stand for constants of the engine, so a source does not contain their numeric
    // values.
    bool target(uint32_t* out, std::string* why) {
        std::string word;
        if (!this->word(&word, why, "root, owner or none"))
            return false;
        if (word == "root")
            *out = engine::kLayoutTargetDocumentRoot;
        else if (word == "owner")
            *out = engine::kLayoutTargetOwner;
        else if (word == "none")
            *out = engine::kLayoutTargetNone;
        else {
            *why = "expected root, owner or none, got '" + word + "'";
            return false;
        }
        return true;
    }
    // Looks at the first character without consuming the token. A sign counts, so -1 in an
    // optional unsigned slot gets the range error of integer instead of being left over as an
    // unexpected word.
    bool isNumberNext() const {
        const Token* next = peek();
        if (!next || next->quoted || next->text.empty())
            return false;
        const char c = next->text[0];
        return (c >= '0' && c <= '9') || c == '-' || c == '+';
    }

private:
    const std::vector<Token>& m_tokens;
    std::size_t m_at;
};

// Walks the shape and fills the value's arrays, with one running index for each array.
// blockControl, shape "stu", puts its text in strings[0], its target in uints[0] and its number in
// uints[1]. The arrays must hold the longest shape: colour4FVar fills floats[0] to floats[7].
bool parseValue(const Kind& kind, Cursor& in, engine::LayoutValue* value, std::string* why) {
    std::size_t floats = 0, uints = 0, checks = 0, bytes = 0, strings = 0;
    for (const char* shape = kind.shape; *shape; ++shape) {
        long long whole = 0;
        switch (*shape) {
        case 'f':
            if (!in.number(&value->floats[floats++], why))
                return false;
            break;
        case 'n':
            if (!in.integer(INT32_MIN, INT32_MAX, &whole, why))
                return false;
            value->integer = static_cast<int32_t>(whole);
            break;
        case 'u':
            if (!in.integer(0, UINT32_MAX, &whole, why))
                return false;
            value->uints[uints++] = static_cast<uint32_t>(whole);
            break;
        case 'o':
            // A missing optional number leaves the slot at its default. This also keeps "ease"
            // after a keyframe's value from being taken for it, since that word does not begin
            // like a number.
            if (in.isNumberNext()) {
                if (!in.integer(0, UINT32_MAX, &whole, why))
                    return false;
                value->uints[uints] = static_cast<uint32_t>(whole);
            }
            // The slot counts as used even when it was left out, so a later unsigned value would
            // keep its index.
            ++uints;
            break;
        case 't':
            if (!in.target(&value->uints[uints++], why))
                return false;
            break;
        case 'b':
            if (!in.boolean(&value->checks[checks++], why))
                return false;
            break;
        case 'y':
            if (!in.integer(0, 255, &whole, why))
                return false;
            value->bytes[bytes++] = static_cast<uint8_t>(whole);
            break;
        case 's':
            if (!in.text(&value->strings[strings++], why))
                return false;
            break;
        }
    }
    return true;
}

// A property: <kind> <name> <values>.
bool parseProperty(Cursor& in, engine::LayoutProperty* property, std::string* why) {
    std::string kindName;
    if (!in.word(&kindName, why, "a property kind"))
        return false;
    const Kind* kind = findKind(kindName);
    if (!kind) {
        *why = "unknown property kind '" + kindName + "'";
        return false;
    }
    property->type = kind->type;
    if (!in.word(&property->name, why, "a property name"))
        return false;
    return parseValue(*kind, in, &property->value, why);
}

// Without this check, surplus operands on a line would be dropped silently.
bool expectEnd(const Cursor& in, std::string* why) {
    if (in.atEnd())
        return true;
    *why = "unexpected '" + in.peek()->text + "'";
    return false;
}

// Builds the document from lines given in source order. m_open is the path from the root to the
// node opened last, so m_open[0] is the root and a line at depth d belongs to m_open[d - 1]. The
// document must outlive the compiler and stay where it is, since the path points into it.
class Compiler {
public:
    explicit Compiler(engine::LayoutDocument* document) : m_document(document) {}

    bool line(const std::string& text, std::string* why) {
        std::size_t indent = 0;
        std::vector<Token> tokens;
        if (!tokenize(text, &indent, &tokens, why))
            return false;
        // Blank and comment lines leave before the indentation check, so they may be indented in
        // any way and do not close a node.
        if (tokens.empty() || (!tokens[0].quoted && tokens[0].text[0] == '#'))
            return true;
        if (indent % 2 != 0) {
            *why = "indentation is not a multiple of two spaces";
            return false;
        }
        const std::size_t depth = indent / 2;
        // Starts behind the statement word; a plain property, which has none, gets a cursor of its
        // own below.
        Cursor in(tokens, 1);
        const std::string& statement = tokens[0].text;
        if (tokens[0].quoted) {
            *why = "a line starts with a statement word, not a text";
            return false;
        }
        if (statement == "timeline" || statement == "callback") {
            if (depth != 0) {
                *why = statement + " stands at the top level";
                return false;
            }
            return statement == "timeline" ? timeline(in, why) : callback(in, why);
        }
        if (statement == "node")
            return node(depth, in, why);
        // Everything else belongs to the node one level up.
        if (depth == 0 || depth > m_open.size()) {
            *why = "'" + statement + "' is not inside a node";
            return false;
        }
        // Closes the deeper nodes. With root and child open, a line indented by two spaces has
        // depth 1, which shortens the path to the root and makes the root its owner.
        m_open.resize(depth);
        engine::LayoutNodeRecord& owner = *m_open.back();
        if (statement == "key")
            return keyframe(owner, in, why);
        engine::LayoutProperty property;
        if (statement == "extra") {
            if (!parseProperty(in, &property, why) || !expectEnd(in, why))
                return false;
            owner.addExtra(std::move(property));
            return true;
        }
        // A plain property starts with its kind, so it is read again from token 0. A misspelt
        // statement word inside a node therefore shows up as an unknown property kind.
        Cursor whole(tokens, 0);
        if (!parseProperty(whole, &property, why) || !expectEnd(whole, why))
            return false;
        owner.add(std::move(property));
        return true;
    }

    // Call this after the last line; that there is no node at all can only be known then.
    bool finish(std::string* why) {
        if (!m_haveRoot) {
            *why = "no node";
            return false;
        }
        return true;
    }

private:
    // Reads an id, a quoted name and a duration, then options in any order: timeline 0 "Default"
    // 2.5 autoplay chain 1 declares timeline 0, starts it by itself and chains it to timeline 1.
    // Ids stop at INT32_MAX because autoplay and chain store them as signed values.
    bool timeline(Cursor& in, std::string* why) {
        engine::LayoutSequenceRecord sequence;
        long long id = 0;
        if (!in.integer(0, INT32_MAX, &id, why) || !in.text(&sequence.name, why) ||
            !in.number(&sequence.duration, why))
            return false;
        sequence.sequenceId = static_cast<uint32_t>(id);
        while (!in.atEnd()) {
            std::string option;
            if (!in.word(&option, why, "autoplay or chain"))
                return false;
            if (option == "autoplay") {
                // One field serves the whole document, so the last timeline marked autoplay wins.
                m_document->autoPlaySequenceId = static_cast<int32_t>(id);
            } else if (option == "chain") {
                long long chained = 0;
                if (!in.integer(0, INT32_MAX, &chained, why))
                    return false;
                // Not looked up, so a chain may name a timeline that is declared further down.
                sequence.chainedSequenceId = static_cast<int32_t>(chained);
            } else {
                *why = "unexpected '" + option + "'";
                return false;
            }
        }
        for (const engine::LayoutSequenceRecord& other : m_document->sequences) {
            if (other.sequenceId == sequence.sequenceId) {
                *why = "timeline " + std::to_string(id) + " is declared twice";
                return false;
            }
        }
        m_document->sequences.push_back(std::move(sequence));
        return true;
    }

    // The pointer leads into the document's vector and is good only until the next timeline is
    // added.
    engine::LayoutSequenceRecord* sequence(long long id) {
        for (engine::LayoutSequenceRecord& sequence : m_document->sequences)
            if (sequence.sequenceId == id)
                return &sequence;
        return nullptr;
    }

    bool callback(Cursor& in, std::string* why) {
        long long id = 0;
        engine::LayoutCallbackKeyframe frame;
        if (!in.integer(0, INT32_MAX, &id, why) || !in.number(&frame.time, why) ||
            !in.text(&frame.selector, why))
            return false;
        // The target may be left out, in which case the record keeps its default.
        if (!in.atEnd() && !in.target(&frame.target, why))
            return false;
        if (!expectEnd(in, why))
            return false;
        engine::LayoutSequenceRecord* target = sequence(id);
        if (!target) {
            *why = "timeline " + std::to_string(id) + " is not declared";
            return false;
        }
        target->callbacks.push_back(std::move(frame));
        return true;
    }

    bool node(std::size_t depth, Cursor& in, std::string* why) {
        engine::LayoutNodeRecord record;
        if (!in.word(&record.className, why, "a class name"))
            return false;
        // A member binding is optional but comes as a pair: root or owner, then the name. None is
        // refused, as it would leave the name without an object to belong to.
        if (!in.atEnd()) {
            if (!in.target(&record.memberTarget, why))
                return false;
            if (record.memberTarget == engine::kLayoutTargetNone) {
                *why = "a member is bound to root or owner";
                return false;
            }
            if (!in.name(&record.memberName, why, "a member name"))
                return false;
        }
        if (!expectEnd(in, why))
            return false;
        if (depth == 0) {
            if (m_haveRoot) {
                *why = "a second root node";
                return false;
            }
            m_haveRoot = true;
            // The record moves into the document first, and the path then points at it there, not
            // at the local variable.
            m_document->root = std::move(record);
            m_open.assign(1, &m_document->root);
            return true;
        }
        // A node may be at most one level below the node opened last. With only the root open,
        // depth 1 is accepted and depth 2 refused; before any root the path is empty and every
        // indented node fails.
        if (depth > m_open.size()) {
            *why = "a node indented deeper than its parent's contents";
            return false;
        }
        // Shortening the path comes before the push, which may move the earlier siblings in memory
        // and would leave pointers to them dangling. With root, A and B open, a node C at depth 1
        // leaves root and C.
        m_open.resize(depth);
        engine::LayoutNodeRecord& parent = *m_open.back();
        parent.children.push_back(std::move(record));
        m_open.push_back(&parent.children.back());
        return true;
    }

    // Reads a timeline id, a time, a property as on a plain line, and optionally "ease" with a
    // curve number and a parameter. The timeline must be declared above the key. Times are neither
    // compared nor sorted here.
    bool keyframe(engine::LayoutNodeRecord& owner, Cursor& in, std::string* why) {
        long long id = 0;
        float time = 0;
        if (!in.integer(0, INT32_MAX, &id, why) || !in.number(&time, why))
            return false;
        if (!sequence(id)) {
            *why = "timeline " + std::to_string(id) + " is not declared";
            return false;
        }
        engine::LayoutProperty property;
        if (!parseProperty(in, &property, why))
            return false;
        engine::LayoutKeyframe frame = engine::LayoutKeyframe::at(time, property.value);
        if (!in.atEnd()) {
            std::string word;
            long long easing = 0;
            if (!in.word(&word, why, "ease") || word != "ease") {
                *why = "unexpected '" + word + "'";
                return false;
            }
            // The upper bound is the count less one, because the curves are numbered from zero.
            if (!in.integer(0, engine::kLayoutEasingCount - 1, &easing, why))
                return false;
            frame.easing = static_cast<uint32_t>(easing);
            if (!in.atEnd() && !in.number(&frame.easingOption, why))
                return false;
            if (!expectEnd(in, why))
                return false;
        }
        // Keyframes of one property in one timeline add up, in source order.
        for (engine::LayoutNodeSequence& nodeSequence : owner.sequences) {
            if (nodeSequence.sequenceId != id)
                continue;
            for (engine::LayoutAnimatedProperty& animated : nodeSequence.properties) {
                // Name and type must both match, so a key of another kind under the same name does
                // not join this list.
                if (animated.name == property.name && animated.type == property.type) {
                    animated.keyframes.push_back(std::move(frame));
                    return true;
                }
            }
        }
        // Reached only when no list took the frame: this is the property's first key in this
        // timeline on this node.
        owner.animate(static_cast<uint32_t>(id), property.name, property.type, {std::move(frame)});
        return true;
    }

    engine::LayoutDocument* m_document;
    // The node open at each depth. Records of one parent are kept in a vector,
    // so only the last child of each open node is ever pointed at.
    std::vector<engine::LayoutNodeRecord*> m_open;
    bool m_haveRoot = false;
};

} // namespace

bool compile(const std::string& source, engine::LayoutDocument* document, std::string* error) {
    // Built in a local document, so an error halfway leaves the caller's untouched. The compiler
    // points into it, which is why it is moved out only after the last call to the compiler.
    engine::LayoutDocument result;
    Compiler compiler(&result);
    std::size_t start = 0;
    int number = 0;
    std::string why;
    // The <= lets an empty source pass as one blank line, which then fails with "no node". A
    // source ending in a line feed gets one more blank line; after it, start is size + 1 and the
    // loop ends.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string::npos)
            end = source.size();
        // Counted before the line is compiled, so the numbers in errors start at 1.
        ++number;
        if (!compiler.line(source.substr(start, end - start), &why)) {
            if (error)
                *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        start = end + 1;
    }
    if (!compiler.finish(&why)) {
        if (error)
            *error = why;
        return false;
    }
    *document = std::move(result);
    return true;
}

// The file is written only after the whole source has compiled, so a source error leaves an
// existing file as it was. As in compile, error may be null.
bool compileToFile(const std::string& source, const std::string& path, std::string* error) {
    engine::LayoutDocument document;
    if (!compile(source, &document, error))
        return false;
    if (!engine::writeLayoutFile(document, path)) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace layoutsource
