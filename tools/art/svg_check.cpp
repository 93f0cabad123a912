// Checks one SVG picture the way the game will read it: refuses elements that
// the game's SVG reader ignores (so a picture never silently loses parts), then
// rasterises it with SDL2_image and writes a PNG preview to look at.
//
//   g++ -std=c++20 -O2 svg_check.cpp $(sdl2-config --cflags --libs) -lSDL2_image -o svg_check
//   svg_check [--size WxH] [--bg RRGGBB] in.svg out.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Markup the reader does not understand; a picture using any of it would be
// drawn without that part, or not at all.
constexpr const char* kRefused[] = {
    "<text",   "<tspan",         "<filter",    "filter=",    "<use",   "<style",
    "<mask",   "mask=",          "<clipPath",  "clip-path=", "<image", "<pattern",
    "<symbol", "<foreignObject", "xlink:href", "href=",      "@import"};

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  out = bytes.str();
  return true;
}

int LineOf(const std::string& text, size_t at) {
  int line = 1;
  for (size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0;
  long background = -1;
  std::string in, out;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) width = height = 0;
    } else if (arg == "--bg" && i + 1 < argc) {
      background = std::strtol(argv[++i], nullptr, 16);
    } else if (in.empty()) {
      in = arg;
    } else {
      out = arg;
    }
  }
  if (in.empty() || out.empty()) {
    std::fprintf(stderr, "usage: svg_check [--size WxH] [--bg RRGGBB] in.svg out.png\n");
    return 2;
  }

  std::string text;
  if (!ReadFile(in, text)) {
    std::fprintf(stderr, "%s: cannot be read\n", in.c_str());
    return 1;
  }
  int refused = 0;
  for (const char* word : kRefused) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      std::fprintf(stderr, "%s:%d: uses '%s', which the game cannot draw\n", in.c_str(),
                   LineOf(text, at), word);
      ++refused;
    }
  }
  // Gradient coordinates without "%" are read as pixels unless the gradient
  // says userSpaceOnUse: x2="1" would squeeze the whole gradient into 1 px.
  for (size_t at = text.find("Gradient "); at != std::string::npos;
       at = text.find("Gradient ", at + 1)) {
    size_t end = text.find('>', at);
    std::string tag = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (tag.find("userSpaceOnUse") != std::string::npos) continue;
    for (const char* attribute :
         {" x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"", " cy=\"", " r=\""}) {
      size_t value = tag.find(attribute);
      if (value == std::string::npos) continue;
      size_t close = tag.find('"', value + std::string(attribute).size());
      std::string number = tag.substr(value + std::string(attribute).size(),
                                      close - value - std::string(attribute).size());
      if (!number.empty() && number != "0" && number.back() != '%') {
        std::fprintf(stderr, "%s:%d: gradient coordinate%s%s\" needs a %% (or userSpaceOnUse)\n",
                     in.c_str(), LineOf(text, at), attribute, number.c_str());
        ++refused;
      }
    }
  }
  if (text.find("viewBox") == std::string::npos)
    std::fprintf(stderr, "%s: has no viewBox; it cannot be drawn at other sizes\n", in.c_str());

  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* picture = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!picture) {
    std::fprintf(stderr, "%s: not decoded: %s\n", in.c_str(), IMG_GetError());
    return 1;
  }
  SDL_Surface* shown = picture;
  if (background >= 0) {
    // Transparent parts on a chosen colour, to see the outline of a piece.
    shown = SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(shown, nullptr,
                 SDL_MapRGBA(shown->format, (background >> 16) & 255, (background >> 8) & 255,
                             background & 255, 255));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture, nullptr, shown, nullptr);
  }
  if (IMG_SavePNG(shown, out.c_str()) != 0) {
    std::fprintf(stderr, "%s: not written: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%s: %dx%d%s\n", in.c_str(), picture->w, picture->h,
              refused ? " (with refused markup)" : "");
  if (shown != picture) SDL_FreeSurface(shown);
  SDL_FreeSurface(picture);
  return refused ? 1 : 0;
}
