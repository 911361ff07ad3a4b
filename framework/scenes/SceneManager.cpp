#include "framework/scenes/SceneManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/scenes/ControllerSupporter.h"
#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/SceneManagerSupporter.h"
#include "framework/scenes/SceneTemplates.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/utils/EngineHelper.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Shared.h"
#include "platform/scene/SceneLoader.h"

namespace Qx {
namespace {

using engine::Handle;
using engine::LoadMode;
using engine::Log;
using enum SceneType;

constexpr int DepthPerScreen = 10, PopupDepth = 60, LoadingDepth = 99, TabDepth = 50;

struct FixedOverlay {
  Handle<Controller> controller;
  bool active = false;

  void SetActive(bool on) {
    active = on;
    if (controller) controller->gameObject().SetActive(on);
  }
};

struct ManagerState {
  ManagerState() {
    SceneTemplates::Register();
    auto& transition = engine::Instantiate(*engine::Templates::Find(SceneTemplates::Transition));
    auto& supporter = engine::GameObject::Create("SceneManagerSupporter");
    // Not left to their Awake: the first use may be inside a scene builder, where nothing wakes yet.
    engine::DontDestroyOnLoad(transition);
    engine::DontDestroyOnLoad(supporter);
    m_SceneTransition = transition.GetComponent<SceneTransition>();
    m_SceneTransition->SetActive(false);
    m_SceneSupporter = &supporter.AddComponent<SceneManagerSupporter>();
  }

  engine::Event<Controller&> OnSceneOpen;
  std::vector<Handle<Controller>> m_Scenes;  // in the order registered
  std::map<std::string, SceneData> m_Command;
  std::vector<Handle<Controller>> m_Stack;
  std::vector<std::string> m_IgnorePrefixList;
  Handle<SceneTransition> m_SceneTransition;
  Handle<SceneManagerSupporter> m_SceneSupporter;
  Handle<Controller> m_CurrentSceneController;
  FixedOverlay m_Loading, m_Tab;
  std::string m_CurrentSceneName;
  Handle<engine::Camera> m_CameraUI;
  std::multiset<std::string> m_LoadsUnderway;
  Handle<Controller> m_Uncovered;  // by the full-screen view that was closed last

