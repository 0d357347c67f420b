#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The short message at the bottom of the window: one at a time, each shown
// for 4 seconds. A new message replaces the one on screen and starts its own
// 4 seconds. MessageHost, placed once by the root, draws it.
class Messages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    // Grows with every message, so a repeated text still counts as new.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    static constexpr int durationMs = 4000;

    explicit Messages(QObject *parent = nullptr, int shownForMs = durationMs);

    static Messages &instance();
    static Messages *create(QQmlEngine *, QJSEngine *);

    QString text() const { return m_text; }
    bool isShown() const { return m_shown; }
    int serial() const { return m_serial; }

    Q_INVOKABLE void show(const QString &text);
    Q_INVOKABLE void hide();

Q_SIGNALS:
    void changed();

private:
    QTimer m_timer;
    QString m_text;
    bool m_shown = false;
    int m_serial = 0;
};
