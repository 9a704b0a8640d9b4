#include "support/LayoutSource.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string standinLayoutSource(const std::string& name) {
    std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/20130603/" + kStandinFiles + "/" +
                     name + ".layout");
    std::stringstream source;
    source << in.rdbuf();
    return source.str();
}

void writeStandinLayout(const TempDir& folder, const std::string& name, const std::string& files) {
    const std::string source = standinLayoutSource(name);
    ASSERT_FALSE(source.empty()) << "no stand-in layout " << name;
    writeLayoutSource(folder, "package/20130603/" + files + "/" + name + ".ccbi", source);
}

} // namespace testsupport
