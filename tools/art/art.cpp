// Draws the stand-in package's pictures, sprite sheets and map ground from a
// readable list:
//
//   art <list> <source folder> <output folder>
//
// Lines of the list ("#" starts a comment):
//   picture <path> <w> <h> <style> [word...]   one picture (PNG, or JPEG for .jpg)
//   picture <path> <w> <h> portrait <job> <n>  a player job's standing figure
//   picture <path> <w> <h> bust <kind> <look>  a round portrait of a figure (see Figures.h)
//   sheet <path.plist>                         starts a sprite sheet (its picture is <path>.png)
//   frame <name> <w> <h> <style> [word...]     a frame of the sheet, drawn as a picture is
//   figure <kind> ...                          the figure frames of the sheet (kinds in Figures.h)
//   ground <map id> <walk grid> <ground>       the map's tiles and small map (see Ground.h)
// A sheet without frames holds one empty frame named after it, so that it loads.
// Output paths stay inside the output folder; map sources are read from the
// source folder. The same list always gives the same files.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Figures.h"
#include "Ground.h"
#include "Pictures.h"
#include "Sheet.h"

namespace fs = std::filesystem;

namespace {

struct Context {
    fs::path source;
    fs::path output;
    std::string where;
};

bool fail(const std::string& text) {
    std::fprintf(stderr, "art: %s\n", text.c_str());
    return false;
}

// The output path of a relative path; false when it leaves the folder.
bool outputPath(const Context& context, const std::string& path, fs::path& out) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..")
        return fail(context.where + ": " + path + " leaves the folder");
    out = context.output / relative;
    std::error_code error;
    fs::create_directories(out.parent_path(), error);
    return true;
}

bool size(const std::string& w, const std::string& h, int& width, int& height) {
    width = std::atoi(w.c_str());
    height = std::atoi(h.c_str());
    return width >= 1 && height >= 1 && width <= 4096 && height <= 4096;
}

// The drawing of a picture or frame; false with the reason for a bad style.
bool drawing(const std::vector<std::string>& style, int width, int height,
             std::function<void(cairo_t*)>& draw, std::string& error) {
    if (!style.empty() && style[0] == "portrait") {
        const int job = style.size() > 1 ? std::atoi(style[1].c_str()) : 0;
        const int index = style.size() > 2 ? std::atoi(style[2].c_str()) : 0;
        draw = [=](cairo_t* cr) { art::drawPlayerPortrait(cr, width, height, job, index); };
        return true;
    }
    if (!style.empty() && style[0] == "bust") {
        art::Canvas scratch(1, 1);
        if (!art::drawBust(scratch.cr(), width, height, style)) {
            error = "expected bust player <job>, bust monster <look> or bust npc <look>";
            return false;
        }
        draw = [=](cairo_t* cr) { art::drawBust(cr, width, height, style); };
        return true;
    }
    // Drawn once into a scratch picture to check the style before it is kept.
    art::Canvas scratch(1, 1);
    if (!art::drawPicture(scratch.cr(), width, height, style, error))
        return false;
    draw = [=](cairo_t* cr) {
        std::string unused;
        art::drawPicture(cr, width, height, style, unused);
    };
    return true;
}

struct Sheet {
    fs::path plist;
    std::vector<art::Frame> frames;
};

bool finish(Sheet& sheet) {
    if (sheet.plist.empty())
        return true;
    if (sheet.frames.empty()) {
        art::Frame empty;
        empty.name = sheet.plist.stem().string() + ".png";
        empty.width = empty.height = 2;
        empty.draw = [](cairo_t*) {};
        sheet.frames.push_back(empty);
    }
    std::string error;
    const bool written = art::writeSheet(sheet.plist.string(), sheet.frames, error);
    sheet = Sheet{};
    return written || fail(error);
}

bool run(const std::string& list, Context context) {
    std::ifstream in(list);
    if (!in)
        return fail("cannot read " + list);
    Sheet sheet;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        context.where = list + ":" + std::to_string(number);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.empty() || words[0][0] == '#')
            continue;
        const std::string& command = words[0];
        std::string error;
        int width = 0, height = 0;
        if (command == "picture") {
            fs::path out;
            std::function<void(cairo_t*)> draw;
            if (words.size() < 5 || !size(words[2], words[3], width, height))
                return fail(context.where + ": expected picture <path> <w> <h> <style> [word...]");
            if (!outputPath(context, words[1], out))
                return false;
            if (!drawing({words.begin() + 4, words.end()}, width, height, draw, error))
                return fail(context.where + ": " + error);
            art::Canvas canvas(width, height);
            draw(canvas.cr());
            if (!canvas.save(out.string()))
                return fail("cannot write " + out.string());
        } else if (command == "sheet") {
            fs::path out;
            if (!finish(sheet))
                return false;
            if (words.size() != 2 || fs::path(words[1]).extension() != ".plist")
                return fail(context.where + ": expected sheet <path.plist>");
            if (!outputPath(context, words[1], out))
                return false;
            sheet.plist = out;
        } else if (command == "frame" || command == "figure") {
            if (sheet.plist.empty())
                return fail(context.where + ": " + command + " outside a sheet");
            if (command == "figure") {
                if (!art::figureFrames({words.begin() + 1, words.end()}, sheet.frames, error))
                    return fail(context.where + ": " + error);
                continue;
            }
            art::Frame frame;
            if (words.size() < 5 || !size(words[2], words[3], width, height))
                return fail(context.where + ": expected frame <name> <w> <h> <style> [word...]");
            if (!drawing({words.begin() + 4, words.end()}, width, height, frame.draw, error))
                return fail(context.where + ": " + error);
            frame.name = words[1];
            frame.width = width;
            frame.height = height;
            sheet.frames.push_back(frame);
        } else if (command == "ground") {
            if (words.size() != 4 || std::atoi(words[1].c_str()) < 1)
                return fail(context.where + ": expected ground <map id> <walk grid> <ground>");
            if (!art::writeGround(std::atoi(words[1].c_str()), (context.source / words[2]).string(),
                                  (context.source / words[3]).string(), context.output.string(), error))
                return fail(context.where + ": " + error);
        } else {
            return fail(context.where + ": unknown line '" + command + "'");
        }
    }
    return finish(sheet);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: art <list> <source folder> <output folder>\npicture styles: %s portrait bust\n",
                     art::pictureStyles().c_str());
        return 2;
    }
    const bool made = run(argv[1], Context{argv[2], argv[3], ""});
    // Cairo's and the font library's caches are let go, so that a leak check of
    // the tool sees only its own memory.
    cairo_debug_reset_static_data();
    FcFini();
    return made ? 0 : 1;
}
