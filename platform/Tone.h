#pragma once
// The loudspeaker: a tone of a frequency in hertz for a number of clock ticks (1/18.2 s).

namespace veldris::platform {

class ToneOutput {
public:
    virtual ~ToneOutput() = default;
    virtual void playTone(double frequency, double ticks) = 0;
};

// For machines without sound.
class SilentTone : public ToneOutput {
public:
    void playTone(double, double) override {}
};

}  // namespace veldris::platform
