/*
 * Turns one class with a single Int32 member into a binary stream and back. The writer appends the
 * records to a string in a fixed order, and the reader walks the same order with a Cursor,
 * comparing each field with what the caller expects. The stream carries no field tags, so the two
 * functions must keep the same sequence. Reader errors gather in the Cursor, and the value is
 * handed out only after the whole input has passed.
 */
#include "engine/prefs/nrbf.h"

#include <cstddef>
#include <limits>

namespace engine {
namespace {

// Record and type codes from the format's enumerations.
constexpr std::uint8_t kSerializedStreamHeader = 0x00;
constexpr std::uint8_t kClassWithMembersAndTypes = 0x05;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::uint8_t kBinaryLibrary = 0x0C;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
// The writer gives the header's root and the class object this same id, which is what the reader
// compares. The reader does not ask for 1 or 2 as such, only that ids within one stream agree.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kLibraryId = 2;
// Five groups of 7 bits hold 35 bits, enough for any 31-bit length; four would stop at 28.
constexpr int kMaxLengthBytes = 5;

void PutByte(std::string& out, std::uint8_t byte) {
  out.push_back(static_cast<char>(byte));
}

// Little-endian whatever the host's byte order: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
// The unsigned copy keeps the shifts free of sign bits.
void PutInt32(std::string& out, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) PutByte(out, static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The length in bytes goes first, 7 bits at a time with the lowest group first; the high bit says
// another group follows. A length of 300 gives AC 02. The loop body runs at least once, so empty
// text still writes a single 00.
void PutString(std::string& out, std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  do {
    auto low = static_cast<std::uint8_t>(length & 0x7F);
    length >>= 7;
    PutByte(out, length != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
  } while (length != 0);
  out.append(text);
}

// Walks the input front to back. The first failure sticks and later reads
// return zeros, so the parser reads straight through and every check can be
// written once; a failure names the byte where the offending field starts.
class Cursor {
 public:
  // Keeps only a view, so the input must outlive the cursor and every view that String returns.
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

  [[nodiscard]] bool Failed() const { return !error_.empty(); }
  [[nodiscard]] const std::string& Error() const { return error_; }
  // Cannot wrap below zero, because offset_ moves only after a check that enough bytes are left.
  [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - offset_; }

  // Later failures are ignored, so a check may compare the zeros returned after an earlier failure
  // without hiding the first cause.
  void FailIf(bool condition, const std::string& reason) {
    if (condition && error_.empty()) {
      error_ = reason + " (at byte " + std::to_string(fieldStart_) + ")";
    }
  }

  std::uint8_t Byte(std::string_view what) {
    if (!Begin(1, "input ends before ", what)) return 0;
    return static_cast<std::uint8_t>(bytes_[offset_++]);
  }

  // All four bytes are checked for before the first is taken, so a short input never gives a
  // half-read number.
  std::int32_t Int32(std::string_view what) {
    if (!Begin(4, "input ends inside ", what)) return 0;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      // The inner cast to uint8_t matters where char is signed: without it a byte such as FF would
      // extend to ones in all higher bits.
      bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[offset_++])) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
  }

  // A view into the input, so a length claim cannot make us allocate.
  std::string_view String(std::string_view what) {
    // Makes the length prefix the start of the field, so errors about the length or the text both
    // point there.
    if (!Begin(1, "input ends before ", what)) return {};
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      // Checked before a sixth byte is taken, which also keeps the shift at 28 or less.
      FailIf(i == kMaxLengthBytes, "length of " + std::string(what) + " uses more than 5 bytes");
      FailIf(Remaining() == 0, "input ends inside the length of " + std::string(what));
      if (Failed()) return {};
      auto part = static_cast<std::uint8_t>(bytes_[offset_++]);
      length |= static_cast<std::uint64_t>(part & 0x7F) << (7 * i);
      if ((part & 0x80) == 0) break;
    }
    // Has to come before the comparison with the bytes left, since the first failure decides the
    // message. Lengths above 2147483647 are reported as negative because the format's length is a
    // signed 32-bit number.
    FailIf(length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()),
           "length of " + std::string(what) + " is negative");
    FailIf(length > Remaining(), "length of " + std::string(what) + " (" + std::to_string(length) +
                                     ") is more than the " + std::to_string(Remaining()) +
                                     " bytes left");
    if (Failed()) return {};
    std::string_view text = bytes_.substr(offset_, static_cast<std::size_t>(length));
    offset_ += text.size();
    return text;
  }

 private:
  // Starts a field: remembers its offset for messages and checks that size bytes are left. After a
  // failure it does nothing, so the position stays put.
  bool Begin(std::size_t size, std::string_view problem, std::string_view what) {
    if (Failed()) return false;
    fieldStart_ = offset_;
    FailIf(Remaining() < size, std::string(problem) + std::string(what));
    return !Failed();
  }

  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::size_t fieldStart_ = 0;
  std::string error_;
};

