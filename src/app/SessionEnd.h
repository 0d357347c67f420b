#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Navigator;

// Takes the user back to the login screen when a signed-in session ends
// without a screen to lead the way: the server refused the token, or an
// account deletion ended after its screen was left. The root holds one over
// its navigator:
//
//     SessionEnd { navigator: navigator }
class SessionEnd : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Navigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    Navigator *navigator() const;
    void setNavigator(Navigator *navigator);

    static QString rejectedMessage();
    // The same when screens with typed work had to close.
    static QString unsavedLostMessage();
    // Clears every root's history and opens "/login", then shows message
    // unless it is empty. Runs from the event loop, after the refused
    // requests' own handlers, so their messages cannot cover this one.
    static void toLogin(const QString &message = {});

Q_SIGNALS:
    void navigatorChanged();

private:
    void leave(const QString &message);

    QPointer<Navigator> m_navigator;
};
