/*
 * Carries one run of the game from the data folder's lock to the exit status. Run makes the
 * engine, fixes the seed and the clock, opens a window unless the run is headless, and calls
 * Launch, which ties scene names to their build functions and loads the first scene. The loop then
 * steps the engine until the frame limit is reached, the window gives no further frame or the
 * input script stops. The dump and the screenshot are made after the loop, so they show the last
 * frame.
 */
#include "app/Game.h"

#include <cstdlib>
#include <random>

#include "BuildSettings.h"
#include "app/DebugBuild.h"
#include "framework/audio/AudioCatalog.h"
#include "framework/startup/C.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/home/Home.h"
#include "hub/luckydraw/ComebackLater.h"
#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/playground/Playground.h"
#include "hub/shop/ShopController.h"
#include "hub/wallpapers/SpecialSticker.h"
#include "hub/wallpapers/WallpaperPack.h"
#include "hub/popups/ClaimReward.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/popups/YesNoController.h"
#include "hub/scenes/Loading.h"
#include "hub/settings/CrossPromo.h"
#include "hub/settings/FeedbackController.h"
#include "hub/settings/Rates.h"
#include "hub/settings/SettingController.h"
#include "hub/settings/UtilityController.h"
#include "hub/scenes/LoadingScreen.h"
#include "minigames/circlepong/CirclePong.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "hub/tutorial/TutorialController.h"
#include "minigames/flappybird/FlappyBird.h"
#include "minigames/g2048/GameController.h"
#include "minigames/stackjump/StackJump.h"
#include "minigames/stackjump/template/TemplateScenes.h"
#include "minigames/sudoku/Sudoku.h"
#include "platform/audio/Audio.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/files/FileLock.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/input/InputScript.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/UiProbe.h"
#include "platform/window/Window.h"

