/*
 * Turns the bytes of a WAVE file into float samples by walking its chunks in file order. A format
 * chunk is checked and remembered, and the first data chunk is decoded with it and ends the walk,
 * so nothing after it is read. The format therefore has to come before the data. The first problem
 * found stops the parse with a message in the result, and an empty message is what marks success.
 */
#include "engine/audio/WavFile.h"

#include <optional>
#include <string_view>

namespace cradle {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

std::uint16_t u16(const std::uint8_t* p) {
  // Building the value from single bytes gives the little-endian reading on every host and needs
  // no alignment: 0x44, 0xAC becomes 0xAC44, or 44100.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t u32(const std::uint8_t* p) {
  // Each byte is widened before shifting, since a top byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool tagIs(const std::uint8_t* p, std::string_view tag) {
  // Reads four bytes without looking for a terminator, so the caller must have checked that they
  // exist.
  return std::string_view(reinterpret_cast<const char*>(p), 4) == tag;
}
std::string at(size_t offset) {
  return " (at byte " + std::to_string(offset) + ")";
}

struct Format {
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// Checks the fmt chunk body; returns an error, empty when the format is one we decode.
std::string readFormat(std::span<const std::uint8_t> body, size_t offset, Format& out) {
  // The fields read below end at byte 15. The subformat needs bytes 24 and 25, so an extensible
  // chunk under 26 bytes keeps its own tag and is refused as unsupported.
  if (body.size() < 16)
    return "fmt chunk too short: " + std::to_string(body.size()) + " bytes" + at(offset);
  std::uint16_t tag = u16(&body[0]);
  // The extensible header carries the real format in the first two bytes of its subformat.
  if (tag == kFormatExtensible && body.size() >= 26) tag = u16(&body[24]);
  if (tag != kFormatPcm)
    return "unsupported sample encoding " + std::to_string(tag) + " (only integer PCM)" +
           at(offset);
  out.channels = u16(&body[2]);
  const std::uint32_t rate = u32(&body[4]);
  const std::uint16_t blockAlign = u16(&body[12]);
  out.bits = u16(&body[14]);
  if (out.channels != 1 && out.channels != 2)
    return "unsupported channel count " + std::to_string(out.channels) + " (mono or stereo)" +
           at(offset);
  if (out.bits != 8 && out.bits != 16)
    return "unsupported " + std::to_string(out.bits) + "-bit samples (8 or 16)" + at(offset);
  // The upper bound also keeps the cast to int below in range.
  if (rate == 0 || rate > kMaxSampleRate)
    return "bad sample rate " + std::to_string(rate) + at(offset);
  out.sampleRate = static_cast<int>(rate);
  // Stereo 16-bit must declare 2 * 16 / 8 = 4 bytes per frame.
  if (blockAlign != out.channels * out.bits / 8)
    return "block size " + std::to_string(blockAlign) + " does not match " +
           std::to_string(out.channels) + " channels of " + std::to_string(out.bits) + " bits" +
           at(offset);
  return {};
}

// Both widths scale by half their range, so the lowest value gives exactly -1 and the highest
// stays just under 1. For 8 bits, 0 gives -1, 128 gives 0 and 255 gives about 0.992.
std::vector<float> decode(std::span<const std::uint8_t> data, int bits) {
  std::vector<float> out;
  if (bits == 8) {
    out.reserve(data.size());
    for (std::uint8_t b : data)
      out.push_back((static_cast<float>(b) - 128.f) / 128.f);
  } else {
    out.reserve(data.size() / 2);
    for (size_t i = 0; i + 1 < data.size(); i += 2)
      out.push_back(static_cast<float>(static_cast<std::int16_t>(u16(&data[i]))) / 32768.f);
  }
  return out;
}

}  // namespace

WavResult parseWav(std::span<const std::uint8_t> bytes) {
  WavResult result;
  // The length test must come first, as the tag tests index up to byte 11.
  if (bytes.size() < 12 || !tagIs(&bytes[0], "RIFF") || !tagIs(&bytes[8], "WAVE")) {
    result.error = "not a WAVE file (no RIFF/WAVE header)";
    return result;
  }
  std::optional<Format> format;
  size_t pos = 12;
  while (pos < bytes.size()) {
    if (bytes.size() - pos < 8) {
      result.error = "truncated chunk header" + at(pos);
      return result;
    }
    const std::uint8_t* header = &bytes[pos];
    const size_t size = u32(header + 4);
    const size_t body = pos + 8;
    // Comparing with the bytes left, rather than adding size to body, cannot overflow on a huge
    // declared size. The header check above guarantees that body is not past the end.
    if (size > bytes.size() - body) {
      result.error = "truncated '" + std::string(reinterpret_cast<const char*>(header), 4) +
                     "' chunk: " + std::to_string(size) + " bytes declared, " +
                     std::to_string(bytes.size() - body) + " present" + at(pos);
      return result;
    }
    auto content = bytes.subspan(body, size);
    if (tagIs(header, "fmt ")) {
      Format f;
      result.error = readFormat(content, pos, f);
      if (!result.ok()) return result;
      format = f;
    } else if (tagIs(header, "data")) {
      if (!format) {
        result.error = "data chunk before the fmt chunk" + at(pos);
        return result;
      }
      // With 4-byte frames, 10 data bytes keep 8, while 3 bytes are refused as holding no samples.
      const size_t frameBytes = static_cast<size_t>(format->channels * format->bits / 8);
      if (size < frameBytes) {
        result.error = "no samples in the data chunk" + at(pos);
        return result;
      }
      // A partial last frame is dropped rather than refusing an otherwise good file.
      content = content.first(size - size % frameBytes);
      result.sound = {format->sampleRate, format->channels, decode(content, format->bits)};
      return result;
    }
    // A 5-byte chunk at 12 has its body at 20 and the next header at 26. If the final pad byte is
    // absent, pos ends one past the size and the loop simply stops.
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  result.error = format ? "no data chunk" : "no fmt chunk";
  return result;
}

}  // namespace cradle
