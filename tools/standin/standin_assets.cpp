// Makes the stand-in assets' generated files from their readable sources:
//
//   standin_assets pictures <list> <folder>
//       each line of the list, "<path> <width> <height> <rrggbbaa>", becomes a
//       PNG of one colour at <folder>/<path>; "#" starts a comment
//   standin_assets database <out> <sql>...
//       a new SQLite database from the scripts, in order
//   standin_assets walkgrid <map> <out>
//       a walk-grid file from a map of "cell <pixels>" and rows of walk-class
//       digits, top row first
//
// Every output is made afresh, so a rebuild after a source changed gives the
// same bytes as a clean build.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ImageFixtures.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& text) {
    std::fprintf(stderr, "standin_assets: %s\n", text.c_str());
    return 1;
}

bool colourOf(const std::string& hex, testsupport::Rgba& colour) {
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long value = std::strtoul(hex.c_str(), nullptr, 16);
    colour.r = static_cast<uint8_t>(value >> 24);
    colour.g = static_cast<uint8_t>(value >> 16);
    colour.b = static_cast<uint8_t>(value >> 8);
    colour.a = static_cast<uint8_t>(value);
    return true;
}

int pictures(const std::string& list, const fs::path& folder) {
    std::ifstream in(list);
    if (!in)
        return fail("cannot read " + list);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = list + ":" + std::to_string(number);
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string path, hex;
        int width = 0, height = 0;
        testsupport::Rgba colour;
        if (!(fields >> path >> width >> height >> hex) || width < 1 || height < 1 || width > 4096 ||
            height > 4096 || !colourOf(hex, colour))
            return fail(where + ": expected <path> <width> <height> <rrggbbaa>");
        // Paths stay inside the output folder.
        const fs::path relative = fs::path(path).lexically_normal();
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..")
            return fail(where + ": " + path + " leaves the folder");
        const fs::path out = folder / relative;
        std::error_code error;
        fs::create_directories(out.parent_path(), error);
        if (!testsupport::writeBytes(out.string(), testsupport::makePng(width, height, true, colour)))
            return fail("cannot write " + out.string());
    }
    return 0;
}

int database(const std::string& out, int count, char** scripts) {
    std::error_code error;
    fs::remove(out, error);
    sqlite3* db = nullptr;
    if (sqlite3_open(out.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return fail("cannot create " + out);
    }
    for (int i = 0; i < count; ++i) {
        std::ifstream in(scripts[i]);
        std::stringstream text;
        text << in.rdbuf();
        char* message = nullptr;
        if (!in || sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message ? message : "cannot read it";
            sqlite3_free(message);
            sqlite3_close(db);
            fs::remove(out, error);
            return fail(std::string(scripts[i]) + ": " + why);
        }
    }
    sqlite3_close(db);
    return 0;
}

// A walk-grid file from a readable map: "cell <pixels>", then one line of
// walk-class digits per row, top row first (0 open, 1 blocked).
int walkGrid(const std::string& source, const std::string& out) {
    std::ifstream in(source);
    if (!in)
        return fail("cannot read " + source);
    std::string line, word;
    int cell = 0;
    std::vector<std::string> rows;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (cell == 0) {
            std::istringstream fields(line);
            if (!(fields >> word >> cell) || word != "cell" || cell < 1)
                return fail(source + ":" + std::to_string(number) + ": expected cell <pixels>");
            continue;
        }
        if (line.find_first_not_of("0123456789") != std::string::npos ||
            (!rows.empty() && line.size() != rows[0].size()))
            return fail(source + ":" + std::to_string(number) +
                        ": expected a row of as many digits as the first");
        rows.push_back(line);
    }
    if (rows.empty())
        return fail(source + ": no rows");
    std::ofstream file(out);
    file << "<map><head><grid gridW=\"" << cell << "\" gridH=\"" << cell << "\" grid_h=\"" << rows[0].size()
         << "\" grid_v=\"" << rows.size() << "\"/></head><tiles>\n";
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            file << "<tile x=\"" << x << "\" y=\"" << y << "\" s=\"" << rows[y][x] << "\" m=\"0\"/>\n";
    file << "</tiles></map>\n";
    return file ? 0 : fail("cannot write " + out);
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "pictures" && argc == 4)
        return pictures(argv[2], argv[3]);
    if (command == "walkgrid" && argc == 4)
        return walkGrid(argv[2], argv[3]);
    if (command == "database" && argc >= 4)
        return database(argv[2], argc - 3, argv + 3);
    std::fprintf(stderr, "usage: standin_assets pictures <list> <folder>\n"
                         "       standin_assets database <out> <sql>...\n"
                         "       standin_assets walkgrid <map> <out>\n");
    return 2;
}
