#pragma once
// Reads and writes the binary object-graph format MS-NRBF, limited to the one
// shape our save files use: a single root class holding one Int32 member. The
// reader is strict and never builds an object graph, so a hostile file can
// only be refused, not make it allocate or recurse.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Outcome of ReadSingleInt32Class: exactly one of `value` / `error` is set.
struct NrbfRead {
  std::optional<std::int32_t> value;  ///< The member's value when the stream was accepted.
  std::string error;                  ///< English reason when refused; empty when accepted.
  /// True when the stream was accepted.
  explicit operator bool() const { return value.has_value(); }
};

/// The complete stream for one object of class `className` (from library
/// `libraryName`) whose only member `memberName` is the Int32 `value`: header
/// (root 1), library record (id 2), class-with-members-and-types record
/// (object 1), the value, message end. Deterministic, byte for byte.
[[nodiscard]] std::string WriteSingleInt32Class(std::string_view className,
                                                std::string_view memberName, std::int32_t value,
                                                std::string_view libraryName);

/// Accepts exactly the shape WriteSingleInt32Class writes, with any library
/// name and any ids that agree (class record's library id = library record's
/// id, header root id = class object id), and the given class and member names.
/// Anything else, including trailing bytes, is refused with a reason.
[[nodiscard]] NrbfRead ReadSingleInt32Class(std::string_view bytes, std::string_view className,
                                            std::string_view memberName);

}  // namespace engine
