#pragma once
// The page's side of the web host, written in JavaScript (PageLibrary.js): the canvas, Web
// Audio, the files kept in the browser's storage, and what the page shows around the screen.
#include <cstdint>

extern "C" {

// The frame as RGBA bytes, width x height, kept by the page until the next one.
void pageSetFrame(const std::uint8_t* rgba, int width, int height);
// Draws the kept frame into the canvas: enlarged by whole factors without smoothing, then onto
// the letterbox `shown*` (smoothly where `smoothed`), black around it.
void pageDrawFrame(int factorX, int factorY, int shownX, int shownY, int shownWidth, int shownHeight, bool smoothed);
// Puts the rectangle (x, y, w, h) of the zoomed view (RGBA bytes, width x height, the canvas's
// size) into the canvas; the rest of the canvas stays as it is.
void pageDrawView(const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h);
// The view's zoom or grid changed: the page shows them on its buttons.
void pageViewChanged(int zoom, bool grid);
// The canvas's size in device pixels, and how many of them one unit of the page's pointer is.
int pageOutputWidth();
int pageOutputHeight();
double pageCanvasPixelsPerUnit();
// True once after the canvas changed size or was cleared by the browser.
bool pageTakeDamage();
// A key or mouse event arrived: a sleeping program wakes at once. When it `delivered` keys to
// the program, the page measures how soon their effect is drawn.
void pageInputSeen(bool delivered);
// Gives the browser its turn for at most `ms` milliseconds, less when input arrives.
void pageSleep(int ms);
// The program looked for a key and found none: everything typed so far has been read.
void pageWaitingForKey();
// Writes changed files back to the browser's storage, at most one write at a time.
void pageKeepFiles();
// Queues a square-wave tone after the ones still sounding; returns the seconds of sound queued.
double pageQueueTone(double frequency, double seconds);
// Silences whatever is queued.
void pageStopTones();
// A page of the print preview: `ink` one byte a dot (1 inked, 0 paper), rows top to bottom;
// page `number` of `count`. The page paints it and keeps it until the next preview.
void pagePreviewPage(const std::uint8_t* ink, int width, int height, int number, int count);
// The print preview could not be shown, for this reason.
void pagePreviewFailed(const char* reason);
// The program has ended with this status.
void pageProgramEnded(int status);
}
