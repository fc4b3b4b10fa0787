// Bytes as one gzip stream.
#pragma once

#include "platform/gzip.h"

namespace kivo::Compression {

inline std::string Compress(std::string_view data) { return Gzip(data); }

// Throws when the stream is damaged or cut short.
inline std::string Decompress(std::string_view data) { return Gunzip(data); }

}  // namespace kivo::Compression
