#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class NavigatorAttached;

// Opens screens by route name over one StackView. The root holds one; a
// screen reaches the nearest through its attached properties:
//
//     onClicked: Navigator.replace("/home")
//
// Route names that are not in the table (or whose screen is not built) are
// refused: nothing opens and the call returns false.
//
// The user's back action (a top bar's back arrow, Alt+Left, the mouse's back
// button) closes the screen on top. Typed work on it (UnsavedEdits) is asked
// about first, as closing the window does. A screen that declares that it
// refuses going back is told instead, so it can ask its own question and
// pop() itself:
//
//     Navigator.refusesBack: state.forced
//     Navigator.onBackRefused: leaveDialog.open()
class Navigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(NavigatorAttached)
    Q_PROPERTY(QQuickItem *stack READ stack WRITE setStack NOTIFY stackChanged)
    Q_PROPERTY(QString initialRoute READ initialRoute WRITE setInitialRoute NOTIFY
                   initialRouteChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY currentRouteChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentRouteChanged)

public:
    explicit Navigator(QQuickItem *parent = nullptr);

    QQuickItem *stack() const { return m_stack; }
    void setStack(QQuickItem *stack);
    QString initialRoute() const { return m_initialRoute; }
    void setInitialRoute(const QString &route);
    // The route of the screen on top; empty for a screen opened without one.
    QString currentRoute() const { return m_currentRoute; }
    int depth() const;

    // Pushes the route's screen onto the history.
    Q_INVOKABLE bool open(const QString &route);
    // Replaces the current screen; it leaves the history.
    Q_INVOKABLE bool replace(const QString &route);
    // Clears the whole history and opens the route.
    Q_INVOKABLE bool reset(const QString &route);
    // Screens without a route name: a Component or a file URL, with the
    // properties it is built with.
    Q_INVOKABLE QQuickItem *push(const QVariant &screen, const QVariantMap &properties = {});
    // The same, in place of the screen on top (which leaves the history).
    Q_INVOKABLE QQuickItem *replaceTop(const QVariant &screen, const QVariantMap &properties = {});
    Q_INVOKABLE void pop();
    // The user's back action: closes the screen on top unless it is the last
    // one or refuses going back. True when a screen was closed at once (not
    // when its typed work is asked about first).
    Q_INVOKABLE bool back();
    // Whether the screen on top accepts the back action.
    bool canGoBack() const;

    static Navigator *nearest(const QObject *object);
    // The arrow's keyboard and mouse forms: Alt+Left, the Back key, the
    // mouse's back button.
    static bool isBackInput(const QEvent *event);
    static NavigatorAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void stackChanged();
    void initialRouteChanged();
    void currentRouteChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // Alt+Left and the mouse's back button anywhere in the window; Tab
    // through lists (KeyboardScroll).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The scrolling keys no control took (KeyboardScroll).
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Mode { push, replace, reset };
    bool openRoute(const QString &route, Mode mode);
    QQuickItem *call(const char *method, const QJSValueList &arguments);
    QQuickItem *currentScreen() const;
    QJSValue target(const QVariant &screen) const;
    void openInitialRoute();
    // After a screen closed: its script objects collected and the freed
    // memory given back, once for all screens closed together.
    void releaseClosedScreen();

private Q_SLOTS:
    void updateCurrentRoute();

private:

    QPointer<QQuickItem> m_stack;
    QPointer<QQuickWindow> m_window;
    QString m_initialRoute;
    QString m_currentRoute;
    bool m_started = false;
    bool m_releaseDue = false;
    QHash<const QObject *, QString> m_routes;
};

// What a screen sees of the navigator around it.
class NavigatorAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Navigator *navigator READ navigator NOTIFY navigatorChanged)
    // Set by a screen that must not be left by the back action.
    Q_PROPERTY(bool refusesBack READ refusesBack WRITE setRefusesBack NOTIFY refusesBackChanged)

public:
    explicit NavigatorAttached(QObject *attachee);

    Navigator *navigator() const;
    bool refusesBack() const { return m_refusesBack; }
    void setRefusesBack(bool refuses);

    Q_INVOKABLE bool open(const QString &route);
    Q_INVOKABLE bool replace(const QString &route);
    Q_INVOKABLE bool reset(const QString &route);
    Q_INVOKABLE QQuickItem *push(const QVariant &screen, const QVariantMap &properties = {});
    Q_INVOKABLE QQuickItem *replaceTop(const QVariant &screen, const QVariantMap &properties = {});
    Q_INVOKABLE void pop();
    Q_INVOKABLE bool back();
    // Where the keyboard starts on this screen: gives `first` the focus
    // unless the user already chose a control of the screen while it slid
    // in or loaded, whose typing must not move elsewhere.
    Q_INVOKABLE void focusFirst(QQuickItem *first, Qt::FocusReason reason = Qt::OtherFocusReason);

Q_SIGNALS:
    void navigatorChanged();
    void refusesBackChanged();
    // The user's back action reached this screen while it refuses going back.
    void backRefused();

private:
    QObject *m_attachee;
    bool m_refusesBack = false;
};
