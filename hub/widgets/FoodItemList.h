/*
 * Keeps one FoodItem for each food, in the order given, and highlights at most one.
 */
#pragma once
#include <vector>

#include "framework/ui/XList.h"
#include "hub/widgets/FoodItem.h"

namespace UI {

class FoodItemList : public XList<FoodItem> {
 public:
  void SetData(const std::vector<Data::Food>& data) {
    removeAllItems();
    for (const Data::Food& food : data) addItem().SetFoodData(food);
  }
  // An index outside the list, such as -1, dims every item.
  void SetActiveItem(int index) {
    for (int i = 0; i < Count(); ++i) getItem(i).SetActive(i == index);
  }
  void RemoveAllItems() { removeAllItems(); }
};

}  // namespace UI
