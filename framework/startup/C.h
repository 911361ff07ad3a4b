/*
 * Groups the game's constants in nested namespaces. Numbers, strings and arrays are complete here,
 * while the three maps are only declared and get their contents in C.cpp, as do the functions that
 * ask the engine for the profile path and the links. The string constants are char pointers, so
 * compare them as text, for instance through std::string; == between two of them compares
 * addresses.
 */
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

// The game's fixed names and numbers. Many are stored in players' files, so odd spellings must stay as they are.
namespace C {

namespace Scenes {
inline constexpr const char* MiniGameCollection = "MiniGameCollection";
inline constexpr const char* LuckyDraw = "LuckyDraw";
inline constexpr const char* Utility = "Utility";
inline constexpr const char* Food = "Food";
inline constexpr const char* FirstExperience = "FirstExperience";
inline constexpr const char* ClaimReward = "ClaimReward";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Home = "Home";
inline constexpr const char* Playground = "Playground";
// The value is shorter than the constant's name, so the one cannot be derived from the other.
inline constexpr const char* GachaMachine = "Gacha";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* WallpaperPack = "WallpaperPack";
inline constexpr const char* SpecialSticker = "SpecialSticker";

namespace Popups {
// The values do not carry their group. An equal string in Scenes, Popups and MiniGames could not
// be told apart once passed on as text, so keep them distinct across the three.
inline constexpr const char* Storage = "Storage";
inline constexpr const char* YesNo = "YesNo";
inline constexpr const char* FishShop = "FishShop";
inline constexpr const char* SwitchRoom = "SwitchRoom";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Feedback = "Feedback";
inline constexpr const char* MessageBox = "MessageBox";
inline constexpr const char* ReceiveReward = "ReceiveReward";
inline constexpr const char* DailyReward = "DailyReward";
inline constexpr const char* ComebackLater = "ComebackLater";
inline constexpr const char* Rate = "Rate";
inline constexpr const char* CrossPromo = "CrossPromo";
inline constexpr const char* UnlockPlayground = "UnlockPlayground";
inline constexpr const char* DailyChallengeCompleted = "DailyChallengeCompleted";
}  // namespace Popups

namespace MiniGames {
inline constexpr const char* MainGame = "MainGame";
inline constexpr const char* FlappyBird = "FlappyBird";
inline constexpr const char* StackJump = "StackJump";
inline constexpr const char* Solitaire = "Solitaire";
inline constexpr const char* G2048 = "G2048";
inline constexpr const char* CirclePong = "CirclePong";
inline constexpr const char* Sudoku = "Sudoku";
inline constexpr const char* SudokuMode = "SudokuMode";
// The value has a capital U and an ending that the constant lacks. Text comparison is
// case-sensitive, so use the constant instead of typing the name again.
inline constexpr const char* BlockPuzzle = "BlockPUzzleGame";
}  // namespace MiniGames
}  // namespace Scenes

namespace LayerPhysicMark {
inline constexpr const char* ItemObject = "ItemObject";
inline constexpr const char* FixItemObject = "FixItemObject";
inline constexpr const char* RoomCollider = "RoomCollider";
inline constexpr const char* SelectItemObject = "SelectItemObject";
inline constexpr const char* Ground = "Ground";
// Three groups have a Sticker with different values: "Sticker" here, "shop_06" in ShopItemId and
// "Data/Sticker" in ResourcePaths. Qualify the name where more than one group is in scope.
inline constexpr const char* Sticker = "Sticker";
}  // namespace LayerPhysicMark

namespace ShopConfig {

namespace ShopItemId {
// These ids are the keys of Prices. They begin at shop_02, so the number in an id is not a
// position in a list.
inline constexpr const char* ExtraLifeGold = "shop_02";
inline constexpr const char* DoubleCoin = "shop_03";
inline constexpr const char* VideoAds = "shop_04";
inline constexpr const char* WallPaper = "shop_05";
inline constexpr const char* Sticker = "shop_06";
inline constexpr const char* ExtraLifeSilver = "shop_07";
}  // namespace ShopItemId

// The price and yield of one shop item. A field left out is 0, which as a price means that this
// currency is not charged. In Prices an item costs gold or silver but not both, and VideoAds costs
// neither.
struct PriceReward {
  int Gold = 0;
  int Silver = 0;
  // A bare amount without a unit: 3 for ExtraLifeGold, but 100 for VideoAds.
  int Reward = 0;
};

// A const map has no operator[]. For an id without an entry, at throws std::out_of_range and find
// returns end.
extern const std::map<std::string, PriceReward> Prices;  // by ShopItemId
// C.cpp takes these by position as the keys of WallpaperPacks: index 0 gets w_01 to w_04, index 1
// gets w_05 to w_08, index 2 gets w_09 to w_12. Reordering them would hand the lists to other
// packs, and a further id has no list until one is added there.
inline constexpr std::array<const char*, 3> WallpaperPackIds{"wallpaper_pack_01", "wallpaper_pack_02",
                                                             "wallpaper_pack_03"};
// The listed ids are in turn keys of ResourcePaths::Wallpapers: wallpaper_pack_02 leads to w_05,
// and that to Images/Wallpapers/w5.
extern const std::map<std::string, std::vector<std::string>> WallpaperPacks;  // pack id to wallpaper ids
// The tenth id is "Sticker010" while its picture ends in "Sticker10", so a picture path cannot be
// made by appending the id to a folder. Take the entry at the same index of
// ResourcePaths::SpecialStickers instead.
inline constexpr std::array<const char*, 15> SpecialStickers{
    "Sticker01", "Sticker02",  "Sticker03", "Sticker04", "Sticker05", "Sticker06", "Sticker07", "Sticker08",
    "Sticker09", "Sticker010", "Sticker11", "Sticker12", "Sticker13", "Sticker14", "Sticker15"};
}  // namespace ShopConfig

namespace FilePaths {
// In the running engine's data folder.
std::string Profile();
}  // namespace FilePaths

namespace ResourcePaths {
// The paths in this group are relative and carry no file extension.
inline constexpr const char* Buildings = "Data/Building";
inline constexpr const char* LuckyDraw = "Data/LuckyDraw";
inline constexpr const char* Rooms = "Data/Rooms";
inline constexpr const char* StorageItems = "Data/StorageItems";
inline constexpr const char* ShopItems = "Data/ShopItems";
inline constexpr const char* FishShopItems = "Data/FishShopItems";
inline constexpr const char* Foods = "Data/Foods";
inline constexpr const char* ExperienceTexts = "Data/ExperienceTexts";
inline constexpr const char* Text = "Data/Text";
inline constexpr const char* DailyChallenge = "Data/DailyChallenge";
inline constexpr const char* Sticker = "Data/Sticker";
inline constexpr const char* Playground = "Data/Playground";
inline constexpr const char* DailyReward = "Data/DailyReward";
// Has one entry for each id listed in WallpaperPacks. A new wallpaper has to be added to both maps
// to be found from its pack.
extern const std::map<std::string, std::string> Wallpapers;  // wallpaper id to picture
// In the same order as ShopConfig::SpecialStickers, so insert or move entries in both together.
// The size is fixed: an entry too many does not compile, but one too few leaves a null pointer at
// the end.
inline constexpr std::array<const char*, 15> SpecialStickers{
    "Images/SpecialStickers/Sticker01", "Images/SpecialStickers/Sticker02", "Images/SpecialStickers/Sticker03",
    "Images/SpecialStickers/Sticker04", "Images/SpecialStickers/Sticker05", "Images/SpecialStickers/Sticker06",
    "Images/SpecialStickers/Sticker07", "Images/SpecialStickers/Sticker08", "Images/SpecialStickers/Sticker09",
    "Images/SpecialStickers/Sticker10", "Images/SpecialStickers/Sticker11", "Images/SpecialStickers/Sticker12",
    "Images/SpecialStickers/Sticker13", "Images/SpecialStickers/Sticker14", "Images/SpecialStickers/Sticker15"};
}  // namespace ResourcePaths

namespace AssetBundleNames {
// Not interchangeable with Scenes::MiniGames::G2048, whose value is "G2048".
inline constexpr const char* G2048 = "m2048";
inline constexpr const char* KitchenRoom = "kitchen_room";
inline constexpr const char* BedRoom = "bed_room";
inline constexpr const char* BathRoom = "bath_room";
inline constexpr const char* Yard1 = "yard1";
inline constexpr const char* Yard2 = "yard2";
inline constexpr const char* Yard3 = "yard3";
inline constexpr const char* Yard4 = "yard4";
}  // namespace AssetBundleNames

namespace AssetBundleTemplateNames {
// The same rooms and yards as in AssetBundleNames under another spelling: kitchen_room there is
// KitchenRoom here. A room added to one group needs its partner in the other.
inline constexpr const char* KitchenRoom = "KitchenRoom";
inline constexpr const char* BedRoom = "BedRoom";
inline constexpr const char* BathRoom = "BathRoom";
inline constexpr const char* Yard1 = "Yard1";
inline constexpr const char* Yard2 = "Yard2";
inline constexpr const char* Yard3 = "Yard3";
inline constexpr const char* Yard4 = "Yard4";
}  // namespace AssetBundleTemplateNames

namespace GameplayConfig {
inline constexpr int TotalTutorialSteps = 43;
inline constexpr float TimeToSwitchMovingMode = 1.0f;
inline constexpr int RoomUnlockPrice = 50;
// An array even for one room, so code that loops over it keeps working when more are added. The
// size in the type has to grow with the list.
inline constexpr std::array<int, 1> DefaultRooms{1};
inline constexpr int LuckyDrawSpinPrice = 1000;
inline constexpr int MaximumBuildingCountPerRoom = 10;
// In minutes, so 15 is 900 seconds. LuckyDraw::WaitTimeInHour below is in hours; convert each by
// its own unit.
inline constexpr float TimeToResetStickerFishInMinutes = 15.0f;
// The lower end of a range that ends at MaxStickerFish, and it must not rise above it.
inline constexpr int MinStickerFish = 1;
inline constexpr int MaxStickerFish = 3;
inline constexpr int StickerFishCooldownStep = 5;
inline constexpr int MinStickerToUnlockPlayground = 8;
inline constexpr int MaxUnlockPlayground = 3;
// This 3 and the 1 below equal the Reward of ExtraLifeGold and DoubleCoin in ShopConfig::Prices,
// but they are separate numbers: a change there does not reach these.
inline constexpr int DailyChallengeCompletedExtraLifeValue = 3;
inline constexpr int DailyChallengeCompletedDoubleCoinValue = 1;
// Width and height make a portrait picture, about 2.16 times as high as wide. Change them together
// to keep that shape.
inline constexpr int WallpaperWidth = 1242;
inline constexpr int WallpaperHeight = 2688;
inline constexpr const char* WallpaperAlbumName = "Kivo";

namespace LuckyDraw {
// A quarter of an hour: 0.25 times 3600 is 900 seconds.
inline constexpr float WaitTimeInHour = 0.25f;
}  // namespace LuckyDraw

namespace Character {
inline constexpr float WalkVelocity = 0.5f;
// Three times the walking velocity: a distance of 3 takes 6 seconds at a walk and 2 at a run.
inline constexpr float RunVelocity = 1.5f;
}  // namespace Character

namespace FirstExperience {
inline constexpr float DelayPerFrameInSeconds = 1.5f;
inline constexpr float TextDurationInSeconds = 1.0f;
inline constexpr float DisappearTextInSeconds = 0.5f;
inline constexpr float DelayPerTextInSeconds = 0.5f;
inline constexpr float DelayPerConversationPopupInSeconds = 2.5f;
}  // namespace FirstExperience

namespace MiniGames {

namespace FlappyKivo {
// The ids in the games below run from 0 to 5. They have to stay distinct, or two games could not
// be told apart by id.
inline constexpr int GameId = 0;
inline constexpr float ExchangeRate = 2.0f;
inline constexpr float BreakHighScoreBonus = 2.0f;
inline constexpr float GoldRate = 0.001f;
}  // namespace FlappyKivo

namespace Pillow {
inline constexpr int GameId = 1;
inline constexpr float ExchangeRate = 2.0f;
inline constexpr float BreakHighScoreBonus = 2.0f;
inline constexpr float GoldRate = 0.001f;
}  // namespace Pillow

namespace Kivo2048 {
inline constexpr int GameId = 2;
// A hundredth of the 2.0 that FlappyKivo, Pillow and BouncingKivo use: 1000 times 0.02 is 20,
// where 2.0 would make it 2000.
inline constexpr float ExchangeRate = 0.02f;
inline constexpr float BreakHighScoreBonus = 2.0f;
inline constexpr float GoldRate = 0.001f;
}  // namespace Kivo2048

namespace Sudoku {
inline constexpr int GameId = 3;
// Ten times the 0.001 of the other games in this group.
inline constexpr float GoldRate = 0.01f;
// Sudoku has fixed amounts by difficulty in place of an ExchangeRate and a BreakHighScoreBonus.
inline constexpr int FishEasy = 50;
inline constexpr int FishMedium = 70;
inline constexpr int FishHard = 100;
}  // namespace Sudoku

namespace BouncingKivo {
inline constexpr int GameId = 4;
inline constexpr float ExchangeRate = 2.0f;
inline constexpr float BreakHighScoreBonus = 2.0f;
inline constexpr float GoldRate = 0.001f;
}  // namespace BouncingKivo

namespace KivoBlast {
inline constexpr int GameId = 5;
// The f suffixes matter: with whole numbers, 1 / 12 would be 0. Here it is about 0.083, so 120
// times the rate is about 10.
inline constexpr float ExchangeRate = 1.0f / 12.0f;
inline constexpr float BreakHighScoreBonus = 2.0f;
inline constexpr float GoldRate = 0.001f;
}  // namespace KivoBlast

namespace Solitaire {
// Solitaire has no GameId, ExchangeRate or BreakHighScoreBonus, so code shared by the games cannot
// count on finding them in each namespace.
inline constexpr float GoldRate = 0.001f;
// The three additions are floats while Sudoku's amounts are ints, so whole-number code needs a
// conversion here.
inline constexpr float AdditionFishEasy = 20.0f;
inline constexpr float AdditionFishMedium = 50.0f;
inline constexpr float AdditionFishHard = 70.0f;
}  // namespace Solitaire
}  // namespace MiniGames
}  // namespace GameplayConfig

// Addresses belong to a deployment: these read the "links.*" keys of engine::Config.
namespace Link {
// Each call reads the setting afresh and returns a string of its own. Keep that string while using
// its c_str(), because a pointer into the temporary dangles after the statement.
std::string LinkRateApp();
std::string LinkRateAppAndroid();
std::string LinkWeatherApp();
// Reads "links.alarm_app", which is spelled differently from the function.
std::string LinkArlarmApp();
std::string LinkPrivacyPolicy();
// Reads "links.terms_of_use", with an s that the function's name lacks.
std::string LinkTermOfUse();
}  // namespace Link

namespace TutorialConfigs {
inline constexpr int TutorialSticker = 11;
}  // namespace TutorialConfigs

namespace PlayerPrefKeys {
// A stored value is found again by its exact key. Renaming a constant is harmless, but changing
// its text leaves the old value behind under the old key.
inline constexpr const char* IsPlayFirstExperience = "is_play_first_experience";
inline constexpr const char* IsEnableMusic = "is_enable_music";
inline constexpr const char* IsEnableSound = "is_enable_sound";
inline constexpr const char* JoinDate = "join_date";
inline constexpr const char* IsTrackDay1Return = "is_track_day_1_return";
inline constexpr const char* FlappyGamePlayedInSession = "flappy_game_play";
inline constexpr const char* PillowGamePlayedInSession = "pillow_game_play";
inline constexpr const char* PongGamePlayedInSession = "pong_game_play";

namespace GameSession {
inline constexpr const char* SessionOfDay = "key_game_session_session_of_day";
inline constexpr const char* IsStarting = "key_game_session_is_starting";
inline constexpr const char* TotalDuration = "key_game_session_total_duration";
inline constexpr const char* Duration = "key_game_session_duration";
}  // namespace GameSession

namespace Rate {
inline constexpr const char* IsRateApp = "key_is_rate_app";
inline constexpr const char* AmountOpenAppShowRate = "key_amount_open_app_show_rate";
// This key is also the beginning of CountOpenAppCrossPromo's key below. They are two separate
// entries, so look them up by the whole key and not by a prefix.
inline constexpr const char* CountOpenApp = "key_count_open_app";
}  // namespace Rate

namespace CrossPromo {
inline constexpr const char* CountOpenAppCrossPromo = "key_count_open_app_cross_promo";
inline constexpr const char* IsShowCrossPromo = "key_is_show_cross_promo";
inline constexpr const char* OpenCrossPromo = "key_open_cross_promo";
}  // namespace CrossPromo
}  // namespace PlayerPrefKeys

namespace AudioIds {

namespace Music {
inline constexpr const char* FirstExperienceBG = "first_experience_background";
inline constexpr const char* MaingameBG = "maingame_bg_music";

namespace MiniGames {
inline constexpr const char* FlappyBirdBG = "flappy_bird_background";
inline constexpr const char* PillowBG = "pillow_background";
// The value begins with the digits, without the G that the constant's name has.
inline constexpr const char* G2048BG = "2048_background";
inline constexpr const char* BlastBg = "kivo_blast_background";
inline constexpr const char* BouncingBG = "bouncing_background";
inline constexpr const char* SudokuBg = "sudoku_background";
}  // namespace MiniGames
}  // namespace Music

namespace Sound {
// Upper and lower case are mixed in this value and the next, unlike in the rest of the group, and
// they count when ids are compared.
inline constexpr const char* ButtonMainGameClicked = "touch_buttonMainGame";
inline constexpr const char* CollectRewardDaily = "Collect_reward_daily";
inline constexpr const char* FinishLevel = "finish_level";
inline constexpr const char* PopupCollectItem = "popup_collect_item";
inline constexpr const char* SpinWheel = "spin_wheel";
inline constexpr const char* StickerCollectPopup = "sticker_collect_popup";
inline constexpr const char* StickerDrop = "sticker_drop";
inline constexpr const char* StickerShaking = "sticker_shaking";
inline constexpr const char* StickerShakePlayground = "sticker_shake_playground";
inline constexpr const char* Firework = "firework";
inline constexpr const char* MeoW = "meow";

namespace MiniGames {
// A different id from ButtonMainGameClicked above: "button_clicked" here, "touch_buttonMainGame"
// there.
inline constexpr const char* ButtonClicked = "button_clicked";
inline constexpr const char* FishRaise = "fish_raise";
inline constexpr const char* ShowGameOver = "show_game_over";
inline constexpr const char* CountDown = "count_down";

namespace Sudoku {
inline constexpr const char* TapEmptyBox = "sudoku_tap_empty_box";
inline constexpr const char* TapNumber = "sudoku_tap_number";
inline constexpr const char* TapWrong = "sudoku_tap_wrong";
}  // namespace Sudoku

namespace Bouncing {
inline constexpr const char* OutOfRing = "bouncing_out_of_ring";
}  // namespace Bouncing

namespace Blast {
inline constexpr const char* TouchOnBlock = "blast_touch_block";
inline constexpr const char* ReleaseBlock = "blast_release_block";
inline constexpr const char* PutBlockOnBoard = "blast_put_block_on_board";
inline constexpr const char* ClearRowCol = "blast_clear_row_cow";
}  // namespace Blast
}  // namespace MiniGames
}  // namespace Sound
}  // namespace AudioIds

namespace SimulationConfig {
// The lower end of a range, which must stay below Max.
inline constexpr float Min = 30.0f;
inline constexpr float Max = 60.0f;
}  // namespace SimulationConfig

}  // namespace C
