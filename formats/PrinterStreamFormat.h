#pragma once
// A printer byte stream cut into its ESC/P commands, each with its byte offset, read a piece at
// a time so that a stream of any length takes the memory of its longest command. Only the
// commands that move the paper, move the head or print dots are told apart; every other known
// command is an `Ignored` one of its own length.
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
    // Bit images: the mode's density and pins, and the column bytes (pins / 8 a column), held
    // by the reader until it reads the next command.
    int dotsPerInch = 0;
    int pins = 0;  // 8 or 24
    int columns = 0;
    std::span<const std::uint8_t> columnBytes;
};

class PrinterStreamError : public std::runtime_error {
public:
    PrinterStreamError(std::size_t offset, const std::string& what)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// Where a stream's bytes come from, a piece at a time.
class PrinterByteSource {
public:
    virtual ~PrinterByteSource() = default;
    // Up to `most` bytes into `into`; 0 once the stream has ended.
    virtual std::size_t read(std::uint8_t* into, std::size_t most) = 0;
};

// A stream already in memory.
class PrinterBytes : public PrinterByteSource {
public:
    explicit PrinterBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t read(std::uint8_t* into, std::size_t most) override;

private:
    std::span<const std::uint8_t> bytes_;
};

class PrinterCommandReader {
public:
    // Reads from `source`, which must outlive the reader.
    explicit PrinterCommandReader(PrinterByteSource& source);

    // The next command into `command`, or false at the end of the stream. Throws
    // PrinterStreamError for an unknown command or one cut short by the end of the stream.
    bool next(PrinterCommand& command);

private:
    // At least `count` bytes from pos_ on in the buffer, unless the stream ends first.
    bool have(std::size_t count);
    std::uint8_t byte();
    const std::uint8_t* take(std::size_t count);
    void skip(std::size_t count);
    void readEscape(PrinterCommand& command);
    struct Density {
        int dotsPerInch;
        int pins;
    };
    void bitImage(PrinterCommand& command, Density density);

    PrinterByteSource& source_;
    std::vector<std::uint8_t> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t base_ = 0;   // the stream offset of buffer_[0]
    std::size_t start_ = 0;  // the stream offset of the command being read
    bool ended_ = false;
};

}  // namespace veldris::formats
