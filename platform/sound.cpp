// Tones become the terminal's bell: one beep for each tone started, and
// the pauses between them kept by sleeping (skipped in tests).
#include "platform/sound.h"

#include <chrono>
#include <thread>

namespace {

struct SpeakerRecord {
  int tones = 0;
  bool withPauses = true;
  ToneHandler toneHandler;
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

int toneCount() { return speaker.tones; }

void resetSound(bool withPauses) {
  speaker.tones = 0;
  speaker.withPauses = withPauses;
}

void setToneHandler(ToneHandler handler) { speaker.toneHandler = std::move(handler); }
