#include <SDL_main.h>

#include <iostream>

#include "app/Game.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

int main(int argc, char* argv[]) {
  CommandLine commandLine;
  try {
    commandLine = CommandLine::Parse({argv + 1, argv + argc});
  } catch (const engine::ArgumentError& error) {
    std::cerr << "kivo: " << error.what() << '\n' << CommandLine::Usage;
    return 2;
  }
  if (commandLine.help) {
    std::cout << CommandLine::Usage;
    return 0;
  }
  int status = 1;
  engine::Guarded("kivo", [&] { status = Game::Run(commandLine); });
  return status;
}
