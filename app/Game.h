#pragma once
#include <cstdint>

#include "app/CommandLine.h"

namespace Game {

// Registers every scene and loads the first one into the running engine.
void Launch();

// Starts every random source of the game and of the stand-ins over from `seed`, so that a run repeats. Each engine's
// sources start from the clock until this is called.
void SeedRandom(std::uint32_t seed);

// A whole run, from making the engine to quitting it.
void Run(const CommandLine& commandLine);

}  // namespace Game
