// Lays the decoded commands out on the sheets as they are read: the head position across in
// 1/720 inch and the paper position down in 1/1080 inch, units in which every density and
// spacing is whole.
#include "print/PrinterPage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "formats/PrinterStreamFormat.h"

namespace veldris::print {

namespace {

constexpr int kAcrossUnits = 720;  // per inch
constexpr int kDownUnits = 1080;   // per inch
constexpr int kDownUnitsPerDot = kDownUnits / kPageDotsPerInch;
constexpr int kAcrossUnitsPerDot = kAcrossUnits / kPageDotsPerInch;
constexpr int kStartSpacing = kDownUnits / 6;
constexpr int kCharacterWidth = kAcrossUnits / 10;
// A dot is as high as the gap between two pins: 1/72 inch on a 9-pin head, 1/180 on a 24-pin one.
constexpr int kNinePinPitch = kDownUnits / 72;
constexpr int kTwentyFourPinPitch = kDownUnits / 180;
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

// Where the head and the paper stand.
struct Head {
    long long across = 0;  // 1/720 inch from the left edge
    long long down = 0;    // 1/1080 inch from the top of the first sheet
    int spacing = kStartSpacing;
};

// Every command but a bit image: the head and the paper move as `pins` reads the command.
void move(Head& head, const formats::PrinterCommand& command, formats::Pins pins, long long sheetUnits) {
    using Kind = formats::PrinterCommand::Kind;
    switch (command.kind) {
        case Kind::CarriageReturn: head.across = 0; break;
        case Kind::LineFeed: head.down += head.spacing; break;
        case Kind::FormFeed:
            head.down = (head.down / sheetUnits + 1) * sheetUnits;
            head.across = 0;
            break;
        case Kind::SetSpacing: head.spacing = downUnits(command, pins); break;
        case Kind::FeedNow: head.down += downUnits(command, pins); break;
        case Kind::HeadTo: head.across = static_cast<long long>(command.amount) * (kAcrossUnits / 60); break;
        case Kind::HeadBy:
            head.across = std::max(
                0LL, head.across + static_cast<long long>(command.amount) *
                                       (pins == formats::Pins::Nine ? kAcrossUnits / 120 : kAcrossUnits / 180));
            break;
        case Kind::Character: head.across += kCharacterWidth; break;
        case Kind::Reset: head.spacing = kStartSpacing; break;
        case Kind::BitImage:
        case Kind::Ignored: break;
    }
}

// The sheets being drawn, and the count of those the paper has left behind. Only sheets in the
// range drawn take memory, and of those only the ones a line of dots can still reach: the
// paper never moves back.
class Sheets {
public:
    Sheets(PageSize size, SheetRange drawn, const FinishedSheet& finished)
        : size_(size), drawn_(drawn), finished_(finished) {}

    // A dot `width` page dots wide and `height` high with its top left corner at (x, y) of the
    // endless paper. A dot beyond the right edge still puts its sheet there.
    void dot(long long x, long long y, int width, int height) {
        const long long left = std::max(x, 0LL), right = std::min(x + width, static_cast<long long>(size_.width));
        for (long long row = y; row < y + height; ++row) {
            const long long number = row / size_.height + 1;
            touched_ = std::max(touched_, number);
            if (!drawn_.holds(number) || left >= right) continue;
            std::uint8_t* line = sheet(number).ink.data() + static_cast<std::size_t>(row % size_.height) * size_.width;
            std::fill(line + left, line + right, std::uint8_t{1});
        }
    }

    // Hands on every sheet that ends above row `row` of the endless paper.
    void finishAbove(long long row) { finishThrough(row / size_.height); }

    // Every sheet up to the one the paper's position has reached into, or a dot was put on.
    long long finish(long long downPosition) {
        const long long rows = downPosition / kDownUnitsPerDot;
        const long long reached = rows / size_.height + (rows % size_.height > 0 ? 1 : 0);
        const long long count = std::max(reached, touched_);
        finishThrough(count);
        return count;
    }

private:
    void finishThrough(long long last) {
        const long long from = std::max(handedOn_ + 1, drawn_.first), to = std::min(last, drawn_.last);
        for (long long number = from; number <= to; ++number) {
            PrintedPage page = take(number);
            finished_(number, page);
            // The memory goes to the next sheet drawn.
            std::fill(page.ink.begin(), page.ink.end(), std::uint8_t{0});
            spare_ = std::move(page);
        }
        handedOn_ = std::max(handedOn_, last);
    }

