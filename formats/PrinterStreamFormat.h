#pragma once
// A printer byte stream cut into its ESC/P commands, each with its byte offset. Only the commands
// that move the paper, move the head or print dots are told apart; every other known command
// is an `Ignored` one of its own length.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldris::formats {

// Which printer the spacing units belong to: the same command means n/72 inch on a 9-pin
// printer and n/60 inch on a 24-pin one.
enum class Pins { Nine, TwentyFour };

struct PrinterCommand {
    enum class Kind {
        BitImage,        // columns of dots at the head, which moves on past them
        CarriageReturn,  // head to the left edge
        LineFeed,        // paper on by the line spacing
        FormFeed,        // to the top of the next sheet, head to the left edge
        SetSpacing,      // line spacing := amount in `unit`
        FeedNow,         // paper on by amount in `unit` at once
        HeadTo,          // head to amount/60 inch from the left edge
        HeadBy,          // head on by the signed amount (1/120 inch 9-pin, 1/180 inch 24-pin)
        Character,       // a printed character: the head moves on a tenth of an inch
        Reset,           // the printer's start state
        Ignored,
    };
    // The units a spacing is given in.
    enum class Unit {
        Fixed,        // amount already in 1/1080 inch
        Per72Or60,    // n/72 inch on 9 pins, n/60 on 24
        Per216Or180,  // n/216 inch on 9 pins, n/180 on 24
        Per360,       // n/360 inch
    };

    Kind kind = Kind::Ignored;
    std::size_t offset = 0;  // of the command's first byte
    int amount = 0;
    Unit unit = Unit::Fixed;
    // Bit images: the mode's density and pins, and where the column bytes are.
    int dotsPerInch = 0;
    int pins = 0;  // 8 or 24
    int columns = 0;
    std::size_t data = 0;  // offset of the first column byte
};

class PrinterStreamError : public std::runtime_error {
public:
    PrinterStreamError(std::size_t offset, const std::string& what)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// Throws PrinterStreamError for an unknown command or one cut short by the end of the stream.
std::vector<PrinterCommand> readPrinterCommands(std::span<const std::uint8_t> stream);

}  // namespace veldris::formats
