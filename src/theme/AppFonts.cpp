/*
 * Registers the bundled TrueType fonts once per process; a file that Qt rejects is left out of the
 * count.
 */
#include "theme/AppFonts.h"

#include <QDirIterator>
#include <QFontDatabase>

int AppFonts::load()
{
    static bool loaded = false;
    if (loaded)
        return 0;
    loaded = true;
    int count = 0;
    QDirIterator files(QStringLiteral(":/qt/qml/Zelvaro/assets/fonts"), {QStringLiteral("*.ttf")});
    while (files.hasNext()) {
        if (QFontDatabase::addApplicationFont(files.next()) >= 0)
            ++count;
    }
    return count;
}
