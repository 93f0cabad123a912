#pragma once
// An event that carries a value (a slider's number, a dropdown's position, an
// input field's text): persistent calls wired in content, then listeners
// added by code that take the value. A content call marked "dynamic" (or
// written without "arg" on an operation that takes an argument of the
// event's kind) receives the event's value; the others keep their fixed
// argument.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/field_codecs.h"
#include "engine/content/load_context.h"
#include "engine/content/registry.h"

namespace engine {

/// Runs one persistent call with this argument (skipped when its target is gone).
void InvokePersistentCall(const PersistentCall& call, const CallArgument& argument);

/// Reads the calls of a value event: `kind` is the event value's argument
/// kind; `dynamic` gets one flag per call (true: pass the event's value).
void LoadValueEventCalls(const nlohmann::json& json, OperationInfo::Argument kind, EventList& calls,
                         std::vector<bool>& dynamic, LoadContext& context);

template <class T>
class ValueEvent {
 public:
  using Listener = std::function<void(T)>;
  using ListenerId = uint64_t;

  /// Adds a code listener; the id removes exactly this listener later.
  ListenerId AddListener(Listener listener) {
    ListenerId id = ++lastId_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  /// Removes a code listener; an unknown id is ignored.
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  /// Removes every code listener (the content's calls stay).
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

  /// Runs the persistent calls, then the listeners, each in the order added.
  /// A listener removed by an earlier one during the same invocation is skipped.
  void Invoke(T value) const {
    std::vector<PersistentCall> calls = calls_.persistentCalls();
    std::vector<bool> dynamic = dynamic_;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      bool passValue = i < dynamic.size() && dynamic[i];
      InvokePersistentCall(calls[i], passValue ? ToArgument(value) : calls[i].argument);
    }
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot) {
      if (!HasListener(id)) continue;
      if (listener) listener(value);
    }
  }

  /// The content's calls (their fixed arguments and targets).
  [[nodiscard]] const EventList& persistentCalls() const { return calls_; }
  /// Adds a content-style call; `passValue` hands it the event's value.
  void AddPersistentCall(PersistentCall call, bool passValue) {
    calls_.AddPersistentCall(std::move(call));
    dynamic_.push_back(passValue);
  }
  [[nodiscard]] bool PassesValue(std::size_t callIndex) const {
    return callIndex < dynamic_.size() && dynamic_[callIndex];
  }

  /// The argument kind a call needs to receive this event's value.
  static constexpr OperationInfo::Argument kArgumentKind = [] {
    if constexpr (std::is_same_v<T, bool>)
      return OperationInfo::Argument::Bool;
    else if constexpr (std::is_integral_v<T>)
      return OperationInfo::Argument::Int;
    else if constexpr (std::is_floating_point_v<T>)
      return OperationInfo::Argument::Float;
    else
      return OperationInfo::Argument::Text;
  }();

 private:
  template <class, class>
  friend struct FieldCodec;

  [[nodiscard]] bool HasListener(ListenerId id) const {
    for (const auto& entry : listeners_)
      if (entry.first == id) return true;
    return false;
  }
  static CallArgument ToArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
      return CallArgument(value);
    else if constexpr (std::is_integral_v<T>)
      return CallArgument(static_cast<int>(value));
    else if constexpr (std::is_floating_point_v<T>)
      return CallArgument(static_cast<float>(value));
    else
      return CallArgument(std::string(value));
  }

  EventList calls_;
  std::vector<bool> dynamic_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

/// Value events in content: a list of calls like an event list's.
template <class T>
struct FieldCodec<ValueEvent<T>, void> {
  static void Load(const nlohmann::json& j, ValueEvent<T>& out, LoadContext& c) {
    LoadValueEventCalls(j, ValueEvent<T>::kArgumentKind, out.calls_, out.dynamic_, c);
  }
  static void Copy(const ValueEvent<T>& s, ValueEvent<T>& d, const CopyContext& c) {
    CopyEventList(s.calls_, d.calls_, c);
    d.dynamic_ = s.dynamic_;
  }
};

}  // namespace engine
