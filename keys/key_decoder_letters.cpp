// SPDX-License-Identifier: MIT
// The key decoder's typed characters: a letter held for the combining marks after it, and
// what each character gives in the cells' code page.
#include "keys/key_decoder.h"

#include "keys/typed_text.h"
#include "text/composition.h"

namespace keys {

// A mark joins the letter held before it where the two have a composed form, and is dropped
// otherwise (a letter keeps waiting for the marks after it); any other character ends the
// wait. A letter that some mark composes with waits for its marks.
void KeyDecoder::TypeCharacter(char32_t code) {
  if (text::IsCombiningMark(code)) {
    if (const char32_t composed = text::Composed(heldLetter_, code); composed != 0) {
      heldLetter_ = composed;
    }
    return;
  }
  ReleaseLetter();
  if (text::TakesMarks(code)) {
    heldLetter_ = code;
  } else {
    PushCharacter(code);
  }
}

void KeyDecoder::ReleaseLetter() {
  if (heldLetter_ == 0) return;
  PushCharacter(heldLetter_);
  heldLetter_ = 0;
}

void KeyDecoder::PushCharacter(char32_t code) {
  if (const int character = TypedCharacter(code); character >= 0) {
    PushCode(static_cast<std::uint8_t>(character));
  }
}

}  // namespace keys
