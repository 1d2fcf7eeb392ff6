#pragma once
// Files read and written as one block of an exact size.
#include <cstddef>
#include <filesystem>
#include <string>

namespace plat {

// Reads exactly n bytes from the start of the file into buf. False (buf may be partly written)
// when the file is missing, unreadable or shorter than n; a longer file gives its first n bytes.
bool ReadBlock(const std::filesystem::path& file, void* buf, std::size_t n);

// Reads a whole regular file into out. False when it is missing, not a regular file (a folder,
// say) or unreadable.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

// Writes n bytes through a temporary file in the same folder that is then renamed over the
// target, so a failed write leaves any old file unchanged. False on any failure.
bool WriteBlockAtomic(const std::filesystem::path& file, const void* buf, std::size_t n);

} // namespace plat
