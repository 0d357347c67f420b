/*
 * Lists the third-party components that go out with the Windows build, for the shared component
 * type to carry. Each entry gives, in this order, the component's name, the part shipped or the
 * library that contains it, its licence and the file name of the licence text.
 */
#include "features/about/ShippedComponent.h"

// The MinGW-w64 runtime DLLs beside the program and the libraries Qt's DLLs
// are built with (licenses/windows).
QList<ShippedComponent> shippedOnPlatform()
{
    // Marks the entries that are built into Qt's DLLs rather than shipped as files of their own.
    const QString inQt = QStringLiteral("Qt");
    return {
        {QStringLiteral("GCC"), QStringLiteral("libstdc++, libgcc"), "GPL-3.0 + GCC Runtime Library Exception 3.1",
         "GCC-runtime.txt"},
        {QStringLiteral("MinGW-w64"), QStringLiteral("winpthreads"), "MIT, ZPL-2.1", "MinGW-w64.txt"},
        {QStringLiteral("zlib"), inQt, "Zlib", "zlib.txt"},
        {QStringLiteral("PCRE2"), inQt, "BSD-3-Clause", "PCRE2.txt"},
        {QStringLiteral("double-conversion"), inQt, "BSD-3-Clause", "double-conversion.txt"},
        {QStringLiteral("HarfBuzz"), inQt, "MIT", "HarfBuzz.txt"},
        {QStringLiteral("FreeType"), inQt, "FTL", "FreeType.txt"},
        {QStringLiteral("libpng"), inQt, "libpng-2.0", "libpng.txt"},
        {QStringLiteral("libjpeg-turbo"), inQt, "IJG, BSD-3-Clause, Zlib", "libjpeg-turbo.txt"},
        {QStringLiteral("MD4C"), inQt, "MIT", "MD4C.txt"},
    };
}
