/*
 * Item kinds; ShopItem and StorageItem cast table numbers to them, so the values must not change.
 */
#pragma once

namespace Data {

enum class ItemType { Toys = 0, CatGoods = 1, Decor = 2, NewItems = 3 };

}  // namespace Data
