#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

// The short message at the bottom of the window: one at a time, each shown
// for 4 seconds. A new message replaces the one on screen and starts its own
// 4 seconds. MessageHost, placed once by the root, draws it.
class Messages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    // Grows with every message, so a repeated text still counts as new.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    static constexpr int durationMs = 4000;

    explicit Messages(QObject *parent = nullptr, int shownForMs = durationMs);

    static Messages &instance();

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

// QML's Messages is the one instance(), which C++ states use too (Qt 6.4
// ignores create() of a default-constructible singleton, hence the wrapper).
struct MessagesSingleton
{
    Q_GADGET
    QML_FOREIGN(Messages)
    QML_NAMED_ELEMENT(Messages)
    QML_SINGLETON
public:
    static Messages *create(QQmlEngine *, QJSEngine *);
};
