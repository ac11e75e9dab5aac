#pragma once
// What each loader of outside data promises for any bytes at all: the picture
// loader, the multimedia command strings and the clip decoder. The fuzz
// targets check these promises, and the tests replay the kept inputs through
// the same checks.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Each returns the empty text when the promise held, else what broke it.

// The bytes as a picture file: a picture no larger than the file can hold
// and of at most 8192 x 4096 pixels, or error 481 naming the file.
std::string checkPicture(const std::uint8_t* data, std::size_t size);

// The bytes as command strings, one a line, where "$CLIP" stands for the
// short path of a small clip: each command answers 0 or one of the layer's
// codes, which has a text; a play returns once the clip's time is over.
std::string checkCommands(const std::uint8_t* data, std::size_t size);

// The bytes as the intro clip, played as the start-up window plays it: each
// command answers 0 or the code of a bad or damaged clip, the frames come in
// the put rectangle, and the play never waits more than 10 s for a frame.
std::string checkClip(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
