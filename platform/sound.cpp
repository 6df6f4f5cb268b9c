// Tones become the terminal's bell: one beep for each tone started. An
// alert never waits for its tones; pauses asked for are kept by sleeping
// (skipped in tests).
#include "platform/sound.h"

#include <chrono>
#include <thread>

namespace {

struct SpeakerRecord {
  int tones = 0;
  bool withPauses = true;
  ToneHandler toneHandler;
  SoundClock clock;
  std::chrono::steady_clock::time_point alertEnds{};  // of the last alert sounded
};

SpeakerRecord speaker;

}  // namespace

void sound(int /*hertz*/) {
  ++speaker.tones;
  if (speaker.toneHandler) speaker.toneHandler();
}

void noSound() {}  // each beep ends by itself

void delayMs(int milliseconds) {
  if (speaker.withPauses && milliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::chrono::steady_clock::time_point soundNow() {
  return speaker.clock ? speaker.clock() : std::chrono::steady_clock::now();
}

void soundAlert() {
  const auto now = soundNow();
  if (speaker.withPauses && now < speaker.alertEnds) return;  // still sounding: dropped
  speaker.alertEnds = now + alertLength;
  sound(1000);
  noSound();
  sound(800);
  noSound();
}

int toneCount() { return speaker.tones; }

void resetSound(bool withPauses) {
  speaker.tones = 0;
  speaker.withPauses = withPauses;
  speaker.alertEnds = {};
}

void setSoundClock(SoundClock clock) { speaker.clock = std::move(clock); }

void setToneHandler(ToneHandler handler) { speaker.toneHandler = std::move(handler); }
