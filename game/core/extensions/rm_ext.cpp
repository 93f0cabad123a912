#include "game/core/extensions/rm_ext.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "game/core/func.h"

namespace Extensions {
namespace {

// A blank opaque white picture of that size: what a new picture shows before
// anything is decoded into it.
std::shared_ptr<engine::Picture> BlankPicture(int width, int height) {
  const std::string w = std::to_string(std::max(width, 1));
  const std::string h = std::to_string(std::max(height, 1));
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
                          "\" height=\"" + h + "\"><rect width=\"" + w + "\" height=\"" + h +
                          "\" fill=\"#ffffff\"/></svg>";
  return engine::Picture::FromBytes(svg, "blank");
}

// The picture the bytes decode to, nothing when they do not.
std::shared_ptr<engine::Picture> Decode(const std::string& bytes) {
  return engine::Picture::FromBytes(bytes, "bytes");
}

}  // namespace

void _RM::SetImagem(engine::RawImage& RM, const std::string& ByteImagem, int Width, int Height) {
  (void)Width;
  (void)Height;  // decoding sets the size
  std::shared_ptr<engine::Picture> picture = Decode(ByteImagem);
  if (!picture) {
    engine::Log::Error("Não foi possível carregar a imagem", &RM);
    return;
  }
  RM.SetTexture(std::make_shared<engine::Sprite>(picture, "bytes"));
}

}  // namespace Extensions

namespace Storybook {

void _Func::AlterarImagem(const std::string& ByteImagem, engine::RawImage& _RawImagem, int Width,
                          int Height) {
  // Shown whether or not the bytes decode: a failed decode leaves the blank picture.
  std::shared_ptr<engine::Picture> picture = Extensions::Decode(ByteImagem);
  if (!picture) picture = Extensions::BlankPicture(Width, Height);
  if (!picture) return;
  _RawImagem.SetTexture(std::make_shared<engine::Sprite>(picture, "bytes"));
}

}  // namespace Storybook
