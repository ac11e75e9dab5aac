#pragma once
// The places of the controls that a window's picture is painted under, in
// twips of their container. The town picture lays a yard and a road under
// each of the town's five places, and the battle's bottom panel a well or a
// plate under each control that lies over it. Pictures are built without the
// game's windows, so these places are here, below both: each window places
// these controls from this table, and moving one here moves what is painted
// for it.
#include "platform/control.h"

namespace torvask {

// The town window City, in its client area.
namespace town_places {
using forms::TwipsRect;
inline constexpr TwipsRect Image1{-720, -120, 16305, 12630};  // the town picture, stretched over the window
inline constexpr TwipsRect Image6{6000, 9120, 1665, 915};     // the market
inline constexpr TwipsRect Image5{9600, 10560, 2220, 960};    // the exit
inline constexpr TwipsRect Image4{1920, 9120, 2055, 1050};    // the monsters' guild
inline constexpr TwipsRect Image3{11791, 6840, 1185, 1005};   // the mages' guild
inline constexpr TwipsRect Image2{480, 6240, 4260, 2265};     // the castle
}  // namespace town_places

// The battle window BATTLE, inside its background box Picture1.
namespace battle_places {
using forms::TwipsRect;
inline constexpr TwipsRect Image2{240, 9600, 15420, 2010};  // the panel itself
// The hero's side: the shield's frame round his portrait, his level, and
// "LIVES" over his health.
inline constexpr TwipsRect Shape4{240, 9720, 1215, 975};
inline constexpr TwipsRect lvl{1440, 9720, 495, 255};
inline constexpr TwipsRect Label1{600, 10920, 495, 255};
inline constexpr TwipsRect Label3{480, 11280, 735, 255};
// The log, and the frames of the five spell slots under it.
inline constexpr TwipsRect List1{2040, 9720, 11655, 810};
inline constexpr TwipsRect Shape1{2520, 10680, 855, 855};
inline constexpr TwipsRect Shape2{3480, 10680, 855, 855};
inline constexpr TwipsRect Shape3{4440, 10680, 855, 855};
inline constexpr TwipsRect Shape6{5400, 10680, 975, 855};
inline constexpr TwipsRect Shape7{6480, 10680, 975, 855};
// The monster's side: its level, its portrait, and "LIVES" over its health.
inline constexpr TwipsRect moblvl{13920, 9840, 375, 375};
inline constexpr TwipsRect Image7{14520, 9960, 975, 810};
inline constexpr TwipsRect Label2{14760, 10920, 495, 255};
inline constexpr TwipsRect Label4{14520, 11280, 1095, 255};
}  // namespace battle_places

}  // namespace torvask
