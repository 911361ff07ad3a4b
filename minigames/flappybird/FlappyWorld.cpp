/*
 * Builds the scene's objects in code and wires their components together. BuildWorld creates the
 * camera first, because the background, floor, spawner, remover and digits are its children and
 * travel with it as it follows the bird. The bird and the pipes' parent stay at the root, so the
 * pairs do not ride along with the camera. The spawner gets its pairs as templates, which
 * PipePairTemplate registers on first use and finds again later. Tags and child names set here are
 * looked up elsewhere, by the remover and the bird's clips, so they have to change together.
 */
#include "minigames/flappybird/FlappyWorld.h"

#include <array>
#include <string>
#include <vector>

#include "framework/pool/Poolable.h"
#include "minigames/flappybird/FlappyTags.h"
#include "platform/assets/Templates.h"
#include "platform/physics/Collider2D.h"

namespace MiniGames::FlappyBird {

using namespace engine;
namespace L = WorldLayout;

namespace {

constexpr float TileScale = 2;  // a picture is 0.36 units across: 0.72 units a tile
constexpr float Tile = 0.36f * TileScale;
// Higher orders draw in front: the floor hides the feet of the pipes, and the bird passes before
// both.
constexpr int BackgroundOrder = -10, PipeOrder = 0, FloorOrder = 5, BirdOrder = 10;

// Position and scale are relative to the parent. A null path leaves the renderer without a
// picture, as for the score digits.
SpriteRenderer& MakeSprite(GameObject& parent, std::string name, const char* path, Vec3 position, float scale,
                           int order) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale({scale, scale, 1});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  if (path) renderer.sprite = Sprite::Load(path);
  renderer.sortingOrder = order;
  return renderer;
}

// A column of tiles with its collider, running from the gap outwards (`direction` 1 up, -1 down).
void MakePipe(GameObject& pair, const char* name, const char* tile, float direction) {
  // Has to be a direct child of the pair: the remover destroys the parent of the collider it
  // meets.
  GameObject& pipe = GameObject::Create(name, &pair);
  pipe.tag = Tags::Pipe;
  // Puts the inner end half a gap from the pair's origin: (2.3 + 8) / 2 = 5.15, less half the
  // length, 4, is 1.15.
  const float centre = direction * (L::PipeGap + L::PipeLength) / 2;
  pipe.transform().SetLocalPosition({0, centre, 0});
  pipe.AddComponent<BoxCollider2D>().size = {Tile * 0.9f, L::PipeLength};
  // 8 / 0.72 is 11.1, cut to 11, and one more makes 12 tiles or 8.64 units, so the pictures cover
  // the whole collider.
  const int tiles = static_cast<int>(L::PipeLength / Tile) + 1;
  for (int i = 0; i < tiles; ++i) {
    // Tile 0 is flush with the gap and the spare 0.64 units fall at the far end. In the top pipe
    // its centre is at -(4 - 0.36) = -3.64, its lower edge at -4, where the collider begins.
    const float y = -direction * (L::PipeLength / 2 - Tile / 2 - static_cast<float>(i) * Tile);
    MakeSprite(pipe, "Tile" + std::to_string(i), tile, {0, y, 0}, TileScale, PipeOrder);
  }
}

// Pooled: a pair comes every few seconds and goes behind the bird, and a new one each time would allocate.
GameObject& BuildPipePair(const char* tile) {
  GameObject& pair = GameObject::Create("PipePair");
  pair.AddComponent<QPool::Poolable>();
  MakePipe(pair, "Top", tile, 1);
  MakePipe(pair, "Bottom", tile, -1);
  GameObject& blank = GameObject::Create("Blank", &pair);
  blank.tag = Tags::Pipeblank;
  auto& sensor = blank.AddComponent<BoxCollider2D>();
  // As high as the gap, so it meets the ends of both pipes; being a trigger, it reports a passing
  // body without stopping it.
  sensor.size = {0.1f, L::PipeGap};
  sensor.isTrigger = true;
  return pair;
}

// Two rows of logs, one pattern length more than the screen is wide, so that its jump back is never seen.
FloorMoveScript& MakeFloor(GameObject& camera) {
  GameObject& floor = GameObject::Create("Floor", &camera);
  floor.tag = Tags::Floor;
  floor.transform().SetLocalPosition({0, 0, 0});
  auto& collider = floor.AddComponent<BoxCollider2D>();
  // From the bottom of the view up to the ground's top: -3.4 + 4.8 = 1.4 units, which two rows of
  // 0.72 just cover.
  const float depth = L::FloorTop + L::CameraHalfHeight;
  // Spans -10.8 to 21.6 along the strip, so with the strip at 0 or slid to -10.8 the ground still
  // reaches at least 10.8 units to either side of the camera.
  collider.size = {3 * FloorMoveScript::WrapLength, depth};
  collider.offset = {FloorMoveScript::WrapLength / 2, L::FloorTop - depth / 2};
  // 16.8 / 0.72 is 23.3, cut to 23, and 2 more make 25 columns, from -3.36 to 14.64. Slid by -10.8
  // they still reach 3.84, past the view's edge at 2.7. The wrap length has to stay a whole number
  // of tiles, here 15, or the logs would shift visibly at the jump.
  const int columns = static_cast<int>((FloorMoveScript::WrapLength + 6) / Tile) + 2;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 at{-3.0f + static_cast<float>(column) * Tile, L::FloorTop - Tile / 2 - static_cast<float>(row) * Tile,
                    0};
      MakeSprite(floor, "Log", WorldSprites::Log, at, TileScale, FloorOrder);
    }
  }
  return floor.AddComponent<FloorMoveScript>();
}

