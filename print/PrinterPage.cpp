// Lays the decoded commands out on the sheets: the head position across in 1/720 inch and the
// paper position down in 1/1080 inch, units in which every density and spacing is whole.
#include "print/PrinterPage.h"

#include <algorithm>

#include "formats/PrinterStreamFormat.h"

namespace veldris::print {

namespace {

constexpr int kAcrossUnits = 720;  // per inch
constexpr int kDownUnits = 1080;   // per inch
constexpr int kDownUnitsPerDot = kDownUnits / kPageDotsPerInch;
constexpr int kAcrossUnitsPerDot = kAcrossUnits / kPageDotsPerInch;
constexpr int kStartSpacing = kDownUnits / 6;
constexpr int kCharacterWidth = kAcrossUnits / 10;
// A dot is as large as the gap between two pins: 1/72 inch on a 9-pin head, 1/180 on a 24-pin one.
constexpr int kNinePinPitch = kDownUnits / 72;
constexpr int kTwentyFourPinPitch = kDownUnits / 180;
// The most sheets a stream may print; each takes some 12 MB of dots.
constexpr long long kMaxSheets = 64;

// Each command's printer: that of the next bit image, else of the last one; a stream without
// bit images is taken as a 24-pin printer's, like an unset printer type.
std::vector<formats::Pins> printerOfEach(const std::vector<formats::PrinterCommand>& commands) {
    std::vector<formats::Pins> pins(commands.size(), formats::Pins::TwentyFour);
    bool known = false;
    formats::Pins last = formats::Pins::TwentyFour;
    for (std::size_t i = commands.size(); i-- > 0;) {
        if (commands[i].kind == formats::PrinterCommand::Kind::BitImage) {
            last = commands[i].pins == 24 ? formats::Pins::TwentyFour : formats::Pins::Nine;
            known = true;
        }
        pins[i] = last;
    }
    if (!known) return pins;
    // After the last bit image, the printer stays what it was.
    for (std::size_t i = commands.size(); i-- > 0;) {
        if (commands[i].kind == formats::PrinterCommand::Kind::BitImage) {
            const formats::Pins final = commands[i].pins == 24 ? formats::Pins::TwentyFour : formats::Pins::Nine;
            for (std::size_t j = i + 1; j < commands.size(); ++j) pins[j] = final;
            break;
        }
    }
    return pins;
}

int downUnits(const formats::PrinterCommand& command, formats::Pins pins) {
    const bool nine = pins == formats::Pins::Nine;
    switch (command.unit) {
        case formats::PrinterCommand::Unit::Fixed: return command.amount;
        case formats::PrinterCommand::Unit::Per72Or60:
            return command.amount * (nine ? kDownUnits / 72 : kDownUnits / 60);
        case formats::PrinterCommand::Unit::Per216Or180:
            return command.amount * (nine ? kDownUnits / 216 : kDownUnits / 180);
        case formats::PrinterCommand::Unit::Per360: return command.amount * (kDownUnits / 360);
    }
    return 0;
}

class Sheets {
public:
    explicit Sheets(PageSize size) : size_(size) {}

    // A dot of `size` page dots square with its top left corner at (x, y) of the endless paper.
    void dot(int x, int y, int size) {
        for (int row = y; row < y + size; ++row) {
            const int page = row / size_.height;
            PrintedPage& sheet = sheetAt(page);
            std::uint8_t* line = sheet.ink.data() + static_cast<std::size_t>(row % size_.height) * size_.width;
            const int left = std::max(x, 0), right = std::min(x + size, size_.width);
            for (int column = left; column < right; ++column) line[column] = 1;
        }
    }

