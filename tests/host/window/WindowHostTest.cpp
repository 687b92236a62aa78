// The window on SDL's dummy video driver: events are pushed into SDL's queue as the window
// system would send them, and the software renderer draws into memory.
#include "host/window/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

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

}  // namespace
}  // namespace veldris::host
