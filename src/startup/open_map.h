#pragma once
// Opens the map at once, doing in one go what the loading screen does over
// its ticks: places the map picture, gives the hero his first picture and the
// map and the ten monsters their pictures from the files beside the program,
// then shows the map window. A missing or unreadable file raises its error.
namespace torvask {

void openMap();

}  // namespace torvask
