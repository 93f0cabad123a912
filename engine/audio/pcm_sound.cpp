/*
 * Decodes WAV or Ogg Vorbis bytes to mono float samples at a requested rate, and writes such
 * samples back out as a 16-bit WAV. DecodeSound picks a decoder by the first four bytes. Either
 * decoder yields interleaved floats at the source's own rate, which ToMono averages and resamples.
 * EncodeWav is the separate way out and shares no state with decoding.
 */
#include "engine/audio/pcm_sound.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Reads an Ogg Vorbis stream held in memory.
struct MemoryStream {
  // A view, not a copy: the caller's bytes must outlive the decoding.
  std::string_view bytes;
  // Stays within 0..bytes.size(), since reads take at most what is left and seeks outside are
  // refused. ReadMemory's subtraction relies on it.
  std::size_t at = 0;
};

// Counts whole items as fread does; at the end it returns 0, which vorbisfile takes as end of
// stream.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* stream = static_cast<MemoryStream*>(source);
  std::size_t wanted = size * count;
  std::size_t left = stream->bytes.size() - stream->at;
  std::size_t taken = std::min(wanted, left);
  std::memcpy(out, stream->bytes.data() + stream->at, taken);
  stream->at += taken;
  return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<MemoryStream*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(stream->at)
                                          : static_cast<ogg_int64_t>(stream->bytes.size());
  ogg_int64_t to = base + offset;
  // The end itself is a valid position, as vorbisfile seeks there to learn the length. With 100
  // bytes, 100 is accepted; 101 returns -1 and leaves the position alone.
  if (to < 0 || to > static_cast<ogg_int64_t>(stream->bytes.size())) return -1;
  stream->at = static_cast<std::size_t>(to);
  return 0;
}

long TellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

// Interleaved float frames at their own rate, before resampling.
struct Decoded {
  int rate = 0;
  int channels = 0;
  std::vector<float> frames;
};

std::optional<Decoded> DecodeVorbis(std::string_view bytes) {
  MemoryStream stream{bytes};
  OggVorbis_File file;
  // No close callback: the stream is a local that owns nothing.
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  vorbis_info* info = ov_info(&file, -1);
  Decoded out{static_cast<int>(info->rate), info->channels, {}};
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long got = ov_read_float(&file, &pcm, 4096, &section);
    // Zero is the end and a negative value an error; both stop the loop and keep the frames read
    // so far.
    if (got <= 0) break;
    // Vorbis gives one array per channel, in a buffer it reuses, so samples are copied out now as
    // left 0, right 0, left 1, right 1.
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < out.channels; ++c) out.frames.push_back(pcm[c][i]);
  }
  ov_clear(&file);
  // ToMono divides by the channel count, so zero must not get through.
  if (out.rate <= 0 || out.channels <= 0) return std::nullopt;
  return out;
}

std::optional<Decoded> DecodeWave(std::string_view bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 hands rw to SDL, which closes it on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) return std::nullopt;
  Decoded out{wavFormat.freq, wavFormat.channels, {}};
  SDL_AudioCVT cvt;
  // Channels and rate are the same on both sides, so only the sample format changes; ToMono
  // handles the rest.
  if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                        wavFormat.channels, wavFormat.freq) < 0) {
    SDL_FreeWAV(buffer);
    return std::nullopt;
  }
  // SDL converts in place, so the buffer needs room for the result: 1000 bytes of 16-bit samples
  // become 2000 bytes of floats.
  std::vector<Uint8> work(static_cast<std::size_t>(length) *
                          static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  // SDL sets len_cvt only when it converts; samples that are already floats keep their length.
  std::size_t bytesOut = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  out.frames.resize(bytesOut / sizeof(float));
  std::memcpy(out.frames.data(), work.data(), out.frames.size() * sizeof(float));
  if (out.rate <= 0 || out.channels <= 0) return std::nullopt;
  return out;
}

// Averages the channels and resamples linearly: good enough for measuring
// and for speech, which is all this serves.
PcmSound ToMono(const Decoded& decoded, int sampleRate) {
  std::size_t frames = decoded.frames.size() / static_cast<std::size_t>(decoded.channels);
  std::vector<float> mono(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < decoded.channels; ++c)
      sum +=
          decoded
              .frames[i * static_cast<std::size_t>(decoded.channels) + static_cast<std::size_t>(c)];
    mono[i] = sum / static_cast<float>(decoded.channels);
  }
  PcmSound out;
  out.sampleRate = sampleRate;
  // Leaving on empty input also keeps frames - 1 below from wrapping around.
  if (decoded.rate == sampleRate || frames == 0) {
    out.samples = std::move(mono);
    return out;
  }
  // Source frames per output sample: 11025 to 22050 gives 0.5, so output 3 lies at 1.5, halfway
  // between frames 1 and 2.
  double step = static_cast<double>(decoded.rate) / sampleRate;
  auto count = static_cast<std::size_t>(static_cast<double>(frames) / step);
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    double at = static_cast<double>(i) * step;
    auto first = static_cast<std::size_t>(at);
    // The last outputs may have no right neighbour: with 4 frames and step 0.5, output 7 lies at
    // 3.5 and blends frame 3 with itself.
    std::size_t next = std::min(first + 1, frames - 1);
    auto part = static_cast<float>(at - static_cast<double>(first));
    out.samples[i] = mono[first] * (1 - part) + mono[next] * part;
  }
  return out;
}

// Lowest byte first, whatever the machine's order: 22050 (0x5622) in 4 bytes is 22 56 00 00.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<PcmSound> DecodeSound(std::string_view bytes, int sampleRate) {
  std::optional<Decoded> decoded;
  if (bytes.substr(0, 4) == "RIFF")
    decoded = DecodeWave(bytes);
  else if (bytes.substr(0, 4) == "OggS")
    decoded = DecodeVorbis(bytes);
  if (!decoded || sampleRate <= 0) return std::nullopt;
  return ToMono(*decoded, sampleRate);
}

std::string EncodeWav(const PcmSound& sound) {
  auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  auto rate = static_cast<uint32_t>(sound.sampleRate);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. With 100 samples it is 236.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, rate, 4);
  PutLe(out, rate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  out.reserve(out.size() + dataBytes);
  for (float sample : sound.samples) {
    // Clipped before scaling, because 1.5 would give 49151, which an int16_t cannot hold.
    float clipped = std::clamp(sample, -1.0f, 1.0f);
    auto value = static_cast<int16_t>(std::lround(clipped * 32767.0f));
    PutLe(out, static_cast<uint16_t>(value), 2);
  }
  return out;
}

}  // namespace engine
