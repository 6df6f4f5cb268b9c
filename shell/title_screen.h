#pragma once
// The framed title screen shown at start-up unless the "n" switch is given.
void showTitleScreen();
