/*
 * Turns the repository's certificate list into ready-to-draw maps held by a Pending. Setting a
 * repository loads at once, and reload passes the current Pending along with the new request and
 * the function that builds the cards.
 */
#include "CertificatesPageState.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "data/repositories/ZelvaroRepository.h"
#include "features/results/ResultFormat.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QVariantList cards(const QList<Certificate> &certificates)
{
    QVariantList cards;
    for (const Certificate &c : certificates)
        cards.append(CertificatesPageState::card(c));
    return cards;
}

} // namespace

CertificatesPageState::CertificatesPageState(QObject *parent) : QObject(parent) {}

void CertificatesPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    reload();
}

void CertificatesPageState::reload()
{
    if (!m_repository)
        return;
    // The current Pending may come back reused. The pointer is then the same and pendingChanged
    // would tell bindings nothing new.
    Pending *next = Pending::reload(m_pending.data(), m_repository->get()->certificates(), cards, this);
    if (next == m_pending)
        return;
    m_pending = next;
    Q_EMIT pendingChanged();
}

QVariantMap CertificatesPageState::card(const Certificate &c)
{
    const QString title = c.contest_title.value_or(QCoreApplication::translate("CertificatesPageState", "Sertifikat"));
    // Stays empty without a percentage, which also keeps it out of the spoken name.
    const QString percent = c.percentage ? ResultFormat::percent(c.percentage) : QString();
    // Missing parts are left out rather than added empty, so no stray commas are read: with
    // neither grade nor percentage, just title, number and date are joined.
    QStringList spoken{title, c.certificate_number};
    if (c.grade)
        spoken.append(gradeLetter(c.grade));
    const QString issued = c.issued_at;
    spoken.append(issued);
    if (!percent.isEmpty())
        spoken.append(percent);
    // The keys are present for every certificate. Without a grade, hasGrade is false and
    // percentColor falls back to the primary colour.
    return {{QStringLiteral("certificate"), QVariant::fromValue(c)},
            {QStringLiteral("title"), title},
            {QStringLiteral("number"), c.certificate_number},
            {QStringLiteral("hasGrade"), c.grade.has_value()},
            {QStringLiteral("letter"), gradeLetter(c.grade)},
            {QStringLiteral("gradeColor"), gradeColor(c.grade)},
            {QStringLiteral("issuedAt"), issued},
            {QStringLiteral("percent"), percent},
            {QStringLiteral("percentColor"), c.grade ? gradeColor(c.grade) : Palette::primary},
            {QStringLiteral("accessibleName"), spoken.join(QStringLiteral(", "))}};
}
