/*
 * Creates the objects of the game world and returns references to the ones the scene code still
 * has to connect. BuildWorld makes the camera, clouds, ground with its spawner, box parent,
 * best-score line and hero, in world units taken from WorldLayout. BoxTemplate supplies the box
 * that the spawner copies, and MakeSprite gives the pictures their size and drawing order. Other
 * code finds several of these objects by name, so the names given here are part of how the game is
 * held together.
 */
#include "minigames/stackjump/StackWorld.h"

#include <string>

#include "minigames/stackjump/StackTags.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"

namespace MiniGames::StackJump {

using namespace engine;
namespace L = WorldLayout;

namespace {

constexpr float Picture = 0.36f;  // a picture's size at scale 1
// The spawner numbers boxes upward from 1, so the first 499 are drawn behind the best-score line
// at 500. The hero's ring is at 999 and the hats at 1001, on either side of the hero's picture.
constexpr int SkyOrder = -20, CloudOrder = -10, GroundOrder = 0, LineOrder = 500, HeroOrder = 1000;

SpriteRenderer& MakeSprite(GameObject& parent, std::string name, const char* path, Vec3 position, Vec2 size,
                           int order) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  object.transform().SetLocalPosition(position);
  // Sizes are in units: 0.9 gives a scale of 0.9 / 0.36 = 2.5. This holds only while the parents
  // stay at scale 1.
  object.transform().SetLocalScale({size.x / Picture, size.y / Picture, 1});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Sprite::Load(path);
  renderer.sortingOrder = order;
  return renderer;
}

GameObject& BuildBox() {
  GameObject& box = GameObject::Create("Box");
  box.tag = Tags::Box;
  // The root keeps scale 1, which the start position reads.
  auto& body = box.AddComponent<Rigidbody2D>();
  body.bodyType = RigidbodyType2D::Kinematic;
  auto& solid = box.AddComponent<BoxCollider2D>();
  solid.size = L::BoxSize;
  // The box counts a landing before the hero handles it.
  solid.callbackOrder = -1;
  auto& movement = box.AddComponent<BoxMovement>();
  movement.yOffset = 0;

  GameObject& sensorObject = GameObject::Create("Side", &box);
  sensorObject.tag = Tags::Box;
  auto& sensor = sensorObject.AddComponent<BoxCollider2D>();
  sensor.isTrigger = true;
  // Height is 0.5 - 0.1 - 0.05 = 0.35 and width 1.2 + 2 * 0.55 = 2.3. The offset below is 0.25 -
  // 0.1 - 0.175 = -0.025, so the sensor spans -0.2 to 0.15 around the box's centre and ends 0.05
  // above its bottom.
  const float height = L::BoxSize.y - L::SensorBelowTop - 0.05f;
  sensor.size = {L::BoxSize.x + 2 * L::SensorReach, height};
  sensor.offset = {0, L::BoxSize.y / 2 - L::SensorBelowTop - height / 2};
  movement._colliders = {&solid, &sensor};
  // Two parcels side by side cover the wide box without stretching a picture out of shape.
  for (int i = 0; i < 2; ++i) {
    // The picture centres are at -0.3 and 0.3. Each is 0.62 wide, so they overlap by 0.02 in the
    // middle and leave no seam. Picture and order are starting values; the spawner sets them anew
    // on its copies.
    const float half = L::BoxSize.x / 4;
    MakeSprite(box, "Picture" + std::to_string(i), WorldSprites::Boxes[0], {i == 0 ? -half : half, 0, 0},
               {L::BoxSize.x / 2 + 0.02f, L::BoxSize.y + 0.04f}, 0);
  }
  return box;
}

}  // namespace

GameObject& BoxTemplate() {
  static constexpr const char* Path = "StackJump/Box";
  // Registers only when nothing is found under the path, so building the world again reuses the
  // box.
  if (!Templates::Find(Path)) Templates::Register(Path, [] () -> GameObject& { return BuildBox(); });
  return *Templates::Find(Path);
}