    // The sheet drawn as `number`, taken out of the ones being drawn; a blank one if nothing
    // was drawn on it.
    PrintedPage take(long long number) {
        for (auto it = live_.begin(); it != live_.end(); ++it) {
            if (it->first != number) continue;
            PrintedPage page = std::move(it->second);
            live_.erase(it);
            return page;
        }
        return blank();
    }

    PrintedPage& sheet(long long number) {
        for (auto& [held, page] : live_)
            if (held == number) return page;
        live_.emplace_back(number, blank());
        return live_.back().second;
    }

    PrintedPage blank() {
        if (!spare_.ink.empty()) return std::exchange(spare_, {});
        PrintedPage page;
        page.width = size_.width;
        page.height = size_.height;
        page.ink.assign(static_cast<std::size_t>(size_.width) * size_.height, 0);
        return page;
    }

    PageSize size_;
    SheetRange drawn_;
    const FinishedSheet& finished_;
    long long handedOn_ = 0;  // sheets 1 to this one are done with
    long long touched_ = 0;   // the last sheet a dot was put on
    std::vector<std::pair<long long, PrintedPage>> live_;
    PrintedPage spare_;
};

std::size_t readingOf(formats::Pins pins) { return pins == formats::Pins::Nine ? 0 : 1; }

}  // namespace

PageSize pageSize(Paper paper) {
    // Letter is 8.5 x 11 inches; A4 is 210 x 297 millimetres.
    if (paper == Paper::A4) return {2976, 4209};
    return {3060, 3960};
}

long long printStreamSheets(formats::PrinterByteSource& stream, Paper paper, SheetRange drawn,
                            const FinishedSheet& finished) {
    const PageSize size = pageSize(paper);
    const long long sheetUnits = static_cast<long long>(size.height) * kDownUnitsPerDot;
    Sheets sheets(size, drawn, finished);
    formats::PrinterCommandReader reader(stream);
    // The same command means n/72 inch on a 9-pin printer and n/60 on a 24-pin one, and the
    // stream says which printer it was made for only in its bit images: each command is the
    // printer's of the next bit image, and after the last one the printer stays what it was;
    // a stream without bit images is taken as a 24-pin printer's, like an unset printer type.
    // Until the next bit image tells, the head is followed both ways.
    Head heads[2];
    std::optional<formats::Pins> printer;
    constexpr formats::Pins kReadings[2] = {formats::Pins::Nine, formats::Pins::TwentyFour};
    formats::PrinterCommand command;
    while (reader.next(command)) {
        if (command.kind != formats::PrinterCommand::Kind::BitImage) {
            for (std::size_t reading = 0; reading < 2; ++reading)
                move(heads[reading], command, kReadings[reading], sheetUnits);
            continue;
        }
        printer = command.pins == 24 ? formats::Pins::TwentyFour : formats::Pins::Nine;
        Head& head = heads[readingOf(*printer)];
        // Nothing printed from here on reaches above the head.
        sheets.finishAbove(head.down / kDownUnitsPerDot);
        const int pitch = command.pins == 24 ? kTwentyFourPinPitch : kNinePinPitch;
        const int dotHeight = pitch / kDownUnitsPerDot;
        const int columnUnits = kAcrossUnits / command.dotsPerInch;
        const std::size_t bytesPerColumn = static_cast<std::size_t>(command.pins / 8);
        for (int column = 0; column < command.columns; ++column) {
            const std::uint8_t* bytes = command.columnBytes.data() + static_cast<std::size_t>(column) * bytesPerColumn;
            const long long x = (head.across + static_cast<long long>(column) * columnUnits) / kAcrossUnitsPerDot;
            const long long nextX = (head.across + static_cast<long long>(column + 1) * columnUnits) /
                                    kAcrossUnitsPerDot;
            // Where the columns stand further apart than the pins, a dot is as wide as its column
            // step, as the needles' dots touch on paper: solid black prints solid.
            const int dotWidth = static_cast<int>(std::max<long long>(dotHeight, nextX - x));
            for (int pin = 0; pin < command.pins; ++pin) {
                if (!((bytes[pin / 8] >> (7 - pin % 8)) & 1)) continue;
                sheets.dot(x, (head.down + static_cast<long long>(pin) * pitch) / kDownUnitsPerDot, dotWidth,
                           dotHeight);
            }
        }
        head.across += static_cast<long long>(command.columns) * columnUnits;
        heads[1 - readingOf(*printer)] = head;
    }
    return sheets.finish(heads[readingOf(printer.value_or(formats::Pins::TwentyFour))].down);
}

}  // namespace veldris::print
