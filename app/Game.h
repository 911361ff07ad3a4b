#pragma once
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "platform/core/Errors.h"

namespace Game {

// Thrown by Run when another game holds the data folder; nothing in it has been read or written.
struct DataFolderInUse : engine::Error {
  using Error::Error;
};

// Registers every scene and loads the first one into the running engine.
void Launch();

// Starts every random source of the game and of the stand-ins over from `seed`, so that a run repeats. Each engine's
// sources start from the clock until this is called.
void SeedRandom(std::uint32_t seed);

// The open scene, its screens bottom to top and every element drawn or hit, as one JSON object (what --dump-ui writes).
std::string DescribeScreen();

// A whole run, from making the engine to quitting it. Returns the exit status: 0, or ScriptFailed when the input
// script named a target that could not be found (the error is logged, naming the line, and the run stops there).
constexpr int ScriptFailed = 3;
int Run(const CommandLine& commandLine);

}  // namespace Game
