// The ESC/P command table: which commands there are and how many bytes each one takes.
#include "formats/PrinterStreamFormat.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace veldris::formats {

namespace {

constexpr std::uint8_t kEscape = 0x1B;

// Commands of ESC and one letter whose parameters are a fixed number of bytes, that change
// nothing the page shows (type styles, margins, tabs, character sets...).
constexpr std::string_view kNoParameters = "4567<=>EFGHMOPTg#89\x0e\x0f";
// readEscape searches these lists only after its switch, so a letter with a case of its own never
// gets this far.
constexpr std::string_view kOneParameter = "!-jNQWlwxkpSUrtRImsaqi/";

// The bit-image modes of ESC *: 8-pin modes 0-7, 24-pin modes 32-40.
bool densityOf(int mode, int& dotsPerInch, int& pins) {
    // The pins decide how many bytes a column takes. For a mode that is not listed the length of
    // the data is unknown, so readEscape throws instead of stepping over it.
    switch (mode) {
        case 0: dotsPerInch = 60, pins = 8; return true;
        case 1: dotsPerInch = 120, pins = 8; return true;
        case 2: dotsPerInch = 120, pins = 8; return true;
        case 3: dotsPerInch = 240, pins = 8; return true;
        case 4: dotsPerInch = 80, pins = 8; return true;
        case 5: dotsPerInch = 72, pins = 8; return true;
        case 6: dotsPerInch = 90, pins = 8; return true;
        case 7: dotsPerInch = 144, pins = 8; return true;
        case 32: dotsPerInch = 60, pins = 24; return true;
        case 33: dotsPerInch = 120, pins = 24; return true;
        case 38: dotsPerInch = 90, pins = 24; return true;
        case 39: dotsPerInch = 180, pins = 24; return true;
        case 40: dotsPerInch = 360, pins = 24; return true;
        default: return false;
    }
}

// Bytes asked of the source at a time. The longest command, a bit image of 65,535 columns of
// three bytes, is held whole beside it.
constexpr std::size_t kPiece = 256 * 1024;

std::string byteName(std::uint8_t value) {
    char text[24];
    // Only visible characters are shown beside their code: 0x41 gives "41 (A)", while a blank or a
    // control code gives the hex digits alone.
    if (value > 0x20 && value < 0x7F)
        std::snprintf(text, sizeof text, "%02X (%c)", value, value);
    else
        std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

}  // namespace

std::size_t PrinterBytes::read(std::uint8_t* into, std::size_t most) {
    const std::size_t count = std::min(most, bytes_.size());
    std::copy_n(bytes_.data(), count, into);
    // The span shrinks by what was handed out, so the next call goes on from there. Once it is
    // empty the count is 0, which PrinterCommandReader::have takes as the end of the stream.
    bytes_ = bytes_.subspan(count);
    return count;
}

PrinterCommandReader::PrinterCommandReader(PrinterByteSource& source) : source_(source) {}

bool PrinterCommandReader::have(std::size_t count) {
    // The unread bytes are those from pos_ up to end_, and base_ is the stream offset of the
    // buffer's first byte. The loop is needed because a source may hand over fewer bytes than it
    // was asked for.
    while (end_ - pos_ < count) {
        if (ended_) return false;
        // What was read is let go; what is still wanted moves to the front.
        if (pos_ > 0) {
            std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
            end_ -= pos_;
            // base_ grows by what pos_ loses, so base_ + pos_ stays the same stream offset: 1000 +
            // 30 becomes 1030 + 0. Both updates must come before pos_ is cleared.
            base_ += pos_;
            pos_ = 0;
        }
        // With the unread bytes at the front and fewer than `count` of them, this size leaves room
        // for at least one more. The source is thus never asked for 0 bytes, and a result of 0 can
        // only mean its end.
        if (buffer_.size() < std::max(count, kPiece)) buffer_.resize(std::max(count, kPiece));
        const std::size_t got = source_.read(buffer_.data() + end_, buffer_.size() - end_);
        if (got == 0) ended_ = true;
        end_ += got;
    }
    return true;
}

std::uint8_t PrinterCommandReader::byte() {
    // The first test spares a call to have() for nearly every byte. The error carries the offset
    // where the command began, not the one where the bytes ran out.
    if (pos_ == end_ && !have(1)) throw PrinterStreamError(start_, "printer command cut short");
    return buffer_[pos_++];
}

const std::uint8_t* PrinterCommandReader::take(std::size_t count) {
    if (!have(count)) throw PrinterStreamError(start_, "printer command cut short");
    // This points into buffer_, and a later have() may move or reallocate what it points to. The
    // bytes of a bit image must therefore be used before the next command is read.
    const std::uint8_t* bytes = buffer_.data() + pos_;
    pos_ += count;
    return bytes;
}

void PrinterCommandReader::skip(std::size_t count) {
    while (count > 0) {
        if (pos_ == end_ && !have(1)) throw PrinterStreamError(start_, "printer command cut short");
        // The bytes are passed over in whatever portions the buffer holds, so a long stretch never
        // has to be in memory as a whole, as it must be for take().
        const std::size_t step = std::min(count, end_ - pos_);
        pos_ += step;
        count -= step;
    }
}

bool PrinterCommandReader::next(PrinterCommand& command) {
    // An end of the stream between two commands is the normal finish and gives false; an end
    // inside a command throws.
    if (pos_ == end_ && !have(1)) return false;
    start_ = base_ + pos_;
    const std::uint8_t code = buffer_[pos_++];
    // Cleared for each command, so that no unit, amount or columns remain from the one before.
    // Escape commands that are only stepped over keep the kind set here.
    command = PrinterCommand{};
    command.offset = start_;
    switch (code) {
        case 0x0D: command.kind = PrinterCommand::Kind::CarriageReturn; break;
        case 0x0A: command.kind = PrinterCommand::Kind::LineFeed; break;
        case 0x0C: command.kind = PrinterCommand::Kind::FormFeed; break;
        // Bell, back space, tab, vertical tab, shift out and in, the device controls, cancel,
        // delete: nothing on the page for the jobs' purposes.
        case 0x00:
        case 0x07:
        case 0x08:
        case 0x09:
        case 0x0B:
        case 0x0E:
        case 0x0F:
        case 0x11:
        case 0x12:
        case 0x13:
        case 0x14:
        case 0x18:
        case 0x7F: command.kind = PrinterCommand::Kind::Ignored; break;
        case kEscape: readEscape(command); break;
        default:
            // Codes from 0x80 up are characters too; only the control codes not listed above are
            // refused.
            if (code < 0x20) throw PrinterStreamError(start_, "unknown control code " + byteName(code));
            command.kind = PrinterCommand::Kind::Character;
    }
    return true;
}

void PrinterCommandReader::readEscape(PrinterCommand& command) {
    // Each branch must use up exactly the bytes of its command, or the parameters left over would
    // be read as characters or new commands.
    const std::uint8_t letter = byte();
    using Kind = PrinterCommand::Kind;
    using Unit = PrinterCommand::Unit;
    switch (letter) {
        case '*': {
            const int mode = byte();
            Density density{};
            if (!densityOf(mode, density.dotsPerInch, density.pins))
                throw PrinterStreamError(start_, "unknown bit-image mode " + std::to_string(mode) + " of ESC *");
            bitImage(command, density);
            return;
        }
        // These four letters name the density themselves, so no mode byte comes before the column
        // count.
        case 'K': bitImage(command, {60, 8}); return;
        case 'L': bitImage(command, {120, 8}); return;
        case 'Y': bitImage(command, {120, 8}); return;
        case 'Z': bitImage(command, {240, 8}); return;
        case '^': {  // nine-pin graphics, two bytes a column: stepped over
            byte();
            // The two declarations run in order, low byte first; two byte() calls inside one sum
            // could run in either order. Low 10 and high 1 make 266 columns, so 532 bytes are
            // skipped.
            const int low = byte(), high = byte();
            skip(static_cast<std::size_t>(low + 256 * high) * 2);
            return;
        }
        case '2':
            command.kind = Kind::SetSpacing;
            // ESC 2, 0 and 1 carry no parameter: the amount is fixed, in the unit that a fresh
            // PrinterCommand starts with.
            command.amount = 180;
            return;
        case '0':
            command.kind = Kind::SetSpacing;
            command.amount = 135;
            return;
        case '1':
            command.kind = Kind::SetSpacing;
            command.amount = 105;
            return;
        case '@': command.kind = Kind::Reset; return;
        case 'A':
            command.kind = Kind::SetSpacing;
            // The amount stays the raw byte. The unit names two possible fractions, and the choice
            // between them is not made here.
            command.unit = Unit::Per72Or60;
            command.amount = byte();
            return;
        case '3':
            command.kind = Kind::SetSpacing;
            command.unit = Unit::Per216Or180;
            command.amount = byte();
            return;
        case '+':
            command.kind = Kind::SetSpacing;
            command.unit = Unit::Per360;
            command.amount = byte();
            return;
        case 'J':
            command.kind = Kind::FeedNow;
            command.unit = Unit::Per216Or180;
            command.amount = byte();
            return;
        case '$': {
            command.kind = Kind::HeadTo;
            const int low = byte(), high = byte();
            command.amount = low + 256 * high;
            return;
        }
        case '\\': {
            command.kind = Kind::HeadBy;
            const int low = byte(), high = byte();
            // Unlike ESC $, this distance is signed: F6 FF is 65526 as a plain sum and becomes
            // -10.
            command.amount = static_cast<std::int16_t>(low + 256 * high);
            return;
        }
        case 'C':  // page length in lines, or ESC C 0 n in inches
            // The second byte belongs to the command only after a 0: ESC C 66 takes one parameter,
            // ESC C 0 11 takes two.
            if (byte() == 0) byte();
            return;
        case 'B':
        case 'D':  // tab stops, a list ended by 0
            // A list without its closing 0 runs on to the end of the stream, where byte() throws.
            while (byte() != 0) {
            }
            return;
        case '(': {  // the extended commands carry their own length
            byte();
            const int low = byte(), high = byte();
            skip(static_cast<std::size_t>(low + 256 * high));
            return;
        }
        default: break;
    }
    if (kNoParameters.find(static_cast<char>(letter)) != std::string_view::npos) return;
    if (kOneParameter.find(static_cast<char>(letter)) != std::string_view::npos) return skip(1);
    // The length of an unknown command cannot be told, so there is no place from which reading
    // could go on.
    throw PrinterStreamError(start_, "unknown printer command ESC " + byteName(letter));
}

void PrinterCommandReader::bitImage(PrinterCommand& command, Density density) {
    const int low = byte(), high = byte();
    command.kind = PrinterCommand::Kind::BitImage;
    command.dotsPerInch = density.dotsPerInch;
    command.pins = density.pins;
    command.columns = low + 256 * high;
    // One byte holds 8 pins, so 24 pins take three bytes a column: E0 01 gives 480 columns and
    // 1440 bytes. The product is formed in size_t.
    const std::size_t length = static_cast<std::size_t>(command.columns) * static_cast<std::size_t>(density.pins / 8);
    command.columnBytes = {take(length), length};
}

}  // namespace veldris::formats
