// A browser view of a managed dialog that shows no column titles: the places bar and the
// file-information pane. Their layouts give each a header bar just above its scroll view, as any
// list has, which is put out of sight once the layout is read.
#pragma once

class SCLFinderView;

// Moves the view's header bar out of sight and lets its scroll view take the header's place.
// Nothing changes a second time, nor for a view without a header or a scroll view.
void HideColumnHeader(SCLFinderView& view);
