#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the About dialog shows: the version, the build date, the server, and
// every shipped part with its licence text (compiled in, so the dialog has
// them wherever the program runs), plus the installed folder of those texts.
class AboutInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString buildDate READ buildDate NOTIFY textsChanged)
    Q_PROPERTY(QString serverAddress READ serverAddress CONSTANT)
    // {name, parts, licence, file} per shipped part, in the order shown.
    Q_PROPERTY(QVariantList components READ components NOTIFY textsChanged)
    Q_PROPERTY(bool licenceFolderInstalled READ licenceFolderInstalled CONSTANT)

public:
    using Opener = std::function<bool(const QUrl &)>;

    explicit AboutInfo(QObject *parent = nullptr);

    static QString version();
    // The day this program was compiled, in the chosen language.
    static QString buildDate();
    static QString serverAddress();
    static QVariantList components();
    bool licenceFolderInstalled() const { return !m_folder.isEmpty(); }

    // The text of one of components()' files; empty for any other name.
    Q_INVOKABLE static QString licenceText(const QString &file);
    // Hands the installed folder to the desktop's file manager.
    Q_INVOKABLE bool openLicenceFolder() const;

    // Tests give their own folder and opener.
    void setLicenceFolder(const QString &folder) { m_folder = folder; }
    void setOpener(Opener opener) { m_opener = std::move(opener); }

Q_SIGNALS:
    void textsChanged();

private:
    QString m_folder;
    Opener m_opener;
};
