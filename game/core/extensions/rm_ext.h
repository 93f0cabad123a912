#pragma once
// Pictures from encoded image bytes (PNG, or SVG) shown in a raw-picture view.
#include <string>

#include "engine/render/raw_image.h"

namespace Extensions {

class _RM {
 public:
  _RM() = delete;

  // Decodes the bytes into a new picture (it takes the encoded image's own
  // size; Width x Height is only its size before decoding) and shows it in
  // RM. Bytes that do not decode: "Não foi possível carregar a imagem", RM
  // unchanged.
  static void SetImagem(engine::RawImage& RM, const std::string& ByteImagem, int Width = 2,
                        int Height = 2);
};

}  // namespace Extensions
