#include "host/window/SdlTone.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <vector>

#include "platform/Clock.h"

namespace veldris::host {

namespace {

constexpr int kWantedRate = 44100;
constexpr float kLoudness = 0.15f;
// Frequencies the old speaker could not sound are played as silence for their duration.
constexpr double kLowestFrequency = 37.0;
constexpr double kHighestFrequency = 20000.0;
// More than this much sound queued ahead: wait for it to drain, as the old speaker held the
// program while its queue of notes was full.
constexpr double kMaxQueuedSeconds = 2.0;

// The sound libraries report a missing sound card on standard error in many lines; a machine
// without one simply plays no tones, so they are kept quiet while the device is looked for.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

SdlTone::SdlTone() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
}

SdlTone::~SdlTone() {
    if (device_ == 0) return;
    // A tone still queued is cut off: closing a playing device waits for its buffers to drain,
    // and the program must end as soon as the user said so.
    SDL_PauseAudioDevice(device_, 1);
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlTone::playTone(double frequency, double ticks) {
    if (device_ == 0) return;
    if (ticks <= 0) {
        // A tone of no length stops whatever is still sounding.
        SDL_ClearQueuedAudio(device_);
        return;
    }
    const auto bytesPerSecond = static_cast<double>(sampleRate_) * sizeof(float);
    while (SDL_GetQueuedAudioSize(device_) > bytesPerSecond * kMaxQueuedSeconds) SDL_Delay(5);

    const auto samples = static_cast<std::size_t>(ticks / platform::kTicksPerSecond * sampleRate_);
    std::vector<float> wave(samples, 0.0f);
    if (frequency >= kLowestFrequency && frequency <= kHighestFrequency) {
        const double step = frequency / sampleRate_;
        for (float& sample : wave) {
            sample = phase_ < 0.5 ? kLoudness : -kLoudness;
            phase_ = std::fmod(phase_ + step, 1.0);
        }
    }
    SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(float)));
}

}  // namespace veldris::host
