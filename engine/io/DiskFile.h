#pragma once
// Plain disk access shared by the io readers and writers.
#include <string>

namespace engine {

// Whether something other than a folder is there.
bool isDiskFile(const std::string& path);
bool isDiskFolder(const std::string& path);
// The whole file in a buffer from new[] (freed with delete[]); null when it
// cannot be opened or read. An empty file gives a non-null buffer and size 0.
unsigned char* readDiskFile(const std::string& path, unsigned long* size);
// Replaces the file with the bytes, through a temporary file in the same
// folder, so that a failed write never leaves half a file behind. The folder
// must exist. A file that cannot be written says so once, not at every try,
// until it is written again.
bool writeDiskFile(const std::string& path, const void* data, unsigned long size);
// Removes the temporary files that writes of `path` left behind when their
// process was killed between the write and the rename (those of processes
// still running are left alone); how many went.
int removeLeftoverTemporaries(const std::string& path);
// The folders of a file path that are missing, created.
bool createParentFolders(const std::string& path);

} // namespace engine
