#include "platform/Printer.h"

#include "platform/DeviceError.h"
#include "tests/platform/ScratchFolder.h"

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

TEST_F(PrinterTest, APrinterThatCannotBeOpenedIsUnavailable) {
    std::filesystem::create_directory("folder");
    for (const char* target : {"folder", "missing/LPT1.PRN"}) {
        Printer printer(target);
        EXPECT_EQ(errorOfJob(printer, "x"), error::DeviceUnavailable) << target;
    }
}

TEST_F(PrinterTest, APrinterThatCannotTakeTheBytesFailsWithDeviceIoError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (std::size_t size : {1u, 100000u}) {  // found when the job ends, or while writing
        Printer printer("/dev/full");
        EXPECT_EQ(errorOfJob(printer, std::string(size, 'x')), error::DeviceIoError) << size;
    }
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
