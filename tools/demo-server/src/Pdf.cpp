/*
 * Builds a one-page landscape PDF in memory, with two border frames and lines of Helvetica text.
 * onePagePdf converts each line from UTF-8 to the single-byte encoding the fonts declare, measures
 * it if it is to be centered, and adds it to a content stream. It then writes the numbered
 * objects, noting the byte offset of each for the cross-reference table at the end. Conversion
 * must come before measuring and escaping, as both work byte by byte.
 */
#include "Pdf.h"

#include <cstdio>

namespace zv {
namespace {

// A4 on its side, in points of 1/72 inch. The origin is the bottom left corner, so a larger y is
// higher on the page.
constexpr double kPageWidth = 842;
constexpr double kPageHeight = 595;

// Helvetica advance widths (per 1000 units) for the printable ASCII range.
constexpr short kWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '..'/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // '0'..'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // '@'..'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 'P'..'_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // '`'..'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // 'p'..'~'

// Parentheses and backslashes would end or alter a PDF string, so they get a backslash. Other
// bytes outside printable ASCII become three octal digits, 0xE9 giving \351; the fixed length
// keeps a following digit from being read as part of the code.
std::string pdfString(const std::string &latin1)
{
    std::string out = "(";
    for (unsigned char c : latin1) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

std::string num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

} // namespace

std::string toWinAnsi(const std::string &utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // For example, the bytes CA BB give 0x0A << 6 = 0x280, joined with 0x3B to make 0x2BB,
            // which the switch below turns into an apostrophe.
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6)
                 | (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            len = 3;
        } else {
            cp = '?';
            // A four-byte character is skipped whole and leaves one '?'. A stray or cut-off byte
            // moves on by one, so the loop keeps advancing.
            len = (c & 0xF8) == 0xF0 ? 4 : 1;
        }
        i += len;
        // In these two ranges the code point and the WinAnsi byte are the same. The values between
        // them differ, so the switch maps the few punctuation marks it knows and the rest become
        // '?'.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        switch (cp) {
        case 0x2BB: case 0x2BC: case 0x2018: case 0x2019: out += '\''; break; // o', g'
        case 0x201C: out += '\x93'; break;
        case 0x201D: out += '\x94'; break;
        case 0x2013: out += '\x96'; break;
        case 0x2014: out += '\x97'; break;
        case 0x2022: out += '\x95'; break;
        case 0x2026: out += '\x85'; break;
        default: out += '?';
        }
    }
    return out;
}

// Takes text already converted by toWinAnsi. Bytes outside the table count as 556, the width of a
// digit. "AB" at size 10 gives (667 + 667) * 10 / 1000 = 13.34, or about 14.14 in bold.
double helveticaWidth(const std::string &latin1, double size, bool bold)
{
    double units = 0;
    for (unsigned char c : latin1)
        units += (c >= 32 && c < 127) ? kWidths[c - 32] : 556;
    // Bold faces run about six per cent wider on average.
    return units * size / 1000.0 * (bold ? 1.06 : 1.0);
}

std::string onePagePdf(const std::string &title, const std::vector<PdfText> &lines)
{
    std::string content;
    // The frame starts 24 points in and is 48 smaller than the page each way, 794 by 547, so the
    // margin is equal on all sides. q and Q keep the color and line width from reaching later
    // drawing.
    content += "q 0.11 0.31 0.85 RG 3 w 24 24 " + num(kPageWidth - 48) + " " + num(kPageHeight - 48)
               + " re S Q\n";
    content += "q 0.06 0.71 0.65 RG 1 w 34 34 " + num(kPageWidth - 68) + " " + num(kPageHeight - 68)
               + " re S Q\n";
    for (const auto &line : lines) {
        const std::string text = toWinAnsi(line.text);
        const double x = line.centered ? (kPageWidth - helveticaWidth(text, line.size, line.bold)) / 2
                                       : line.x;
        content += "BT " + std::string(line.bold ? "/F2 " : "/F1 ") + num(line.size) + " Tf "
                   + num(line.gray) + " g " + num(x) + " " + num(line.y) + " Td "
                   + pdfString(text) + " Tj ET\n";
    }

    // Position fixes the object number: the first entry is object 1. References such as "4 0 R",
    // and the Root and Info entries in the trailer, rely on this order, so add new objects at the
    // end.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + num(kPageWidth) + " " + num(kPageHeight)
            + "] /Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Title " + pdfString(toWinAnsi(title)) + " /Producer (Zelvaro demo server) >>",
    };

    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's first byte. The header
        // above is 15 bytes long, so object 1 starts at offset 15.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (auto offset : offsets) {
        char buf[24];
        // Entries must be exactly 20 bytes, as readers find them by position: ten digits, five
        // digits, the letter n, the spaces and the newline. Offset 15 is written as 0000000015.
        std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", offset);
        pdf += buf;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1)
           + " /Root 1 0 R /Info 7 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace zv