    // Every sheet up to the one the paper's position has reached into.
    std::vector<PrintedPage> finish(long long downPosition) {
        const long long rows = downPosition / kDownUnitsPerDot;
        const long long reached = rows / size_.height + (rows % size_.height > 0 ? 1 : 0);
        if (reached > 0) sheetAt(static_cast<int>(reached - 1));
        return std::move(sheets_);
    }

private:
    PrintedPage& sheetAt(int page) {
        while (static_cast<int>(sheets_.size()) <= page) {
            PrintedPage sheet;
            sheet.width = size_.width;
            sheet.height = size_.height;
            sheet.ink.assign(static_cast<std::size_t>(size_.width) * size_.height, 0);
            sheets_.push_back(std::move(sheet));
        }
        return sheets_[static_cast<std::size_t>(page)];
    }

    PageSize size_;
    std::vector<PrintedPage> sheets_;
};

}  // namespace

PageSize pageSize(Paper paper) {
    // Letter is 8.5 x 11 inches; A4 is 210 x 297 millimetres.
    if (paper == Paper::A4) return {2976, 4209};
    return {3060, 3960};
}

std::vector<PrintedPage> printStreamPages(std::span<const std::uint8_t> stream, Paper paper) {
    const std::vector<formats::PrinterCommand> commands = formats::readPrinterCommands(stream);
    const std::vector<formats::Pins> printers = printerOfEach(commands);
    const PageSize size = pageSize(paper);
    const long long sheetUnits = static_cast<long long>(size.height) * kDownUnitsPerDot;
    Sheets sheets(size);
    long long across = 0;  // 1/720 inch from the left edge
    long long down = 0;    // 1/1080 inch from the top of the first sheet
    int spacing = kStartSpacing;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const formats::PrinterCommand& command = commands[i];
        using Kind = formats::PrinterCommand::Kind;
        switch (command.kind) {
            case Kind::BitImage: {
                const int pitch = command.pins == 24 ? kTwentyFourPinPitch : kNinePinPitch;
                const int dotSize = pitch / kDownUnitsPerDot;
                const int columnUnits = kAcrossUnits / command.dotsPerInch;
                const int bytesPerColumn = command.pins / 8;
                for (int column = 0; column < command.columns; ++column) {
                    const std::uint8_t* bytes = stream.data() + command.data +
                                                static_cast<std::size_t>(column) * bytesPerColumn;
                    const int x = static_cast<int>((across + static_cast<long long>(column) * columnUnits) /
                                                   kAcrossUnitsPerDot);
                    for (int pin = 0; pin < command.pins; ++pin) {
                        if (!((bytes[pin / 8] >> (7 - pin % 8)) & 1)) continue;
                        const long long top = (down + static_cast<long long>(pin) * pitch) / kDownUnitsPerDot;
                        sheets.dot(x, static_cast<int>(top), dotSize);
                    }
                }
                across += static_cast<long long>(command.columns) * columnUnits;
                break;
            }
            case Kind::CarriageReturn: across = 0; break;
            case Kind::LineFeed: down += spacing; break;
            case Kind::FormFeed:
                down = (down / sheetUnits + 1) * sheetUnits;
                across = 0;
                break;
            case Kind::SetSpacing: spacing = downUnits(command, printers[i]); break;
            case Kind::FeedNow: down += downUnits(command, printers[i]); break;
            case Kind::HeadTo: across = static_cast<long long>(command.amount) * (kAcrossUnits / 60); break;
            case Kind::HeadBy:
                across = std::max(
                    0LL, across + static_cast<long long>(command.amount) *
                                      (printers[i] == formats::Pins::Nine ? kAcrossUnits / 120 : kAcrossUnits / 180));
                break;
            case Kind::Character: across += kCharacterWidth; break;
            case Kind::Reset: spacing = kStartSpacing; break;
            case Kind::Ignored: break;
        }
        // Each sheet is held whole: a stream that would feed the paper on past the last sheet
        // anyone prints (a long run of form feeds takes a few bytes a sheet) is refused where it
        // does so, before it takes the memory of thousands of sheets.
        if (down > kMaxSheets * sheetUnits)
            throw formats::PrinterStreamError(command.offset,
                                              "the paper runs on past " + std::to_string(kMaxSheets) + " sheets");
    }
    return sheets.finish(down);
}

}  // namespace veldris::print
