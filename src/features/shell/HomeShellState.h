#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One entry of the navigation bar and the tab screen behind it.
struct NavItem
{
    Q_GADGET
    Q_PROPERTY(QString label READ shownLabel CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString screen MEMBER screen CONSTANT)
    Q_PROPERTY(QUrl source READ source CONSTANT)
public:
    QString label; // Uzbek, translated when read
    QString icon;   // Material icon name
    QString screen; // QML type of the tab screen
    // The tab screen's file once it is part of the module; empty until then,
    // and the slot stays empty.
    QUrl source() const;
    QString shownLabel() const;
};

// The home shell: the five tabs and which of them is shown. It starts on the
// first each time a shell is created.
class HomeShellState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // The tab screens stay for the shell's life; the bar's buttons are made
    // again in a new language.
    Q_PROPERTY(QVariantList items READ itemValues CONSTANT)
    Q_PROPERTY(QVariantList navItems READ itemValues NOTIFY navItemsChanged)

public:
    explicit HomeShellState(QObject *parent = nullptr);

    static const QList<NavItem> &items();
    QVariantList itemValues() const;
    int currentIndex() const { return m_currentIndex; }

    // A tab outside 0..4 is ignored; the selected one changes nothing.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void currentIndexChanged();
    void navItemsChanged();

private:
    int m_currentIndex = 0;
};