StackWorld BuildWorld() {
  GameObject& rig = GameObject::Create("CameraRig");
  GameObject& cameraObject = GameObject::Create("Main Camera", &rig);
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = L::CameraHalfHeight;
  // This colour shows through the sky picture, which is drawn at an alpha of 0.35.
  camera.backgroundColor = Color::Hex(0xBFE6FF);
  // The sky rides with the camera, the clouds stay behind in the world.
  MakeSprite(cameraObject, "Background", WorldSprites::Sky, {0, 0, 20}, {9.6f, 9.6f}, SkyOrder).color =
      Color::White().WithAlpha(0.35f);
  const Vec3 clouds[] = {{-1.6f, 2.8f, 5}, {1.4f, 1.2f, 5}, {-1.2f, -0.6f, 5}, {1.7f, 4.6f, 5}, {-1.5f, 6.5f, 5}};
  GameObject& cloudLayer = GameObject::Create("Clouds");
  int index = 0;
  for (const Vec3& at : clouds) {
    auto& cloud = MakeSprite(cloudLayer, "Cloud" + std::to_string(index++), WorldSprites::Cloud, at, {1.4f, 1.4f},
                             CloudOrder);
    cloud.gameObject().AddComponent<CloudMovement>();
  }

  // Spawner and coin look up "Ground", "Player" and "AllBoxes" by these exact names when they
  // start; renaming one here leaves their handles empty. The coin also expects the spawner to be
  // on "Ground".
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = Tags::Ground;
  ground.transform().SetPosition({0, L::GroundTop, 0});
  auto& floor = ground.AddComponent<BoxCollider2D>();
  floor.size = {20, 2};
  // Puts the top of the 2-unit-high floor exactly at the object's own y, so GroundTop is the
  // surface the hero stands on.
  floor.offset = {0, -1};
  // Eight tiles of 0.8 cover x from -3.2 to 3.2, wider than the 5.4 units in view. The two rows
  // reach 1.6 below the surface.
  for (int i = 0; i < 8; ++i) {
    MakeSprite(ground, "Tile" + std::to_string(i), WorldSprites::Ground, {-2.8f + 0.8f * static_cast<float>(i), -0.4f, 0},
               {0.8f, 0.8f}, GroundOrder);
    MakeSprite(ground, "Deep" + std::to_string(i), WorldSprites::Ground, {-2.8f + 0.8f * static_cast<float>(i), -1.2f, 0},
               {0.8f, 0.8f}, GroundOrder);
  }
  auto& spawner = ground.AddComponent<Spawner>();
  spawner.SpawnVezir = &BoxTemplate();
  for (const char* path : WorldSprites::Boxes) spawner.VezirSprites.push_back(Sprite::Load(path));

  GameObject& allBoxes = GameObject::Create("AllBoxes");

  GameObject& line = GameObject::Create("BestScoreLine");
  MakeSprite(line, "Picture", WorldSprites::Line, {}, {5.4f, 0.3f}, LineOrder);
  line.SetActive(false);

  GameObject& heroObject = GameObject::Create("Player");
  heroObject.tag = Tags::Player;
  // -2.6 + 0.25 + 0.02 = -2.33 leaves the hero a gap of 0.02 above the ground, so the two
  // colliders do not start out overlapping.
  heroObject.transform().SetPosition({0, L::GroundTop + L::HeroSize.y / 2 + 0.02f, 0});
  auto& body = heroObject.AddComponent<Rigidbody2D>();
  body.constraints.freezeRotation = true;
  body.mass = L::HeroMass;
  // The body starts without gravity; the scale meant for play is kept in hero.GravityScale.
  body.gravityScale = 0;
  heroObject.AddComponent<BoxCollider2D>().size = L::HeroSize;
  heroObject.AddComponent<AudioSource>();
  // The pictures are children of the hero, so they can be shown, hidden or swapped without
  // touching its body and collider.
  GameObject& mainPicture = GameObject::Create("MainPlayerObj", &heroObject);
  SpriteRenderer& picture = MakeSprite(mainPicture, "Picture", WorldSprites::Idle, {0, 0.05f, 0}, {0.7f, 0.7f}, HeroOrder);
  SpriteRenderer& ring = MakeSprite(mainPicture, "circle", WorldSprites::Ring, {}, {0.9f, 0.9f}, HeroOrder - 1);
  ring.color = Color::White().WithAlpha(0.7f);
  ring.gameObject().SetActive(false);
  GameObject& introPicture = GameObject::Create("PlayerIntroObj", &heroObject);
  MakeSprite(introPicture, "Picture", WorldSprites::Idle, {0, 0.05f, 0}, {0.7f, 0.7f}, HeroOrder);
  introPicture.SetActive(false);

  auto& hero = heroObject.AddComponent<PlayerMovement>();
  hero.GravityScale = L::HeroGravityScale;
  hero.kivoRenderer = &picture;
  hero.idleSprite = Sprite::Load(WorldSprites::Idle);
  hero.jumpSprite = Sprite::Load(WorldSprites::Jump);
  hero.MainPlayerObj = &mainPicture;
  hero.PlayerIntroObj = &introPicture;
  hero.circle = &ring.gameObject();
  hero.BestScoreLine = &line;
  int hatIndex = 0;
  for (const char* path : WorldSprites::Hats) {
    // Hats hang under the main picture and so disappear with it. They are all off at first, and
    // allHats keeps the order of WorldSprites::Hats.
    GameObject& hat = MakeSprite(mainPicture, "Hat" + std::to_string(++hatIndex), path, {0, 0.42f, 0}, {0.4f, 0.4f},
                                 HeroOrder + 1)
                          .gameObject();
    hat.SetActive(false);
    hero.allHats.push_back(&hat);
  }
  hero.jumpSound = std::make_shared<AudioClip>("Audio/StackJump/jump");
  hero.deathSound = std::make_shared<AudioClip>("Audio/StackJump/death");
  hero.landingSound = std::make_shared<AudioClip>("Audio/StackJump/landing");
  hero.coinSound = std::make_shared<AudioClip>("Audio/StackJump/coin");
  hero.collisionSound = std::make_shared<AudioClip>("Audio/StackJump/collision");

  // Must be on the camera's own object, because the coin looks for CameraFollow there to shake the
  // view.
  auto& follow = cameraObject.AddComponent<CameraFollow>();
  return {hero, spawner, allBoxes, camera, follow};
}

}  // namespace MiniGames::StackJump
