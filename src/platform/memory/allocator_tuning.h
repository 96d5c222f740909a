#pragma once

namespace sonalyne {

// Process-wide settings of the C library's memory allocator for a program
// that decodes audio on several threads. Called once, first thing in main,
// before any other thread exists.
void TuneAllocator();

}  // namespace sonalyne
