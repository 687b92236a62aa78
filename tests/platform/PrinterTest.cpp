#include "platform/Printer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/DeviceError.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/platform/Unprivileged.h"

namespace veldris::platform {
namespace {

using PrinterTest = testing::ScratchFolderTest;

int errorOfJob(Printer& printer, std::string_view bytes) {
    try {
        printer.write(bytes);
        printer.endJob();
    } catch (const DeviceError& e) {
        return e.number();
    }
    return 0;
}

struct JobFailure {
    int number = 0;
    std::string cause;
};

JobFailure failureOfJob(Printer& printer, std::string_view bytes) {
    try {
        printer.write(bytes);
        printer.endJob();
    } catch (const DeviceError& e) {
        return {e.number(), e.cause()};
    }
    return {};
}

TEST_F(PrinterTest, JobsAreAppendedWithTheirBytesUnchanged) {
    put("LPT1.PRN", "earlier ");
    Printer printer;
    printer.write("AB");
    printer.lineEnd();
    printer.write(std::string("\x1b*\x05\x00\xff\n", 6));
    printer.endJob();
    EXPECT_EQ(contents("LPT1.PRN"), std::string("earlier AB\r\n\x1b*\x05\x00\xff\n", 18));
    printer.write("second");
    printer.endJob();
    EXPECT_EQ(contents("LPT1.PRN"), std::string("earlier AB\r\n\x1b*\x05\x00\xff\nsecond", 24));
}

TEST_F(PrinterTest, ALongLineGetsNoLineBreaksOfItsOwn) {
    Printer printer("OUT.PRN");
    const std::string row(2000, '\x7f');
    printer.write(row);
    printer.endJob();
    EXPECT_EQ(contents("OUT.PRN"), row);
}

TEST_F(PrinterTest, AJobWithoutBytesCreatesNothing) {
    Printer printer;
    printer.endJob();
    EXPECT_TRUE(entries().empty());
}

TEST_F(PrinterTest, APrinterThatCannotBeOpenedIsUnavailableAndSaysWhy) {
    std::filesystem::create_directory("folder");
    struct Case {
        const char* target;
        const char* cause;
    };
    for (const Case& c : {Case{"folder", "a folder is in the way"}, Case{"missing/LPT1.PRN", "no such folder"}}) {
        Printer printer(c.target);
        const JobFailure failure = failureOfJob(printer, "x");
        EXPECT_EQ(failure.number, error::DeviceUnavailable) << c.target;
        EXPECT_EQ(failure.cause, c.cause) << c.target;
    }
}

TEST_F(PrinterTest, APrinterFileThatCannotBeWrittenIsPermissionDenied) {
    put("LPT1.PRN", "earlier");
    ::chmod("LPT1.PRN", 0444);
    testing::handToUnprivilegedUser(folder().string());
    VELDRIS_EXPECT_IN_CHILD(true, [] {
        Printer printer;
        const JobFailure failure = failureOfJob(printer, "x");
        std::string failures;
        if (failure.number != error::DeviceUnavailable) failures += "number " + std::to_string(failure.number) + "; ";
        if (failure.cause != "permission denied") failures += "cause \"" + failure.cause + "\"; ";
        return failures;
    });
}

TEST_F(PrinterTest, APrinterThatCannotTakeTheBytesFailsWithDeviceIoError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (std::size_t size : {1u, 100000u}) {
        // The device is written in place: it is only opened and written, never replaced or cut.
        Printer printer("/dev/full");
        const JobFailure failure = failureOfJob(printer, std::string(size, 'x'));
        EXPECT_EQ(failure.number, error::DeviceIoError) << size;
        EXPECT_EQ(failure.cause, "disk full") << size;
    }
}

// A pipe nobody reads would keep the open waiting for ever: it is a printer off line at once.
TEST_F(PrinterTest, APipeThatNobodyReadsIsAPrinterOffLine) {
    ASSERT_EQ(::mkfifo("LPT1.PRN", 0600), 0);
    Printer printer;
    const JobFailure failure = failureOfJob(printer, "x");
    EXPECT_EQ(failure.number, error::DeviceUnavailable);
    EXPECT_EQ(failure.cause, "nobody reads it");
    EXPECT_TRUE(std::filesystem::is_fifo("LPT1.PRN")) << "the pipe stays a pipe";
}

// A pipe with a reader gets the bytes as they are written; a reader that goes away makes the
// next write fail as an off-line printer, and does not end the program.
TEST_F(PrinterTest, APipeGetsTheJobAndAReaderThatLeavesIsAPrinterOffLine) {
    ASSERT_EQ(::mkfifo("LPT1.PRN", 0600), 0);
    const int reader = ::open("LPT1.PRN", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Printer printer;
    printer.write("job");
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 3);
    EXPECT_EQ(std::string(got), "job");
    ::close(reader);
    const JobFailure failure = failureOfJob(printer, "more");
    EXPECT_EQ(failure.number, error::DeviceIoError);
    EXPECT_EQ(failure.cause, "nobody reads it");
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no broken-pipe signal is left to end the program";
}

// A job that fails part of the way is taken back out of the printer file, so that the file
// holds whole jobs only and the next job does not land behind a torn one.
TEST_F(PrinterTest, AJobThatFailsPartOfTheWayIsCutBackToWhereItBegan) {
    put("LPT1.PRN", "earlier job");
    // The host lets no file grow beyond 1000 bytes, as a disk that fills up; the limit and the
    // ignored signal end with the child.
    VELDRIS_EXPECT_IN_CHILD(false, [] {
        rlimit small{};
        if (::getrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no file-size limit to read");
        small.rlim_cur = 1000;
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("cannot set the file-size limit");
        std::string failures;
        Printer printer;
        printer.write(std::string(600, 'a'));
        const JobFailure failure = failureOfJob(printer, std::string(600, 'b'));
        if (failure.number != error::DeviceIoError) failures += "number " + std::to_string(failure.number) + "; ";
        if (failure.cause != "file too large") failures += "cause \"" + failure.cause + "\"; ";
        if (contents("LPT1.PRN") != "earlier job")
            failures += "the file holds " + std::to_string(contents("LPT1.PRN").size()) + " bytes; ";
        if (failureOfJob(printer, "next").number != 0) failures += "the next job failed; ";
        if (contents("LPT1.PRN") != "earlier jobnext") failures += "the next job is not appended; ";
        return failures;
    });
}

TEST_F(PrinterTest, AJobLeftUnfinishedIsTakenBack) {
    put("LPT1.PRN", "earlier job");
    {
        Printer printer;
        printer.write("half a job");
    }
    EXPECT_EQ(contents("LPT1.PRN"), "earlier job");
}

TEST_F(PrinterTest, AfterAFailedJobTheNextJobOpensThePrinterAgain) {
    Printer printer("missing/LPT1.PRN");
    EXPECT_EQ(errorOfJob(printer, "lost"), error::DeviceUnavailable);
    std::filesystem::create_directory("missing");
    EXPECT_EQ(errorOfJob(printer, "kept"), 0);
    EXPECT_EQ(contents("missing/LPT1.PRN"), "kept");
}

}  // namespace
}  // namespace veldris::platform
