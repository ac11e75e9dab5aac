#pragma once
// The intro clip that the start-up window plays: a castle under a dusk sky,
// drifting stars and fog, and the game's name fading in.
#include <functional>
#include <optional>
#include <string>

#include "platform/image.h"

// Encodes `frames` frame slots, painted one by one by `paint(index)` at
// `width` x `height` (even numbers), into an AVI file with the MPEG-4 video
// codec at `fps` frames a second. A slot painted as nothing is written as an
// empty chunk, as a recorder writes a dropped frame: the picture before it
// holds for its time. The same paintings give the same file.
bool writeAviClip(const std::string& path, int width, int height, int fps, int frames,
                  const std::function<std::optional<forms::Image>(int)>& paint);

// Writes the six-second intro (640 x 480, 20 frames a second) to `path`.
bool writeIntroMovie(const std::string& path);
