#pragma once
// Fonts by the names the windows ask for. Fontconfig finds each family, with
// the alias file that lies in the program's "fonts" folder loaded first, so
// that every name resolves to the same installed font on any machine; SDL_ttf
// draws. Sizes are points at 96 dots per inch.
#include <string>
#include <vector>

#include "platform/control.h"

typedef struct _TTF_Font TTF_Font;

namespace forms::fonts {

// The font for a spec, opened on first use and kept for the run. Throws
// std::runtime_error when not even the fallback family can be opened.
TTF_Font* open(const FontSpec& spec);
// The file fontconfig chose for a spec.
std::string fileFor(const FontSpec& spec);
// The font's size in pixels: points at 96 dpi, times the family's scale.
int pixelSize(const FontSpec& spec);
int lineHeight(const FontSpec& spec);
int textWidth(const std::string& text, const FontSpec& spec);

// The lines a label shows its text in at a width in pixels: line breaks
// (CR LF, LF or CR) start a new line, and a line that would grow wider breaks
// between words; a word wider than the whole width is broken between its
// characters, each line holding as much of it as fits (at least one).
// Blanks at the start of a line are kept; those where a line breaks are not.
// A width of 0 or less breaks only at line breaks.
std::vector<std::string> wrap(const std::string& text, const FontSpec& spec, int width);

// Makes textWidth the measure message boxes size themselves by.
void installTextMeasure();

}  // namespace forms::fonts
