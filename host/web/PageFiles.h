#pragma once
// The names files from the user's computer get in the page's folder, by the program's own rule
// for short names (platform/ShortNames.h): the page calls this as it uploads, so that a long
// name gets the alias the desktop would show for it and the page writes no rule of its own.
#include <cstdint>

extern "C" {

// The 8.3 name a file called `hostName` (UTF-8) with these `length` bytes gets in the current
// folder: its own name in capitals where it is an 8.3 name (house.pik is HOUSE.PIK, replacing a
// file of that name), else the lowest alias that no file of the folder holds (photo-of-house.pik
// is PHOTO-~1.PIK), or the alias whose file holds exactly these bytes already (the same file
// put in again). Empty when no alias can stand for it. Valid until the next call.
const char* veldrisFolderName(const char* hostName, const std::uint8_t* bytes, int length);
}
