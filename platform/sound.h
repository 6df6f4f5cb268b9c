#pragma once
// The PC speaker, as the terminal's bell. Tests count the tones and skip
// the pauses.
#include <functional>

void sound(int hertz);   // start a tone
void noSound();          // stop it
void delayMs(int milliseconds);

int toneCount();             // tones started since the last reset
void resetSound(bool withPauses);  // the program keeps the pauses, tests do not

// What a started tone does besides being counted: the terminal beeps.
using ToneHandler = std::function<void()>;
void setToneHandler(ToneHandler handler);