  engine::Color ShieldColor{0.235f, 0.235f, 0.235f, 0.5f};
  float SceneFadeTime = 0.5f;
  float SceneAnimationTime = 0.283f;
  std::string ScenePrefix;
};

ManagerState& State() { return engine::Shared<ManagerState>(); }
SceneTransition& Shield() { return *State().m_SceneTransition; }

bool IsOverlay(SceneType type) { return type == POPUP || type == VIEW || type == VIEW_FULL_SCREEN; }
bool IsFixedOverlay(SceneType type) { return type == LOADING || type == TAB; }

std::string AddPrefixToSceneName(const std::string& sceneName) {
  return std::ranges::count(State().m_IgnorePrefixList, sceneName) > 0 ? sceneName : State().ScenePrefix + sceneName;
}

Controller* Registered(const std::string& sceneName) {
  for (const auto& controller : State().m_Scenes) {
    if (controller && controller->SceneName() == sceneName) return controller.get();
  }
  return nullptr;
}

bool CanOpen(const std::string& sceneName) {
  if (Registered(sceneName) || engine::SceneLoader::IsRegistered(sceneName)) return true;
  Log::Error("Cannot open '" + sceneName + "': there is no such scene");
  return false;
}

void AddCommand(const std::string& sceneName, SceneData command) {
  if (!State().m_Command.emplace(sceneName, std::move(command)).second) {
    throw engine::InvalidStateError("'" + sceneName + "' is already being opened");
  }
}

Controller* Pop() {
  Controller* top = SceneManager::Top();
  if (top) State().m_Stack.pop_back();
  return top;
}

void Focus(Controller& controller, bool isFocus) {
  ErrorNotice::Guard(controller.name(), [&] { controller.OnFocus(isFocus); });
}

void TellEveryScene(void (Controller::*callback)(Controller&), Controller& about) {
  for (const auto& controller : std::vector(State().m_Scenes)) {
    if (controller) ErrorNotice::Guard(controller->name(), [&] { (*controller.*callback)(about); });
  }
}

void DeactiveRaiseHidden(Controller& controller) {
  controller.gameObject().SetActive(false);
  controller.Supporter->OnHidden();
}

void LostFocusAndRaiseHidden(Controller& controller) {
  Focus(controller, false);
  DeactiveRaiseHidden(controller);
}

void ExcutePushStack(Controller& controller) {
  if (Controller* top = SceneManager::Top()) Focus(*top, false);
  State().m_Stack.emplace_back(&controller);
}

void ExcuteController(Controller& controller, const SceneData& command) {
  controller.SetSceneData(command);
  controller.transform().SetPosition(command.Position);
  controller.Supporter->OnActive(command.Data);
  Focus(controller, true);
  controller.Supporter->ResortCanvasList(command.MinDepth);
  controller.Supporter->AssignCameraUI(State().m_CameraUI.get());
  controller.Supporter->Show(command.HasAnimation);
}

// The fade-in comes last: when it takes no time it raises the shown callbacks on the spot.
void BecomeCurrentScene(Controller& controller, SceneType type) {
  ManagerState& state = State();
  const Handle<Controller> previous = std::exchange(state.m_CurrentSceneController, &controller);
  state.m_CurrentSceneName = controller.SceneName();

  if (type == SCENE && previous) {
    controller.Supporter->DestroyEventSystem();
    controller.Supporter->ReplaceEventSystem(previous.get());
  } else {
    controller.Supporter->ActiveEventSystem(true);
  }
  if (type == SCENE) {
    Pop();
    while (Controller* below = Pop()) DeactiveRaiseHidden(*below);
    state.m_Stack.emplace_back(&controller);
  }
  // Its callbacks may have begun the next switch, whose fade-out a fade-in would cancel.
  if (!state.m_Command.contains(Shield().m_SceneName)) Shield().FadeInScene();
}

void ExcuteSceneType(Controller& controller, SceneType type) {
  if (!IsOverlay(type) && !IsFixedOverlay(type)) return BecomeCurrentScene(controller, type);
  if (type == POPUP) controller.Supporter->CreateShields();
  controller.Supporter->DestroyEventSystem();
  if (!IsFixedOverlay(type)) return;
  FixedOverlay& overlay = type == LOADING ? State().m_Loading : State().m_Tab;
  overlay.controller = &controller;
  overlay.SetActive(overlay.active);
  engine::DontDestroyOnLoad(controller.gameObject());
}

void ExcuteCommand(Controller& controller) {
  controller.gameObject().SetActive(true);
  // A scene that the engine loaded by itself has no command.
  const auto pending = State().m_Command.extract(controller.SceneName());
  const SceneData command = pending ? pending.mapped() : SceneData();
  if (command.InStack || !pending) ExcutePushStack(controller);
  ExcuteController(controller, command);
  ExcuteSceneType(controller, command.SceneType);
  TellEveryScene(&Controller::OnAnySceneActivated, controller);
}

// A command that outlives its load would hold the shield up for good.
void OnLoadEnded(const std::string& sceneName) {
  ManagerState& state = State();
  state.m_LoadsUnderway.erase(state.m_LoadsUnderway.find(sceneName));
  if (Registered(sceneName)) return;  // any command for it is a new one, made by its own callbacks
  const auto failed = state.m_Command.extract(sceneName);
  if (!failed) return;
  Log::Error("Cannot open '" + sceneName + "': its scene did not come up with a screen of that name");

  const SceneType type = failed.mapped().SceneType;
  if (IsFixedOverlay(type)) return;
  if (IsOverlay(type)) return Shield().ShieldOff();

  const Handle<Controller> current = state.m_CurrentSceneController;
  if (type == SCENE_CLEAR_ALL && current) {
    // Hidden for the switch but never unloaded: the player gets it back.
    Shield().m_SceneName = current->SceneName();
    state.m_Scenes.push_back(current);
    state.m_Command[current->SceneName()] = {SCENE_CLEAR_ALL, {}, current->SceneData().Data, false, 0, true};
    return ExcuteCommand(*current);
  }
  Shield().FadeInScene();
}

void Load(const std::string& sceneName, LoadMode mode) {
  State().m_LoadsUnderway.insert(sceneName);
  engine::SceneLoader::Load(sceneName, mode, [sceneName](bool) { OnLoadEnded(sceneName); });
}

void ExcuteOrLoad(const std::string& sceneName) {
  Controller* loaded = Registered(sceneName);
  loaded ? ExcuteCommand(*loaded) : Load(sceneName, LoadMode::Additive);
}

void LoadScene(const std::string& sceneName, bool clearAll, DataPtr data) {
  if (!CanOpen(sceneName)) return;
  ManagerState& state = State();
  if (clearAll) {
    // The fixed overlays outlive the switch, so theirs stay.
    std::erase_if(state.m_Command, [](const auto& entry) { return !IsFixedOverlay(entry.second.SceneType); });
  } else if (state.m_CurrentSceneController && state.m_CurrentSceneName == sceneName) {
    return SceneManager::BackToScene(true);
  }
  AddCommand(sceneName, {clearAll ? SCENE_CLEAR_ALL : SCENE, {}, std::move(data), false, 0, true});
  Shield().LoadScene(sceneName, clearAll);
}

void AddView(const std::string& sceneName, SceneType type, bool hasAnimation, DataPtr data) {
  if (!CanOpen(sceneName)) return;
  Shield().ShieldOn();
  const int depth = DepthPerScreen * static_cast<int>(State().m_Stack.size()) + (type == POPUP ? PopupDepth : 0);
  AddCommand(sceneName, {type, {}, std::move(data), hasAnimation, depth, true});
  ExcuteOrLoad(sceneName);
}

void LoadFixedOverlay(const FixedOverlay& overlay, const std::string& sceneName, SceneType type, int depth) {
  if (overlay.controller || !CanOpen(sceneName)) return;
  AddCommand(sceneName, {type, {}, nullptr, false, depth, false});
  Load(sceneName, LoadMode::Additive);
}

}  // namespace

void SceneManager::Scene(const std::string& sceneName, bool clearAll, DataPtr data) {
  LoadScene(AddPrefixToSceneName(sceneName), clearAll, std::move(data));
}

void SceneManager::View(const std::string& sceneName, bool fullScreen, bool hasAnimation, DataPtr data) {
  AddView(AddPrefixToSceneName(sceneName), fullScreen ? VIEW_FULL_SCREEN : VIEW, hasAnimation, std::move(data));
}

void SceneManager::Popup(const std::string& sceneName, bool hasAnimation, DataPtr data) {
  AddView(AddPrefixToSceneName(sceneName), POPUP, hasAnimation, std::move(data));
}

void SceneManager::Reset(DataPtr data) {
  if (!CurrentSceneName().empty()) LoadScene(std::string(CurrentSceneName()), true, std::move(data));
}

void SceneManager::Close(bool hasAnimation) {
  Controller* closing = Pop();
  if (!closing) return;
  Shield().ShieldOn();
  // Before the hide, which may end at once: the screen below must be active for its focus and shown callbacks.
  if (closing->SceneData().SceneType == VIEW_FULL_SCREEN) {
    State().m_Uncovered = Top();
    if (Top()) Top()->gameObject().SetActive(true);
  }
  closing->Supporter->Hide(hasAnimation);
}

void SceneManager::BackToScene(bool hasAnimation) {
  auto& stack = State().m_Stack;
  if (!Top() || stack.size() < 2) return;
  Controller* top = Pop();
  bool bottomIsCovered = false;
  while (stack.size() > 1) {
    Controller& middle = *Pop();
    bottomIsCovered = middle.SceneData().SceneType == VIEW_FULL_SCREEN;
    LostFocusAndRaiseHidden(middle);
  }
  // Closing the top screen only brings back what that screen itself had hidden.
  if (bottomIsCovered && top->SceneData().SceneType != VIEW_FULL_SCREEN && Top()) {
    Top()->gameObject().SetActive(true);
    Top()->Supporter->OnShown();
  }
  stack.emplace_back(top);
  Close(hasAnimation);
}

void SceneManager::HideAll() {
  while (Controller* top = Pop()) LostFocusAndRaiseHidden(*top);
}

Controller* SceneManager::Top() {
  auto& stack = State().m_Stack;
  std::erase(stack, nullptr);  // screens unloaded behind the manager's back
  return stack.empty() ? nullptr : stack.back().get();
}

void SceneManager::OnFadedOut(std::string sceneName, bool clearAll) {
  if (!clearAll) return ExcuteOrLoad(sceneName);
  HideAll();
  State().m_Scenes.clear();
  Load(sceneName, LoadMode::Single);
}

void SceneManager::OnFadedIn(std::string sceneName) {
  if (Controller* shown = Registered(sceneName.empty() ? CurrentSceneName() : sceneName)) shown->Supporter->OnShown();
}

void SceneManager::OnLoaded(Controller& controller) {
  ManagerState& state = State();
  const std::string sceneName = controller.SceneName();
  const bool isTaken = Registered(sceneName) != nullptr;
  // Its request was dropped by a switch while it loaded; opening it now would cancel that switch.
  const bool isUnwanted = state.m_LoadsUnderway.contains(sceneName) && !state.m_Command.contains(sceneName);
  if (isTaken || isUnwanted) {
    if (isTaken) Log::Error("A screen named '" + sceneName + "' is already registered");
    controller.gameObject().SetActive(false);
    return engine::Destroy(&controller.gameObject());
  }
  state.m_Scenes.emplace_back(&controller);
  TellEveryScene(&Controller::OnAnySceneLoaded, controller);
  ExcuteCommand(controller);
}

void SceneManager::OnShown(Controller& controller) {
  const SceneType type = controller.SceneData().SceneType;
  if (IsOverlay(type)) Shield().ShieldOff();
  // A full scene gets its shown callbacks when the fade-in ends.
  if (IsOverlay(type) || IsFixedOverlay(type)) controller.Supporter->OnShown();
  if (type == VIEW_FULL_SCREEN) {
    // By its place, not from the top: its shown callbacks may have opened another view or closed this one.
    const auto& stack = State().m_Stack;
    const auto place = std::ranges::find(stack, Handle(&controller));
    if (place != stack.end() && place != stack.begin()) DeactiveRaiseHidden(**(place - 1));
  }
  OnSceneOpen().Raise(controller);
}

void SceneManager::OnHidden(Controller& controller) {
  if (controller.Supporter->IsWaitingToShow()) return;  // opened again just before its hide ended
  Shield().ShieldOff();
  // Not always the top screen: the hidden callbacks may open a popup over it.
  const Handle<Controller> uncovered =
      controller.SceneData().SceneType == VIEW_FULL_SCREEN ? State().m_Uncovered : nullptr;
  LostFocusAndRaiseHidden(controller);
  if (Controller* top = Top()) Focus(*top, true);
  if (uncovered && uncovered->gameObject().activeSelf()) uncovered->Supporter->OnShown();
}

void SceneManager::SetLoadingSceneName(const std::string& sceneName) {
  LoadFixedOverlay(State().m_Loading, sceneName, LOADING, LoadingDepth);
}

void SceneManager::SetTabSceneName(const std::string& sceneName) {
  LoadFixedOverlay(State().m_Tab, sceneName, TAB, TabDepth);
}

Controller* SceneManager::Loading(bool active) {
  State().m_Loading.SetActive(active);
  return State().m_Loading.controller.get();
}

void SceneManager::Tab(bool active) { State().m_Tab.SetActive(active); }
bool SceneManager::ActiveShield() { return Shield().Active() || State().m_Loading.active; }

void SceneManager::AddAudioListener() {
  Utils::EngineHelper::EnsureComponent<engine::AudioListener>(State().m_SceneSupporter->gameObject());
}

void SceneManager::RemoveAudioListener() {
  engine::DestroyImmediate(State().m_SceneSupporter->GetComponent<engine::AudioListener>());
}

std::vector<std::string> SceneManager::OpenScreens() {
  std::vector<std::string> names;
  Top();  // drops screens that are gone
  for (const auto& controller : State().m_Stack) names.push_back(controller->SceneName());
  for (const FixedOverlay* overlay : {&State().m_Tab, &State().m_Loading}) {
    if (overlay->active && overlay->controller) names.push_back(overlay->controller->SceneName());
  }
  return names;
}

const std::string& SceneManager::CurrentSceneName() { return State().m_CurrentSceneName; }
engine::Event<Controller&>& SceneManager::OnSceneOpen() { return State().OnSceneOpen; }
engine::Color SceneManager::ShieldColor() { return State().ShieldColor; }
void SceneManager::SetShieldColor(engine::Color color) { State().ShieldColor = color; }
float SceneManager::SceneFadeTime() { return State().SceneFadeTime; }
void SceneManager::SetSceneFadeTime(float seconds) { State().SceneFadeTime = seconds; }
float SceneManager::SceneAnimationTime() { return State().SceneAnimationTime; }
void SceneManager::SetSceneAnimationTime(float seconds) { State().SceneAnimationTime = seconds; }
const std::string& SceneManager::ScenePrefix() { return State().ScenePrefix; }
void SceneManager::SetScenePrefix(std::string prefix) { State().ScenePrefix = std::move(prefix); }
void SceneManager::SetCameraUI(engine::Camera* camera) { State().m_CameraUI = camera; }
void SceneManager::SetIgnorePrefixScenes(std::vector<std::string> sceneNames) {
  State().m_IgnorePrefixList = std::move(sceneNames);
}

}  // namespace Qx
