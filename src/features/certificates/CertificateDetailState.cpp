/*
 * Takes a certificate's PDF from the server to a file in steps that span several user answers.
 * runDownload fetches and checks the bytes, then parks them in a member and ends with the form
 * still busy; saveTo, overwrite or cancelSave carries on from there. Parked bytes mean a save is
 * waiting, and a set overwrite target means a question is open, which is how late or repeated
 * answers are recognised. The steps end in finish, which clears both and lowers the busy flag.
 */
#include "CertificateDetailState.h"

#include "app/RepositoryScope.h"
#include "core/utils/FileSaver.h"
#include "core/utils/SafeFileName.h"
#include "core/utils/UiLanguage.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"
#include "features/results/ResultFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QVariantMap row(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QString orDash(const std::optional<QString> &text)
{
    // Only a missing value becomes a dash; a present but empty string stays empty.
    return text.value_or(QStringLiteral("—"));
}

} // namespace

CertificateDetailState::CertificateDetailState(QObject *parent) : QObject(parent)
{
    // Title and row labels are translated each time they are read, so a language change has to
    // announce certificateChanged for bindings to read them again.
    UiLanguage::follow(this, &CertificateDetailState::certificateChanged);
}

void CertificateDetailState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void CertificateDetailState::setCertificate(const QVariant &value)
{
    // A QVariant that holds no Certificate and cannot be converted gives a default-constructed
    // one, which empties the screen's data.
    const Certificate next = value.value<Certificate>();
    if (next == m_certificate)
        return;
    m_certificate = next;
    Q_EMIT certificateChanged();
}

QString CertificateDetailState::title() const
{
    return m_certificate.grade_label.value_or(QCoreApplication::translate("CertificateDetailState", "Sertifikat"));
}

QString CertificateDetailState::holder() const
{
    return m_certificate.user_name.value_or(QString());
}

QVariantList CertificateDetailState::rows() const
{
    const Certificate &c = m_certificate;
    return {row(QCoreApplication::translate("CertificateDetailState", "Tanlov"), orDash(c.contest_title)),
            row(QCoreApplication::translate("CertificateDetailState", "Tashkilot"), orDash(c.organization)),
            row(QCoreApplication::translate("CertificateDetailState", "Lavozim"), orDash(c.position)),
            row(QCoreApplication::translate("CertificateDetailState", "Ball"), ResultFormat::percent(c.percentage)),
            row(QCoreApplication::translate("CertificateDetailState", "Berilgan sana"), c.issued_at)};
}

QString CertificateDetailState::proposedFileName(const Certificate &c)
{
    return SafeFileName::make(c.certificate_number, QStringLiteral(".pdf"),
                              QStringLiteral("sertifikat.pdf"));
}

QString CertificateDetailState::noPdf()
{
    return QCoreApplication::translate("CertificateDetailState", "PDF hozircha mavjud emas");
}

QString CertificateDetailState::saved()
{
    return QCoreApplication::translate("CertificateDetailState", "Sertifikat yuklab olindi");
}

QString CertificateDetailState::notSaved()
{
    return QCoreApplication::translate("CertificateDetailState", "Faylni saqlab bo'lmadi");
}

QString CertificateDetailState::overwriteQuestion(const QString &fileName)
{
    return QCoreApplication::translate("CertificateDetailState", "\"%1\" fayli allaqachon bor. Uning o'rniga yozilsinmi?").arg(fileName);
}

void CertificateDetailState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void CertificateDetailState::finish()
{
    // Cleared before busy drops, so a handler of busyChanged that starts another download finds no
    // leftovers.
    m_bytes.clear();
    m_overwriteTarget.clear();
    setBusy(false);
}

void CertificateDetailState::download()
{
    if (m_busy || !m_repository)
        return;
    // The id and name are passed by value, so selecting another certificate during the fetch does
    // not mix the two.
    runDownload(m_certificate.id, proposedFileName(m_certificate));
}

QCoro::Task<> CertificateDetailState::runDownload(qint64 id, QString fileName)
{
    QPointer<CertificateDetailState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    try {
        QByteArray bytes = co_await repository->certificatePdf(id);
        if (!self)
            co_return;
        // This case and the next fall through to finish at the end, so the form is free again.
        if (bytes.isEmpty()) {
            Messages::instance().show(noPdf());
        } else if (!FileSaver::isPdf(bytes)) {
            // Whatever came is not the certificate; nothing is written.
            Messages::instance().show(notSaved());
        } else {
            // Parked in a member because the dialog answers in a later call, after this coroutine
            // has ended. Returning without finish is what keeps the form busy and the bytes alive.
            self->m_bytes = std::move(bytes);
            // A preset path also goes through saveTo, so an existing file there still raises the
            // overwrite question.
            if (!self->m_presetSavePath.isEmpty())
                self->saveTo(QUrl::fromLocalFile(self->m_presetSavePath));
            else
                Q_EMIT self->chooseFile(fileName, FileSaver::proposedFolder());
            // Busy until the dialog answers.
            co_return;
        }
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // Not the server's word: nothing to show.
    }
    if (self)
        self->finish();
}

void CertificateDetailState::saveTo(const QUrl &file)
{
    // Ignores an answer when no bytes are waiting, or when the question about an earlier choice is
    // still open.
    if (m_bytes.isEmpty() || !m_overwriteTarget.isEmpty())
        return;
    // Not every platform's save dialog asks before replacing a file: this
    // side always does, and the dialog never.
    const QFileInfo existing(file.isLocalFile() ? file.toLocalFile() : QString());
    // A URL that is not local gives an empty QFileInfo, which is no file, so it goes on to write
    // and is refused there with notSaved.
    if (existing.isFile()) {
        m_overwriteTarget = file;
        Q_EMIT confirmOverwrite(overwriteQuestion(existing.fileName()));
        return;
    }
    write(file);
}

void CertificateDetailState::overwrite()
{
    if (m_bytes.isEmpty() || m_overwriteTarget.isEmpty())
        return;
    // Passes the member by reference, and finish clears that member: write must not use its
    // argument after calling finish.
    write(m_overwriteTarget);
}

void CertificateDetailState::write(const QUrl &file)
{
    // The local check comes first, so the writer is not called for a remote URL.
    const bool ok = file.isLocalFile() && FileSaver::writeAtomically(file.toLocalFile(), m_bytes);
    Messages::instance().show(ok ? saved() : notSaved());
    finish();
}

void CertificateDetailState::cancelSave()
{
    // Answers both the save dialog and the overwrite question. The bytes are dropped, so saving
    // later means downloading again.
    finish();
}
