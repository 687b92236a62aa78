#pragma once
// The loudspeaker through Web Audio: square waves queued one after the other as the old
// speaker played them. A page the user has not touched yet may not sound; it runs on in silence.
#include "platform/Tone.h"

namespace veldris::host::web {

class PageTone : public platform::ToneOutput {
public:
    void playTone(double frequency, double ticks) override;
};

}  // namespace veldris::host::web
