#pragma once
// What the graph tests share: the graph maker run from a key script, its data read back from
// the file the chart menu saves, and keys for commands called directly.
#include <string>
#include <vector>

#include "host/headless/KeyScript.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {

// The keys of a key script, for a TestMachine.
inline std::vector<std::string> scriptKeys(const std::string& script) {
    std::vector<std::string> keys;
    for (const auto& item : host::parseKeyScript(script))
        if (item.kind == host::ScriptItem::Kind::Key) keys.push_back(item.key);
    return keys;
}

class GraphTest : public ProgramTest {
protected:
    std::string fileText(const std::string& name) const {
        if (!fileExists(name)) return "(no file)";
        const auto bytes = readFile(name);
        return std::string(bytes.begin(), bytes.end());
    }
    // Typed one-axis data after G, 1, K, then saved from the chart menu: the file's text.
    std::string typedOneAxis(const std::string& keys) {
        run("g1k" + keys + "sout{Enter}");
        return fileText("OUT.2AX");
    }
    std::string typedTwoAxis(const std::string& keys) {
        run("g2k" + keys + "sout{Enter}");
        return fileText("OUT.3AX");
    }
    // A file loaded (the first one the chooser lists), `keys` in its chart menu, then saved.
    std::string loadedOneAxis(const std::string& keys) {
        std::filesystem::remove(folder() / "OUT.2AX");  // else the chooser would list it first
        run("g1d{Enter}" + keys + "sout{Enter}");
        return fileText("OUT.2AX");
    }
    std::string loadedTwoAxis(const std::string& keys) {
        std::filesystem::remove(folder() / "OUT.3AX");
        run("g2d{Enter}" + keys + "sout{Enter}");
        return fileText("OUT.3AX");
    }
};

// Lines joined with the line ends the files have.
inline std::string fileLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace veldris::testing
