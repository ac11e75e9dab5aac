#pragma once
// Shows the movie layer's frames in the picture box they play in, and keeps
// the runtime going (timers, painting) while a clip holds the caller.
#include <memory>

#include "platform/mci.h"

namespace forms {

class Runtime;

std::unique_ptr<MovieHost> makeMovieHost(Runtime& runtime);

}  // namespace forms
