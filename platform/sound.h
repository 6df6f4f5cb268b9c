#pragma once
// The PC speaker, as the terminal's bell. Tests count the tones and skip
// the pauses.
#include <chrono>
#include <functional>

void sound(int hertz);   // start a tone
void noSound();          // stop it
void delayMs(int milliseconds);

// An alert of two tones (1000 Hz, then 800 Hz; 350 ms in all), started
// without waiting for it: the program reads the next key at once. An
// alert asked for while the last one still sounds is dropped, so that
// keys typed during an alert that would only alert again (a held arrow
// key, letters pasted at a prompt) add no sound and no wait. Tests, whose
// pauses are skipped, count every alert.
void soundAlert();
inline constexpr std::chrono::milliseconds alertLength{350};

int toneCount();             // tones started since the last reset
void resetSound(bool withPauses);  // the program keeps the pauses, tests do not

// The clock alerts are timed by: the steady clock, or a test's own.
using SoundClock = std::function<std::chrono::steady_clock::time_point()>;
void setSoundClock(SoundClock clock);

// What a started tone does besides being counted: the terminal beeps.
using ToneHandler = std::function<void()>;
void setToneHandler(ToneHandler handler);
