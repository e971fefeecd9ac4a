// The header of a Windows bitmap file, checked before any pixel is decoded:
// plain C++, so that it can be fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the bytes hold a whole bitmap that the header describes honestly:
// no side longer than maxSeite pixels, every byte the header counts on
// present, and pixel data that sets every pixel (run lengths that fill each
// line to its end, bit fields with their masks). A cut-off file or a hole in
// the runs would otherwise be drawn from memory that the file never filled,
// and a huge claim would allocate far beyond any die.
bool IstGanzeBitmap(const std::uint8_t* daten, std::size_t groesse, int maxSeite);
