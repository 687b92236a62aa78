// VELDRIS in a web page: the page passes its options as the program's arguments.
#include <string>
#include <vector>

#include "host/web/RunInPage.h"

int main(int argc, char** argv) {
    return veldris::host::web::runInPage(std::vector<std::string>(argv + 1, argv + argc));
}
