// A key script of any text: read, or refused with a message that says where.
#include "fuzz/FuzzSupport.h"
#include "host/headless/KeyScript.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const host::ScriptItem& item : host::parseKeyScript({reinterpret_cast<const char*>(data), size}))
            if (item.kind == host::ScriptItem::Kind::Key) fuzz::require(!item.key.empty(), "a key is never empty");
    } catch (const host::KeyScriptError& refused) {
        fuzz::require(std::string(refused.what()).find("line") != std::string::npos, "a refusal names the line");
    }
    return 0;
}
