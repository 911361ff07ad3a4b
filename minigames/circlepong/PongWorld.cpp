/*
 * Builds the playfield in code: a camera, then a root object holding the ring, the spark template,
 * the ball, the pivot with its paddle, and the joystick. Small helpers make one part each and
 * return the component that later steps wire up. The sparks are made before the ball because the
 * ball keeps a handle to them. At the end the manager receives the root, ball, pivot and ring
 * animator, and the caller gets references to the same objects.
 */
#include "minigames/circlepong/PongWorld.h"

#include <cmath>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::CirclePong {

using namespace engine;
namespace L = WorldLayout;
using P = AnimationClip::Property;

namespace {

constexpr float Picture = 0.36f;  // an imported picture's width in world units at scale 1
// Higher orders draw on top, so the sparks cover the ball, the ball covers the paddle and the
// paddle covers the ring.
constexpr int RingOrder = 0, PaddleOrder = 5, BallOrder = 10, SparkOrder = 12;

SpriteRenderer& MakeSprite(GameObject& parent, std::string name, const char* path, Vec3 position, Vec2 scale,
                           int order) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale({scale.x, scale.y, 1});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Sprite::Load(path);
  renderer.sortingOrder = order;
  return renderer;
}

Animator& MakeRing(GameObject& root) {
  GameObject& ring = GameObject::Create("Ring", &root);
  GameObject& beads = GameObject::Create("Beads", &ring);
  // The scale is the wanted size over the picture's size: 0.5 / 0.36 is about 1.39.
  const float scale = L::BeadSize / Picture;
  for (int i = 0; i < L::RingBeads; ++i) {
    // With 64 beads the step is 5.625 degrees. At radius 5.3 neighbouring centres lie about 0.52
    // apart, just over the bead size of 0.5, so the beads nearly touch without overlapping.
    const float angle = 2 * Pi * static_cast<float>(i) / L::RingBeads;
    MakeSprite(beads, "Bead" + std::to_string(i), WorldSprites::Bead,
               {L::RingRadius * std::cos(angle), L::RingRadius * std::sin(angle), 0}, {scale, scale}, RingOrder);
  }
  // A point: the ring swells a little and settles.
  auto& animator = ring.AddComponent<Animator>();
  animator.AddState(AnimationClip("Idle", 0.1f));
  // The clip scales the Beads child, not the ring object that carries the animator. Its last key
  // is 1, so the return to Idle shows no jump.
  animator.AddState(std::move(AnimationClip("Point").Animate(P::Scale, {{0, 1}, {0.08f, 1.05f}, {0.25f, 1}}, "Beads")));
  animator.AddEndTransition("Point", "Idle");
  return animator;
}

GameObject& MakeSparks(GameObject& root) {
  GameObject& sparks = GameObject::Create("BounceParticles", &root);
  auto& particles = sparks.AddComponent<ParticleSystem>();
  particles.sprite = Sprite::Load(WorldSprites::Spark);
  particles.loop = false;
  particles.duration = 0.05f;
  // With no steady rate and no loop, the burst of 8 is all that one copy emits, and maxParticles
  // leaves room for exactly that many.
  particles.rate = 0;
  particles.burst = 8;
  particles.maxParticles = 8;
  particles.lifetime = 0.6f;
  particles.speed = 2.5f;
  particles.startSize = 0.45f;
  particles.endSize = 0;
  particles.sortingOrder = SparkOrder;
  sparks.SetActive(false);  // a template: each bounce shows a copy
  return sparks;
}

Ball& MakeBall(GameObject& root, GameManager& manager, GameObject& sparks) {
  GameObject& object = GameObject::Create("Ball", &root);
  auto& body = object.AddComponent<Rigidbody2D>();
  body.bodyType = RigidbodyType2D::Kinematic;  // moved by its transform, never by physics
  body.gravityScale = 0;
  auto& collider = object.AddComponent<CircleCollider2D>();
  collider.radius = L::BallRadius;
  // A trigger reports its contacts without any push from physics, which suits a ball moved by its
  // transform.
  collider.isTrigger = true;
  object.AddComponent<AudioSource>();
  const float scale = 2 * L::BallRadius / Picture;
  MakeSprite(object, "Sprite", WorldSprites::Ball, {}, {scale, scale}, BallOrder);
  auto& animator = object.AddComponent<Animator>();
  animator.AddState(AnimationClip("Idle", 0.1f));
  // The keys hold the sprite's full scale, not a factor on top of it. With scale at about 1.39 the
  // peak is about 1.88, and starting from 1 instead would shrink the picture. The collider sits on
  // the parent, so the swelling does not change what the ball hits.
  animator.AddState(std::move(
      AnimationClip("hit").Animate(P::Scale, {{0, scale}, {0.06f, scale * 1.35f}, {0.2f, scale}}, "Sprite")));
  animator.AddEndTransition("hit", "Idle");
  auto& ball = object.AddComponent<Ball>();
  ball.gameManager = &manager;
  ball.BounceSound = std::make_shared<AudioClip>("Audio/CirclePong/bounce");
  ball.BounceParticles = &sparks;
  return ball;
}

}  // namespace

PongWorld BuildWorld(GameManager& manager, InputController& input) {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = L::CameraHalfHeight;
  camera.backgroundColor = Color::Hex(0x1E2A44);

  GameObject& root = GameObject::Create("GameRoot");
  Animator& ring = MakeRing(root);
  GameObject& sparks = MakeSparks(root);
  Ball& ball = MakeBall(root, manager, sparks);

  GameObject& pivotObject = GameObject::Create("Pivot", &root);
  auto& pivot = pivotObject.AddComponent<Control>();
  pivot.gameManager = &manager;
  GameObject& paddle = GameObject::Create("Paddle", &pivotObject);
  paddle.tag = Ball::PaddleTag;
  // The paddle hangs off the pivot's centre, so turning the pivot carries it round a circle of
  // radius 4.5 and keeps its long side across the radius.
  paddle.transform().SetLocalPosition({0, -L::PaddleRadius, 0});
  paddle.AddComponent<BoxCollider2D>().size = L::PaddleSize;
  // The bar of the picture is 32 of its 36 across and 6 high.
  const float across = L::PaddleSize.x / (Picture * 32 / 36);
  // The bar measures 0.36 * 32 / 36 = 0.32 by 0.36 * 6 / 36 = 0.06 units at scale 1, so a paddle
  // of 1.6 by 0.3 needs a scale of 5 both ways. The visible bar then matches the collider, and the
  // picture's empty border lies outside it.
  MakeSprite(paddle, "Sprite", WorldSprites::Paddle, {}, {across, L::PaddleSize.y / (Picture * 6 / 36)}, PaddleOrder);

  GameObject& holder = GameObject::Create("Holder", &root);
  GameObject& joystickObject = GameObject::Create("Joystick", &root);
  auto& joystick = joystickObject.AddComponent<Joystick>();
  joystick.inputController = &input;
  // The joystick turns the pivot, not the paddle itself; turning the paddle would only spin it on
  // the spot.
  joystick.Platform = &pivotObject.transform();
  joystick.Holder = &holder.transform();
  joystick.HolderArea = L::DragArea;

  manager.GameRoot = &root;
  manager.m_Ball = &ball;
  manager.m_Platform = &pivot;
  manager.CircleAnim = &ring;
  // The result holds references, not copies, so it may be used only while these scene objects
  // live.
  return {root, ball, pivot, paddle, joystick, ring};
}

}  // namespace MiniGames::CirclePong
