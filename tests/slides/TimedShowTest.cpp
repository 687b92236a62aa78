// Timed shows on the virtual clock: a host that writes down, at every look at the keyboard and
// every tick of a wait, which frame the screen shows and when.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "formats/PictureFormat.h"
#include "platform/DeviceError.h"
#include "platform/Keyboard.h"
#include "program/Startup.h"
#include "slides/PlaySlides.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

constexpr double kTick = 1.0 / platform::kTicksPerSecond;

struct Sample {
    double time;
    int frame;  // the picture on the screen: 1.. for the test's pictures, 0 for anything else
};

// At every look at the keyboard and every tick of a wait: which frame the screen shows, and when.
class FrameRecorder {
public:
    FrameRecorder(platform::VirtualClock& clock, const platform::ScreenDevice& screen)
        : clock_(clock), screen_(screen) {}
    void know(const platform::VideoImage& image, int frame) { frames_[image] = frame; }
    void record() {
        const auto found = frames_.find(screen_.videoMemory());
        samples_.push_back({clock_.secondsSinceMidnight(), found == frames_.end() ? 0 : found->second});
    }
    const std::vector<Sample>& samples() const { return samples_; }

private:
    platform::VirtualClock& clock_;
    const platform::ScreenDevice& screen_;
    std::map<platform::VideoImage, int> frames_;
    std::vector<Sample> samples_;
};

class TimedShowTest : public ::testing::Test {
protected:
    explicit TimedShowTest(double start = 36000.0) : clock_(start) {}

    void SetUp() override {
        // Every key typed ahead arrives at once, as in the window when the user types during a
        // pause; a key wait ends the show.
        host_.arrival = FakeHost::Arrival::AllTypedAhead;
        host_.whenKeysRunOut = FakeHost::WhenKeysRunOut::End;
        host_.clock = &clock_;
        host_.secondsPerTimeWait = kTick;
        host_.onPump = [this] { recorder_.record(); };
        host_.onTimeWait = [this] { recorder_.record(); };
        state_ = std::make_unique<core::ProgramState>(machine_);
        program::startUp(*state_, {"\xff"});
        for (int frame = 1; frame <= 3; ++frame) {
            platform::ScreenDevice picture;
            picture.setScreenMode(2);
            picture.fillBox(100, 50, 100 + 10 * frame, 50 + 10 * frame, 1);
            const auto bytes = formats::encodePictureFile(picture.dumpVideoMemory());
            const std::string name = "F" + std::to_string(frame) + ".PIK";
            std::ofstream(folder_.path() / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            recorder_.know(picture.dumpVideoMemory(), frame);
            list_.names[static_cast<std::size_t>(frame - 1)] = name;
        }
        list_.count = 3;
    }

    // Plays the list; the start key is typed, then `keys` wait in the keyboard.
    void play(const std::string& delay, std::initializer_list<std::string> keys = {}) {
        host_.press(std::string(" "));
        for (const std::string& key : keys) host_.press(key);
        slides::playSlides(*state_, list_, delay);
    }

    // How long each frame stood on the screen: from the first sample showing it to the first
    // sample showing anything else.
    std::map<int, double> standingTimes() const {
        std::map<int, double> times;
        const auto& samples = recorder_.samples();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (samples[i].frame == 0 || (i > 0 && samples[i - 1].frame == samples[i].frame)) continue;
            std::size_t j = i;
            while (j < samples.size() && samples[j].frame == samples[i].frame) ++j;
            const double end = j < samples.size() ? samples[j].time : samples.back().time;
            times[samples[i].frame] = platform::secondsBetween(samples[i].time, end);
        }
        return times;
    }

    TempFolder folder_;
    platform::VirtualClock clock_;
    platform::SilentTone tone_;
    platform::Machine machine_{host_, clock_, tone_, "LPT1.PRN"};
    FakeHost host_;
    FrameRecorder recorder_{clock_, machine_.screen};
    std::unique_ptr<core::ProgramState> state_;
    formats::SlideList list_;
};

TEST_F(TimedShowTest, EachFrameStaysForThePauseAfterItIsShown) {
    play("    2");
    const auto times = standingTimes();
    ASSERT_EQ(times.size(), 3u) << "every frame was shown";
    for (const auto& [frame, seconds] : times) {
        EXPECT_GE(seconds, 2.0) << "frame " << frame;
        EXPECT_LT(seconds, 2.0 + kTick + 1e-9) << "frame " << frame;
    }
    EXPECT_EQ(litPixels(machine_.screen, 0, 0, 639, 199), 0) << "the screen is cleared at the end";
}

TEST_F(TimedShowTest, FractionsOfASecondCount) {
    play("    .5");
    for (const auto& [frame, seconds] : standingTimes()) {
        EXPECT_GE(seconds, 0.5) << frame;
        EXPECT_LT(seconds, 0.5 + kTick + 1e-9) << frame;
    }
}

TEST_F(TimedShowTest, NoPauseForAnEmptyZeroOrNegativeDelay) {
    for (const char* delay : {"", "    ", "    0", "    -3", "    X"}) {
        const int before = host_.timeIdles;
        const std::size_t samplesBefore = recorder_.samples().size();
        play(delay);
        EXPECT_EQ(host_.timeIdles, before) << "'" << delay << "' waited";
        std::vector<int> seen;
        for (std::size_t i = samplesBefore; i < recorder_.samples().size(); ++i)
            if (recorder_.samples()[i].frame != 0) seen.push_back(recorder_.samples()[i].frame);
        EXPECT_EQ(seen, (std::vector<int>{1, 2, 3})) << "'" << delay << "': every frame shown";
    }
}

TEST_F(TimedShowTest, EscapeEndsTheShowAtOnceAndOtherKeysWaitTheirTurn) {
    play("    100", {"x", "\x1b", "y"});
    const auto times = standingTimes();
    EXPECT_EQ(times.size(), 1u) << "only the first frame was shown";
    EXPECT_EQ(host_.timeIdles, 0) << "Escape was seen before the first tick of the pause";
    EXPECT_EQ(machine_.keyboard.pollKey(), "x");
    EXPECT_EQ(machine_.keyboard.pollKey(), "y");
}

TEST_F(TimedShowTest, AMacroDoesNotStepATimedShow) {
    state_->macroBuffer = std::string("\x1b\x1b") + std::string(73, '\0');
    play("    1");
    EXPECT_EQ(standingTimes().size(), 3u);
}

class TimedShowNearMidnightTest : public TimedShowTest {
protected:
    TimedShowNearMidnightTest() : TimedShowTest(86400.0 - 3.0) {}
};

TEST_F(TimedShowNearMidnightTest, PausesEndAfterTheSetTimeAcrossMidnight) {
    play("    2");
    const auto times = standingTimes();
    ASSERT_EQ(times.size(), 3u);
    for (const auto& [frame, seconds] : times) {
        EXPECT_GE(seconds, 2.0) << frame;
        EXPECT_LT(seconds, 2.0 + kTick + 1e-9) << frame;
    }
}

}  // namespace
}  // namespace veldris::testing
