#pragma once

#include <QObject>

#include <memory>

// The operating system's light/dark preference, read live.
class SystemColorScheme : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the system prefers dark; light when it has no preference or
    // cannot be asked.
    virtual bool prefersDark() const = 0;

    // The source for this platform: the desktop portal on Linux, the
    // registry on Windows.
    static std::unique_ptr<SystemColorScheme> createDefault();

Q_SIGNALS:
    void changed();
};
