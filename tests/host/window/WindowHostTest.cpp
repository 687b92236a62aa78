// The window on SDL's dummy video driver: events are pushed into SDL's queue as the window
// system would send them, and the software renderer draws into memory.
#include "host/window/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats/PictureFormat.h"
#include "platform/Keyboard.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {
namespace {

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        screen_.setScreenMode(2);
        // Horizontal stripes one pixel high and a line of text: the drawing path is exercised.
        for (int y = 8; y < 200; y += 2) screen_.drawLine(0, y, 639, y, 1);
        screen_.locate(1, 1);
        screen_.printText("Error 53: pictures saved in RESCUE1.PIK");
        try {
            window_ = std::make_unique<WindowHost>();
        } catch (const WindowError& failure) {
            GTEST_SKIP() << "no dummy video driver: " << failure.what();
        }
        window_->attach(screen_);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        window_.reset();
        SDL_Quit();
    }

    static void push(Uint32 type, SDL_Scancode code = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0, Uint16 mod = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            event.key.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.repeat = repeat;
            event.key.keysym.scancode = code;
            event.key.keysym.mod = mod;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // As SDL sends a drop: the text allocated by SDL, which the receiver frees.
    static void pushDrop(Uint32 type, const char* text = nullptr) {
        SDL_Event event{};
        event.type = type;
        event.drop.type = type;
        event.drop.file = text ? SDL_strdup(text) : nullptr;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    platform::ScreenDevice screen_;
    std::unique_ptr<WindowHost> window_;
};

TEST_F(WindowHostTest, AKeyPressedAfterTheErrorEndsTheWait) {
    push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    EXPECT_EQ(window_->showUntilDismissed(), WindowHost::Dismissal::Key);
}

TEST_F(WindowHostTest, TheCloseButtonEndsTheWait) {
    push(SDL_QUIT);
    EXPECT_EQ(window_->showUntilDismissed(), WindowHost::Dismissal::Closed);
}

TEST_F(WindowHostTest, KeysTypedBeforeTheErrorAndHeldKeysDoNotEndIt) {
    push(SDL_KEYDOWN, SDL_SCANCODE_A);
    window_->present();  // the key is taken while the program still runs
    // A held key repeating, its release and F11 are no answer either; the close that follows is.
    push(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
    push(SDL_KEYUP, SDL_SCANCODE_A);
    push(SDL_KEYDOWN, SDL_SCANCODE_F11);
    push(SDL_KEYUP, SDL_SCANCODE_F11);
    push(SDL_KEYDOWN, SDL_SCANCODE_F11);
    push(SDL_QUIT);
    EXPECT_EQ(window_->showUntilDismissed(), WindowHost::Dismissal::Closed);
}

TEST_F(WindowHostTest, AWindowAlreadyClosedDoesNotWait) {
    push(SDL_QUIT);
    window_->present();
    ASSERT_TRUE(window_->closePending());
    EXPECT_EQ(window_->showUntilDismissed(), WindowHost::Dismissal::Closed);
}

// The keys the window keeps: what reaches the program after each press, and whether the
// window is on the whole screen then.
TEST_F(WindowHostTest, F11AndAltEnterSwitchFullScreenAndNeverReachTheProgram) {
    platform::Keyboard keyboard(*window_);
    struct Press {
        SDL_Scancode code;
        Uint16 mod;
        const char* reaches;
        bool fullScreen;
    };
    const Press presses[] = {
        {SDL_SCANCODE_F11, KMOD_NONE, "", true},
        {SDL_SCANCODE_F11, KMOD_NONE, "", false},
        {SDL_SCANCODE_RETURN, KMOD_LALT, "", true},
        {SDL_SCANCODE_KP_ENTER, KMOD_RALT, "", false},
        // Enter alone, or with Ctrl, is the program's, once pressed and once repeated.
        {SDL_SCANCODE_RETURN, KMOD_NONE, "\r\r", false},
        {SDL_SCANCODE_RETURN, KMOD_LCTRL, "\r\r", false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(SDL_GetScancodeName(press.code) + std::string(" with modifiers ") + std::to_string(press.mod));
        if (press.mod & KMOD_LALT) push(SDL_KEYDOWN, SDL_SCANCODE_LALT, 0, KMOD_LALT);
        push(SDL_KEYDOWN, press.code, 0, press.mod);
        push(SDL_KEYDOWN, press.code, 1, press.mod);  // held: the window does not flicker
        push(SDL_KEYUP, press.code, 0, press.mod);
        if (press.mod & KMOD_LALT) push(SDL_KEYUP, SDL_SCANCODE_LALT);
        window_->pumpEvents(keyboard);
        std::string reached;
        for (std::string key = keyboard.pollKey(); !key.empty(); key = keyboard.pollKey()) reached += key;
        EXPECT_EQ(reached, press.reaches);
        EXPECT_EQ(window_->fullScreen(), press.fullScreen);
    }
}

TEST_F(WindowHostTest, AltEnterAfterTheErrorIsNoAnswer) {
    push(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 0, KMOD_LALT);
    push(SDL_KEYUP, SDL_SCANCODE_RETURN, 0, KMOD_LALT);
    push(SDL_QUIT);
    EXPECT_EQ(window_->showUntilDismissed(), WindowHost::Dismissal::Closed);
    EXPECT_TRUE(window_->fullScreen());
}

TEST_F(WindowHostTest, ADroppedFileWaitsForTheProgramAndNeverBecomesKeys) {
    EXPECT_FALSE(window_->dropPending());
    pushDrop(SDL_DROPBEGIN);
    pushDrop(SDL_DROPTEXT, "some dragged text");
    pushDrop(SDL_DROPFILE, "/home/user/Pictures/Photo of a house.png");
    // The other files of the same drop, and any dropped before the program took the first.
    pushDrop(SDL_DROPFILE, "/home/user/Pictures/second.png");
    pushDrop(SDL_DROPCOMPLETE);
    window_->present();
    ASSERT_TRUE(window_->dropPending());
    platform::Keyboard keyboard(*window_);
    window_->pumpEvents(keyboard);
    EXPECT_FALSE(keyboard.hasInput()) << "a drop is no key";
    EXPECT_EQ(window_->takeDroppedFile(), "/home/user/Pictures/Photo of a house.png");
    EXPECT_FALSE(window_->dropPending());
    EXPECT_EQ(window_->takeDroppedFile(), "");
    pushDrop(SDL_DROPFILE, "/tmp/next.PIK");
    window_->present();
    EXPECT_EQ(window_->takeDroppedFile(), "/tmp/next.PIK") << "once taken, the next drop counts";
}

TEST_F(WindowHostTest, ReadsTheDroppedPicturesAsConvertWould) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "veldris-window-drop.PIK";
    platform::ScreenDevice drawn;
    drawn.setScreenMode(2);
    drawn.fillBox(10, 20, 30, 40, 1);
    const auto bytes = formats::encodePictureFile(drawn.dumpVideoMemory());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(window_->readOutsidePicture(file.string()), drawn.dumpVideoMemory());
    std::filesystem::remove(file);
    EXPECT_FALSE(window_->readOutsidePicture(file.string())) << "a file that is gone is no picture";
}

// The one window SDL has open: the host's.
SDL_Window* sdlWindow() {
    for (Uint32 id = 1; id < 100; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    ADD_FAILURE() << "no window";
    return nullptr;
}

TEST_F(WindowHostTest, F12ZoomsShiftF12ShowsTheGridAndNeitherReachesTheProgram) {
    platform::Keyboard keyboard(*window_);
    window_->setTitle("HOUSE.PIK \xE2\x80\x94 VELDRIS");
    for (const int zoom : {2, 4, 8, 1}) {
        push(SDL_KEYDOWN, SDL_SCANCODE_F12);
        push(SDL_KEYDOWN, SDL_SCANCODE_F12, 1);  // held: the zoom goes one step
        push(SDL_KEYUP, SDL_SCANCODE_F12);
        window_->pumpEvents(keyboard);
        EXPECT_FALSE(keyboard.hasInput());
        EXPECT_EQ(window_->view().zoom(), zoom);
        const std::string title = SDL_GetWindowTitle(sdlWindow());
        EXPECT_EQ(title, zoom == 1
                             ? "HOUSE.PIK \xE2\x80\x94 VELDRIS"
                             : "HOUSE.PIK \xE2\x80\x94 VELDRIS \xE2\x80\x94 " + std::to_string(zoom) + "\xC3\x97");
    }
    push(SDL_KEYDOWN, SDL_SCANCODE_F12, 0, KMOD_LSHIFT);
    push(SDL_KEYUP, SDL_SCANCODE_F12, 0, KMOD_LSHIFT);
    window_->pumpEvents(keyboard);
    EXPECT_FALSE(keyboard.hasInput());
    EXPECT_TRUE(window_->view().gridAskedFor());
    EXPECT_EQ(window_->view().zoom(), 1);
}

TEST_F(WindowHostTest, TheWheelZoomsInAndOut) {
    platform::Keyboard keyboard(*window_);
    auto wheel = [&](int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        event.wheel.mouseX = 100;
        event.wheel.mouseY = 100;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window_->pumpEvents(keyboard);
    };
    for (const auto& [steps, zoom] : {std::pair{1, 2}, {2, 8}, {1, 8}, {-1, 4}, {-3, 1}}) {
        wheel(steps);
        EXPECT_EQ(window_->view().zoom(), zoom) << "after " << steps;
    }
    EXPECT_FALSE(keyboard.hasInput());
}

// Through the renderer: at 8x the stripes one pixel high become bands 8 times as high, and a
// click picks the pixel drawn under the pointer.
TEST_F(WindowHostTest, TheZoomedViewIsDrawnAndThePointerMapsThroughIt) {
    SDL_Window* window = sdlWindow();
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (!renderer) GTEST_SKIP() << "the window draws without a renderer";
    auto longestRun = [&] {
        SDL_Delay(20);  // past the frame's time since the last one
        window_->present();
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
        int longest = 0, run = 0;
        std::uint32_t last = 0;
        for (int y = height / 4; y < height; ++y) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + width / 2];
            run = pixel == last ? run + 1 : 1;
            last = pixel;
            longest = std::max(longest, run);
        }
        return std::pair{longest, height};
    };
    const auto [atOne, height] = longestRun();
    platform::Keyboard keyboard(*window_);
    for (int i = 0; i < 3; ++i) {
        push(SDL_KEYDOWN, SDL_SCANCODE_F12);
        push(SDL_KEYUP, SDL_SCANCODE_F12);
    }
    window_->pumpEvents(keyboard);
    ASSERT_EQ(window_->view().zoom(), 8);
    const auto [atEight, sameHeight] = longestRun();
    const double rowHeight = height / 200.0;
    EXPECT_LE(atOne, static_cast<int>(rowHeight) + 1);
    EXPECT_GE(atEight, static_cast<int>(8 * rowHeight) - 2);

    // The pixel (300, 95) of the view around (320, 99): the 21st column and the 9th row shown.
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    const ViewLayout layout = window_->view().layout(640, 200, width, sameHeight, ScaleMode::Sharp);
    const PixelRect& place = layout.bands[1].scaling.shown;
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = place.x + static_cast<int>((20 + 0.5) * place.width / 80);
    event.button.y = place.y + static_cast<int>((8 + 0.5) * place.height / 24);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    window_->pumpEvents(keyboard);
    const platform::Input input = keyboard.pollInput();
    ASSERT_TRUE(input.mouse);
    EXPECT_EQ(*input.mouse, (platform::MouseEvent{platform::MouseEvent::Kind::Press, 300, 95}));
}

// The window's clock in this test: moved by hand.
std::uint64_t testNowUs = 0;
std::uint64_t testClock() { return testNowUs; }

// What the measuring log says each present() did: "present", "same", or nothing.
TEST(WindowFrameSlotTest, OnlyAFramePutOnTheDisplayTakesTheSlot) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "veldris-window-slot.log";
    setenv("VELDRIS_FRAME_LOG", log.c_str(), 1);
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    testNowUs = 1'000'000;
    std::vector<std::string> kinds;
    {
        std::unique_ptr<WindowHost> window;
        try {
            window = std::make_unique<WindowHost>(ScaleMode::Sharp, testClock);
        } catch (const WindowError& failure) {
            unsetenv("VELDRIS_FRAME_LOG");
            GTEST_SKIP() << "no dummy video driver: " << failure.what();
        }
        unsetenv("VELDRIS_FRAME_LOG");
        window->attach(screen);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        window->present();  // the first frame
        struct Step {
            std::uint64_t afterUs;
            int pixel;  // the colour of the pixel at 5,5 from now on
        };
        // A pixel lit and put out again between two frames makes the frame shown, which takes
        // no slot: the pixel lit 5 ms later is presented at once, 25 ms after the last present.
        // Putting it out 5 ms after that waits for the slot, and the frame 17 ms after the
        // present shows it out.
        const Step steps[] = {{20'000, -1}, {5'000, 1}, {5'000, 0}, {12'000, -1}};
        for (const Step& step : steps) {
            testNowUs += step.afterUs;
            if (step.pixel < 0) {
                screen.setPixel(5, 5, 1);
                screen.setPixel(5, 5, 0);
            } else {
                screen.setPixel(5, 5, step.pixel);
            }
            window->present();
        }
    }
    SDL_Quit();
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("open", 0) != 0) kinds.push_back(line.substr(0, line.find(' ')));
    std::filesystem::remove(log);
    EXPECT_EQ(kinds, (std::vector<std::string>{"present", "same", "present", "present"}));
}

}  // namespace
}  // namespace veldris::host
