/*
 * Builds the panel that offers to continue a lost run and switches it between a life form and a
 * video form. Make creates the inactive tree, and both Open methods go through open, which sets
 * what is visible, the title's height and the scores before activating the root. AddContinue and
 * LayOutOffers rearrange the controls for games that offer them differently. Neither opening nor
 * closing puts that arrangement back.
 */
#include "minigames/frame/SecondChancePanel.h"

#include "framework/ui/WidgetBuilders.h"
#include "minigames/frame/FrameWidgets.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::Frame {

using namespace engine;

namespace {

constexpr Vec2 PanelSize{900, 1140};
constexpr float RingSize = 300;

// Later children draw over earlier ones, so the paper disc hides the middle of the radial fill.
// Inset by 34 on each side of 300, the disc is 232 across and leaves a band 34 wide as the ring.
FlappyBird::CircularProgressBar& MakeRing(GameObject& panel, float seconds) {
  GameObject& track = MakeImage(panel, "ProgressBar", Placement::At({0, 215}, {RingSize, RingSize}), Sprite::Circle(),
                                UI::Palette::Track)
                          .gameObject();
  Image& fill = MakeImage(track, "Fill", Placement::Fill(), Sprite::Circle(), UI::Palette::Accent);
  fill.fillMethod = Image::Fill::Radial;
  MakeImage(track, "Inner", Placement::Fill(34), Sprite::Circle(), UI::Palette::Paper);
  Image& kivo = MakeImage(track, "Kivo", Placement::Fill(70), Sprite::Load("Images/Kivo"));
  kivo.preserveAspect = true;
  for (Image* image : {&fill, &kivo}) image->raycastTarget = false;
  auto& ring = track.AddComponent<FlappyBird::CircularProgressBar>();
  ring.LoadingBar = &fill;
  ring.LoadingTime = seconds;
  return ring;
}

}  // namespace

SecondChancePanel& SecondChancePanel::Make(GameObject& canvas, float panelSeconds, const Options& options) {
  const DeferredWake untilWired;
  GameObject& root = MakeRect(canvas, "SecondChance", Placement::Fill());
  auto& panel = root.AddComponent<SecondChancePanel>();
  Widgets::MakeVeil(root);
  GameObject& paper = Widgets::MakePanel(root, "Panel", {0, 75}, PanelSize);
  panel.Panel = &paper;
  panel.titleOMC =
      &UI::MakeXText(paper, "titleOMC", Placement::At({0, TitleHeightWithLife}, {800, 110}), options.Title, 66);
  panel.ProgressBar = &MakeRing(paper, panelSeconds);
  panel.lbScoreOMC = &UI::MakeXText(paper, "lbScoreOMC", Placement::At({0, 10}, {800, 70}), {}, 54);
  panel.lbBestScoreOMC =
      &UI::MakeXText(paper, "lbBestScoreOMC", Placement::At({0, -60}, {800, 60}), {}, 42, Widgets::Quiet);
  panel.lbExtraLife =
      &Widgets::MakeFigure(paper, "boardExtralife", "lbExtraLife", {0, -165}, "Images/Icons/Heart", UI::Palette::Track);
  panel.boardExtralife = &panel.lbExtraLife->transform().parent()->gameObject();

  // Both offers share this spot because open shows just one of them; LayOutOffers separates them
  // when a game wants both.
  const Placement offer = Placement::At({0, -310}, {640, 130});
  panel.ButtonUseExtraLifeOMC = &Widgets::MakeControl(paper, "ButtonUseExtraLifeOMC", offer, "Use a life",
                                                      "Images/Icons/Heart", Widgets::Go, options.ClickSound);
  panel.ButtonVideoAdsOMC = &Widgets::MakeControl(paper, "ButtonVideoAdsOMC", offer, "Watch a video",
                                                  "Images/MiniGames/Video", Widgets::Video, options.ClickSound);
  panel.SkipBtn = &Widgets::MakeControl(paper, "SkipBtn", Placement::At({0, -460}, {420, 100}), "No, thanks",
                                        "Images/MiniGames/Skip", Widgets::Quiet, options.ClickSound);
  panel.dailyChallenge = &UI::DailyChallengeProcess::Make(root, {0, -640});
  panel.dailyChallenge->gameObject().SetName("dailyChallenge");
  root.SetActive(false);
  return panel;
}

