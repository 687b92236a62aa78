// Reads the command line: the program's options, or a verb and its own.
#include "host/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "host/ConvertVerb.h"
#include "host/PrintPreviewVerb.h"
#include "host/convert/PictureKind.h"
#include "platform/TextForms.h"

namespace veldris::host {

namespace {

// The command tail that skips the title screen.
const std::string kNoTitleTail = "\xff";
const std::string kPdfPrinterPrefix = "pdf:";

// Paper names match exactly, lower case included, so "A4" is refused. A refused name leaves
// line.paper as it was and sets line.error, and that error is what makes both parsing loops stop.
bool readPaper(const std::string& name, CommandLine& line) {
    if (name == "letter")
        line.paper = print::Paper::Letter;
    else if (name == "a4")
        line.paper = print::Paper::A4;
    else
        line.error = "--paper is letter or a4, not " + name;
    return line.error.empty();
}

// The whole text must be one decimal number. from_chars skips no blanks and takes no plus sign, so
// " 5" and "+5" are refused along with the empty text.
void readThreshold(const std::string& text, CommandLine& line) {
    int value = -1;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three refusals meet here. "12x" parses as 12 but stops before the x, so end falls short of
    // the text's end; a number too large for int comes back as a failure; "-1" and "256" parse in
    // full and fall to the range test. Both 0 and 255 are accepted.
    if (failure != std::errc() || end != text.data() + text.size() || value < 0 || value > 255)
        line.error = "--threshold is a grey level from 0 to 255, not " + text;
    else
        line.threshold = value;
}

// "1280x960", or with the multiplication sign "1280×960".
void readWindowSize(const std::string& text, CommandLine& line) {
    // These two bytes are the multiplication sign in UTF-8. It is looked for first, and its length
    // is kept so that the height starts after both bytes: in "1280×960" at is 4 and the height
    // begins at byte 6, while in "1280x960" it begins at byte 5.
    const std::string times = "\xC3\x97";
    std::size_t at = text.find(times);
    std::size_t length = times.size();
    if (at == std::string::npos) {
        at = text.find_first_of("xX");
        length = 1;
    }
    int width = 0, height = 0;
    // Without a separator at is npos, and begin + at would point far outside the text, so the
    // pointers are made only when one was found.
    bool good = at != std::string::npos;
    if (good) {
        const char* begin = text.data();
        const char* middle = begin + at;
        const char* end = begin + text.size();
        const auto [widthEnd, widthFailure] = std::from_chars(begin, middle, width);
        const auto [heightEnd, heightFailure] = std::from_chars(middle + length, end, height);
        // Each number has to fill its side completely. "1280x" fails because the height is empty,
        // and "1280x960x2" fails because the height stops at the second x.
        good = widthFailure == std::errc() && widthEnd == middle && heightFailure == std::errc() && heightEnd == end;
    }
    // Width and height are tested separately and the limits themselves are allowed. The sizes in
    // the message are written out by hand, so they must change together with kSmallestWindowSize
    // and kLargestWindowSide.
    if (!good || width < kSmallestWindowSize.width || height < kSmallestWindowSize.height ||
        width > kLargestWindowSide || height > kLargestWindowSide)
        line.error = "--window-size is WIDTHxHEIGHT from 320x240 to 8192x8192, not " + text;
    else
        line.windowSize = {width, height};
}

// A sheet ("3") or sheets ("2-5"), numbered from 1.
void readPages(const std::string& text, CommandLine& line) {
    // Accepts a piece only when it is digits to its end and at least 1, so "0", "" and "5x" all
    // fail. The number is stored even when the piece is then refused, so callers must go by the
    // returned bool.
    auto number = [](std::string_view digits, long long& value) {
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && failure == std::errc() && end == digits.data() + digits.size() && value >= 1;
    };
    // The first dash splits the text, which leaves any further dash in the second piece: "2-5-7"
    // gives "2" and "5-7", and the latter is refused. "-3" and "3-" fail on their empty piece.
    // Without a dash the same text is read twice, so "3" becomes the range 3 to 3.
    const std::size_t dash = text.find('-');
    print::SheetRange pages;
    const bool read = dash == std::string::npos ? number(text, pages.first) && number(text, pages.last)
                                                : number(std::string_view(text).substr(0, dash), pages.first) &&
                                                      number(std::string_view(text).substr(dash + 1), pages.last);
    // read is tested first because a failed first number leaves pages.last unread. Equal ends such
    // as "3-3" pass; "5-2" does not.
    if (!read || pages.last < pages.first)
        line.error = "--pages is a sheet or sheets from the first to the last, as 3 or 2-5, not " + text;
    else
        line.pages = pages;
}

// The word after option i, which it takes (i moves on to it); nothing, and an error in the
// line, when the option is the last word.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& line) {
    // The next word is taken whatever it looks like: in "--paper --help" the paper is "--help",
    // which readPaper then refuses. The bound check comes before i moves, so the index never
    // passes the last word.
    if (i + 1 >= arguments.size()) {
        line.error = arguments[i] + " needs a value";
        return std::nullopt;
    }
    return arguments[++i];
}

// Works in two steps: the words are sorted into options and files until the first error, then the
// combination as a whole is checked. arguments[0] is read without a test, so callers must pass a
// list that starts with the verb.
CommandLine parseVerb(Verb verb, const std::vector<std::string>& arguments) {
    CommandLine line;
    line.verb = verb;
    const std::string name = arguments[0];
    for (std::size_t i = 1; i < arguments.size() && line.error.empty(); ++i) {
        const std::string& word = arguments[i];
        // Takes i by reference, so the loop's own ++i then goes on past the value. word stays
        // bound to the option itself after i has moved.
        auto value = [&] { return optionValue(arguments, i, line); };
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (verb == Verb::Convert && word == "--aspect") {
            line.aspect = true;
        } else if (verb == Verb::Convert && word == "--dither") {
            line.dither = true;
        } else if (verb == Verb::Convert && word == "--threshold") {
            // When the value is missing, optionValue has already set the error, so nothing more is
            // needed here and the loop condition ends the run.
            if (auto text = value()) readThreshold(*text, line);
        } else if (verb == Verb::Convert && word == "--to") {
            if (auto folder = value()) line.toFolder = *folder;
        } else if (verb == Verb::PrintPreview && word == "--paper") {
            if (auto paper = value()) readPaper(*paper, line);
        } else if (verb == Verb::PrintPreview && word == "--pages") {
            if (auto pages = value()) readPages(*pages, line);
        } else if (word.size() > 1 && word[0] == '-') {
            // An option that belongs to the other verb also ends here, as --paper after convert
            // does, because each branch above tests the verb too. A lone "-" has only one
            // character and is kept as a file name.
            line.error = "unknown option " + word + " of " + name;
        } else {
            // The order is kept because it carries meaning: without --to, runConvert reads
            // files[0] as the input and files[1] as the output.
            line.files.emplace_back(word);
        }
    }
    // Help skips the checks below, so "convert --help" is not refused for naming no files.
    if (!line.error.empty() || line.help) return line;
    // threshold is an optional and is tested for being given, not for its value, so "--threshold
    // 0" conflicts with --dither as well.
    if (line.dither && line.threshold) {
        line.error = "--threshold and --dither cannot be given together";
    } else if (verb == Verb::PrintPreview && line.files.size() != 2) {
        line.error = "print-preview takes a printer file and a page file (.pdf or .png)";
    } else if (verb == Verb::Convert && line.toFolder && line.files.empty()) {
        line.error = "convert needs the files to convert";
    } else if (verb == Verb::Convert && !line.toFolder && line.files.size() != 2) {
        // runConvert indexes files[0] and files[1] without checking when there is no --to, so it
        // depends on this count being exactly two.
        line.error = "convert takes one file and the file to write, or files and --to FOLDER";
    }
    return line;
}

// A picture file, a PNG or a part image: what the program opens on page 1.
bool isPictureWord(const std::string& word) {
    // The word's last four letters, not its path's extension: "dir/.png" is a picture here.
    if (word.size() < 5) return false;
    // The length test above keeps size() - 4 from wrapping below zero. "A.PIK" has 5 characters
    // and gives ".PIK"; the bare word ".PIK" has 4 and is turned away before this.
    return pictureKindOfExtension(std::string_view(word).substr(word.size() - 4)) != PictureKind::Unknown;
}

// Used only to suggest a verb. parseCommandLine compares with its own literals, and
// unknownFirstWord spells the verbs out in its message, so a new verb has to be added in all three
// places.
constexpr const char* kVerbs[] = {"convert", "print-preview"};

// Letters to change, add or take away to make one word the other.
std::size_t editDistance(const std::string& a, const std::string& b) {
    // Two rows of the edit table are enough, since a cell needs only its own row and the one
    // above. previous[j] is the cost of turning the letters of a handled so far into the first j
    // letters of b; with none handled, that is j additions.
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Turning i letters into an empty word takes i removals.
        current[0] = i;
        // The cheapest of three ways: remove a letter of a, add a letter of b, or pair the two
        // letters, which costs 1 only when they differ. "convrt" against "convert" comes to 1, for
        // the added e.
        for (std::size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        // The finished row becomes previous, which is why the result is read from previous after
        // the loop. That also holds for an empty a, where the loop never runs and the answer is
        // b.size().
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// A first word that is no picture and no verb is a mistake (a verb mistyped, a file of
// another kind), never a command tail: the program would start as if nothing had been asked.
std::string unknownFirstWord(const std::string& word) {
    std::string message = word + " is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, print-preview)";
    // Two edits still count as a slip: "convrt" is 1 away from convert and gets the suggestion,
    // while an unrelated word gets the plain message. The first verb within reach is the one
    // named.
    constexpr std::size_t kCloseEnough = 2;
    for (const char* verb : kVerbs)
        if (editDistance(platform::capitals(word), platform::capitals(verb)) <= kCloseEnough)
            return message + "; did you mean " + verb + "?";
    return message;
}

}  // namespace

// A verb counts only as the first word and only in this exact spelling; anything else goes through
// the program's own options below. These may stand before, between or after the picture and the
// tail words, and parsing stops at the first error.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments[0] == "convert") return parseVerb(Verb::Convert, arguments);
    if (!arguments.empty() && arguments[0] == "print-preview") return parseVerb(Verb::PrintPreview, arguments);
    CommandLine line;
    // Only noted during the loop and applied after it, so that --no-title works the same wherever
    // it stands among the words.
    bool noTitle = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto value = [&] { return optionValue(arguments, i, line); };
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--no-title") {
            noTitle = true;
        } else if (word == "--headless") {
            line.headless = true;
        } else if (word == "--own-folder") {
            line.ownFolder = true;
        } else if (word == "--printer") {
            if (auto path = value()) {
                // A plain path clears a PDF named by an earlier --printer. The other way round
                // nothing is cleared: a pdf: value after a plain path leaves that path in
                // line.printer and sets printerPdf beside it.
                if (path->starts_with(kPdfPrinterPrefix)) {
                    // "pdf:out.pdf" leaves "out.pdf". The bare "pdf:" leaves an empty path, which
                    // is refused on the next line. The prefix is matched in lower case only.
                    line.printerPdf = path->substr(kPdfPrinterPrefix.size());
                    if (line.printerPdf->empty()) line.error = "--printer pdf: needs a file name";
                } else {
                    line.printer = *path;
                    line.printerPdf.reset();
                }
            }
        } else if (word == "--paper") {
            if (auto paper = value()) readPaper(*paper, line);
        } else if (word == "--aspect") {
            line.aspect = true;
        } else if (word == "--threshold") {
            if (auto text = value()) readThreshold(*text, line);
        } else if (word == "--dither") {
            line.dither = true;
        } else if (word == "--keys") {
            if (auto file = value()) line.keysFile = *file;
        } else if (word == "--keys-text") {
            if (auto text = value()) line.keysText = *text;
        } else if (word == "--screenshot") {
            if (auto file = value()) line.screenshot = *file;
        } else if (word == "--tones") {
            if (auto file = value()) line.tonesFile = *file;
        } else if (word == "--window-size") {
            if (auto size = value()) readWindowSize(*size, line);
        } else if (word == "--scale") {
            if (auto mode = value()) {
                if (*mode == "sharp")
                    line.scale = ScaleMode::Sharp;
                else if (*mode == "integer")
                    line.scale = ScaleMode::Integer;
                else
                    line.error = "--scale is sharp or integer, not " + *mode;
            }
        } else if (word.size() > 1 && word[0] == '-') {
            // Tail words are held to this too: after a picture, "-x" is an unknown option and not
            // part of the tail. A lone "-" goes on to the tests below.
            line.error = "unknown option " + word;
        } else if (isPictureWord(word)) {
            // This test comes before the tail's, so a second picture name is an error even where
            // it was meant as a tail word, as in "A.PIK B.PIK".
            if (line.picture)
                line.error = "only one picture can be opened: " + word;
            else
                line.picture = word;
        } else if (!line.picture && line.tailWords.empty() && word != kNoTitleTail) {
            // Reached only while there is neither a picture nor a tail word. The title-skipping
            // tail is let through as a first word, and once it or a picture is there, further
            // plain words join the tail in order.
            line.error = unknownFirstWord(word);
        } else {
            line.tailWords.push_back(word);
        }
        // Leaving at once keeps the first error from being overwritten by a later word. --help
        // does not end the loop, so "--help --bogus" returns with both help and error set.
        if (!line.error.empty()) return line;
    }
    // Conflicts are looked for once all words are read, since the two options can come in either
    // order.
    if (line.keysFile && line.keysText) {
        line.error = "--keys and --keys-text cannot be given together";
        return line;
    }
    if (line.dither && line.threshold) {
        line.error = "--threshold and --dither cannot be given together";
        return line;
    }
    // A key script turns headless on by itself. The reverse is not demanded here: --headless
    // without a script passes.
    if (line.keysFile || line.keysText) line.headless = true;
    // Replaces the whole tail instead of adding to it, so in "A.PIK WORD --no-title" the tail word
    // is dropped.
    if (noTitle) line.tailWords = {kNoTitleTail};
    return line;
}

