// Packs a folder into a new pack: every file below the folder, compressed, under
// its path relative to the folder with backslashes between folders (as the
// game's explorer names them), in name order so the same folder always gives
// the same pack.
//
//     pack_folder [--chunk <bytes>] <folder> <pack>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "packs/ZpPackage.h"

namespace fs = std::filesystem;

namespace {

constexpr zp::u32 kDefaultChunkBytes = 2 * 1024 * 1024;

int usage() {
    std::fprintf(stderr, "usage: pack_folder [--chunk <bytes>] <folder> <pack>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    zp::u32 chunk = kDefaultChunkBytes;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--chunk") {
        chunk = static_cast<zp::u32>(std::strtoul(args[1].c_str(), nullptr, 10));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2)
        return usage();
    const fs::path folder = args[0];
    const std::string packPath = args[1];

    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file())
            files.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "pack_folder: cannot read %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());

    zp::IPackage* pack = zp::create(packPath.c_str(), chunk);
    if (!pack) {
        std::fprintf(stderr, "pack_folder: cannot create %s\n", packPath.c_str());
        return 1;
    }
    int status = 0;
    for (const fs::path& file : files) {
        std::string name = file.lexically_relative(folder).generic_string();
        zp::changePath(name, false);
        const auto size = fs::file_size(file, error);
        if (error || size > 0xFFFFFFFFull ||
            !pack->addFile(name.c_str(), file.c_str(), static_cast<zp::u32>(size), zp::FILE_COMPRESS)) {
            std::fprintf(stderr, "pack_folder: cannot add %s\n", file.c_str());
            status = 1;
            break;
        }
    }
    zp::close(pack);
    if (status != 0)
        std::remove(packPath.c_str());
    return status;
}
