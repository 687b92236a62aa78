// The ESC/P command table: which commands there are and how many bytes each one takes.
#include "formats/PrinterStreamFormat.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace veldris::formats {

namespace {

constexpr std::uint8_t kEscape = 0x1B;

// Commands of ESC and one letter whose parameters are a fixed number of bytes, that change
// nothing the page shows (type styles, margins, tabs, character sets...).
constexpr std::string_view kNoParameters = "4567<=>EFGHMOPTg#89\x0e\x0f";
constexpr std::string_view kOneParameter = "!-jNQWlwxkpSUrtRImsaqi/";

struct Density {
    int dotsPerInch;
    int pins;
};

// The bit-image modes of ESC *: 8-pin modes 0-7, 24-pin modes 32-40.
bool densityOf(int mode, Density& density) {
    switch (mode) {
        case 0: density = {60, 8}; return true;
        case 1: density = {120, 8}; return true;
        case 2: density = {120, 8}; return true;
        case 3: density = {240, 8}; return true;
        case 4: density = {80, 8}; return true;
        case 5: density = {72, 8}; return true;
        case 6: density = {90, 8}; return true;
        case 7: density = {144, 8}; return true;
        case 32: density = {60, 24}; return true;
        case 33: density = {120, 24}; return true;
        case 38: density = {90, 24}; return true;
        case 39: density = {180, 24}; return true;
        case 40: density = {360, 24}; return true;
        default: return false;
    }
}

std::string byteName(std::uint8_t value) {
    char text[24];
    if (value > 0x20 && value < 0x7F)
        std::snprintf(text, sizeof text, "%02X (%c)", value, value);
    else
        std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> stream) : stream_(stream) {}

    std::vector<PrinterCommand> readAll() {
        while (at_ < stream_.size()) readOne();
        return commands_;
    }

private:
    void readOne() {
        start_ = at_;
        const std::uint8_t byte = stream_[at_++];
        PrinterCommand command;
        command.offset = start_;
        switch (byte) {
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
                if (byte < 0x20) throw PrinterStreamError(start_, "unknown control code " + byteName(byte));
                command.kind = PrinterCommand::Kind::Character;
        }
        commands_.push_back(command);
    }

    std::uint8_t next() {
        if (at_ >= stream_.size()) throw PrinterStreamError(start_, "printer command cut short");
        return stream_[at_++];
    }

    void skip(std::size_t count) {
        if (stream_.size() - at_ < count) throw PrinterStreamError(start_, "printer command cut short");
        at_ += count;
    }

    void readEscape(PrinterCommand& command) {
        const std::uint8_t letter = next();
        using Kind = PrinterCommand::Kind;
        using Unit = PrinterCommand::Unit;
        switch (letter) {
            case '*': {
                const int mode = next();
                Density density{};
                if (!densityOf(mode, density))
                    throw PrinterStreamError(start_, "unknown bit-image mode " + std::to_string(mode) + " of ESC *");
                bitImage(command, density);
                return;
            }
            case 'K': bitImage(command, {60, 8}); return;
            case 'L': bitImage(command, {120, 8}); return;
            case 'Y': bitImage(command, {120, 8}); return;
            case 'Z': bitImage(command, {240, 8}); return;
            case '^': {  // nine-pin graphics, two bytes a column: stepped over
                next();
                const int low = next(), high = next();
                skip(static_cast<std::size_t>(low + 256 * high) * 2);
                return;
            }
            case '2':
                command.kind = Kind::SetSpacing;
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
                command.unit = Unit::Per72Or60;
                command.amount = next();
                return;
            case '3':
                command.kind = Kind::SetSpacing;
                command.unit = Unit::Per216Or180;
                command.amount = next();
                return;
            case '+':
                command.kind = Kind::SetSpacing;
                command.unit = Unit::Per360;
                command.amount = next();
                return;
            case 'J':
                command.kind = Kind::FeedNow;
                command.unit = Unit::Per216Or180;
                command.amount = next();
                return;
            case '$': {
                command.kind = Kind::HeadTo;
                const int low = next(), high = next();
                command.amount = low + 256 * high;
                return;
            }
            case '\\': {
                command.kind = Kind::HeadBy;
                const int low = next(), high = next();
                command.amount = static_cast<std::int16_t>(low + 256 * high);
                return;
            }
            case 'C':  // page length in lines, or ESC C 0 n in inches
                if (next() == 0) next();
                return;
            case 'B':
            case 'D':  // tab stops, a list ended by 0
                while (next() != 0) {
                }
                return;
            case '(': {  // the extended commands carry their own length
                next();
                const int low = next(), high = next();
                skip(static_cast<std::size_t>(low + 256 * high));
                return;
            }
            default: break;
        }
        if (kNoParameters.find(static_cast<char>(letter)) != std::string_view::npos) return;
        if (kOneParameter.find(static_cast<char>(letter)) != std::string_view::npos) return skip(1);
        throw PrinterStreamError(start_, "unknown printer command ESC " + byteName(letter));
    }

    void bitImage(PrinterCommand& command, Density density) {
        const int low = next(), high = next();
        command.kind = PrinterCommand::Kind::BitImage;
        command.dotsPerInch = density.dotsPerInch;
        command.pins = density.pins;
        command.columns = low + 256 * high;
        command.data = at_;
        skip(static_cast<std::size_t>(command.columns) * (density.pins / 8));
    }

    std::span<const std::uint8_t> stream_;
    std::size_t at_ = 0;
    std::size_t start_ = 0;
    std::vector<PrinterCommand> commands_;
};

}  // namespace

std::vector<PrinterCommand> readPrinterCommands(std::span<const std::uint8_t> stream) {
    return Reader(stream).readAll();
}

}  // namespace veldris::formats