// The two limits spliced in with std::to_string follow their constants. The other numbers, the
// defaults and the option names are plain text, so a change to the parsing above has to be carried
// over here by hand.
std::string usageText() {
    return "usage: veldris [PICTURE.PIK|IMAGE.png|PART.CGA [TAIL...]] [--no-title]\n"
           "               [--printer PATH | --printer pdf:FILE] [--threshold N | --dither]\n"
           "               [--headless --keys FILE | --keys-text TEXT]\n"
           "               [--screenshot FILE.png] [--aspect] [--tones FILE] [--scale sharp|integer]\n"
           "               [--window-size WxH]\n"
           "               [--paper letter|a4] [--own-folder] [--help] [--version]\n"
           "       veldris convert [--aspect] [--threshold N | --dither] IN OUT\n"
           "       veldris convert [--aspect] [--threshold N | --dither] IN... --to FOLDER/\n"
           "       veldris print-preview [--paper letter|a4] [--pages A-B] PRINTER-FILE PAGE.pdf|PAGE.png\n"
           "\n"
           "  PICTURE.PIK        start in the picture's folder with the picture on page 1\n"
           "  IMAGE.png          the same with the PNG on page 1, converted as convert does\n"
           "  PART.CGA           the same with the part image at its own size, centred\n"
           "  TAIL...            the command tail handed to the program\n"
           "  --no-title         start without the title screen\n"
           "  --printer PATH     where printed output goes (default LPT1.PRN)\n"
           "  --printer pdf:FILE every print job as a printer would print it, into a PDF\n"
           "  --paper letter|a4  the paper of the PDF and of print-preview (default letter)\n"
           "  --headless         run without a window, keys from a key script\n"
           "  --keys FILE        the key script (- for standard input); implies --headless\n"
           "  --keys-text TEXT   the key script given on the command line; implies --headless\n"
           "  --screenshot FILE  write the last screen as a PNG when the program ends\n"
           "  --aspect           screenshots and {png FILE} at the monitor's 4:3 (1280 x 960)\n"
           "  --threshold N      PNGs opened or dropped: grey levels above N are lit\n"
           "  --dither           PNGs opened or dropped: Floyd-Steinberg dithering\n"
           "  --tones FILE       headless: write each tone played as \"frequency duration\"\n"
           "  --scale sharp      window: even pixels, softened by at most one screen pixel (default)\n"
           "  --scale integer    window: whole-number blocks only, with a black border (whole\n"
           "                     pixels at the cost of the 4:3 shape)\n"
           "  --window-size WxH  the window's first size, and the size {view FILE} writes\n"
           "                     (default 1280x960)\n"
           "  --own-folder       without a picture, work in VELDRIS of the pictures folder\n"
           "                     (~/Pictures/VELDRIS), made when missing; the desktop's way\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "\n"
           "verbs:\n"
           "  convert            a picture (.PIK) or part image (.CGA) to PNG, or a PNG to a\n"
           "                     picture: fitted into 640 x 200 with the monitor's pixel shape\n"
           "    --aspect         PNG at 1280 x 960 as the window shows it, not at 640 x 200\n"
           "    --threshold N    grey levels above N (0-255) are lit (default: the image's mean)\n"
           "    --dither         Floyd-Steinberg dithering instead of a threshold\n"
           "    --to FOLDER      convert every file given into FOLDER (.PIK/.CGA to .png,\n"
           "                     .png to .PIK), on every processor; up to " +
           std::to_string(kConvertHeldFiles) +
           " files are all\n"
           "                     converted before any is written, and none is when one\n"
           "                     fails; more are written as they go, one that fails left out\n"
           "  print-preview      the printer's bytes as the paper would show them, as a PDF\n"
           "                     (one page per printed page) or PNG (further pages NAME-2.png, ...)\n"
           "    --pages A-B      only sheets A to B (or A alone); at most " +
           std::to_string(kMostSheetsWritten) + " sheets a run\n";
}

}  // namespace veldris::host
