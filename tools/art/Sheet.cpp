/*
 * Turns a list of drawing callbacks into one PNG and a plist that tells where the frames sit in
 * it. writeSheet records the frames, measure finds the part of each that is really drawn, and pack
 * gives out the positions; the recordings are then replayed into the sheet, and the plist is
 * written from the same Placed entries. Recordings and Placed entries are matched by index, so
 * both must keep the order of the frames. Placed points into the caller's frame vector, which must
 * not change meanwhile. The picture is saved first, so a failure there leaves the plist untouched.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

#include "Canvas.h"

namespace art {

namespace {

constexpr int kMaxWidth = 2048;
// Added to the right of and below a frame, so that neighbours do not bleed into each other when
// the texture is filtered.
constexpr int kPadding = 2;

struct Placed {
    const Frame* frame;
    // The drawn part within the untrimmed frame.
    int left, top, width, height;
    // Where it sits in the sheet.
    int x = 0, y = 0;
};

using Recording = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The callback runs once, here; measuring and painting both replay the recording. The unique_ptr
// owns the surface, so only the context is destroyed.
Recording record(const Frame& frame) {
    cairo_rectangle_t bounds{0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    Recording surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &bounds),
                      &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    frame.draw(cr);
    cairo_destroy(cr);
    return surface;
}

// The bounds of the pixels a recording draws within its frame, found by
// drawing it: a figure painted through a group reaches less far than its ink.
Placed measure(const Frame& frame, cairo_surface_t* recording) {
    Placed placed{&frame, 0, 0, frame.width, frame.height};
    if (!frame.trim)
        return placed;
    double x, y, w, h;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    // Rounding outwards keeps partly covered edge pixels: ink from 3.4 to 7.2 gives left 3 and an
    // exclusive right of 8.
    const int left = std::max(0, static_cast<int>(std::floor(x)));
    const int top = std::max(0, static_cast<int>(std::floor(y)));
    const int right = std::min(frame.width, static_cast<int>(std::ceil(x + w)));
    const int bottom = std::min(frame.height, static_cast<int>(std::ceil(y + h)));
    // A frame that draws nothing still needs a rectangle in the sheet, so it gets one pixel at its
    // middle.
    const Placed empty{&frame, frame.width / 2, frame.height / 2, 1, 1};
    if (right <= left || bottom <= top)
        return empty;
    Canvas drawn(right - left, bottom - top);
    cairo_set_source_surface(drawn.cr(), recording, -left, -top);
    cairo_paint(drawn.cr());
    cairo_surface_flush(drawn.surface());
    const unsigned char* data = cairo_image_surface_get_data(drawn.surface());
    const int stride = cairo_image_surface_get_stride(drawn.surface());
    int minX = drawn.width(), minY = drawn.height(), maxX = -1, maxY = -1;
    // Alpha is the top byte of a 32-bit ARGB pixel; any value but zero counts as drawn.
    for (int row = 0; row < drawn.height(); ++row) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + row * stride);
        for (int column = 0; column < drawn.width(); ++column)
            if (pixels[column] >> 24) {
                minX = std::min(minX, column), maxX = std::max(maxX, column);
                minY = std::min(minY, row), maxY = std::max(maxY, row);
            }
    }
    if (maxX < 0)
        return empty;
    // The scan ran in the cropped picture, so its origin is added back: left 10 with drawn columns
    // 2 to 5 gives left 12 and width 4.
    return Placed{&frame, left + minX, top + minY, maxX - minX + 1, maxY - minY + 1};
}

// Shelves, tallest first, in a sheet at most kMaxWidth wide; returns the size.
void pack(std::vector<Placed>& placed, int& sheetWidth, int& sheetHeight) {
    std::vector<Placed*> order;
    for (Placed& p : placed)
        order.push_back(&p);
    // Sorting pointers leaves the entries themselves in frame order, which writeSheet relies on.
    // The stable sort keeps equal heights in list order, so the same frames give the same sheet.
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->height > b->height; });
    int widest = 0;
    for (const Placed* p : order)
        widest = std::max(widest, p->width + kPadding);
    long area = 0;
    for (const Placed* p : order)
        area += static_cast<long>(p->width + kPadding) * (p->height + kPadding);
    // Aims at a roughly square sheet. Frames of 30x20 and 10x20 have a padded area of 968, so the
    // limit is 34; the second would reach 44 and starts a new shelf at y 22.
    const int limit =
        std::min(kMaxWidth, std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area)) * 1.1)));
    int x = 0, y = 0, shelf = 0;
    sheetWidth = 1;
    for (Placed* p : order) {
        if (x > 0 && x + p->width + kPadding > limit) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        p->x = x;
        p->y = y;
        x += p->width + kPadding;
        shelf = std::max(shelf, p->height + kPadding);
        sheetWidth = std::max(sheetWidth, x);
    }
    sheetHeight = std::max(1, y + shelf);
}

// The result is used as element text, not in attributes, so quotes stay as they are.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

bool writeSheet(const std::string& plistPath, const std::vector<Frame>& frames, std::string& error) {
    std::vector<Recording> recordings;
    std::vector<Placed> placed;
    for (const Frame& frame : frames) {
        recordings.push_back(record(frame));
        placed.push_back(measure(frame, recordings.back().get()));
    }
    int width = 0, height = 0;
    pack(placed, width, height);

    Canvas sheet(width, height);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        cairo_t* cr = sheet.cr();
        // The clip hides whatever the frame draws outside its measured part, and the restore lifts
        // it again before the next frame.
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, recordings[i].get(), p.x - p.left, p.y - p.top);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Cuts off the six characters of ".plist"; the caller must pass a path with that ending.
    const std::string stem = plistPath.substr(0, plistPath.size() - 6);
    const std::string picture = stem + ".png";
    if (!sheet.save(picture)) {
        error = "cannot write " + picture;
        return false;
    }

    std::ofstream out(plistPath);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const Placed& p : placed) {
        const Frame& f = *p.frame;
        // The offset runs from the frame's centre to the drawn part's centre, with y up. In a
        // 100x80 frame, a 30x40 part at left 10, top 10 gives -25 and 10.
        const double offsetX = p.left + p.width / 2.0 - f.width / 2.0;
        const double offsetY = f.height / 2.0 - (p.top + p.height / 2.0);
        out << "<key>" << escaped(f.name) << "</key>\n<dict>\n"
            << "<key>frame</key><string>{{" << p.x << "," << p.y << "},{" << p.width << "," << p.height
            << "}}</string>\n"
            << "<key>offset</key><string>{" << number(offsetX) << "," << number(offsetY) << "}</string>\n"
            << "<key>rotated</key><false/>\n"
            << "<key>sourceColorRect</key><string>{{" << p.left << "," << p.top << "},{" << p.width << ","
            << p.height << "}}</string>\n"
            << "<key>sourceSize</key><string>{" << f.width << "," << f.height << "}</string>\n</dict>\n";
    }
    const std::string file = picture.substr(picture.find_last_of('/') + 1);
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
        << "<key>textureFileName</key><string>" << escaped(file) << "</string>\n"
        << "<key>size</key><string>{" << width << "," << height << "}</string>\n</dict>\n</dict>\n</plist>\n";
    if (!out) {
        error = "cannot write " + plistPath;
        return false;
    }
    return true;
}

} // namespace art
