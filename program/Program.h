#pragma once
// The program from start-up to its end, on whatever machine the host built.
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace veldris::program {

// Runs start-up and the main loop until the program ends; returns the exit status. Memory that
// runs out anywhere ends it as any fatal error does: the pages rescued, error 7 shown, status 1.
// `tailWords` are the command-line words that make up the command tail.
// `startPicture`, when not empty, names a file of the current folder shown on page 1: a picture
// file, or a file from outside that the host makes a picture of (a PNG, a part image).
int runProgram(platform::Machine& machine, const std::vector<std::string>& tailWords,
               const std::string& startPicture = {});

}  // namespace veldris::program
