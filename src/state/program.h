#pragma once
// The program's own name: the title of its window and of its message boxes.
namespace torvask {

inline constexpr const char* kProgramTitle = "Torvask";

}  // namespace torvask
