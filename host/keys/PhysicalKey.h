#pragma once
// The keys of a PC keyboard by position, numbered as the USB keyboard usage table numbers them.
// SDL's scan codes and the browser's key codes both name positions in that table, so the two
// front ends share one translation to the old keyboard's keys.
namespace veldris::host::key {

constexpr int A = 4, Z = 29;
constexpr int Digit1 = 30, Digit9 = 38, Digit0 = 39;
constexpr int Enter = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44, Minus = 45, Equals = 46;
constexpr int CapsLock = 57;
constexpr int F1 = 58, F10 = 67, F11 = 68, F12 = 69;
constexpr int ScrollLock = 71;
constexpr int Insert = 73, Home = 74, PageUp = 75, Delete = 76, End = 77, PageDown = 78;
constexpr int Right = 79, Left = 80, Down = 81, Up = 82;
constexpr int NumLock = 83;
constexpr int KeypadDivide = 84, KeypadMultiply = 85, KeypadMinus = 86, KeypadPlus = 87, KeypadEnter = 88;
constexpr int Keypad1 = 89, Keypad9 = 97, Keypad0 = 98, KeypadPeriod = 99;
constexpr int Application = 101;
constexpr int Return2 = 158;
constexpr int LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, LeftGui = 227;
constexpr int RightCtrl = 228, RightShift = 229, RightAlt = 230, RightGui = 231;
// Not in the usage table: SDL's own number for the layout's mode-switch key.
constexpr int ModeSwitch = 257;

}  // namespace veldris::host::key
