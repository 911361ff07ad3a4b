// The least a program can do, as yardsticks for the game:
//   bare_sdl PICTURE.svg FONT.ttf         one picture and one text drawn in software, then quit (bench/startup.sh)
//   bare_sdl --window PICTURE.svg FRAMES  a window that redraws PICTURE over all of it 60 times a second for FRAMES
//                                         frames, with the game's renderer and its tally lines (bench/idle.sh)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int Width = 540, Height = 960;
// The last frame is tallied as well: a run of 700 frames reports at 300, 600 and 700, and one of
// 600 reports its end only once.
constexpr long TallyEvery = 300;

// A failed load leaves a null pointer that the later steps test, so success and failure share one
// cleanup path. Only the events subsystem is started, since surfaces live in plain memory and need
// no display.
int DrawOnce(const char* pictureFile, const char* fontFile) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* file = SDL_RWFromFile(pictureFile, "rb");
  SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
  TTF_Font* font = TTF_OpenFont(fontFile, 48);
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Loading", {255, 255, 255, 255}) : nullptr;
  const bool drawn = screen && picture && text;
  if (drawn) {
    // Centred across the width: (540 - 128) / 2 = 206. A blit takes only x and y from this
    // rectangle, so the text below can leave its size at 0.
    SDL_Rect where{206, 300, 128, 128};
    SDL_BlitSurface(picture, nullptr, screen, &where);
    where = {150, 500, 0, 0};
    SDL_BlitSurface(text, nullptr, screen, &where);
  }
  SDL_FreeSurface(text);
  if (font) TTF_CloseFont(font);
  SDL_FreeSurface(picture);
  // The SVG loader leaves the stream open, so it is closed here.
  if (file) SDL_RWclose(file);
  SDL_FreeSurface(screen);
  TTF_Quit();
  SDL_Quit();
  return drawn ? 0 : 1;
}

int RedrawWindow(const char* pictureFile, long frames) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // No vsync is asked for; the sleep in the loop sets the pace.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_RWops* file = SDL_RWFromFile(pictureFile, "rb");
  SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, Width, Height) : nullptr;
  SDL_Texture* texture = renderer && picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  bool open = texture != nullptr;
  using Clock = std::chrono::steady_clock;
  auto nextTurn = Clock::now();
  for (long frame = 1; open && frame <= frames; ++frame) {
    // A late frame drops the turns it missed instead of catching up in a burst: if the last turn
    // was at 0 ms and it is now 40 ms, the next is at 40, not 16.7.
    nextTurn = std::max(nextTurn + std::chrono::nanoseconds(16'666'667), Clock::now());
    std::this_thread::sleep_until(nextTurn);
    // The queue is drained every frame. After a quit event the current frame is still presented,
    // then the loop ends.
    SDL_Event event;
    while (SDL_PollEvent(&event)) open = open && event.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Null rectangles stretch the whole picture over the whole target, whatever size the window
    // has been given.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (frame % TallyEvery == 0 || frame == frames) {
      std::fprintf(stderr, "INFO: Tally: %ld of %ld frames presented\n", frame, frame);
    }
  }
  // Noted before the teardown; closing the window early still counts as success.
  const bool drawn = texture != nullptr;
  if (texture) SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  if (file) SDL_RWclose(file);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3) return DrawOnce(argv[1], argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--window") return RedrawWindow(argv[2], std::stol(argv[3]));
  std::fprintf(stderr, "usage: bare_sdl PICTURE.svg FONT.ttf\n       bare_sdl --window PICTURE.svg FRAMES\n");
  return 2;
}
