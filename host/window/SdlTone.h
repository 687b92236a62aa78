#pragma once
// The loudspeaker as a square wave through SDL audio. Without a sound device (a server, a
// build machine) the program runs on in silence.
#include <SDL.h>

#include "platform/Tone.h"

namespace veldris::host {

class SdlTone : public platform::ToneOutput {
public:
    SdlTone();
    ~SdlTone() override;
    SdlTone(const SdlTone&) = delete;
    SdlTone& operator=(const SdlTone&) = delete;

    void playTone(double frequency, double ticks) override;
    bool hasSound() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    double phase_ = 0.0;  // keeps one tone's wave running on into the next without a click
};

}  // namespace veldris::host