// The tilt turns the bird's root, so the clips move only its picture.
std::vector<AnimationClip> BirdClips() {
  using P = AnimationClip::Property;
  // The clips find their target by the child name Sprite, and 1.6 is the scale BuildWorld gives
  // that child.
  std::vector<AnimationClip> clips;
  clips.push_back(std::move(
      AnimationClip("play").Animate(P::ScaleY, {{0, 1.6f}, {0.15f, 1.25f}, {0.3f, 1.6f}}, "Sprite").SetLooping()));
  // Turns the picture upside down; X is held at 0 so that a shake cut short leaves no sideways
  // shift.
  clips.push_back(std::move(AnimationClip("dead")
                                .Animate(P::ScaleY, {{0, 1.6f}, {0.2f, -1.6f}}, "Sprite")
                                .Animate(P::X, Curve(0), "Sprite")));
  // ScaleY is held at its resting value, so a flap cut short does not stay squashed during the
  // shake.
  clips.push_back(std::move(
      AnimationClip("collision")
          .Animate(P::X, {{0, 0}, {0.05f, 0.08f}, {0.1f, -0.08f}, {0.15f, 0.05f}, {0.2f, 0}}, "Sprite")
          .Animate(P::ScaleY, Curve(1.6f), "Sprite")));
  return clips;
}

}  // namespace

GameObject& PipePairTemplate(int index) {
  static constexpr std::array<const char*, 2> Paths{"FlappyBird/BrickPipes", "FlappyBird/RockPipes"};
  // An index other than 0 or 1 throws here. The order of the paths has to match the choice of tile
  // below.
  const std::string path = Paths.at(static_cast<std::size_t>(index));
  if (!Templates::Find(path)) {
    const char* tile = index == 0 ? WorldSprites::Brick : WorldSprites::Rock;
    Templates::Register(path, [tile]() -> GameObject& { return BuildPipePair(tile); });
  }
  return *Templates::Find(path);
}

