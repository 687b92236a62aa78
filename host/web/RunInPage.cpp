#include "host/web/RunInPage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "host/headless/ScreenText.h"
#include "host/web/PageCalls.h"
#include "host/web/PageHost.h"
#include "host/web/PageTone.h"
#include "platform/Clock.h"
#include "platform/DeviceError.h"
#include "platform/Machine.h"
#include "program/Program.h"

namespace veldris::host::web {

namespace {

const platform::Machine* running = nullptr;

}  // namespace

int runInPage(const std::vector<std::string>& arguments) {
    std::vector<std::string> tailWords;
    // The command tail of the single character 255 skips the title, as on the command line.
    if (std::find(arguments.begin(), arguments.end(), "--no-title") != arguments.end()) tailWords = {"\xff"};
    // The runtime starts with a mask that takes every permission away from new files; the
    // program's files are made readable and writable as on the desktop.
    ::umask(022);
    // The host and the machine live as long as the page: the browser's callbacks point at them.
    static PageHost host;
    static platform::RealClock clock;
    static PageTone tone;
    static auto machine = std::make_unique<platform::Machine>(host, clock, tone, "LPT1.PRN");
    host.attach(machine->screen);
    running = machine.get();
    int status = 0;
    try {
        status = program::runProgram(*machine, tailWords);
    } catch (const platform::ProgramEnd& end) {
        status = end.status;
    }
    host.show();
    pageKeepFiles();
    pageProgramEnded(status);
    return status;
}

}  // namespace veldris::host::web

extern "C" EMSCRIPTEN_KEEPALIVE const char* veldrisScreenText() {
    static std::string text;
    text = veldris::host::web::running ? veldris::host::screenText(veldris::host::web::running->screen) : "";
    return text.c_str();
}
