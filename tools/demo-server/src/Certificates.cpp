/*
 * Lays a certificate out as a list of text lines with fixed heights and hands them to onePagePdf.
 * The y values fall from top to bottom, and the role, score and verification lines are dropped
 * when the certificate lacks the data, without moving the others.
 */
#include "Certificates.h"

#include "Pdf.h"
#include "Views.h"

#include <cstdio>

namespace zv {

std::string certificatePdf(const Store &store, const Certificate &cert)
{
    std::vector<PdfText> lines;
    auto add = [&](std::string text, double size, bool bold, double y, double gray = 0.15) {
        lines.push_back({std::move(text), size, bold, y, true, 0, gray});
    };
    add("ZELVARO", 14, true, 520, 0.35);
    add("SERTIFIKAT", 40, true, 462);
    add("No " + cert.number, 13, false, 436, 0.35);
    add("Ushbu sertifikat", 13, false, 392, 0.35);
    add(cert.userName, 28, true, 356);
    std::string role;
    if (cert.position)
        role = *cert.position;
    // The comma is added only after a position, so an organization on its own prints without a
    // leading separator.
    if (cert.organization)
        role += (role.empty() ? "" : ", ") + *cert.organization;
    if (!role.empty())
        add(role, 12, false, 334, 0.35);
    add("quyidagi tanlov testini muvaffaqiyatli topshirganini tasdiqlaydi:", 13, false, 298, 0.35);
    add(cert.contestTitle.value_or("Malaka testi"), 17, true, 272);

    std::string score;
    if (cert.percentage) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "Natija: %.1f%%", *cert.percentage);
        score = buf;
    }
    // The leading spaces set the grade apart from a percentage on the same line; without one the
    // text starts at "Baho: ".
    if (auto label = gradeLabel(cert.grade))
        score += (score.empty() ? "Baho: " : "   Baho: ") + *cert.grade + " (" + *label + ")";
    if (!score.empty())
        add(score, 14, false, 236);
    add("Berilgan sana: " + uzDate(cert.issuedAt), 12, false, 150, 0.35);
    if (cert.verifiable)
        add("Tekshirish: " + verifyUrl(store, cert), 10, false, 128, 0.45);
    return onePagePdf("Sertifikat " + cert.number, lines);
}

} // namespace zv
