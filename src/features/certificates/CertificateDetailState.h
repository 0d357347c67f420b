#pragma once

#include "data/models/CertificateRecords.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// A certificate's detail: the texts it shows, and the download of its PDF.
// The download fetches the bytes, asks where to keep them (chooseFile; the
// screen opens the platform's save dialog and answers with saveTo or
// cancelSave) and writes them. A file already there is replaced only after
// the user said so (confirmOverwrite, answered with overwrite or cancelSave).
class CertificateDetailState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // A Certificate value.
    Q_PROPERTY(QVariant certificate READ certificateValue WRITE setCertificate NOTIFY
                   certificateChanged)
    Q_PROPERTY(QString title READ title NOTIFY certificateChanged)
    Q_PROPERTY(QString holder READ holder NOTIFY certificateChanged)
    Q_PROPERTY(QString number READ number NOTIFY certificateChanged)
    // {label, value} of the rows card, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY certificateChanged)
    Q_PROPERTY(bool verifiable READ verifiable NOTIFY certificateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CertificateDetailState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QVariant certificateValue() const { return QVariant::fromValue(m_certificate); }
    void setCertificate(const QVariant &value);
    const Certificate &certificate() const { return m_certificate; }
    QString title() const;
    QString holder() const;
    QString number() const { return m_certificate.certificate_number; }
    QVariantList rows() const;
    bool verifiable() const { return m_certificate.verify_url.has_value(); }
    bool busy() const { return m_busy; }

    // The name the save dialog proposes: the number + ".pdf", made safe.
    static QString proposedFileName(const Certificate &c);
    static QString noPdf();
    static QString saved();
    static QString notSaved();
    static QString overwriteQuestion(const QString &fileName);

    // Ignored while busy.
    Q_INVOKABLE void download();
    // The save dialog's answers.
    Q_INVOKABLE void saveTo(const QUrl &file);
    Q_INVOKABLE void cancelSave();
    // The answer to confirmOverwrite: replace the file.
    Q_INVOKABLE void overwrite();
    // Tests answer the save dialog in advance: the file goes to path with no
    // dialog. Never set in the product.
    void setPresetSavePath(QString path) { m_presetSavePath = std::move(path); }

Q_SIGNALS:
    void repositoryChanged();
    void certificateChanged();
    void busyChanged();
    // Open the save dialog in folder, proposing fileName.
    void chooseFile(const QString &fileName, const QUrl &folder);
    // The chosen file exists: ask before replacing it.
    void confirmOverwrite(const QString &question);

private:
    void setBusy(bool busy);
    void finish();
    void write(const QUrl &file);
    QCoro::Task<> runDownload(qint64 id, QString fileName);

    QPointer<RepositoryHandle> m_repository;
    Certificate m_certificate;
    bool m_busy = false;
    QByteArray m_bytes;
    // The existing file the question is about.
    QUrl m_overwriteTarget;
    QString m_presetSavePath;
};
