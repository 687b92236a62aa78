#pragma once
// The print preview of the web page: the printer file of the page's folder decoded into the
// pages the paper would show, with the same decoder as the desktop's print-preview. The page
// (index.html) calls it, and gets the chosen page's dots through pagePreviewPage, or the
// reason nothing could be shown through pagePreviewFailed (PageCalls.h).

extern "C" {

// Decodes LPT1.PRN of the current folder on Letter paper, or A4 when `a4`, and hands page
// `number` (from 1; a number past the last page gives the last) to the page. Returns how many
// pages the stream prints, 0 when it could not be shown.
int veldrisPrintPreview(int number, int a4);
}
