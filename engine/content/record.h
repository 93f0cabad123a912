#pragma once
// A data record: designer-set values kept in a content file of its own
// (stage records, level records), loaded as a resource.
#include <string>

namespace engine {

class Record {
 public:
  virtual ~Record() = default;
  /// The record's resource name: its file name without folder and extension.
  std::string name;
};

}  // namespace engine
