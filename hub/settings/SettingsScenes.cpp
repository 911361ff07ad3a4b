// The scenes of the settings, rate, cross-promotion, feedback and utility popups.
#include <string>
#include <vector>

#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "hub/popups/PopupFrame.h"
#include "hub/settings/CrossPromo.h"
#include "hub/settings/FeedbackController.h"
#include "hub/settings/Rates.h"
#include "hub/settings/SettingController.h"
#include "hub/settings/UtilityController.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/ui/Mask.h"

namespace Scenes::Popups {

using namespace engine;

namespace {

// The secondary tint: close buttons, the lower rows of the settings and the version label.
constexpr Color Quiet = Color::Hex(0xB9AFA6);
constexpr Color Warn = Color::Hex(0xE4685D);
constexpr Color Field = Color::White();

SpritePtr Picture(const std::string& name) { return Sprite::Load("Images/Settings/" + name); }

// Places the button 80 in from the panel's top right corner, measured from the centre: a {920,
// 1400} panel puts it at {380, 620}. The caller has to pass the size the panel really has;
// sub-panels fill their parent and so take the same one.
UI::XButton& CloseButton(GameObject& panel, std::string name, Vec2 panelSize) {
  UI::XButton& button = UI::MakeXButton(
      panel, std::move(name), Placement::At({panelSize.x / 2 - 80, panelSize.y / 2 - 80}, {110, 110}), "", Quiet);
  UI::MakeXImage(button.gameObject(), "Icon", Placement::Fill(24), "Images/Icons/Close");
  return button;
}

// A wide button with a picture at its left.
UI::XButton& RowButton(GameObject& parent, std::string name, Vec2 position, const std::string& caption,
                       const SpritePtr& picture, Color colour = UI::Palette::Accent) {
  // The button's own caption stays empty. The picture and the words are separate children, which
  // lets the words move 30 to the right and leave room for the picture.
  UI::XButton& button = UI::MakeXButton(parent, std::move(name), Placement::At(position, {380, 120}), "", colour);
  MakeImage(button.gameObject(), "Icon", Placement::At({50, 0}, {70, 70}, Align::Left), picture).preserveAspect = true;
  MakeText(button.gameObject(), "Caption", Placement::At({30, 0}, {260, 90}), caption, 42, Color::White());
  return button;
}

// A panel laid over the whole settings panel, off until its button opens it.
GameObject& SubPanel(GameObject& panel, std::string name, Vec2 size, const std::string& title) {
  GameObject& sub =
      MakeImage(panel, std::move(name), Placement::Fill(), Sprite::RoundedRect(48), UI::Palette::Paper).gameObject();
  UI::MakeXText(sub, "Title", TitlePlacement(size), title, 60);
  // Callers add the contents after this returns, so they are built while the panel is already off.
  sub.SetActive(false);
  return sub;
}

// The credits table as lines of plain text: what, by whom, under which licence.
std::string CreditsText() {
  // Reads the table on each call and turns every row with three cells into a short paragraph. Text
  // outside the table is ignored.
  const auto file = AssetStore::Read("CREDITS.md");
  if (!file) {
    Log::Error("The credits are missing from the assets");
    // Without the file the panel still names three works instead of standing empty.
    return "Twemoji (CC BY 4.0), Quicksand (OFL), DejaVu Sans";
  }
  std::string text;
  // Counts table lines over the whole file, so only the first of them is taken for the heading and
  // skipped.
  std::size_t rows = 0;
  for (std::size_t at = 0; at < file->size();) {
    // A last line without a newline makes find return npos, and min turns that into the file's
    // size. The line then runs to the end of the file, and the next position lies past it, which
    // ends the loop.
    const std::size_t end = std::min(file->find('\n', at), file->size());
    std::string line = file->substr(at, end - at);
    at = end + 1;
    // The order of the tests matters: rows goes up only for lines that start with a bar and aren't
    // the ruler. The heading is the first such line and sees 0; the works after it see 1, 2 and so
    // on. The ruler is recognised only when its dashes follow the bar directly.
    if (!line.starts_with("|") || line.starts_with("|---") || rows++ == 0) continue;
    // Links keep their words and lose their addresses: "[Twemoji](https://...)" reads "Twemoji".
    std::string plain;
    // Two flags carry the state from one character to the next. afterLinkText holds only right
    // after a ']', so a bracket in plain words, as in "Font (bold)", is kept, while
    // "[Font](address) bold" becomes "Font bold".
    bool afterLinkText = false, inAddress = false;
    for (char c : line) {
      if (inAddress) {
        // The closing bracket ends the address and is swallowed with it, since the loop continues
        // either way.
        inAddress = c != ')';
        continue;
      }
      if (c == '(' && afterLinkText) {
        inAddress = true;
        continue;
      }
      afterLinkText = c == ']';
      // The marks of links, code and emphasis are dropped. Bars stay, because the cells are split
      // on them next.
      if (c != '[' && c != ']' && c != '`' && c != '*') plain += c;
    }
    // A row needs three cells to be shown; a shorter one is passed over, and a fourth cell is
    // ignored.
    std::vector<std::string> cells;
    // Starts at 1 to step over the leading bar, and each later bar closes a cell. "| A | B | C |"
    // gives three cells, and whatever follows the last bar is left out.
    for (std::size_t from = 1, bar; (bar = plain.find('|', from)) != std::string::npos; from = bar + 1) {
      std::string cell = plain.substr(from, bar - from);
      while (!cell.empty() && cell.front() == ' ') cell.erase(0, 1);
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      cells.push_back(cell);
    }
    // The licence on a line of its own, so it does not read as the end of the work's sentence.
    if (cells.size() >= 3) text += cells[0] + ": " + cells[1] + "\nLicence: " + cells[2] + "\n\n";
  }
  return text;
}

// Builds an input field from a background, the typed text and a hint. The hint is handed out
// twice: the field gets the inner Text, and the caller gets its XText through the reference, so
// the controller can reach it later.
InputField& MakeField(GameObject& parent, std::string name, const Placement& placement, UI::XText*& placeholder,
                      std::string placeholderName, bool multiLine) {
  Image& background = MakeImage(parent, std::move(name), placement, Sprite::RoundedRect(24), Field);
  // The field shares its object with the background image, so either can be found from the other.
  auto& field = background.gameObject().AddComponent<InputField>();
  field.multiLine = multiLine;
  Text& text = MakeText(background.gameObject(), "Text", Placement::Fill(24), "", 40, UI::Palette::Ink);
  text.alignment = multiLine ? Align::TopLeft : Align::Left;
  field.textComponent = &text;
  placeholder = &UI::MakeXText(background.gameObject(), std::move(placeholderName), Placement::Fill(24), "", 40,
                               UI::Palette::Ink.WithAlpha(0.45f));
  // Follows the typed text's alignment, so the first letter appears where the hint began.
  placeholder->_text->alignment = text.alignment;
  field.placeholder = placeholder->_text;
  return field;
}

// Lays out one setting at height y: icon, caption, toggle and state label, from left to right at x
// -330, -130, 140 and 310. The toggle and label are stored straight into the popup's handles
// through the references.
void SwitchRow(GameObject& panel, float y, const std::string& caption, const SpritePtr& on, const SpritePtr& off,
               const std::string& toggleName, const std::string& labelName, Handle<UI::XToggle>& toggle,
               Handle<UI::XText>& label) {
  // The icon keeps the "on" picture whatever the state; only the toggle is given both.
  MakeImage(panel, caption + "Icon", Placement::At({-330, y}, {90, 90}), on).preserveAspect = true;
  Text& title = MakeText(panel, caption, Placement::At({-130, y}, {260, 80}), caption, 48, UI::Palette::Ink);
  title.alignment = Align::Left;
  toggle = &UI::MakeXToggle(panel, toggleName, Placement::At({140, y}, {150, 110}), on, off);
  // "On" is just a starting text, which OnActive replaces with the real state.
  label = &UI::MakeXText(panel, labelName, Placement::At({310, y}, {140, 80}), "On", 44);
}

}  // namespace

// Creates the whole popup with its sub-panels and keeps a handle to each control the controller
// uses. No button is given a handler here: OnActive does that, so everything must be assigned by
// the time Build ends.
void SettingController::Build() {
  constexpr Vec2 Size{920, 1400};
  const auto [popup, canvas] = Qx::BuildScreen<SettingController>();
  GameObject& panel = MakePopupFrame(popup, canvas, Size);
  UI::MakeXText(panel, "Title", TitlePlacement(Size), "Settings", 64);
  popup.BackBtn = &CloseButton(panel, "BackBtn", Size);

  SwitchRow(panel, 420, "Music", Picture("Music"), Picture("MusicOff"), "MusicToggle", "lbMusic", popup.MusicToggle,
            popup.lbMusic);
  SwitchRow(panel, 270, "Sound", Picture("Sound"), Picture("SoundOff"), "SoundToggle", "lbSound", popup.SoundToggle,
            popup.lbSound);

  // Two columns at x -200 and 200, with each row 140 below the one before. Buttons of 380 by 120
  // leave gaps of 20 both ways, so a wider caption or a taller button needs new positions.
  popup.LanguageBt = &RowButton(panel, "LanguageBt", {-200, 100}, "Language", Picture("Language"));
  popup.AboutBtn = &RowButton(panel, "AboutBtn", {200, 100}, "About", Picture("About"));
  popup.CreditsBt = &RowButton(panel, "CreditsBt", {-200, -40}, "Credits", Picture("Credits"));
  popup.RateBt = &RowButton(panel, "RateBt", {200, -40}, "Rate us", Sprite::Load("Images/Icons/Star"));
  popup.TermOfUseBt = &RowButton(panel, "TermOfUseBt", {-200, -180}, "Terms", Picture("Terms"), Quiet);
  popup.PrivacyPolicyBt =
      &RowButton(panel, "PrivacyPolicyBt", {200, -180}, "Privacy", Sprite::Load("Images/Popups/Lock"), Quiet);
  popup.WallpapersBt = &RowButton(panel, "WallpapersBt", {-200, -320}, "Wallpapers", Picture("Wallpapers"), Quiet);
  popup.MoreAppBt = &RowButton(panel, "MoreAppBt", {200, -320}, "More apps", Picture("MoreApps"), Quiet);
  // Left empty here; OnActive writes the version into it.
  popup.lbVersion = &UI::MakeXText(panel, "lbVersion", Placement::At({0, -590}, {800, 70}), "", 38, Quiet);

  GameObject& language = SubPanel(panel, "LanguagePopup", Size, "Language");
  auto& choice = language.AddComponent<UI::LanguagePopup>();
  UI::XToggle& vietnamese = UI::MakeXToggle(language, "VI", Placement::At({-200, 200}, {150, 150}),
                                            Picture("Vietnamese"), Picture("Vietnamese"));
  UI::XToggle& english = UI::MakeXToggle(language, "EN", Placement::At({-200, 20}, {150, 150}), Picture("English"),
                                         Picture("English"));
  MakeText(language, "Vietnamese", Placement::At({90, 200}, {380, 80}), "Tiếng Việt", 48, UI::Palette::Ink);
  MakeText(language, "English", Placement::At({90, 20}, {380, 80}), "English", 48, UI::Palette::Ink);
  // The order decides the index the language component sees: Vietnamese is 0 and English is 1.
  choice.LanguageToggles = {&vietnamese, &english};
  popup.CloseLanguageBt = &CloseButton(language, "CloseLanguageBt", Size);
  // One button under two handles: the language component closes through CloseBtn, while the
  // controller uses CloseLanguageBt to drop its listeners on hiding.
  choice.CloseBtn = popup.CloseLanguageBt;
  popup.LanguagePopup = &language;
  popup.languageChoice = &choice;

  GameObject& about = SubPanel(panel, "AboutPopup", Size, "About Kivo");
  MakeImage(about, "Kivo", Placement::At({0, 300}, {300, 300}), Sprite::Load("Images/Kivo"));
  // The version becomes part of this text when the scene is built, whereas lbVersion is written on
  // each activation.
  MakeText(about, "Text", Placement::At({0, -80}, {780, 400}),
           "Kivo the cat has three playgrounds to fill with stickers. Win fish in six mini-games and spend them in "
           "the gacha machine.\n\nVersion " + Application::version(),
           44, UI::Palette::Ink);
  popup.CloseAboutBt = &CloseButton(about, "CloseAboutBt", Size);
  popup.AboutPopup = &about;

  GameObject& credits = SubPanel(panel, "CreditsPopup", Size, "Credits");
  // The credits file is read and parsed here, while the popup is being built, so opening the panel
  // costs no file access.
  Text& creditsText =
      MakeText(credits, "Text", Placement::At({0, -40}, {800, 1100}), CreditsText(), 28, UI::Palette::Ink);
  // Long text has to start at the top left, or its lines would not read as a list.
  creditsText.alignment = Align::TopLeft;
  popup.CloseCreditBt = &CloseButton(credits, "CloseCreditBt", Size);
  popup.CreditsPopup = &credits;

  GameObject& rate = SubPanel(panel, "RatePopup", Size, "Rate Kivo");
  // Five stars, 140 apart from -280, land at -280, -140, 0, 140 and 280, which centres the row.
  // They are pictures only; the rating itself starts from the button below.
  for (int i = 0; i < 5; ++i) {
    MakeImage(rate, "Star", Placement::At({-280.0f + 140 * i, 250}, {120, 120}), Sprite::Load("Images/Icons/Star"));
  }
  MakeText(rate, "Text", Placement::At({0, 20}, {780, 200}), "Enjoying Kivo? Give it five stars in the store!", 46,
           UI::Palette::Ink);
  // Leads to the store through onRateAppClicked, while RateBt on the main panel only opens this
  // sub-panel.
  popup.RateAppBt = &UI::MakeXButton(rate, "RateAppBt", Placement::At({0, -220}, {440, 140}), "Rate now");
  popup.CloseRateBt = &CloseButton(rate, "CloseRateBt", Size);
  popup.RatePopup = &rate;

  GameObject& more = SubPanel(panel, "MoreAppPopup", Size, "More apps");
  popup.OpenApp1Bt = &RowButton(more, "OpenApp1Bt", {0, 200}, "Weather", Picture("WeatherApp"));
  popup.OpenApp2Bt = &RowButton(more, "OpenApp2Bt", {0, 20}, "Alarm", Picture("AlarmApp"));
  popup.CloseMoreAppBt = &CloseButton(more, "CloseMoreAppBt", Size);
  popup.MoreAppPopup = &more;
}

void Rates::Build() {
  constexpr Vec2 Size{860, 820};
  const auto [popup, canvas] = Qx::BuildScreen<Rates>();
  GameObject& panel = MakePopupFrame(popup, canvas, Size);
  UI::MakeXText(panel, "Title", TitlePlacement(Size), "Do you like Kivo?", 60);
  // Steps of 130 from -260 give -260, -130, 0, 130 and 260, centred again, with 20 between stars
  // that are 110 wide.
  for (int i = 0; i < 5; ++i) {
    MakeImage(panel, "Star", Placement::At({-260.0f + 130 * i, 160}, {110, 110}), Sprite::Load("Images/Icons/Star"));
  }
  MakeText(panel, "Text", Placement::At({0, -20}, {740, 150}), "Your stars help other players find the cat.", 44,
           UI::Palette::Ink);
  popup.RateBt = &UI::MakeXButton(panel, "RateBt", Placement::At({180, -250}, {320, 130}), "Rate");
  // The two answers mirror each other at x 180 and -180, and the warning colour tells the refusal
  // from the consent.
  popup.NoBtn = &UI::MakeXButton(panel, "NoBtn", Placement::At({-180, -250}, {320, 130}), "No", Warn);
}

// Presents a single app, so it needs no scrolling. The controller receives just the two button
// handles from here.
void CrossPromo::Build() {
  constexpr Vec2 Size{860, 1100};
  const auto [popup, canvas] = Qx::BuildScreen<CrossPromo>();
  GameObject& panel = MakePopupFrame(popup, canvas, Size);
  UI::MakeXText(panel, "Title", TitlePlacement(Size), "Kivo Weather", 60);
  MakeImage(panel, "Picture", Placement::At({0, 150}, {420, 420}), Picture("WeatherApp"));
  MakeText(panel, "Text", Placement::At({0, -170}, {740, 150}), "The day's sky, with a cat to tell it. Free!", 44,
           UI::Palette::Ink);
  popup.OpenAppBt = &UI::MakeXButton(panel, "OpenAppBt", Placement::At({0, -390}, {440, 140}), "Open");
  popup.CloseBtn = &CloseButton(panel, "CloseBtn", Size);
}

void FeedbackController::Build() {
  constexpr Vec2 Size{920, 1300};
  const auto [popup, canvas] = Qx::BuildScreen<FeedbackController>();
  GameObject& panel = MakePopupFrame(popup, canvas, Size);

  // The form and the thanks fill the same area of one panel, so only one of them should be active
  // at a time. Build leaves the form on and the thanks off.
  GameObject& form = MakeRect(panel, "FeedbackPopup", Placement::Fill());
  UI::MakeXText(form, "Title", TitlePlacement(Size), "Feedback", 64);
  MakeImage(form, "Picture", Placement::At({0, 380}, {160, 160}), Picture("Feedback"));
  // MakeField hands back a raw pointer by reference, while the popup holds handles, so the
  // pointers pass through these locals.
  UI::XText* emailPlaceholder = nullptr;
  UI::XText* feedbackPlaceholder = nullptr;
  popup.Email = &MakeField(form, "Email", Placement::At({0, 200}, {780, 120}), emailPlaceholder, "EmailPlaceholder",
                           false);
  // The message takes several lines, so its text and hint start at the top left; the e-mail field
  // is a single line, aligned left.
  popup.Content = &MakeField(form, "Content", Placement::At({0, -120}, {780, 440}), feedbackPlaceholder,
                             "FeedbackPlaceholder", true);
  popup.EmailPlaceholder = emailPlaceholder;
  popup.FeedbackPlaceholder = feedbackPlaceholder;
  popup.SendBtn = &UI::MakeXButton(form, "SendBtn", Placement::At({0, -470}, {440, 140}), "Send");
  popup.FeedbackPopup = &form;

  GameObject& thanks = MakeRect(panel, "ThankYouPopup", Placement::Fill());
  MakeImage(thanks, "Picture", Placement::At({0, 220}, {300, 300}), Picture("ThankYou"));
  UI::MakeXText(thanks, "Title", Placement::At({0, -40}, {780, 100}), "Thank you!", 64);
  MakeText(thanks, "Text", Placement::At({0, -170}, {740, 120}), "Kivo reads every word.", 44, UI::Palette::Ink);
  popup.OkBtn = &UI::MakeXButton(thanks, "OkBtn", Placement::At({0, -400}, {360, 140}), "OK");
  thanks.SetActive(false);
  popup.ThankYouPopup = &thanks;
  // Belongs to the panel and not to the form, so it stays within reach once the form has given way
  // to the thanks.
  popup.CloseBtn = &CloseButton(panel, "CloseBtn", Size);
}

// Builds a sideways pager of two app pages. The controller has no OnActive of its own, so the
// listeners are attached here as well.
void UtilityController::Build() {
  constexpr Vec2 Size{920, 1300};
  constexpr Vec2 PageSize{760, 860};
  const auto [popup, canvas] = Qx::BuildScreen<UtilityController>();
  GameObject& panel = MakePopupFrame(popup, canvas, Size);
  UI::MakeXText(panel, "Title", TitlePlacement(Size), "Our other apps", 60);

  Image& viewport = MakeImage(panel, "ScrollViewUtility", Placement::At({0, 0}, {800, 900}), Sprite::Square(),
                              UI::Palette::Paper);
  // Cuts off the page that lies outside the viewport; without it the neighbouring page would show
  // beside the panel.
  viewport.gameObject().AddComponent<Mask>();
  auto& view = viewport.gameObject().AddComponent<ScrollView>();
  view.vertical = false;
  // Twice as wide as the viewport, to hold two pages of 800. The shift by 400 lets the content
  // span -400 to 1200 in a viewport that spans -400 to 400, so page 0 is the one in view at first.
  GameObject& content = MakeRect(viewport.gameObject(), "contentScrollView", Placement::At({400, 0}, {1600, 900}));
  view.content = &RectTransform::Of(content);
  popup.ScrollViewUtility = &view;
  popup.contentScrollView = &RectTransform::Of(content);

  // One row for each page. The member pointer lets a single loop bind a different handler to each
  // button.
  struct App {
    const char *name, *picture, *button;
    void (UtilityController::*open)();
  };
  const App apps[] = {{"Kivo Weather", "WeatherApp", "OpenApp1Bt", &UtilityController::ButtonOpenApp1Click},
                      {"Kivo Alarm", "AlarmApp", "OpenApp2Bt", &UtilityController::ButtonOpenApp2Click}};
  for (int i = 0; i < 2; ++i) {
    // The pages sit at x -400 and 400 inside the content, the centres of its two halves. At 760
    // wide they leave a gap of 40 between them.
    GameObject& page = MakeImage(content, "Page" + std::to_string(i), Placement::At({-400.0f + 800 * i, 0}, PageSize),
                                 Sprite::RoundedRect(40), UI::Palette::Track)
                           .gameObject();
    MakeImage(page, "Picture", Placement::At({0, 150}, {360, 360}), Picture(apps[i].picture));
    MakeText(page, "Name", Placement::At({0, -120}, {700, 90}), apps[i].name, 56, UI::Palette::Ink);
    UI::XButton& open = UI::MakeXButton(page, apps[i].button, Placement::At({0, -300}, {400, 130}), "Get it");
    // The handler is copied because apps is a local array that ends with Build. The popup is
    // captured by reference, so it has to outlive the listener.
    open.OnClicked.Add({&popup, [&popup, handler = apps[i].open](UI::XButton&) { (popup.*handler)(); }});
    // Page 0 has to go in first, since onScrolling scales the pages by their index.
    popup.listItem.push_back(&page.transform());
  }
  view.onValueChanged.Add({&popup, &UtilityController::onScrolling});

  // Matches the page shown first; onScrolling rewrites it from the first scroll event on.
  popup.lbIndicator = &UI::MakeXText(panel, "lbIndicator", Placement::At({0, -510}, {200, 70}), "1/2", 44);
  UI::XButton& back = CloseButton(panel, "BackBtn", Size);
  back.OnClicked.Add({&popup, [&popup](UI::XButton&) { popup.buttonBackClick(); }});
}

}  // namespace Scenes::Popups
