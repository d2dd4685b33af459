/*
 * Keeps one list of visited locations for the process, with an index that going back and forward
 * moves without changing the list. Adding a location drops whatever lay ahead of the index, so the
 * new entry is always the last.
 */
#include "dialogs/NavigationHistory.h"

#include <memory>

#include "client/core/QContainer.h"
#include "platform/system/Global.h"

using ostrel::q::QContainer;
using ostrel::q::QFavorite;
using ostrel::q::QTypedContainer;

namespace {

constexpr int32_t kMostEntries = 25;

struct NavigationHistory {
  // Made by the first addition.
  std::unique_ptr<QTypedContainer<QFavorite>> entries;
  // Index of the location shown; -1 only while there are no entries.
  int32_t current = -1;
};

// Kept for ever: at exit, a history that the host never released must not call the core.
NavigationHistory& History() {
  return platform::Global<NavigationHistory, platform::kKeptForEver>();
}

}  // namespace

void AddLocationToHistory(const QFavorite& location) {
  NavigationHistory& history = History();
  if (!history.entries) {
    history.entries = std::make_unique<QTypedContainer<QFavorite>>();
    history.current = -1;
  }
  QTypedContainer<QFavorite>& entries = *history.entries;
  // Going back or forward and then reporting the place reached adds nothing, so the entries ahead
  // survive.
  if (history.current != -1 && entries.GetAt(history.current).Equals(location)) return;
  // While the user stands near the start, the oldest entry stays.
  if (history.current > 2 && entries.Size() >= kMostEntries) {
    // With 25 entries and the index at 24, the index drops to 23 and returns to 24 below, and the
    // list ends at 25 again.
    entries.RemoveAt(0);
    --history.current;
  }
  // With five entries and the index at 1, it becomes 2, entries 4, 3 and 2 go, and the new one
  // lands at 2.
  ++history.current;
  while (entries.Size() > history.current) entries.RemoveAt(entries.Size() - 1);
  entries.Add(location);
}

bool CanGoBackInHistory() {
  const NavigationHistory& history = History();
  return history.entries && history.current != 0;
}

bool CanGoForwardInHistory() {
  const NavigationHistory& history = History();
  return history.entries && history.current + 1 < history.entries->Size();
}

QFavorite GoBackInHistory() {
  if (!CanGoBackInHistory()) return QFavorite();
  NavigationHistory& history = History();
  return history.entries->GetAt(--history.current);
}

QFavorite GoForwardInHistory() {
  if (!CanGoForwardInHistory()) return QFavorite();
  NavigationHistory& history = History();
  return history.entries->GetAt(++history.current);
}

void ReleaseNavigationHistory() {
  NavigationHistory& history = History();
  history.entries.reset();
  history.current = -1;
}