// Quotes a name from the input for a message, cut short so a huge name cannot
// flood the log.
std::string Quoted(std::string_view text) {
  // Counts bytes: a 70-byte name shows its first 64 followed by three dots.
  constexpr std::size_t kShown = 64;
  return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

}  // namespace

std::string WriteSingleInt32Class(std::string_view className, std::string_view memberName,
                                  std::int32_t value, std::string_view libraryName) {
  std::string out;
  // The header takes 17 bytes, one for the record type and four for each of the four numbers, so
  // the library record starts at byte 17.
  PutByte(out, kSerializedStreamHeader);
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);

  PutByte(out, kBinaryLibrary);
  PutInt32(out, kLibraryId);
  PutString(out, libraryName);

  PutByte(out, kClassWithMembersAndTypes);
  PutInt32(out, kRootId);
  PutString(out, className);
  PutInt32(out, 1);
  PutString(out, memberName);
  // One type code per member, then the extra detail that a primitive needs, then the id of the
  // library declared above. The value follows without a tag of its own.
  PutByte(out, kBinaryTypePrimitive);
  PutByte(out, kPrimitiveInt32);
  PutInt32(out, kLibraryId);
  PutInt32(out, value);

  PutByte(out, kMessageEnd);
  return out;
}

NrbfRead ReadSingleInt32Class(std::string_view bytes, std::string_view className,
                              std::string_view memberName) {
  // Answered here so that an empty input gets a plain reason without a byte position.
  if (bytes.empty()) return NrbfRead{std::nullopt, "empty input"};
  Cursor in(bytes);
  // Reads a record's type byte and checks it. If the input has ended, Byte has already failed and
  // this mismatch is not recorded.
  auto record = [&](std::uint8_t expected, std::string_view name) {
    std::uint8_t found = in.Byte(name);
    in.FailIf(found != expected, "expected " + std::string(name) + " (record type " +
                                     std::to_string(expected) + ") but found record type " +
                                     std::to_string(found));
  };
  auto number = [](std::int32_t n) { return std::to_string(n); };

  record(kSerializedStreamHeader, "the stream header");
  std::int32_t rootId = in.Int32("the root id");
  in.Int32("the header id");  // Only meaningful for remote calls; any value is fine here.
  std::int32_t major = in.Int32("the major version");
  std::int32_t minor = in.Int32("the minor version");
  in.FailIf(
      major != kMajorVersion || minor != kMinorVersion,
      "unsupported format version " + number(major) + "." + number(minor) + " (expected 1.0)");

  record(kBinaryLibrary, "a library record");
  std::int32_t libraryId = in.Int32("the library id");
  in.String("the library name");

  record(kClassWithMembersAndTypes, "a class record with member types");
  std::int32_t objectId = in.Int32("the object id");
  in.FailIf(objectId != rootId,
            "the class's object id " + number(objectId) + " is not the root id " + number(rootId));
  std::string_view name = in.String("the class name");
  in.FailIf(name != className,
            "class " + Quoted(name) + " where " + Quoted(className) + " was expected");
  std::int32_t memberCount = in.Int32("the member count");
  // A count of -1 meets both conditions; this one runs first and so gives the more exact reason.
  in.FailIf(memberCount < 0, "negative member count " + number(memberCount));
  in.FailIf(memberCount != 1, "the class has " + number(memberCount) + " members, expected 1");
  std::string_view member = in.String("the member name");
  in.FailIf(member != memberName,
            "member " + Quoted(member) + " where " + Quoted(memberName) + " was expected");
  std::uint8_t binaryType = in.Byte("the member's type");
  in.FailIf(binaryType != kBinaryTypePrimitive,
            "the member is not a primitive (binary type " + number(binaryType) + ")");
  std::uint8_t primitiveType = in.Byte("the member's primitive type");
  in.FailIf(primitiveType != kPrimitiveInt32,
            "the member is not an Int32 (primitive type " + number(primitiveType) + ")");
  std::int32_t classLibraryId = in.Int32("the class's library id");
  in.FailIf(classLibraryId != libraryId, "the class refers to library " + number(classLibraryId) +
                                             " but the stream declares library " +
                                             number(libraryId));
  std::int32_t value = in.Int32("the member's value");

  record(kMessageEnd, "the message end");
  in.FailIf(in.Remaining() != 0,
            std::to_string(in.Remaining()) + " trailing bytes after the message end");

  // The value may be a zero from a failed read, or a real one followed by a bad ending, so the
  // error is looked at first.
  if (in.Failed()) return NrbfRead{std::nullopt, in.Error()};
  return NrbfRead{value, {}};
}

}  // namespace engine
