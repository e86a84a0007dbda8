/*
 * Builds WAV files in memory from small byte vectors and, where a test needs real files, writes
 * them into a temporary directory that lives as long as its owner. Samples pass through pcm and
 * header fields through fmtBody; chunk wraps each with a tag and size, and riff joins the chunks
 * behind one outer size. Numbers go out low byte first, as RIFF requires. The builders do not
 * check their input, so tests can also assemble contradictory files from them.
 */
#pragma once
// WAV bytes built in the test, and a throwaway asset folder to put them in.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace cradle::test {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The size field leaves out the padding: a 3-byte body declares 3 but takes 4 + 4 + 3 + 1 = 12
// bytes. The tag must be four characters, since nothing here pads it.
inline Bytes chunk(std::string_view tag, const Bytes& body) {
  Bytes out(tag.begin(), tag.end());
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
  return out;
}

struct Format {
  int channels = 1;
  int rate = 22050;
  int bits = 16;
  unsigned encoding = 1;  // integer PCM
  int blockAlign = -1;    // -1: consistent with channels and bits
};

inline Bytes fmtBody(const Format& f) {
  Bytes out;
  put16(out, f.encoding);
  put16(out, static_cast<unsigned>(f.channels));
  put32(out, static_cast<std::uint32_t>(f.rate));
  // A value of 0 or more is written as given, even if it contradicts the other fields; otherwise 2
  // channels of 16 bits give 2 * 16 / 8 = 4 bytes per frame.
  const int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
  put32(out, static_cast<std::uint32_t>(f.rate * align));
  put16(out, static_cast<unsigned>(align));
  put16(out, static_cast<unsigned>(f.bits));
  return out;
}

// Raw sample values: 0..255 for 8-bit, -32768..32767 for 16-bit.
inline Bytes pcm(int bits, const std::vector<int>& values) {
  Bytes out;
  for (int v : values) {
    // Widths other than 8 are written as 16-bit. The mask keeps the low half of a negative value,
    // so -32768 becomes 0x8000.
    if (bits == 8)
      out.push_back(static_cast<std::uint8_t>(v));
    else
      put16(out, static_cast<unsigned>(v) & 0xFFFF);
  }
  return out;
}

inline Bytes riff(std::initializer_list<Bytes> chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks)
    body.insert(body.end(), c.begin(), c.end());
  Bytes out{'R', 'I', 'F', 'F'};
  // Counts the WAVE tag and the chunks, but neither RIFF nor itself, so a file without chunks
  // declares 4.
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline Bytes wav(const Format& f, const std::vector<int>& values) {
  return riff({chunk("fmt ", fmtBody(f)), chunk("data", pcm(f.bits, values))});
}

// A mono 16-bit clip of constant level lasting the given number of 22.05 kHz frames.
inline Bytes constantWav(int frames, int level = 8192) {
  return wav({}, std::vector<int>(static_cast<size_t>(frames), level));
}

class TempAssets {
 public:
  TempAssets() {
    // The process id separates test processes running side by side, the counter separates
    // instances within one.
    static std::atomic<int> counter{0};
    dir = std::filesystem::temp_directory_path() /
          ("cradle-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::create_directories(dir / "scenes");
  }
  ~TempAssets() {
    // With an error code a failed removal is not thrown, which would end the program from a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Two copies would share one folder, and the first to go would delete it under the other.
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) {
    const auto file = dir / relative;
    // The temporary stream is closed at the end of this statement, so the file can be read once
    // the path is returned.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return file;
  }
  std::filesystem::path writeSound(const std::string& name, const Bytes& bytes) {
    return write("sounds/" + name + ".wav",
                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  std::filesystem::path dir;
};

}  // namespace cradle::test
