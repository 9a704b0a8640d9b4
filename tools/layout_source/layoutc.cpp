// layoutc <source> <layout file>: compiles a readable layout source to a layout file.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layout_source/LayoutSource.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layoutc <source> <layout file>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!layoutsource::compileToFile(text.str(), argv[2], &error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
