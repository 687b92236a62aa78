// Runs the convert verb: what each file is by its extension, then read, convert, write, on
// every processor. The names of the pictures and the lines that tell of each file keep the
// order the files were given in, whichever thread gets to a file first.
#include "host/ConvertVerb.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/FileBytes.h"
#include "host/FolderPictureNames.h"
#include "host/WorkPool.h"
#include "host/convert/PartImageConvert.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PictureKind.h"
#include "host/convert/PngCodec.h"

namespace veldris::host {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
// From this many files on, a progress line on a terminal shows how far the run is.
constexpr std::size_t kManyFiles = 8;
// A run of this many files or fewer converts them all before it writes any, and writes none
// when one fails; a longer one writes each file as it goes, holding a few at a time.
constexpr std::size_t kHeldFiles = kConvertHeldFiles;
// Threads enough for the processors; more only wait for the disk.
constexpr unsigned kMostThreads = 16;

// Kept for every file of the run, so kept small: the input is the command line's, the output
// named within the --to folder.
struct Conversion {
    const std::filesystem::path* input = nullptr;
    std::string output;               // a file name in the --to folder, else the path given
    bool needsAlias = false;          // a picture for the --to folder whose stem is no 8.3 name
    std::vector<std::uint8_t> bytes;  // what the output gets, until it is written
    std::string failure;              // why it was not converted or not written
    bool nameFailed = false;          // no name could be made for it: the command line's fault
    // An alias given once the picture is made, the turn-th of those in file order.
    std::optional<std::size_t> turn;
};

Conversion conversionOf(const std::filesystem::path& input, std::string output, bool needsAlias = false) {
    Conversion conversion;
    conversion.input = &input;
    conversion.output = std::move(output);
    conversion.needsAlias = needsAlias;
    return conversion;
}

// What a file becomes in the --to folder: pictures and part images .png files of their stem,
// PNGs pictures under 8.3 names as the program's own files are (an alias's name is given once
// the picture is made).
Conversion conversionInto(const std::filesystem::path& input) {
    if (pictureKindOf(input) != PictureKind::Png) return conversionOf(input, input.stem().string() + ".png");
    if (const auto own = FolderPictureNames::ownName(input)) return conversionOf(input, *own);
    return conversionOf(input, "alias.PIK", true);
}

std::filesystem::path outputPath(const Conversion& conversion, const CommandLine& line) {
    return line.toFolder ? *line.toFolder / conversion.output : std::filesystem::path(conversion.output);
}

std::vector<std::uint8_t> convertBytes(const Conversion& conversion, const CommandLine& line) {
    const PictureKind kind = pictureKindOf(*conversion.input);
    const std::vector<std::uint8_t> input = readFileBytes(*conversion.input, largestInputOf(kind));
    const TwoColourChoice choice{line.threshold, line.dither};
    switch (kind) {
        case PictureKind::Picture: return pictureFileToPng(input, line.aspect);
        case PictureKind::PartImage: return partImageToPng(input, line.aspect);
        default: break;
    }
    if (pictureKindOf(conversion.output) == PictureKind::PartImage) return pngToPartImage(input, choice);
    return pngToPictureFile(input, choice);
}

// The refusals that need no file read: kinds that do not convert, two files for one output,
// names no alias can be made of. Returns the message, empty when the run may go on.
std::string planFault(const std::vector<Conversion>& conversions, const CommandLine& line) {
    // Within the --to folder the names alone tell the files apart.
    std::set<std::string_view> outputs;
    for (const Conversion& conversion : conversions) {
        const PictureKind from = pictureKindOf(*conversion.input), to = pictureKindOf(conversion.output);
        if (from == PictureKind::Unknown || to == PictureKind::Unknown ||
            (from == PictureKind::Png) == (to == PictureKind::Png))
            return "convert makes .PIK pictures and .CGA part images into .png, and .png into either, not " +
                   conversion.input->filename().string() + " into " +
                   std::filesystem::path(conversion.output).filename().string();
        if (!conversion.needsAlias && !outputs.insert(conversion.output).second)
            return "two files would both be written to " + outputPath(conversion, line).string();
        if (conversion.needsAlias && !FolderPictureNames::canAlias(*conversion.input))
            return "no 8.3 name can stand for " + conversion.input->filename().string() + " (nothing written)";
    }
    return {};
}

// One run of the verb over its files, on the threads of `pool`.
class ConvertRun {
public:
    ConvertRun(const CommandLine& line, std::vector<Conversion>& conversions, std::ostream& output,
               std::ostream& messages, bool onTerminal)
        : line_(line),
          conversions_(conversions),
          output_(output),
          messages_(messages),
          showProgress_(onTerminal && conversions.size() >= kManyFiles),
          pool_(static_cast<unsigned>(
              std::min<std::size_t>({WorkPool::processors(), kMostThreads, conversions.size()}))) {
        if (line.toFolder) {
            names_.emplace(*line.toFolder);
            // No alias takes a name this run writes.
            for (const Conversion& conversion : conversions)
                if (!conversion.needsAlias && pictureKindOf(conversion.output) == PictureKind::Picture)
                    names_->take(conversion.output);
            nameBeforeConverting();
        }
    }

