// The toolbox's own words, such as those of the system's file dialog and of its standard alerts, in
// the language of the core's session. They are translated in the framework's file of texts, under
// "Toolbox/" and the English text.
#pragma once

// While installed, the toolbox asks the framework for its words.
void InstallToolboxWording();
void RemoveToolboxWording();
