// The least a start-up can do: one picture and one text drawn in software, then quit. bench/startup.sh compares the
// game's launch to its first frame with this program's.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bare_sdl PICTURE.svg FONT.ttf\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
  TTF_Font* font = TTF_OpenFont(argv[2], 48);
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Loading", {255, 255, 255, 255}) : nullptr;
  const bool drawn = screen && picture && text;
  if (drawn) {
    SDL_Rect where{206, 300, 128, 128};
    SDL_BlitSurface(picture, nullptr, screen, &where);
    where = {150, 500, 0, 0};
    SDL_BlitSurface(text, nullptr, screen, &where);
  }
  SDL_FreeSurface(text);
  if (font) TTF_CloseFont(font);
  SDL_FreeSurface(picture);
  if (file) SDL_RWclose(file);
  SDL_FreeSurface(screen);
  TTF_Quit();
  SDL_Quit();
  return drawn ? 0 : 1;
}
