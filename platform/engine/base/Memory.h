#pragma once

namespace engine {

/// Sets the heap up for the game's use of it. `main` calls it first, while the process has one thread.
void chooseHeap();

/// Hands the memory that the heap holds free, between what is still in use, back to the system. Pictures, parsed
/// files and whole scenes come and go in blocks of many sizes, and the holes that they leave would otherwise stay
/// the process's for good, so that its memory creeps up over a long game. Takes a few milliseconds.
void returnFreedMemory();

} // namespace engine
