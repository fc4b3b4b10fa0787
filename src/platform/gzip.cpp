/*
 * Compresses and decompresses through one loop: Gzip and Gunzip each set up a zlib stream, and
 * Pump drives it with the matching step and end functions. The whole input is handed over at once,
 * while the output is collected block by block, so its size need not be known beforehand.
 */
#include "platform/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "core/error.h"

namespace kivo {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // Adding 16 is how zlib is asked for the gzip wrapper.
constexpr int kMemoryLevel = 8;

// Runs an initialised stream over the input to its end, and releases it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
  // Frees zlib's state on the throwing path as well.
  const std::unique_ptr<z_stream, decltype(end)> release(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());

  std::string output;
  std::array<char, 16384> block{};
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    const int result = step(&stream, Z_FINISH);
    output.append(block.data(), block.size() - stream.avail_out);
    if (result == Z_STREAM_END) return output;

    // A full block only means that there is more to come: 40000 bytes arrive as 16384, 16384 and
    // 7232. Room left over without Z_STREAM_END means that the input is damaged or ran out.
    const bool wantsMoreRoom = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
    if (!wantsMoreRoom) throw Error("Not a gzip stream: {}", stream.msg ? stream.msg : "it ends too early");
  }
}

}  // namespace

std::string Gzip(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw Error("Cannot start the gzip compressor");
  }
  return Pump(stream, data, deflate, deflateEnd);
}

std::string Gunzip(std::string_view stream) {
  z_stream inflater{};
  if (inflateInit2(&inflater, kGzipWindowBits) != Z_OK) throw Error("Cannot start the gzip decompressor");
  return Pump(inflater, stream, inflate, inflateEnd);
}

}  // namespace kivo
