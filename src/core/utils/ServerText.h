#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

// Text that came from the server, made fit to lay out and to read aloud:
// direction overrides and embeddings are dropped (they can make
// "fdp.exe" read "exe.pdf"), a pile of combining marks on one letter is
// thinned to a few, and the length is held to what its place can show, cut
// with "…". Laying out megabytes without a break point would hold the window
// for minutes.
class ServerText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Place { Title, Body, Message };
    Q_ENUM(Place)

    static constexpr qsizetype titleLimit = 300;
    static constexpr qsizetype bodyLimit = 5000;
    static constexpr qsizetype messageLimit = 10000;
    // Combining marks kept on one base character.
    static constexpr int marksPerBase = 4;

    using QObject::QObject;

    static qsizetype limitOf(Place place);
    // The text as it may be shown: at most limit UTF-16 units, "…" included.
    static QString bounded(QStringView text, qsizetype limit);
    static bool isDirectionControl(char32_t c);

    Q_INVOKABLE static QString forPlace(const QString &text, int place);
    // Gives a Text or TextEdit item the text to lay out. AppText and
    // SelectableText hold their own `text` (the unbounded one their users
    // bind); this writes the item's own underneath.
    Q_INVOKABLE static void layOut(QObject *textItem, const QString &text);
};
