#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Messages shown by the desktop outside the window (the notification
// service on Linux, the tray on Windows). Where the platform has none, a
// message goes nowhere and nothing is reported.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows one message in place of the last one, if that is still shown.
    // Plain text: nothing in it is read as markup.
    virtual void show(const QString &title, const QString &body) = 0;

    // The service for this platform, made by its folder under src/platform.
    static std::unique_ptr<DesktopNotifier> createDefault();
    // The one the application uses, made on first use.
    static DesktopNotifier &instance();

Q_SIGNALS:
    // The user clicked the last message shown.
    void clicked();
};
