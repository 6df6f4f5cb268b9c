#pragma once
// How the console's screen half and keyboard half are each put back to
// their start state by resetConsole.
void resetConsoleScreen();  // blank screen, whole-screen window, light grey on black
void resetConsoleKeys();    // no keys queued
