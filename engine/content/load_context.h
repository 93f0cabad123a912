#pragma once
// What a content load carries along: the file, the JSON path being read (for
// error messages), the errors so far, and the object references waiting for
// the whole tree to exist before they are resolved.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class LoadContext {
 public:
  using Resolver = std::function<SceneObject*(const std::string& path)>;

  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  [[nodiscard]] const std::string& file() const { return file_; }
  /// Reports malformed content at the current JSON path.
  void Error(const std::string& whatWasExpected);
  /// Reports content that is read with a safe value in its place (a number
  /// clamped into its range); the load still succeeds.
  void Warning(const std::string& whatWasExpected) const;
  [[nodiscard]] bool failed() const { return !errors_.empty(); }
  /// Takes over the errors of a nested load (already logged there).
  void Absorb(const LoadContext& nested) {
    errors_.insert(errors_.end(), nested.errors_.begin(), nested.errors_.end());
  }
  [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
  /// The JSON path being read, like "/objects/2/components/0/text".
  [[nodiscard]] std::string Pointer() const;

  /// Steps into a key or an index of the JSON being read.
  class Scope {
   public:
    Scope(LoadContext& context, std::string step) : context_(context) {
      context_.pointer_.push_back(std::move(step));
    }
    ~Scope() { context_.pointer_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& context_;
  };

  /// How reference paths are resolved in the part being read (scene-absolute
  /// paths in a scene, paths relative to the template root in a template).
  void PushResolver(Resolver resolver) { resolvers_.push_back(std::move(resolver)); }
  void PopResolver() { resolvers_.pop_back(); }
  /// Resolves the path once the tree is built, then calls apply with the object.
  void DeferReference(std::string path, std::function<void(SceneObject*)> apply);
  /// Resolves every deferred reference; a path that names nothing is an error.
  void ResolveReferences();

 private:
  struct Deferred {
    std::string path;
    std::string pointer;
    Resolver resolver;
    std::function<void(SceneObject*)> apply;
  };
  std::string file_;
  std::vector<std::string> pointer_;
  std::vector<std::string> errors_;
  std::vector<Resolver> resolvers_;
  std::vector<Deferred> deferred_;
};

}  // namespace engine
