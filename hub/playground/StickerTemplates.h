#pragma once
#include <string>

#include "data/Sticker.h"
#include "hub/playground/Sticker.h"

namespace Gameplay::StickerTemplates {

// "Stickers/Sticker_011": a sticker of the playground, locked picture and figure, built on first use.
std::string PathOf(int stickerId);
// Null for an id without a template.
Components::Sticker* Find(int stickerId);
// One template a sticker of the table, once per engine.
void Register(const std::vector<Data::Sticker>& stickers);

}  // namespace Gameplay::StickerTemplates