FlappyWorld BuildWorld() {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  // The same half unit ahead that CameraFollow keeps, so the view does not jump when it takes
  // over; it also keeps this z.
  cameraObject.transform().SetPosition({L::BirdStart.x + 0.5f, 0, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = L::CameraHalfHeight;
  camera.backgroundColor = Color::Hex(0x9ED8F5);

  // Square pictures as high as the view, so they cover its width too.
  SpriteRenderer& backgroundSprite =
      MakeSprite(cameraObject, "Background", WorldSprites::Park, {0, 0, 10}, 2 * L::CameraHalfHeight / 0.36f,
                 BackgroundOrder);
  auto& background = backgroundSprite.gameObject().AddComponent<RandomBackgroundScript>();
  background.Backgrounds = {Sprite::Load(WorldSprites::Park), Sprite::Load(WorldSprites::Mountains)};

  FloorMoveScript& floor = MakeFloor(cameraObject);

  GameObject& pipes = GameObject::Create("Pipes");

  GameObject& spawnerObject = GameObject::Create("Spawner", &cameraObject);
  spawnerObject.transform().SetLocalPosition(L::SpawnerOffset);
  auto& spawner = spawnerObject.AddComponent<SpawnerScript>();
  // The spawner picks one of these when it starts and keeps it, so a run has a single style of
  // pipe.
  spawner.SpawnObjects = {&PipePairTemplate(0), &PipePairTemplate(1)};
  spawner.PipeParent = &pipes.transform();

  GameObject& remover = GameObject::Create("PipeDestroyer", &cameraObject);
  remover.transform().SetLocalPosition(L::RemoverOffset);
  auto& sensor = remover.AddComponent<BoxCollider2D>();
  // Twice the height of the view, so a pair meets it wherever its gap lies.
  sensor.size = {0.2f, 4 * L::CameraHalfHeight};
  sensor.isTrigger = true;
  remover.AddComponent<PipeDestroyerScript>();

  // The digit display: its places are there, and the scene gives it no pictures.
  GameObject& digitsObject = GameObject::Create("ScoreDigits", &cameraObject);
  auto& digits = digitsObject.AddComponent<ScoreManagerScript>();
  digits.Hundreds = &MakeSprite(digitsObject, "Hundreds", nullptr, {-0.4f, 3.8f, 0}, 1, BirdOrder);
  digits.Tens = &MakeSprite(digitsObject, "Tens", nullptr, {0, 3.8f, 0}, 1, BirdOrder);
  digits.Units = &MakeSprite(digitsObject, "Units", nullptr, {0.4f, 3.8f, 0}, 1, BirdOrder);

  GameObject& birdObject = GameObject::Create("Bird");
  birdObject.transform().SetPosition(L::BirdStart);
  auto& body = birdObject.AddComponent<Rigidbody2D>();
  body.constraints.freezeRotation = true;  // the tilt is the game's
  body.bodyType = RigidbodyType2D::Kinematic;  // until play begins
  body.gravityScale = 1;
  birdObject.AddComponent<CircleCollider2D>().radius = 0.2f;
  birdObject.AddComponent<AudioSource>();
  // The picture looks left, and the bird flies right.
  MakeSprite(birdObject, "Sprite", WorldSprites::Bird, {}, 1.6f, BirdOrder).flipX = true;
  auto& animator = birdObject.AddComponent<Animator>();
  for (AnimationClip& clip : BirdClips()) animator.AddState(std::move(clip));
  // Each name is both the trigger and the clip's state, so a renamed clip needs its new name here
  // too.
  for (const char* trigger : {"play", "dead", "collision"})
    animator.AddTriggerTransition(Animator::AnyState, trigger, trigger);

  auto& bird = birdObject.AddComponent<FlappyScript>();
  bird.anim = &animator;
  bird.PipeParent = &pipes;
  bird.FlyAudioClip = std::make_shared<AudioClip>("Audio/FlappyBird/fly");
  bird.DeathAudioClip = std::make_shared<AudioClip>("Audio/FlappyBird/death");
  bird.ScoredAudioClip = std::make_shared<AudioClip>("Audio/FlappyBird/scored");

  cameraObject.AddComponent<CameraFollow>().Player = &birdObject.transform();
  return {bird, camera, spawner, pipes, floor, background, digits};
}

}  // namespace MiniGames::FlappyBird
