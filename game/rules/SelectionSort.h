#pragma once
// The rules' one way of ordering a list by a score.
#include <cstddef>
#include <utility>
#include <vector>

// Sorts by descending key(entry) with the swapping selection sort: for each position in turn,
// the first entry with the largest key from there on is swapped into it. Not stable: the entry
// that stood at the position goes to where the largest one was, so equal keys need not keep
// their order.
template <class T, class Key>
void SwapSelectionSortDescending(std::vector<T>& list, Key key) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (key(list[j]) > key(list[best])) best = j;
    std::swap(list[i], list[best]);
  }
}

// The same over count entries of an array, except that of equal largest keys the last one is
// swapped into each position.
template <class T, class Key>
void SwapSelectionSortDescendingLastOfEqual(T* list, std::size_t count, Key key) {
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < count; ++j)
      if (key(list[j]) >= key(list[best])) best = j;
    std::swap(list[i], list[best]);
  }
}
