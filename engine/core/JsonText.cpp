/*
 * Reads text files and parses JSON, with an empty string for success and a message for failure.
 * parseJson scans the raw text for depth before it builds anything, and if the parser then fails
 * on something other than syntax, it runs a second pass to find the place. readTextFile opens
 * first, checks what it opened, then reads in chunks under a size limit. readJsonFile chains the
 * two and words the message by the step that failed.
 */
#include "engine/core/JsonText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace cradle {

namespace {

using nlohmann::json;

struct Place {
  std::size_t line = 1;
  std::size_t column = 1;
};

std::string placeText(const Place& place) {
  return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
}

Place placeOf(std::string_view text, std::size_t offset) {
  Place place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

// The byte offset at which the nesting first goes deeper than maxDepth, or npos.
std::size_t tooDeepAt(std::string_view text, int maxDepth) {
  // May drop below zero on stray closing brackets; that is harmless, as the parser rejects such
  // text at the first of them.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it are not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Exactly maxDepth levels pass: with a limit of 2, "[[1]]" is accepted and "[[[1]]]" is
      // refused at offset 2.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// nlohmann's messages start "[json.exception.parse_error.101] ", which says nothing to a reader.
std::string withoutTag(const char* what) {
  std::string_view text = what;
  if (text.starts_with("[json.exception.")) {
    if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

// A second pass over a document that failed for a reason other than syntax (a number out of
// range) finds the offset that the exception itself does not carry.
class Locator {
 public:
  // The value callbacks ignore their data and return true, which tells the parser to go on.
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(std::string&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    position_ = position;
    return false;
  }

  std::size_t position() const { return position_; }

 private:
  std::size_t position_ = 0;
};

std::string errnoText(int code) {
  return std::error_code(code, std::system_category()).message();
}

std::string tooLarge(std::size_t maxBytes) {
  return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

std::string parseJson(std::string_view text, json& out, int maxDepth) {
  if (std::size_t at = tooDeepAt(text, maxDepth); at != std::string_view::npos) {
    return placeText(placeOf(text, at)) + ": nested deeper than the limit of " +
           std::to_string(maxDepth) + " levels";
  }
  // parse_error derives from json::exception, so its handler has to come first. When parsing
  // throws, the assignment never happens and `out` keeps its former value.
  try {
    out = json::parse(text);
    return {};
  } catch (const json::parse_error& e) {
    return withoutTag(e.what());  // already names line and column
  } catch (const json::exception& e) {
    Locator locator;
    json::sax_parse(text, &locator);
    return placeText(placeOf(text, locator.position())) + ": " + withoutTag(e.what());
  }
}

std::string readTextFile(const std::filesystem::path& file, std::string& out,
                         std::size_t maxBytes) {
  // Non-blocking, so a FIFO put in a file's place cannot stall the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errnoText(errno);
  struct stat info {};
  std::string problem;
  // The checks use the open descriptor, not the path, so they hold for the very file that is read
  // even if the path is replaced meanwhile. Failures are kept in `problem` rather than returned,
  // so each reaches the close below.
  if (::fstat(fd, &info) != 0) {
    problem = errnoText(errno);
  } else if (S_ISDIR(info.st_mode)) {
    problem = "a folder, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    problem = tooLarge(maxBytes);
  }
  // A failed open returns earlier and leaves `out` alone; from here on its old content is gone,
  // and a read that fails midway leaves the part already read.
  out.clear();
  char buffer[65536];
  while (problem.empty()) {
    // A read may return less than asked for, so only 0 marks the end.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before any data came; it is simply tried again.
      if (errno == EINTR) continue;
      problem = errnoText(errno);
    } else if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      // The size is checked again because the file can grow after fstat. With a limit of 100 and
      // 90 bytes held, a chunk of 10 is still accepted and one of 11 is refused whole.
      problem = tooLarge(maxBytes);
    } else {
      out.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return problem;
}

std::string readJsonFile(const std::filesystem::path& file, json& out, int maxDepth) {
  // The size limit is readTextFile's default; only the depth limit can be set by the caller.
  std::string text;
  if (std::string problem = readTextFile(file, text); !problem.empty())
    return "cannot read the file (" + problem + ")";
  if (std::string problem = parseJson(text, out, maxDepth); !problem.empty())
    return "malformed JSON: " + problem;
  return {};
}

}  // namespace cradle
