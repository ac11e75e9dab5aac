#pragma once
// The pictures of the map window Form1 and the world map that its map
// control shows. Sizes are the design sizes in pixels; the world is painted
// from the zone table, so its rivers, bridges, forest and buildings lie
// where the zone pass puts their walls.
#include "platform/image.h"

namespace torvask::art {

// The world map: 2734 x 3100 pixels, one pixel per 15 twips of Picture4.
constexpr int WorldWidth = 2734, WorldHeight = 3100;
forms::Image paintWorldMap();
// The design picture of Picture4, 2732 x 3103: the same world.
constexpr int LayoutWidth = 2732, LayoutHeight = 3103;
forms::Image paintLayoutMap();
// The minimap Picture6, 160 x 145: the world shrunk.
forms::Image paintMinimap();

// The humans' castle Image27, 140 x 111; its gate is where the zone pass
// opens the town.
forms::Image paintHumansCastle();

// The viewport's frame: strips Image1 (16 x 694), Image2 (531 x 20),
// Image3 (808 x 15) and corner pieces Image4 (16 x 27), Image5 (28 x 16).
forms::Image paintFrameLeft();
forms::Image paintFrameTop();
forms::Image paintFrameBottom();
forms::Image paintFrameCornerTop();
forms::Image paintFrameCornerBottom();

// The wall around the map's edge: side pieces 23 x 570, top and bottom
// pieces 1702 x 22, corner towers 32 x 32. The pieces repeat every 8
// pixels along the wall, so overlapping pieces meet without a seam.
forms::Image paintWallSide();
forms::Image paintWallEdge();
forms::Image paintWallCorner();

// The right-hand panel's background Image6, 507 x 205 (stretched).
forms::Image paintPanel();

// The window icon, 32 x 32 and 16 x 16, and the mouse pointer, 32 x 32;
// clear pixels (alpha 0) are transparent.
forms::Image paintIcon();
forms::Image paintIconSmall();
forms::Image paintCursor();
constexpr int CursorHotX = 1, CursorHotY = 1;

// The same pictures, painted once and shared. The world and the design map
// (made in the world's own pixels) are painted when first drawn and kept
// only while some control holds them; the minimap is painted from the world
// while the program is built.
forms::Picture worldMap();
forms::Picture layoutMap();
forms::Picture minimap();
forms::Picture humansCastle();
forms::Picture frameLeft();
forms::Picture frameTop();
forms::Picture frameBottom();
forms::Picture frameCornerTop();
forms::Picture frameCornerBottom();
forms::Picture wallSide();
forms::Picture wallEdge();
forms::Picture wallCorner();
forms::Picture panel();
forms::Picture icon();
forms::Picture iconSmall();
forms::Picture cursor();

}  // namespace torvask::art
