#pragma once
// Server and interface texts mark their arguments as "$" and one digit.
#include <string>

// Rewrites each "$" directly followed by a digit into "%s", in place. The digit
// is not kept: arguments go in the order the placeholders stand.
void TransitionFormat(std::string& text);
