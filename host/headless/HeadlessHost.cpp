#include "host/headless/HeadlessHost.h"

#include <fstream>

#include "formats/PictureFormat.h"
#include "host/convert/OutsidePicture.h"
#include "host/convert/ScreenshotWriter.h"
#include "host/headless/ScreenText.h"
#include "host/keys/MouseTranslator.h"
#include "host/view/ViewImage.h"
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

HeadlessHost::HeadlessHost(KeyScriptReader& script, platform::VirtualClock& clock) : script_(script), clock_(clock) {}

ScriptItem* HeadlessHost::front() {
    while (!ahead_ && !scriptEnded_) {
        std::optional<ScriptItem> item;
        try {
            item = script_.next();
        } catch (const KeyScriptError& failure) {
            throw ScriptFailure{failure.what()};
        } catch (const KeyScriptReadFailure& failure) {
            throw ScriptFailure{std::string("key script: ") + failure.what()};
        }
        if (!item) {
            scriptEnded_ = true;
            break;
        }
        // The mouse of a script turns into the events it tells the program, as the window's
        // does: what it tells depends on the mouse alone, never on the program.
        std::optional<platform::MouseEvent> event;
        switch (item->kind) {
            // The script's points are the screen's own pixels: a screen shown at 640 x 200.
            case ScriptItem::Kind::MouseMove:
                event = mouse_.moveTo(pointerPixel(item->x, item->y, 0, 0, 640, 200));
                break;
            case ScriptItem::Kind::MousePress: event = mouse_.pressLeft(); break;
            case ScriptItem::Kind::MouseRelease: event = mouse_.releaseLeft(); break;
            case ScriptItem::Kind::MouseRightPress: event = mouse_.pressRight(); break;
            default: ahead_ = std::move(item); continue;
        }
        if (!event) continue;
        ScriptItem told{ScriptItem::Kind::Mouse, {}, {}};
        told.mouse = *event;
        ahead_ = std::move(told);
    }
    return ahead_ ? &*ahead_ : nullptr;
}

void HeadlessHost::followPen() {
    if (machine_) view_.follow(machine_->screen.focusPoint());
}

void HeadlessHost::pumpEvents(platform::Keyboard& keyboard) {
    followPen();
    if (keyboard.hasInput()) return;
    // Directives act when the program next asks for a key, on the screen as it is then.
    if (runDirectivesAtFront()) return;
    ScriptItem* item = front();
    if (!item) {
        // A loop that polls the keyboard without ever waiting would spin for ever once the
        // script has run out; it gets the same end as a key wait.
        if (++emptyPollsSinceScriptEnd_ > kMaxEmptyPollsAfterScript) throw platform::ProgramEnd{0};
        return;
    }
    if (item->kind == ScriptItem::Kind::Mouse)
        keyboard.push(item->mouse);
    else
        keyboard.push(std::move(item->key));
    ahead_.reset();
    waitsSinceScriptEnd_ = 0;
    emptyPollsSinceScriptEnd_ = 0;
}

void HeadlessHost::idle(platform::WaitKind kind) {
    followPen();
    clock_.advance(kTick);
    // Directives wait for the program to read the keys before them: a wait (a timed slide show
    // with a key typed ahead) takes none.
    if (closeForced_) throw platform::ForcedClose{};
    if (front()) return;
    if (kind == platform::WaitKind::Key) throw platform::ProgramEnd{0};
    if (++waitsSinceScriptEnd_ > kMaxWaitsAfterScript) throw platform::ProgramEnd{0};
}

std::optional<platform::VideoImage> HeadlessHost::readOutsidePicture(const std::string& path) {
    return readOutsidePictureOrTell(path, outsideChoice_);
}

bool HeadlessHost::runDirectivesAtFront() {
    for (ScriptItem* next = front();
         next && next->kind != ScriptItem::Kind::Key && next->kind != ScriptItem::Kind::Mouse; next = front()) {
        const ScriptItem item = std::move(*next);
        ahead_.reset();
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
            if (droppedFile_.empty()) droppedFile_ = item.file;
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
            const std::string line = title() + "\n";
            writeBytes(item.file, line.data(), line.size());
            break;
        }
        case ScriptItem::Kind::Zoom: view_.setZoom(item.x, screen.focusPoint()); break;
        case ScriptItem::Kind::Grid: view_.setGrid(item.x != 0); break;
        case ScriptItem::Kind::View:
            try {
                writeOutputPng(item.file, viewImage(screen, view_, windowSize_.width, windowSize_.height));
            } catch (const ScreenshotError& failure) {
                throw ScriptFailure{std::string("key script: ") + failure.what()};
            }
            break;
        case ScriptItem::Kind::Key:
        case ScriptItem::Kind::Close:
        case ScriptItem::Kind::Drop:
        // The mouse was translated when the script was read.
        case ScriptItem::Kind::Mouse:
        case ScriptItem::Kind::MouseMove:
        case ScriptItem::Kind::MousePress:
        case ScriptItem::Kind::MouseRelease:
        case ScriptItem::Kind::MouseRightPress: break;
    }
}

}  // namespace veldris::host
