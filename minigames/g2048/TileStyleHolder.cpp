/*
 * Publishes the scene's style table through a shared handle set in Awake; Tile leaves its look
 * unchanged while no table is registered.
 */
#include "minigames/g2048/TileStyleHolder.h"

#include "platform/core/Shared.h"

namespace MiniGames::G2048 {
namespace {

engine::Handle<TileStyleHolder>& instance() { return engine::Shared<engine::Handle<TileStyleHolder>>(); }

}  // namespace

engine::Handle<TileStyleHolder> TileStyleHolder::Instance() { return instance(); }

void TileStyleHolder::Awake() { instance() = this; }

}  // namespace MiniGames::G2048
