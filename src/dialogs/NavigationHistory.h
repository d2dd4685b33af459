// The locations that the managed dialogs and the project browser have visited, for going back and
// forward. There is one history for the process: a dialog opened later can go back to where an
// earlier one was. It keeps at most 25 locations.
#pragma once

#include "client/core/QFavorite.h"

// Makes the location the current one. The locations after the current one are forgotten, unless
// it is the current one already, which changes nothing.
void AddLocationToHistory(const ostrel::q::QFavorite& location);

bool CanGoBackInHistory();
bool CanGoForwardInHistory();

// The location before, or after, the current one, which becomes the current one; an empty
// favourite when there is none, and the current one stays.
ostrel::q::QFavorite GoBackInHistory();
ostrel::q::QFavorite GoForwardInHistory();

// Forgets every location. The framework calls it at termination, before the core goes.
void ReleaseNavigationHistory();
