/*
 * Checks the writer and reader of a binary stream that holds one class with a single Int32 member.
 * Stream builds its bytes without help from the code under test: the writer's output is compared
 * with them, and the reader is given them whole, altered or cut, besides purely random input. A
 * read must end in either a value or an error text, not both and not neither.
 */
#include "engine/prefs/nrbf.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// An independent, field-by-field encoder of the one stream shape, so each
// refusal case below changes exactly one thing about a valid stream.
struct Stream {
  uint8_t headerRecord = 0x00;
  // Must equal objectId, or the reader refuses the stream because its root is some other object.
  int32_t rootId = 1;
  int32_t headerId = -1;
  int32_t major = 1;
  int32_t minor = 0;
  uint8_t libraryRecord = 0x0C;
  // The class record refers back to this number through classLibraryId; the two must match, but
  // the number itself is free.
  int32_t libraryId = 2;
  std::string libraryName = "Lib";
  uint8_t classRecord = 0x05;
  int32_t objectId = 1;
  std::string className = "Thing";
  int32_t memberCount = 1;
  std::string memberName = "count";
  // 0 marks a primitive member; primitiveType then says which one, with 8 for Int32.
  uint8_t binaryType = 0;
  uint8_t primitiveType = 8;
  int32_t classLibraryId = 2;
  int32_t value = 42;
  uint8_t endRecord = 0x0B;
  std::string trailing;

  static void Byte(std::string& out, uint8_t b) { out.push_back(static_cast<char>(b)); }
  // Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01. Going
  // through uint32_t makes a negative number shift as plain bits, so -1 gives four FF bytes.
  static void Int(std::string& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(out, static_cast<uint8_t>(u >> (8 * i)));
  }
  // The length goes out 7 bits at a time, with the top bit set on each byte that has another after
  // it. For 200 the loop writes 0x48 | 0x80 = 0xC8, then the rest, 200 >> 7 = 1, is written as 01.
  // An empty text still gets one zero byte.
  static void Text(std::string& out, const std::string& s) {
    auto n = static_cast<uint32_t>(s.size());
    for (; n >= 0x80; n >>= 7) Byte(out, static_cast<uint8_t>((n & 0x7F) | 0x80));
    Byte(out, static_cast<uint8_t>(n));
    out += s;
  }

  // The order of these calls is the format itself, since no field carries a tag for its place.
  [[nodiscard]] std::string Bytes() const {
    std::string out;
    Byte(out, headerRecord);
    Int(out, rootId);
    Int(out, headerId);
    Int(out, major);
    Int(out, minor);
    Byte(out, libraryRecord);
    Int(out, libraryId);
    Text(out, libraryName);
    Byte(out, classRecord);
    Int(out, objectId);
    Text(out, className);
    Int(out, memberCount);
    Text(out, memberName);
    Byte(out, binaryType);
    Byte(out, primitiveType);
    Int(out, classLibraryId);
    Int(out, value);
    Byte(out, endRecord);
    return out + trailing;
  }
};

// The names match Stream's defaults, so an unchanged Stream is accepted and a changed name is
// refused.
NrbfRead Read(const std::string& bytes) {
  return ReadSingleInt32Class(bytes, "Thing", "count");
}

TEST(NrbfWriteTest, MatchesTheFieldByFieldEncoding) {
  // The last value has four different bytes, so a swapped byte order would show.
  for (int32_t value : {0, 1, -1, 42, INT32_MIN, INT32_MAX, 0x01020304}) {
    Stream s;
    s.value = value;
    EXPECT_EQ(WriteSingleInt32Class("Thing", "count", value, "Lib"), s.Bytes()) << value;
  }
}

