#include "common/UIShowMsg/UIShowMsg.h"

void TransitionFormat(std::string& text) {
    std::string::size_type i = text.find('$');
    while (i != std::string::npos) {
        if (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            text[i] = '%';
            text[i + 1] = 's';
        }
        i = text.find('$', i + 2);
    }
}
