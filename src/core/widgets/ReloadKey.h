#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// F5 and Ctrl+R: reload what the window shows. AsyncView declares one over
// itself with its retry; other screens need nothing more. A press activates
// every enabled key whose view is visible and not inside another such view
// (the outer view's reload already covers what it holds), so any number of
// views never makes the keys ambiguous. Hidden tabs and covered screens are
// not visible and stay as they are; while a dialog has the focus the keys do
// nothing. A change of language reloads every outer view, hidden and covered
// ones too: the server writes its texts in the language the client asks for,
// so what was loaded before is in the old one.
class ReloadKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ReloadKey(QObject *parent = nullptr);
    ~ReloadKey() override;

    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether a key event is the reload key.
    static bool isReloadInput(const QEvent *event);
    // Activates every enabled key whose view is in a window, visible or not,
    // and not inside another such view.
    static void reloadEveryView();

Q_SIGNALS:
    void viewChanged();
    void enabledChanged();
    void activated();

private:
    void watchWindow();

    QPointer<QQuickItem> m_view;
    bool m_enabled = true;
};
