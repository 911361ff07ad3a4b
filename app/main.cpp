/*
 * Reads the arguments, runs the game and turns the outcome into an exit status: 2 for bad
 * arguments, 4 for a data folder in use, 1 for other errors, and otherwise what Game::Run returns.
 */
#include <SDL_main.h>
#include <SDL_messagebox.h>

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
  try {
    return Game::Run(commandLine);
  } catch (const Game::DataFolderInUse& error) {
    engine::Log::Error(error.what());
    // The box waits for a click, which would hang a headless run.
    if (!commandLine.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kivo", error.what(), nullptr);
    return 4;
  } catch (...) {
    engine::Log::Exception("kivo", std::current_exception());
    return 1;
  }
}
