#pragma once

class TfrmQVMain;

// The long-lived windows are declared beside their classes, each null until CreateStartupWindows
// made it.

// Creates the long-lived windows, each once and in a fixed order, after the main window.
void CreateStartupWindows(TfrmQVMain* main);
// Frees them again, in the reverse order, before the main window goes.
void DestroyStartupWindows();
