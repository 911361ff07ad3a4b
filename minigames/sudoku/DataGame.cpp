/*
 * Turns a grid into JSON text and back. Reading checks the structure and the member types only;
 * digit ranges and the number of cells are left to IsFullGrid, so a caller has to ask that before
 * it relies on a grid it has read.
 */
#include "minigames/sudoku/DataGame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/utils/JsonValue.h"
#include "platform/core/Errors.h"

namespace MiniGames::Sudoku {

// The length test matters because cells index hintNum from 0 to 8 without a check of their own.
bool DataBlock::IsValid() const {
  return num >= 0 && num <= 9 && andNum >= 1 && andNum <= 9 && hintNum.size() == 9 &&
         std::all_of(hintNum.begin(), hintNum.end(), [](char c) { return c == '0' || c == '1'; });
}

std::string DataGame::ToJson() const {
  JsonValue list = JsonValue::array();
  for (const DataBlock& block : blocks) {
    list.push_back(
        {{"num", block.num}, {"canEdit", block.canEdit}, {"andNum", block.andNum}, {"hintNum", block.hintNum}});
  }
  JsonValue game = JsonValue::object();
  game["blocks"] = std::move(list);
  return game.dump();
}

namespace {

template <class T>
void ReadMember(const JsonValue& object, const char* name, T& field) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  try {
    field = found->template get<T>();
  } catch (const JsonValue::exception&) {
    // The library's exception becomes the engine's, so callers have one type to catch for bad
    // text, and the message names the member.
    throw engine::FormatError(std::string("a cell's \"") + name + "\" has the wrong type");
  }
}

}  // namespace

DataGame DataGame::FromJson(std::string_view text) {
  const JsonValue root = ParseJson(text);
  if (!root.is_object()) throw engine::FormatError("a grid is not a JSON object");
  DataGame game;
  const auto list = root.find("blocks");
  // A missing list gives an empty grid rather than an error; IsFullGrid then turns it down.
  if (list == root.end()) return game;
  if (!list->is_array()) throw engine::FormatError("\"blocks\" is not a list");
  for (const JsonValue& cell : *list) {
    if (!cell.is_object()) throw engine::FormatError("a cell is not a JSON object");
    DataBlock block;
    ReadMember(cell, "num", block.num);
    ReadMember(cell, "canEdit", block.canEdit);
    ReadMember(cell, "andNum", block.andNum);
    ReadMember(cell, "hintNum", block.hintNum);
    game.blocks.push_back(std::move(block));
  }
  return game;
}

// The count is needed beside all_of, which is true for an empty list.
bool DataGame::IsFullGrid() const {
  return blocks.size() == CellCount && std::all_of(blocks.begin(), blocks.end(), [](const DataBlock& b) {
           return b.IsValid();
         });
}

}  // namespace MiniGames::Sudoku
