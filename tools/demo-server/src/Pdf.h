#pragma once

#include <string>
#include <vector>

namespace zv {

struct PdfText {
    std::string text; // UTF-8; characters outside Windows-1252 become '?'
    double size = 12;
    bool bold = false;
    double y = 0;          // baseline, from the bottom of the page
    bool centered = true;  // otherwise starts at x
    double x = 0;
    double gray = 0;       // 0 black … 1 white
};

// A complete one-page PDF (A4 landscape) with a double frame and the given lines,
// set in the standard Helvetica faces so no font has to be embedded.
std::string onePagePdf(const std::string &title, const std::vector<PdfText> &lines);

// Width in points of text set in Helvetica (or Helvetica-Bold) at the given size.
double helveticaWidth(const std::string &latin1, double size, bool bold);

// UTF-8 to Windows-1252 as far as it goes.
std::string toWinAnsi(const std::string &utf8);

} // namespace zv