void SecondChancePanel::OpenWithLife(int extraLife, const std::string& score, const std::string& best) {
  // The video form needs no such write: open hides this label together with its board.
  lbExtraLife->SetValue("x" + std::to_string(extraLife));
  open(true, score, best);
}

void SecondChancePanel::OpenWithVideo(const std::string& score, const std::string& best) { open(false, score, best); }

void SecondChancePanel::Close() { gameObject().SetActive(false); }

// Only moves and resizes the controls. Since open leaves one of them inactive, a game that offers
// both has to switch the other on after opening.
void SecondChancePanel::LayOutOffers(bool both) {
  using engine::RectTransform;
  // Taken from the life control, so a height the game has given it is kept and the video control
  // lines up with it.
  const float offerY = ButtonUseExtraLifeOMC->gameObject().GetComponent<RectTransform>()->anchoredPosition.y;
  const auto place = [&](engine::Button& control, float x, float width) {
    auto& rect = *control.gameObject().GetComponent<RectTransform>();
    rect.anchoredPosition = {x, offerY};
    rect.SetSize({width, rect.sizeDelta.y});
  };
  // Side by side, each is 410 wide and centred 215 from the middle, so they span -420 to -10 and
  // 10 to 420. That leaves a gap of 20 and stays inside the panel's width of 900.
  place(*ButtonUseExtraLifeOMC, both ? -215.0f : 0.0f, both ? 410.0f : 640.0f);
  place(*ButtonVideoAdsOMC, both ? 215.0f : 0.0f, both ? 410.0f : 640.0f);
  // The narrower control gets a shorter caption. If the game has renamed or removed the caption
  // object, its text is left alone.
  if (engine::GameObject* caption = ButtonVideoAdsOMC->gameObject().Find("Caption")) {
    if (auto* text = caption->GetComponent<engine::Text>()) text->text = both ? "Watch" : "Watch a video";
  }
}

// Skip gives up the middle of its row: the two controls then span -390 to -10 and 10 to 390. Each
// call adds another ContinueBt, so call it once per panel. The panel keeps no handle to the
// control, and open never shows or hides it, so the caller holds the reference and manages it.
engine::Button& SecondChancePanel::AddContinue(bool clickSound) {
  auto& skip = *SkipBtn->gameObject().GetComponent<engine::RectTransform>();
  skip.anchoredPosition = {200, -460};
  skip.SetSize({380, 100});
  return Widgets::MakeControl(*Panel, "ContinueBt", engine::Placement::At({-200, -460}, {380, 100}), "Continue",
                              "Images/Icons/Heart", Widgets::Go, clickSound);
}

void SecondChancePanel::ShowChallenge(const Profile::ProfileService::ChallengePtr& challenge) {
  // Init may hide the box, so it has to be active beforehand rather than switched on afterwards.
  dailyChallenge->gameObject().SetActive(true);
  dailyChallenge->Init(challenge);
}

void SecondChancePanel::open(bool withLife, const std::string& score, const std::string& best) {
  boardExtralife->SetActive(withLife);
  ButtonUseExtraLifeOMC->gameObject().SetActive(withLife);
  ButtonVideoAdsOMC->gameObject().SetActive(!withLife);
  Transform& title = titleOMC->transform();
  // Only the height changes; the title keeps any sideways position a game has given it.
  Vec3 position = title.localPosition();
  position.y = withLife ? TitleHeightWithLife : TitleHeightWithoutLife;
  title.SetLocalPosition(position);
  lbScoreOMC->SetValue(score);
  lbBestScoreOMC->SetValue(best);
  gameObject().SetActive(true);
}

}  // namespace MiniGames::Frame
