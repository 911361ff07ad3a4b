#pragma once
#include "app/CommandLine.h"

namespace Game {

// Registers every scene and loads the first one into the running engine.
void Launch();

// A whole run, from making the engine to quitting it.
void Run(const CommandLine& commandLine);

}  // namespace Game
