#include "common/utils/Language.h"

#include "common/UIShowMsg/UIShowMsg.h"
#include "db/DBManager.h"

namespace {

// At most this many characters of a formatted text.
constexpr std::size_t kMaxText = 2047;

const char* const kNoMatch = "no match!";

// Where the placeholders of a text stand. A "%" is a placeholder when "d", "f"
// or "s" follows it; after any other "%" the scan goes on with the character
// after it, so in "%%d" the second "%" counts.
std::vector<std::size_t> placeholders(const std::string& text) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        const char letter = text[i + 1];
        if (letter == 'd' || letter == 'f' || letter == 's') {
            found.push_back(i);
            ++i;
        }
    }
    return found;
}

// The letters of the type list, one per "%" that has a character after it.
std::vector<char> typeLetters(const char* types) {
    std::vector<char> letters;
    for (const char* p = types; *p; ++p) {
        if (*p == '%' && p[1] != '\0') {
            letters.push_back(p[1]);
            ++p;
        }
    }
    return letters;
}

// Appends the text between placeholders. The stored texts were written as
// printf formats, where "%%" shows one percent sign.
void appendLiteral(std::string& out, const std::string& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < to && text[i + 1] == '%')
            ++i;
    }
}

} // namespace

std::string Language::GetText(LanguageID id) {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return std::string();
    std::string text = db->queryLanguage(id);
    TransitionFormat(text);
    return text;
}

std::string Language::GetText(const std::string& key) {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return std::string();
    std::string text = db->queryLanguage(key);
    TransitionFormat(text);
    return text;
}

std::string Language::GetMatchText(std::string text, const char* types, const std::vector<FormatArg>& args) {
    const std::vector<std::size_t> places = placeholders(text);
    const std::vector<char> letters = typeLetters(types ? types : "");
    if (letters.size() < places.size())
        return kNoMatch;
    std::string out;
    std::size_t from = 0;
    for (std::size_t k = 0; k < places.size() && out.size() < kMaxText; ++k) {
        appendLiteral(out, text, from, places[k]);
        const std::string conversion = {'%', letters[k]};
        if (k < args.size() && out.size() < kMaxText)
            out += formatText(conversion, {args[k]}, std::string::npos);
        else
            out += conversion;
        from = places[k] + 2;
    }
    appendLiteral(out, text, from, text.size());
    if (out.size() > kMaxText)
        out.resize(kMaxText);
    return out;
}

bool Language::ModifyMatchSymbol(std::string* text, const char* types) {
    if (!text || !types)
        return false;
    const std::vector<char> letters = typeLetters(types);
    const std::vector<std::size_t> places = placeholders(*text);
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (k >= letters.size())
            return false;
        (*text)[places[k] + 1] = letters[k];
    }
    return true;
}
