// Loads a module from the folder the build wrote down, relative to the program's own file.
#include "host/modules/HostModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace veldris::host {

namespace {

std::filesystem::path moduleFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / VELDRIS_MODULE_DIR).lexically_normal();
}

}  // namespace

void* moduleSymbol(const char* module, const char* symbol, std::string& failure) {
    static std::mutex lock;
    static std::map<std::string, void*> loaded;
    std::lock_guard<std::mutex> guard(lock);
    void*& handle = loaded[module];
    const std::filesystem::path file = moduleFolder() / module;
    if (!handle) handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        // The loader's reason names the file.
        failure = std::string("cannot load ") + (reason ? reason : file.c_str());
        return nullptr;
    }
    void* address = ::dlsym(handle, symbol);
    if (!address) failure = file.string() + " lacks " + symbol;
    return address;
}

}  // namespace veldris::host