namespace Game {
namespace {

constexpr const char* Title = "Kivo";
constexpr const char* FirstScene = "Entrance";
constexpr const char* LockFile = "kivo.lock";

void BuildFirstScene() {
  auto& startUp = engine::GameObject::Create("DebugBuild").AddComponent<Entrances::DebugBuild>();
  // Filled in after AddComponent, which is early enough: DebugBuild reads the lists only in
  // initAllServices, after G::Init has been awaited.
  startUp._superData.AudioData = {AudioCatalog::Audios(), AudioCatalog::RegularAudioIds()};
  Scenes::BuildLoadingScreen(engine::MakeCanvas(nullptr, "Canvas").gameObject());
  // DebugBuild fetches this controller later through GetInstance, and skips the tutorial's start
  // if there is none.
  Gameplay::Controllers::TutorialController::Create();
}

std::filesystem::path DataFolder(const CommandLine& commandLine) {
  // The option wins over the environment variable, and that over the user's own folder.
  if (!commandLine.dataDir.empty()) return commandLine.dataDir;
  const char* fromEnvironment = std::getenv("KIVO_DATA_DIR");
  // An empty variable counts as one that is not set, as getenv returns null only for the latter.
  return fromEnvironment && *fromEnvironment ? fromEnvironment : engine::Folders::UserData(Title);
}

// A headless run lets the work of other threads finish before each frame, so that it lands on the same frame on
// every machine and the run repeats.
void SettleBackgroundWork() {
  constexpr std::chrono::seconds Patience{30};
  // The limit holds for each frame's wait, not for the run. Once it is passed, the frame goes on
  // and may no longer repeat exactly.
  if (!engine::BackgroundWork::WaitUntilIdle(Patience)) {
    engine::Log::Warning("Work on another thread took over 30 seconds; the run goes on without it");
  }
}

std::optional<engine::Vec2> PointOfTarget(std::string_view target) {
  // The script calls this for each target it has to find, so the point comes from the elements as
  // they are at that moment. An empty result means that the target is not there.
  const auto element = engine::UiProbe::Find(target);
  return element ? std::optional(element->point) : std::nullopt;
}

// One game per data folder, for the whole run: two would overwrite each other's saves.
engine::FileLock HoldDataFolder(const std::filesystem::path& folder) {
  auto lock = engine::FileLock::TryAcquire(folder / LockFile);
  // main catches this error by its own type, to give it an exit status of its own.
  if (!lock) throw DataFolderInUse("Kivo is already running with this data folder");
  return std::move(*lock);
}

// What bench/idle.sh reads: how much of the frames' drawing a screen at rest spared.
void LogTally(const engine::Window& window) {
  // Both numbers come from the window and are not reset here, so each line covers the run so far,
  // such as "Tally: 12 of 600 frames presented".
  engine::Log::Info("Tally: " + std::to_string(window.framesPresented()) + " of " +
                    std::to_string(window.framesRendered()) + " frames presented");
}

}  // namespace

void Launch() {
  // Scenes are opened by name, so each must be registered under the same constant that its callers
  // use, and before the first scene loads, since DebugBuild goes on from there to others.
  engine::SceneLoader::Register(FirstScene, BuildFirstScene);
  // DebugBuild gives SceneManager this same name as its loading scene.
  engine::SceneLoader::Register(C::Scenes::Loading, Scenes::Loading::Build);
  engine::SceneLoader::Register(C::Scenes::Playground, Scenes::Playground::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::ReceiveReward, Scenes::Popups::ReceiveReward::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::UnlockPlayground, Scenes::Popups::UnlockPlayground::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::MessageBox, Scenes::Popups::MessageBox::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::YesNo, Scenes::Popups::YesNoController::Build);
  engine::SceneLoader::Register(C::Scenes::ClaimReward, Scenes::Popups::ClaimReward::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::BlockPuzzle, MiniGame::BlockPuzzle::GamePlayController::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::G2048, MiniGames::G2048::GameController::Build);
  engine::SceneLoader::Register(C::Scenes::GachaMachine, Gacha::GachaMachine::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::FlappyBird, MiniGames::FlappyBird::FlappyBird::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::StackJump, MiniGames::StackJump::StackJump::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted,
                                Scenes::Popups::DailyChallengeCompleted::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::Sudoku, MiniGames::Sudoku::Sudoku::Build);
  engine::SceneLoader::Register(C::Scenes::Home, Scenes::Home::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::DailyReward, Scenes::Popups::DailyRewardController::Build);
  engine::SceneLoader::Register(C::Scenes::MiniGames::CirclePong, MiniGames::CirclePong::CirclePong::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::Settings, Scenes::Popups::SettingController::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::Rate, Scenes::Popups::Rates::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::CrossPromo, Scenes::Popups::CrossPromo::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::Feedback, Scenes::Popups::FeedbackController::Build);
  engine::SceneLoader::Register(C::Scenes::Utility, Scenes::Popups::UtilityController::Build);
  engine::SceneLoader::Register(C::Scenes::LuckyDraw, Scenes::LuckyDrawController::Build);
  engine::SceneLoader::Register(C::Scenes::Popups::ComebackLater, Scenes::Popups::ComebackLater::Build);
  engine::SceneLoader::Register(C::Scenes::Shop, Scenes::ShopController::Build);
  engine::SceneLoader::Register(C::Scenes::WallpaperPack, Scenes::WallpaperPack::Build);
  engine::SceneLoader::Register(C::Scenes::SpecialSticker, Scenes::SpecialSticker::Build);
  // The stack jump's own front end, which only its scenes and tests open.
  MiniGames::StackJump::Template::RegisterScenes();
  // Without its first scene the game has nothing to run, so a failed load ends the run as an
  // error.
  if (!engine::SceneLoader::LoadNow(FirstScene, engine::LoadMode::Single)) throw engine::Error("the game cannot start");
}

int Run(const CommandLine& commandLine) {
  // Made absolute once, so that the lock and the engine use the same folder even if the working
  // directory changes later.
  const auto dataFolder = std::filesystem::absolute(DataFolder(commandLine));
  // Declared before the engine and so destroyed after it: the folder stays locked until the engine
  // is gone.
  const engine::FileLock lock = HoldDataFolder(dataFolder);
  engine::Engine engine({.dataFolder = dataFolder,
                         .assetFolder = engine::Folders::Assets(),
                         .environmentPrefix = "KIVO",
                         .applicationId = "com.example.kivo",
                         .applicationVersion = build_settings::Version});
  // A run without a seed must still differ from the last even when --now fixes the clock it would seed from.
  SeedRandom(commandLine.seed ? *commandLine.seed : std::random_device()());
  // Before Launch, because the start-up already reads the clock for the join date. The offset is
  // asked for the given time itself, as summer time can make it differ from today's.
  if (const auto& now = commandLine.now) engine::LocalClock::Set(*now, engine::LocalClock::UtcOffset(*now));
  // Without --input no file is read, and the loop can still ask the script at every frame.
  engine::InputScript script(commandLine.input.empty() ? "" : engine::Files::Read(commandLine.input));
  // Stays empty in a headless run, which is how the code below tells the two apart. It is declared
  // after the engine, so the window closes first.
  std::optional<engine::Window> window;
  if (!commandLine.headless) {
    window.emplace(Title);
    engine::Audio::OpenDevice();
    engine::UseDesktopDevice();
  }

  Launch();
  // Frames count from 1, so --frames 3 runs frames 1, 2 and 3. Without a limit only the breaks
  // below end the loop.
  for (std::int64_t frame = 1; !commandLine.frames || frame <= *commandLine.frames; ++frame) {
    // A headless run takes the same fixed step each time, while a window gives the time that has
    // passed, or nothing when the run should end.
    const auto elapsed = window ? window->NextFrame() : engine::HeadlessHost::FrameTime;
    // Before the script looks for its targets, so that they do not depend on how fast another
    // thread was.
    if (!window) SettleBackgroundWork();
    // Both tests come before the frame, so a script that stops leaves the screen as the previous
    // frame left it.
    if (!elapsed || !script.Push(PointOfTarget)) break;
    engine.Frame(*elapsed);
    // With --tally 2 and five frames this logs at frames 2 and 4, and the line after the loop adds
    // the final count.
    if (window && commandLine.tally && frame % *commandLine.tally == 0) LogTally(*window);
  }
  if (window && commandLine.tally) LogTally(*window);
  // Asked however the loop ended. A failed script does not return here, so that the dump and the
  // screenshot still show where it stopped.
  const bool scripted = script.Finish();
  if (!scripted) engine::Log::Error(script.failure());
  // Before Quit, while the scene and its elements are still running.
  if (!commandLine.dumpUi.empty()) engine::Files::WriteAtomically(commandLine.dumpUi, DescribeScreen());
  engine.Quit();
  // Drawn in software rather than copied from the window, so it works in a headless run too. The
  // engine has quit by now but exists until Run returns.
  if (!commandLine.screenshot.empty()) engine::SoftwareDisplay().Draw().SavePng(commandLine.screenshot);
  return scripted ? 0 : ScriptFailed;
}

}  // namespace Game
