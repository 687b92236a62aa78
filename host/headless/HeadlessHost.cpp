#include "host/headless/HeadlessHost.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "formats/PictureFormat.h"
#include "host/convert/OutsidePicture.h"
#include "host/convert/ScreenshotWriter.h"
#include "host/headless/ScreenText.h"
#include "host/keys/MouseTranslator.h"
#include "platform/DeviceError.h"
#include "platform/FrameRenderer.h"
#include "platform/Keyboard.h"

namespace veldris::host {

namespace {

constexpr double kTick = 1.0 / platform::kTicksPerSecond;
// One virtual day of clock waits with no key wanted is taken as a program that will never
// want one again.
constexpr long kMaxWaitsAfterScript = static_cast<long>(24 * 3600 * platform::kTicksPerSecond);
constexpr long kMaxEmptyPollsAfterScript = 10'000'000;

void writeBytes(const std::filesystem::path& file, const void* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) throw ScriptFailure{"key script: cannot write " + file.string()};
}

}  // namespace

void RecordedTone::playTone(double frequency, double ticks) {
    tones_.push_back({frequency, ticks});
    if (ticks > 0) clock_.advance(ticks * kTick);
}

namespace {

// The mouse of a script turns into the events it tells the program, as the window's does: what
// it tells depends on the mouse alone, never on the program.
std::deque<ScriptItem> withMouseTranslated(std::vector<ScriptItem> script) {
    MouseTranslator mouse;
    std::deque<ScriptItem> items;
    for (ScriptItem& item : script) {
        std::optional<platform::MouseEvent> event;
        switch (item.kind) {
            case ScriptItem::Kind::MouseMove: {
                const bool inside = item.x >= 0 && item.x < 640 && item.y >= 0 && item.y < 200;
                event = mouse.moveTo({std::clamp(item.x, 0, 639), std::clamp(item.y, 0, 199), inside});
                break;
            }
            case ScriptItem::Kind::MousePress: event = mouse.pressLeft(); break;
            case ScriptItem::Kind::MouseRelease: event = mouse.releaseLeft(); break;
            case ScriptItem::Kind::MouseRightPress: event = mouse.pressRight(); break;
            default: items.push_back(std::move(item)); continue;
        }
        if (!event) continue;
        ScriptItem told{ScriptItem::Kind::Mouse, {}, {}};
        told.mouse = *event;
        items.push_back(std::move(told));
    }
    return items;
}

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptItem> script, platform::VirtualClock& clock)
    : script_(withMouseTranslated(std::move(script))), clock_(clock) {}

void HeadlessHost::pumpEvents(platform::Keyboard& keyboard) {
    if (keyboard.hasInput()) return;
    // Directives act when the program next asks for a key, on the screen as it is then.
    if (runDirectivesAtFront()) return;
    if (script_.empty()) {
        // A loop that polls the keyboard without ever waiting would spin for ever once the
        // script has run out; it gets the same end as a key wait.
        if (++emptyPollsSinceScriptEnd_ > kMaxEmptyPollsAfterScript) throw platform::ProgramEnd{0};
        return;
    }
    ScriptItem& front = script_.front();
    if (front.kind == ScriptItem::Kind::Mouse)
        keyboard.push(front.mouse);
    else
        keyboard.push(std::move(front.key));
    script_.pop_front();
    waitsSinceScriptEnd_ = 0;
    emptyPollsSinceScriptEnd_ = 0;
}

void HeadlessHost::idle(platform::WaitKind kind) {
    clock_.advance(kTick);
    runDirectivesAtFront();
    if (closeForced_) throw platform::ForcedClose{};
    if (!script_.empty()) return;
    if (kind == platform::WaitKind::Key) throw platform::ProgramEnd{0};
    if (++waitsSinceScriptEnd_ > kMaxWaitsAfterScript) throw platform::ProgramEnd{0};
}

std::optional<platform::VideoImage> HeadlessHost::readOutsidePicture(const std::string& path) {
    OutsidePicture picture = host::readOutsidePicture(path, outsideChoice_);
    if (!picture.video) std::cerr << "veldris: " << picture.failure << '\n';
    return picture.video;
}

bool HeadlessHost::runDirectivesAtFront() {
    while (!script_.empty() && script_.front().kind != ScriptItem::Kind::Key &&
           script_.front().kind != ScriptItem::Kind::Mouse) {
        const ScriptItem item = std::move(script_.front());
        script_.pop_front();
        if (item.kind == ScriptItem::Kind::Close) {
            // As in the window: the first request waits for the program, a second one insists.
            if (closePending_)
                closeForced_ = true;
            else
                closePending_ = true;
            return true;
        }
        if (item.kind == ScriptItem::Kind::Drop) {
            // As in the window: a file dropped while another waits is left alone.
            if (droppedFile_.empty()) droppedFile_ = item.file.string();
            return true;
        }
        runDirective(item);
    }
    return false;
}

void HeadlessHost::runDirective(const ScriptItem& item) {
    if (!machine_) throw ScriptFailure{"key script: no screen to record"};
    const platform::ScreenDevice& screen = machine_->screen;
    switch (item.kind) {
        case ScriptItem::Kind::Png: try { writeScreenshot(item.file, screen, pngAspect_);
            } catch (const ScreenshotError& failure) {
                throw ScriptFailure{std::string("key script: ") + failure.what()};
            }
            break;
        case ScriptItem::Kind::Pik: {
            const auto bytes = formats::encodePictureFile(screen.dumpVideoMemory());
            writeBytes(item.file, bytes.data(), bytes.size());
            break;
        }
        case ScriptItem::Kind::Text: {
            const std::string text = screenText(screen);
            writeBytes(item.file, text.data(), text.size());
            break;
        }
        case ScriptItem::Kind::Title: {
            const std::string line = title_ + "\n";
            writeBytes(item.file, line.data(), line.size());
            break;
        }
        case ScriptItem::Kind::Key:
        case ScriptItem::Kind::Close:
        case ScriptItem::Kind::Drop:
        // The mouse was translated when the script was taken.
        case ScriptItem::Kind::Mouse:
        case ScriptItem::Kind::MouseMove:
        case ScriptItem::Kind::MousePress:
        case ScriptItem::Kind::MouseRelease:
        case ScriptItem::Kind::MouseRightPress: break;
    }
}

}  // namespace veldris::host