// Lengths of 128 and more take more than one prefix byte, low 7 bits first.
TEST(NrbfWriteTest, LongNamesUseMultiByteLengths) {
  struct Case {
    std::size_t length;
    // The zero length needs the counted constructor, because a "\0" literal would turn into an
    // empty string. 127 is the last length that fits one byte, 128 the first that needs two and
    // 16384 the first that needs three.
    std::string prefix;
  } cases[] = {
      {0, std::string(1, '\0')}, {127, "\x7f"},           {128, "\x80\x01"},
      {200, "\xc8\x01"},         {16384, "\x80\x80\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string library(c.length, 'L');
    const std::string bytes = WriteSingleInt32Class("Thing", "count", 5, library);
    const std::size_t at = 1 + 16 + 1 + 4;  // Header record, library record type and id.
    EXPECT_EQ(bytes.substr(at, c.prefix.size()), c.prefix);
    EXPECT_EQ(bytes.substr(at + c.prefix.size(), c.length), library);
    // Reading back shows that the fields after a long name are still found in the right place.
    EXPECT_EQ(Read(bytes).value, 5);
  }
}

TEST(NrbfReadTest, AcceptsAnyLibraryAndAnyConsistentIds) {
  Stream s;
  s.libraryName = "Some Other Library, Version=9.9.9.9";
  s.libraryId = 77;
  s.classLibraryId = 77;
  s.rootId = 5;
  s.objectId = 5;
  s.headerId = 123;
  s.value = -8;
  NrbfRead read = Read(s.Bytes());
  EXPECT_TRUE(read);
  EXPECT_EQ(read.value, -8);
  EXPECT_EQ(read.error, "");
}

TEST(NrbfReadTest, RefusesEverythingButTheOneShapeWithAReason) {
  const std::string valid = Stream{}.Bytes();
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;  // Text the error must contain.
  };
  // Starts from a new Stream on each call, so changes do not add up from case to case.
  auto with = [](auto change) {
    Stream s;
    change(s);
    return s.Bytes();
  };
  // The last case drops three bytes: the end record and two of the value's four, so the input
  // stops halfway through the number.
  const Case cases[] = {
      {"empty", "", "empty input"},
      {"other first record", with([](Stream& s) { s.headerRecord = 0x01; }), "found record type 1"},
      {"other version", with([](Stream& s) { s.major = 2; }), "version 2.0"},
      {"no library record", with([](Stream& s) { s.libraryRecord = 0x05; }), "library record"},
      {"system class record", with([](Stream& s) { s.classRecord = 0x04; }), "found record type 4"},
      {"other class", with([](Stream& s) { s.className = "Thong"; }), "class \"Thong\""},
      {"other member", with([](Stream& s) { s.memberName = "counts"; }), "member \"counts\""},
      {"two members", with([](Stream& s) { s.memberCount = 2; }), "2 members"},
      {"no members", with([](Stream& s) { s.memberCount = 0; }), "0 members"},
      {"negative count", with([](Stream& s) { s.memberCount = -1; }), "negative member count"},
      {"string member", with([](Stream& s) { s.binaryType = 1; }), "not a primitive"},
      {"Int64 member", with([](Stream& s) { s.primitiveType = 9; }), "not an Int32"},
      {"other library id", with([](Stream& s) { s.classLibraryId = 3; }), "library 3"},
      {"root is another object", with([](Stream& s) { s.objectId = 2; }), "not the root id"},
      {"no message end", with([](Stream& s) { s.endRecord = 0x0A; }), "message end"},
      {"trailing byte", valid + "\x0b", "1 trailing bytes"},
      {"cut inside the value", valid.substr(0, valid.size() - 3), "input ends inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfRead read = Read(c.bytes);
    EXPECT_FALSE(read);
    // A refusal must not hand out a value, even when the fault comes after the number, as with a
    // wrong end record.
    EXPECT_EQ(read.value, std::nullopt);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

// The length prefix is the one place a stream can claim sizes; neither a huge
// claim nor an endless prefix may be believed.
TEST(NrbfReadTest, RefusesBadStringLengths) {
  // The 22 bytes that come before the library name's length.
  const std::string header = Stream{}.Bytes().substr(0, 1 + 16 + 1 + 4);
  // The + 4 skips the one length byte and the three letters of "Lib"; the letters are put back, so
  // only the length is left for each case to supply.
  const std::string rest = "Lib" + Stream{}.Bytes().substr(header.size() + 4);
  struct Case {
    const char* name;
    // The first claims 16777215 bytes. The second claims 36 where 35 remain, which still fits one
    // byte. The third spells a correct 3 with needless padding, and its explicit size keeps the
    // final zero byte. The fourth sets all 32 bits, which is -1 as a signed number.
    std::string prefix;
    bool restFollows;
    std::string reason;
  } cases[] = {
      {"longer than the input", "\xff\xff\xff\x07", true, "bytes left"},
      {"one byte too long", std::string(1, static_cast<char>(rest.size() + 1)), true, "bytes left"},
      {"six prefix bytes", std::string("\x83\x80\x80\x80\x80\x00", 6), true, "more than 5 bytes"},
      {"over 31 bits", "\xff\xff\xff\xff\x0f", true, "negative"},
      {"prefix cut short", "\x83", false, "input ends inside the length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NrbfRead read = Read(header + c.prefix + (c.restFollows ? rest : ""));
    EXPECT_FALSE(read);
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

// Whatever the bytes, the reader returns a verdict without crashing (run under
// the sanitizers to see out-of-bounds reads), and only the complete valid
// stream is accepted.
TEST(NrbfReadTest, FuzzedAndTruncatedInputIsRefused) {
  const std::string valid = Stream{}.Bytes();
  // Without this, a reader that refuses everything would pass the refusals below.
  ASSERT_EQ(Read(valid).value, 42);

  for (std::size_t length = 0; length < valid.size(); ++length) {
    NrbfRead read = Read(valid.substr(0, length));
    EXPECT_FALSE(read) << "accepted a stream cut to " << length << " bytes";
    EXPECT_FALSE(read.error.empty());
  }

  // The fixed seed gives the same inputs on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  auto randomBytes = [&](std::size_t n) {
    std::string bytes(n, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    return bytes;
  };
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 95, on both sides of the valid stream's 58 bytes.
    NrbfRead read = Read(randomBytes(random() % 96));
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error.empty());
  }

  // Random damage inside a valid stream reaches the deeper checks; a change
  // to the value or library name may still be valid, so only consistency of
  // the verdict is checked there.
  for (int i = 0; i < 20000; ++i) {
    std::string bytes = valid;
    const int flips = 1 + static_cast<int>(random() % 3);
    for (int f = 0; f < flips; ++f) {
      // The new byte may equal the old one, so a stream can come through unharmed. Cutting has to
      // wait until after this loop: an emptied string would make the remainder here divide by
      // zero.
      bytes[random() % bytes.size()] = static_cast<char>(random() & 0xFF);
    }
    // About one stream in four is cut; the + 1 lets the new length be anything from nothing to the
    // full size.
    if (random() % 4 == 0) bytes.resize(random() % (bytes.size() + 1));
    NrbfRead read = Read(bytes);
    // Passes when exactly one of the two holds: there is a value, or there is an error text.
    EXPECT_NE(read.value.has_value(), !read.error.empty());
  }
}

}  // namespace
}  // namespace engine
