#pragma once
// The texts the program itself shows, fetched from the configuration
// database's interface-text table by their numeric id.
//
// Stored texts mark their arguments as "$" and a digit, or as "%d", "%f" and
// "%s". A stored text is never used as a printf format: the formatting forms
// put each argument in the place of a placeholder with our own substitution,
// "%%" shows one percent sign, and any other "%" in the text stays as it is.
#include <string>
#include <vector>

#include "common/utils/TextFormat.h"

// The id column of "t_language_flash".
using LanguageID = int;

class Language {
public:
    Language() = delete;

    // The stored text with each "$" and digit turned into "%s"; the empty text
    // for an id (or key) without a row.
    static std::string GetText(LanguageID id);
    static std::string GetText(const std::string& key);

    // The stored text with its placeholders filled in order. `types` lists one
    // placeholder per argument ("%d", "%s%d%d", "%d,%s"); only the letter after
    // each "%" counts, and it decides how its argument is written. "no match!"
    // when the text has more placeholders than `types` lists.
    template <class... Args>
    static std::string GetText(LanguageID id, const char* types, const Args&... args) {
        return GetMatchText(GetText(id), types, {FormatArg(args)...});
    }
    template <class... Args>
    static std::string GetText(const std::string& key, const char* types, const Args&... args) {
        return GetMatchText(GetText(key), types, {FormatArg(args)...});
    }

    // The formatting step of the two forms above, at most 2,047 characters.
    // A placeholder without an argument, or whose argument does not fit its
    // letter, stays in the text as written.
    static std::string GetMatchText(std::string text, const char* types, const std::vector<FormatArg>& args);

    // Puts the letter of the next entry of `types` in place of the letter of
    // each placeholder ("%" directly followed by "d", "f" or "s"). False when
    // `types` ran out first, and for a null text or a null type list.
    static bool ModifyMatchSymbol(std::string* text, const char* types);
};