    // Every file converted, then named, then written: nothing is written when one fails.
    int holdingAll();
    // Each file converted, named in its turn and written as it goes.
    int oneByOne();

private:
    // The aliases, in file order, up to the first that depends on what its picture holds: that
    // one and every alias after it are given in turn once their pictures are made.
    void nameBeforeConverting();
    void convert(Conversion& conversion);
    // Gives an alias its name, or the failure that none can be made.
    void name(Conversion& conversion);
    void write(Conversion& conversion);
    bool makeFolder();
    // What became of a file: its failure, or the name of a picture made (called in file order).
    void report(const Conversion& conversion);
    // The progress line, with printing_ held: "converting 12 of 40" rewritten in place, blanked
    // out before a line of its own, left on its own line at the end.
    void stepProgress();
    void clearProgress();
    void endProgress();

    const CommandLine& line_;
    std::vector<Conversion>& conversions_;
    std::ostream& output_;
    std::ostream& messages_;
    const bool showProgress_;
    std::optional<FolderPictureNames> names_;
    WorkPool pool_;

    std::mutex printing_;  // the output and messages streams, the progress line
    std::size_t converted_ = 0;
    std::string progressText_;
    int status_ = kDone;

    // In oneByOne: the files named so far and those told of, in file order.
    std::mutex turn_;
    std::condition_variable namedOne_;
    std::size_t named_ = 0;
    std::size_t reported_ = 0;
    std::vector<bool> finished_;
};

void ConvertRun::convert(Conversion& conversion) {
    if (!conversion.nameFailed) {
        try {
            conversion.bytes = convertBytes(conversion, line_);
        } catch (const std::exception& failure) {
            conversion.failure = conversion.input->string() + ": " + failure.what();
        }
    }
    std::lock_guard<std::mutex> lock(printing_);
    ++converted_;
    stepProgress();
}

void ConvertRun::nameBeforeConverting() {
    std::size_t later = 0;
    for (Conversion& conversion : conversions_) {
        if (!conversion.needsAlias) continue;
        if (later == 0) {
            const FolderPictureNames::Choice choice = names_->aliasBeforeConverting(*conversion.input);
            if (choice.alias) {
                conversion.output = *choice.alias;
                continue;
            }
            if (!choice.needsPicture) {
                conversion.failure = "no 8.3 name can stand for " + conversion.input->filename().string();
                conversion.nameFailed = true;
                continue;
            }
        }
        conversion.turn = later++;
    }
}

void ConvertRun::name(Conversion& conversion) {
    if (!conversion.turn || !conversion.failure.empty()) return;
    if (const auto alias = names_->aliasFor(*conversion.input, conversion.bytes)) {
        conversion.output = *alias;
        return;
    }
    conversion.failure = "no 8.3 name can stand for " + conversion.input->filename().string();
    conversion.nameFailed = true;
}

void ConvertRun::write(Conversion& conversion) {
    if (conversion.failure.empty()) {
        try {
            writeFileBytes(outputPath(conversion, line_), conversion.bytes);
        } catch (const FileBytesError& failure) {
            conversion.failure = failure.what();
        }
    }
    std::vector<std::uint8_t>().swap(conversion.bytes);  // the memory goes, not only the bytes
}

bool ConvertRun::makeFolder() {
    if (!line_.toFolder) return true;
    std::error_code error;
    std::filesystem::create_directories(*line_.toFolder, error);
    if (!error) return true;
    messages_ << "veldris: cannot make folder " << line_.toFolder->string() << ": " << error.message() << '\n';
    return false;
}

void ConvertRun::report(const Conversion& conversion) {
    if (!conversion.failure.empty()) {
        clearProgress();
        messages_ << "veldris: " << conversion.failure << '\n';
        status_ = kFailure;
    } else if (line_.toFolder && pictureKindOf(conversion.output) == PictureKind::Picture) {
        // A picture's name in the folder is made, not given: the user learns what it is.
        clearProgress();
        output_ << conversion.input->string() << " -> " << outputPath(conversion, line_).string() << '\n';
    }
}

void ConvertRun::stepProgress() {
    if (!showProgress_) return;
    progressText_ = "converting " + std::to_string(converted_) + " of " + std::to_string(conversions_.size());
    messages_ << '\r' << progressText_ << std::flush;
}

void ConvertRun::clearProgress() {
    if (progressText_.empty()) return;
    messages_ << '\r' << std::string(progressText_.size(), ' ') << '\r' << std::flush;
    progressText_.clear();
}

void ConvertRun::endProgress() {
    if (!progressText_.empty()) messages_ << '\n';
    progressText_.clear();
}

int ConvertRun::holdingAll() {
    const std::size_t count = conversions_.size();
    pool_.run(count, [&](std::size_t i) { convert(conversions_[i]); });
    endProgress();
    // Tells of every file that `failed`, if any did: then none is written.
    const auto toldFailures = [&](const auto& failed) {
        bool any = false;
        for (const Conversion& conversion : conversions_) {
            if (!failed(conversion)) continue;
            messages_ << "veldris: " << conversion.failure << " (nothing written)\n";
            any = true;
        }
        return any;
    };
    if (toldFailures([](const Conversion& c) { return !c.failure.empty() && !c.nameFailed; })) return kFailure;
    for (Conversion& conversion : conversions_) name(conversion);
    if (toldFailures([](const Conversion& c) { return c.nameFailed; })) return kUsage;
    if (!makeFolder()) return kFailure;
    pool_.run(count, [&](std::size_t i) { write(conversions_[i]); });
    for (const Conversion& conversion : conversions_) report(conversion);
    return status_;
}

// The pool hands the files out in their order, so every file before one that waits for its turn
// to be named is in another thread's hands and gets its name first: the names are those one
// thread would give. Only those files wait; what is told of a file waits for the files before
// it, told by whichever thread finishes the last of them.
int ConvertRun::oneByOne() {
    if (!makeFolder()) return kFailure;
    finished_.assign(conversions_.size(), false);
    pool_.run(conversions_.size(), [&](std::size_t i) {
        Conversion& conversion = conversions_[i];
        convert(conversion);
        if (conversion.turn) {
            {
                std::unique_lock<std::mutex> lock(turn_);
                namedOne_.wait(lock, [&] { return named_ == *conversion.turn; });
                name(conversion);
                ++named_;
            }
            namedOne_.notify_all();
        }
        const bool failedBefore = !conversion.failure.empty();
        write(conversion);
        if (failedBefore) conversion.failure += " (not written)";
        std::lock_guard<std::mutex> lock(turn_);
        finished_[i] = true;
        std::lock_guard<std::mutex> printing(printing_);
        for (; reported_ < conversions_.size() && finished_[reported_]; ++reported_) report(conversions_[reported_]);
    });
    endProgress();
    return status_;
}

}  // namespace

int runConvert(const CommandLine& line, std::ostream& output, std::ostream& messages, bool onTerminal) {
    std::vector<Conversion> conversions;
    if (line.toFolder) {
        conversions.reserve(line.files.size());
        for (const auto& input : line.files) conversions.push_back(conversionInto(input));
    } else {
        conversions.push_back(conversionOf(line.files[0], line.files[1].string()));
    }
    if (const std::string fault = planFault(conversions, line); !fault.empty()) {
        messages << "veldris: " << fault << '\n';
        return kUsage;
    }
    // The threads keep the memory they free for their next file, large images included:
    // returning it to the system after every file makes the kernel flush the TLB of every
    // processor the threads run on, which cost more than the conversions themselves.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ConvertRun run(line, conversions, output, messages, onTerminal);
    return conversions.size() <= kHeldFiles ? run.holdingAll() : run.oneByOne();
}

}  // namespace veldris::host
