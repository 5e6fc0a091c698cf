// SPDX-License-Identifier: MIT
// The key decoder on arbitrary terminal bytes, cut into reads anywhere, with pauses between.
//
// Input: the bytes the terminal sends. A kPause byte marks a place, and the byte after it says
// what happens there:
//   'P'      the terminal pauses: the escape timeout runs out;
//   'R'      the decoder is reset, as after a resume;
//   'K' i    the terminal pauses, then sends key i of kKnownKeys and pauses again;
//   other    the next read starts here (that byte is not taken).
//
// Checked: every code that comes out is a character or a whole two-part key with a scan code
// a PC keyboard gives; no read gives more codes than its bytes can account for, so the queue
// never overflows; once a pause has passed nothing is held over, so a known key sent then
// gives exactly its codes; and the codes are the same when every byte is a read of its own,
// but that a letter (one that takes marks) is never cut into a read alone where the input does
// not have it alone: a letter read alone is a key typed alone, which takes no later mark.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_host.h"
#include "keys/key_decoder.h"
#include "text/composition.h"

namespace {

using keys::KeyDecoder;
using fuzzing::Require;
using namespace std::string_view_literals;

// The scan codes of the PC's two-part keys.
constexpr bool IsScanCode(std::uint8_t code) {
  constexpr struct {
    std::uint8_t first, last;
  } kRanges[] = {{3, 3},     {14, 28},   {30, 41},   {43, 53},   {59, 68},   {71, 73},
                 {75, 75},   {77, 77},   {79, 113},  {115, 141}, {145, 148}, {151, 153},
                 {155, 155}, {157, 157}, {159, 163}, {165, 165}};
  for (const auto& range : kRanges) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

struct KnownKey {
  std::string_view bytes;
  std::vector<std::uint8_t> codes;
};

// One key of each family of forms, and inputs that must give nothing.
const KnownKey kKnownKeys[] = {
    {"a", {'a'}},
    {"7", {'7'}},
    {"\r", {13}},
    {"\x7f", {8}},
    {"\t", {9}},
    {"\x1b", {27}},
    {"\x1b\x1b", {27, 27}},
    {"\x1b[A", {0, 72}},
    {"\x1bOB", {0, 80}},
    {"\x1b[1;5C", {0, 116}},
    {"\x1b[3~", {0, 83}},
    {"\x1b[15;2~", {0, 88}},
    {"\x1b[[A", {0, 59}},
    {"\x1bOP", {0, 59}},
    {"\x1b[Z", {0, 15}},
    {"\x1b[2$", {0, 82}},
    {"\x1b"
     "b",
     {0, 48}},
    {"\x1b\x1b[A", {0, 152}},
    {"\x1b[", {0, 26}},
    {"\x1b\x01", {27, 1}},
    {"\0"sv, {0, 3}},
    {"\x1bOM", {13}},
    {"\xC3\xA9", {130}},   // é
    {"\xC5\x99", {'r'}},   // ř
    {"\xE2\x82\xAC", {}},  // €, which code page 437 lacks
    {"\xE0\x80\xAF", {}},  // an overlong "/"
    {"\x1b[200~", {}},
    {"\x1b[?1;2c", {}},
};
constexpr std::size_t kKnownKeyCount = sizeof kKnownKeys / sizeof kKnownKeys[0];

// Bytes give at most two codes each; the bytes held over from before a read add at most six.
constexpr std::size_t kMostHeldOverCodes = 6;

enum class Step { kRead, kPause, kReset, kKnownKey };
struct Event {
  Step step;
  std::string_view bytes;  // kRead
  std::size_t key = 0;     // kKnownKey
};

std::vector<Event> ParseEvents(std::string_view input) {
  std::vector<Event> events;
  bool first = true;
  for (std::string_view piece : fuzzing::SplitAtPauses(input)) {
    if (!first && !piece.empty()) {
      const char command = piece.front();
      if (command == 'P') {
        events.push_back({Step::kPause, {}});
        piece.remove_prefix(1);
      } else if (command == 'R') {
        events.push_back({Step::kReset, {}});
        piece.remove_prefix(1);
      } else if (command == 'K' && piece.size() >= 2) {
        events.push_back(
            {Step::kKnownKey, {}, static_cast<std::uint8_t>(piece[1]) % kKnownKeyCount});
        piece.remove_prefix(2);
      }
    }
    first = false;
    if (!piece.empty()) events.push_back({Step::kRead, piece});
  }
  return events;
}

class Decoding {
 public:
  explicit Decoding(std::size_t readSize) : readSize_(readSize) {}

  void Run(const std::vector<Event>& events) {
    for (const Event& event : events) {
      switch (event.step) {
        case Step::kRead:
          Read(event.bytes);
          break;
        case Step::kPause:
          Pause();
          break;
        case Step::kReset: {
          decoder_.Reset();
          std::uint8_t code = 0;
          Require(!decoder_.Pop(code) && decoder_.HoldTimeoutMs() < 0,
                  "a reset forgets everything");
          break;
        }
        case Step::kKnownKey: {
          Pause();
          const KnownKey& key = kKnownKeys[event.key];
          const std::size_t before = codes_.size();
          Read(key.bytes);
          Pause();
          const std::vector<std::uint8_t> given(codes_.begin() + static_cast<long>(before),
                                                codes_.end());
          Require(given == key.codes, "a known key after a pause gives exactly its codes");
          break;
        }
      }
    }
    Pause();  // the terminal goes quiet at the end
  }

  const std::vector<std::uint8_t>& Codes() const { return codes_; }

 private:
  void Read(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::string_view part = bytes.substr(0, NextReadSize(bytes));
      bytes.remove_prefix(part.size());
      decoder_.Feed(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
      const std::size_t count = Drain();
      Require(count <= 2 * part.size() + kMostHeldOverCodes,
              "a read gives at most two codes a byte");
    }
  }

  // At most readSize_ bytes, but no letter that takes marks alone where `bytes` has more: such
  // a letter goes with the byte after it, and a last one with the read before it.
  std::size_t NextReadSize(std::string_view bytes) const {
    const auto takesMarks = [](char byte) {
      return text::TakesMarks(static_cast<unsigned char>(byte));
    };
    std::size_t size = std::min(readSize_, bytes.size());
    if (size == 1 && bytes.size() > 1 && takesMarks(bytes.front())) size = 2;
    if (bytes.size() - size == 1 && takesMarks(bytes.back())) size = size > 2 ? size - 1 : size + 1;
    return size;
  }

  void Pause() {
    decoder_.Flush();
    Require(decoder_.HoldTimeoutMs() < 0, "nothing is held over a pause");
    Require(Drain() <= kMostHeldOverCodes, "a pause resolves only the bytes held");
  }

  // Takes every queued code, as the keyboard does before its next read, and checks their form.
  std::size_t Drain() {
    std::vector<std::uint8_t> drained;
    for (std::uint8_t code = 0; decoder_.Pop(code);) drained.push_back(code);
    Require(drained.size() < KeyDecoder::kQueueCapacity, "the queue never fills up");
    for (std::size_t i = 0; i < drained.size(); ++i) {
      if (drained[i] == 0) {
        Require(i + 1 < drained.size(), "a two-part key comes whole");
        Require(IsScanCode(drained[++i]), "a two-part key has a PC scan code");
      } else {
        Require(drained[i] != 0x7F, "DEL comes as Backspace");
      }
    }
    codes_.insert(codes_.end(), drained.begin(), drained.end());
    return drained.size();
  }

  std::size_t readSize_;
  KeyDecoder decoder_;
  std::vector<std::uint8_t> codes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Event> events =
      ParseEvents(std::string_view(reinterpret_cast<const char*>(data), size));
  Decoding asTheKeyboardReads(256);
  asTheKeyboardReads.Run(events);
  Decoding byteByByte(1);
  byteByByte.Run(events);
  Require(asTheKeyboardReads.Codes() == byteByByte.Codes(),
          "the codes do not depend on where the reads are cut");
  return 0;
}
