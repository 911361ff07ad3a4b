/*
 * Lists the audio ids of the game and turns them into the table that AudioPlayer searches by id.
 * Audios pairs each id with a clip object, and RegularAudioIds picks the ids that AudioPlayer
 * throttles. The two lists belong together: an id named as regular also has to stand in Ids, or
 * the player finds no clip for it.
 */
#include "framework/audio/AudioCatalog.h"

#include "framework/startup/C.h"

namespace AudioCatalog {
namespace {

namespace Music = C::AudioIds::Music;
namespace Sound = C::AudioIds::Sound;

// An id must be listed here to be heard. The order is free, since the player looks clips up by id.
constexpr const char* Ids[] = {
    Music::FirstExperienceBG,
    Music::MaingameBG,
    Music::MiniGames::FlappyBirdBG,
    Music::MiniGames::PillowBG,
    Music::MiniGames::G2048BG,
    Music::MiniGames::BlastBg,
    Music::MiniGames::BouncingBG,
    Music::MiniGames::SudokuBg,
    Sound::ButtonMainGameClicked,
    Sound::CollectRewardDaily,
    Sound::FinishLevel,
    Sound::PopupCollectItem,
    Sound::SpinWheel,
    Sound::StickerCollectPopup,
    Sound::StickerDrop,
    Sound::StickerShaking,
    Sound::StickerShakePlayground,
    Sound::Firework,
    Sound::MeoW,
    Sound::MiniGames::ButtonClicked,
    Sound::MiniGames::FishRaise,
    Sound::MiniGames::ShowGameOver,
    Sound::MiniGames::CountDown,
    Sound::MiniGames::Sudoku::TapEmptyBox,
    Sound::MiniGames::Sudoku::TapNumber,
    Sound::MiniGames::Sudoku::TapWrong,
    Sound::MiniGames::Bouncing::OutOfRing,
    Sound::MiniGames::Blast::TouchOnBlock,
    Sound::MiniGames::Blast::ReleaseBlock,
    Sound::MiniGames::Blast::PutBlockOnBoard,
    Sound::MiniGames::Blast::ClearRowCol,
};

}  // namespace

std::vector<AudioPlayer::AudioClipData> Audios() {
  std::vector<AudioPlayer::AudioClipData> table;
  // Each id is made a std::string first, because "Audio/" + id needs one: two plain character
  // pointers cannot be added.
  for (const std::string id : Ids) table.push_back({std::make_shared<engine::AudioClip>("Audio/" + id), id});
  return table;
}

// StickerShaking must stay out: the gacha machine cuts it short, and StopSound spares the regular sounds.
std::vector<std::string> RegularAudioIds() {
  return {Sound::MiniGames::FishRaise, Sound::MiniGames::ButtonClicked, Sound::StickerShakePlayground};
}

}  // namespace AudioCatalog
