/*
 * Runs the start screen: Start fills in the balance and launches three endless coroutines, for the
 * flashing words, the swinging title and the falling boxes. Update turns a press into a scene load
 * unless the shop is open or the pointer is on its button. The shop opens through OnShopOpen, from
 * the button or from the stored flag that the result screen leaves.
 */
#include "minigames/stackjump/template/MainMenu.h"

#include "framework/userdata/StoredCount.h"
#include "framework/utils/XRandom.h"
#include "minigames/stackjump/template/Shop.h"
#include "minigames/stackjump/template/TemplateKeys.h"
#include "minigames/stackjump/template/TemplateSteps.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::StackJump::Template {

using engine::GameObject;
using engine::Vec3;

void MainMenu::Start() {
  engine::Engine::Get().targetFrameRate = 60;
  if (!coinsText) {
    if (GameObject* label = gameObject().Find("CoinBg/CoinsText")) coinsText = label->GetComponent<engine::Text>();
  }
  if (!groundTransform) groundTransform = GameObject::FindInWorld("Ground");
  totalCoins = QUserData::StoredCount(Keys::TotalCoins);
  if (coinsText) coinsText->text = std::to_string(totalCoins);
  StartCoroutine(FlashTapToPlay());
  StartCoroutine(SwingTitle());
  if (engine::Settings().GetInt(Keys::OpenShopOnLoad) == 1) {
    // Cleared before the shop opens, so that the next visit to this screen starts without it.
    engine::Settings().SetInt(Keys::OpenShopOnLoad, 0);
    OnShopOpen();
  }
  // The keys must run from 0 without a gap: DropBox draws one below the map's size, and at()
  // throws on a missing key.
  boxSize = {{0, {1, 1, 1}}, {1, {2, 1, 1}}, {2, {1, 1.5f, 1}}};
  StartCoroutine(DropBoxes());
}

void MainMenu::Update() {
  // The shop button's own press must not start the game as well.
  if (!engine::Input::GetPointerDown() || mouseOnShopButton || (shopCanvas && shopCanvas->activeSelf())) return;
  PlayOnce(audioSource);
  StartCoroutine(LoadSceneAfter(SceneNames::GameScene, LoadDelay));
}

void MainMenu::OnShopOpen() {
  PlayOnce(audioSource);
  if (!shopCanvas) return;
  // Switched on before UpdateUI, because Shop and ShopItem start their coroutines only while
  // active.
  shopCanvas->SetActive(true);
  if (auto* shop = shopCanvas->GetComponent<Shop>()) shop->UpdateUI();
}

engine::Task MainMenu::FlashTapToPlay() {
  auto* group = tapToPlay ? tapToPlay->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) co_return;
  const engine::Handle<engine::CanvasGroup> flashed = group;
  // The handle is tested again after each wait, since the scene may have gone in the meantime.
  while (flashed) {
    flashed->alpha = 1;
    co_await engine::WaitForSeconds(0.5f);
    if (!flashed) co_return;
    flashed->alpha = 0;
    co_await engine::WaitForSeconds(0.2f);
  }
}

engine::Task MainMenu::SwingTitle() {
  auto* rect = title ? dynamic_cast<engine::RectTransform*>(&title->transform()) : nullptr;
  if (!rect) co_return;
  while (title) {
    // The resting place, the same as MakeMenuScreen gives the title; change both together, or the
    // title jumps when the swing starts. The raw rect is used only while title still holds.
    rect->anchoredPosition = {0, -140};
    rect->SetLocalScale({1, 1, 1});
    co_await engine::WaitForSeconds(0.5f);
    if (!title) co_return;
    rect->anchoredPosition = {0, -145};
    rect->SetLocalScale({1.05f, 1.05f, 1.05f});
    co_await engine::WaitForSeconds(0.2f);
  }
}

engine::Task MainMenu::DropBoxes() {
  while (true) {
    DropBox();
    co_await engine::WaitForSeconds(DropSeconds);
  }
}

void MainMenu::DropBox() {
  if (!mainMenuBox || !groundTransform) return;
  GameObject& box = engine::Instantiate(*mainMenuBox);
  box.SetActive(true);
  box.transform().SetPosition(DropPosition);
  box.transform().SetLocalScale(boxSize.at(Utils::XRandom::Range(0, static_cast<int>(boxSize.size()))));
  if (!allColors.empty()) {
    if (auto* renderer = box.GetComponent<engine::SpriteRenderer>()) {
      renderer->color = allColors.at(
          static_cast<std::size_t>(Utils::XRandom::Range(0, static_cast<int>(allColors.size()))));
    }
  }
  box.SetParent(groundTransform.get(), true);
  for (const auto& child : groundTransform->children()) {
    // Measured from the ground, which MenuGround puts at -4.5, so a box goes once it is below
    // -14.5 in the world. The sweep runs with each drop, which keeps the number of boxes bounded.
    if (child->transform().localPosition().y < BelowGround) engine::Destroy(child.get());
  }
}

}  // namespace MiniGames::StackJump::Template
