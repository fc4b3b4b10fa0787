/*
 * Checks gzip streams against the gzip program, the refusal of damaged ones, and the printed form
 * of a GUID.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/error.h"
#include "core/files.h"
#include "platform/crypto.h"
#include "platform/gzip.h"
#include "platform/process.h"

namespace kivo {
namespace {

std::string Noise(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  FillSecureRandom(bytes);
  return {bytes.begin(), bytes.end()};
}

TEST(Gzip, RoundTripsAndAgreesWithTheGzipProgram) {
  TemporaryFolder folder;
  // Covers nothing, long runs, and noise that hardly shrinks and is longer than the 65,535 bytes
  // of one stored deflate block.
  for (const std::string& data :
       {std::string(), std::string(16384, 'a'), std::string(1'000'000, '\0'), Noise(70'000)}) {
    const std::string stream = Gzip(data);
    EXPECT_TRUE(Gunzip(stream) == data) << data.size();
    std::ofstream(folder.Path() / "data.gz", std::ios::binary) << stream;
    EXPECT_TRUE(RunProcess({"gzip", "-dc", "data.gz"}, folder.Path()).output == data) << data.size();
  }
}

TEST(Gzip, RefusesDamagedStreams) {
  const std::string good = Gzip("a field of wheat");
  // A gzip stream ends with the length of its data in four little-endian bytes. They are cut off
  // here, and below replaced by a claim of 2,147,483,647 bytes.
  const std::string cut = good.substr(0, good.size() - 4);
  for (const std::string& bad : {std::string(), std::string("plain text"), cut, cut + "\xff\xff\xff\x7f"}) {
    EXPECT_THROW(Gunzip(bad), Error);
  }
}

TEST(Guid, PrintsItsFirstThreeGroupsLittleEndian) {
  // The MD5 of "abc" is 90015098 3cd2 4fb0 d696 3f7d28e17f72.
  EXPECT_EQ(Guid{Md5("abc")}.ToString(), "98500190-d23c-b04f-d696-3f7d28e17f72");
  const std::string random = Guid::NewRandom().ToString();
  // The version digit opens the third group, at 8 + 1 + 4 + 1 = 14.
  EXPECT_EQ(random[14], '4');
  EXPECT_NE(random, Guid::NewRandom().ToString());
}

}  // namespace
}  // namespace kivo
