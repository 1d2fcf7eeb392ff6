#pragma once
// The rules' one way of ordering a list by a score.
#include <cstddef>
#include <utility>
#include <vector>

namespace selection_sort {

// For each position in turn, the entry from there on that no later entry beats is swapped into it.
template <class T, class Key, class Beats>
void Sort(T* list, std::size_t count, Key key, Beats beats) {
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < count; ++j)
      if (beats(key(list[j]), key(list[best]))) best = j;
    std::swap(list[i], list[best]);
  }
}

}  // namespace selection_sort

// Sorts count entries of an array by descending key(entry) with the swapping selection sort: for
// each position in turn, the first entry with the largest key from there on is swapped into it.
// Not stable: the entry that stood at the position goes to where the largest one was, so equal
// keys need not keep their order.
template <class T, class Key>
void SwapSelectionSortDescending(T* list, std::size_t count, Key key) {
  selection_sort::Sort(list, count, key, [](const auto& a, const auto& b) { return a > b; });
}

// The same, except that of equal largest keys the last one is swapped into each position.
template <class T, class Key>
void SwapSelectionSortDescendingLastOfEqual(T* list, std::size_t count, Key key) {
  selection_sort::Sort(list, count, key, [](const auto& a, const auto& b) { return a >= b; });
}

// Both over a whole vector.
template <class T, class Key>
void SwapSelectionSortDescending(std::vector<T>& list, Key key) {
  SwapSelectionSortDescending(list.data(), list.size(), key);
}
template <class T, class Key>
void SwapSelectionSortDescendingLastOfEqual(std::vector<T>& list, Key key) {
  SwapSelectionSortDescendingLastOfEqual(list.data(), list.size(), key);
}
