/*
 * Collects the user's proposed changes to a personnel record and sends them. The editable keys set
 * from outside decide which text fields fields() offers; setValue() and setEducationIndex() store
 * the input and refresh the dirty flag. submit() gathers the filled values through changes(),
 * refuses an empty set with a message, and otherwise hands them to runSubmit(). The texts are
 * stored as typed and trimmed only when they are judged or gathered. A failed send leaves the
 * input in place for another try.
 */
#include "RecordProposePageState.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QVariantMap>

#include <array>
#include <utility>

namespace {

struct TextField
{
    const char16_t *key;
    const char *label;
};

// Maps each key to its label. QT_TRANSLATE_NOOP only marks the text for translation; tr() looks it
// up later, so the context named here must stay equal to the class name.
constexpr std::array<TextField, 9> textFields{{
    {u"phone", QT_TRANSLATE_NOOP("RecordProposePageState", "Telefon")},
    {u"birth_place", QT_TRANSLATE_NOOP("RecordProposePageState", "Tug'ilgan joy")},
    {u"nationality", QT_TRANSLATE_NOOP("RecordProposePageState", "Millati")},
    {u"party", QT_TRANSLATE_NOOP("RecordProposePageState", "Partiyaviyligi")},
    {u"graduated", QT_TRANSLATE_NOOP("RecordProposePageState", "Bitirgan (ta'lim muassasalari)")},
    {u"specialty", QT_TRANSLATE_NOOP("RecordProposePageState", "Mutaxassislik")},
    {u"academic_degree", QT_TRANSLATE_NOOP("RecordProposePageState", "Ilmiy daraja")},
    {u"academic_title", QT_TRANSLATE_NOOP("RecordProposePageState", "Ilmiy unvon")},
    {u"languages", QT_TRANSLATE_NOOP("RecordProposePageState", "Tillar")},
}};

// The position in this table is the education index: index 1 sends "tugallanmagan_oliy".
// Reordering the rows changes what a stored index means.
constexpr std::array<std::pair<const char16_t *, const char *>, 4> levels{{
    {u"oliy", QT_TRANSLATE_NOOP("RecordProposePageState", "Oliy")},
    {u"tugallanmagan_oliy", QT_TRANSLATE_NOOP("RecordProposePageState", "Tugallanmagan oliy")},
    {u"orta_maxsus", QT_TRANSLATE_NOOP("RecordProposePageState", "O'rta maxsus")},
    {u"orta", QT_TRANSLATE_NOOP("RecordProposePageState", "O'rta")},
}};

// Returns a pointer into the static table, valid for the whole run, or null for a key without a
// text field.
const TextField *textField(const QString &key)
{
    for (const TextField &f : textFields) {
        if (key == QStringView(f.key))
            return &f;
    }
    return nullptr;
}

} // namespace

RecordProposePageState::RecordProposePageState(QObject *parent) : QObject(parent) {}

void RecordProposePageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void RecordProposePageState::setEditableFields(const QStringList &fields)
{
    if (m_editable == fields)
        return;
    m_editable = fields;
    Q_EMIT editableFieldsChanged();
}

// Keeps the order of the editable keys, not that of the table. Keys unknown to the table are
// dropped, among them "education", which changes() adds on its own.
QVariantList RecordProposePageState::fields() const
{
    QVariantList list;
    QStringList seen;
    for (const QString &key : m_editable) {
        const TextField *f = textField(key);
        // A key listed twice still gets one field.
        if (!f || seen.contains(key))
            continue;
        seen.append(key);
        list.append(QVariantMap{{QStringLiteral("key"), key},
                                {QStringLiteral("label"), tr(f->label)},
                                {QStringLiteral("multiline"), key == u"graduated"}});
    }
    return list;
}

QVariantList RecordProposePageState::educationLevels()
{
    QVariantList list;
    for (const auto &[code, label] : levels) {
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromUtf16(code)},
                                {QStringLiteral("label"), tr(label)}});
    }
    return list;
}

void RecordProposePageState::setEducationIndex(int index)
{
    // Accepts 0 to 3 with the present four levels. A negative index is refused, so a chosen level
    // can be swapped here but not cleared.
    if (index < 0 || index >= int(levels.size()) || index == m_educationIndex)
        return;
    m_educationIndex = index;
    Q_EMIT educationIndexChanged();
    updateDirty();
}

void RecordProposePageState::setValue(const QString &key, const QString &text)
{
    // A later text for the same key replaces the earlier one; clearing a field stores an empty
    // text, which counts as no input.
    m_values.insert(key, text);
    updateDirty();
}

void RecordProposePageState::updateDirty()
{
    // Blanks alone are nothing to lose.
    bool dirty = m_educationIndex >= 0;
    // Stops at the first text that is not blank. With "  " and "abc" stored the form is dirty;
    // with "  " alone and no level chosen it is not.
    for (auto it = m_values.cbegin(); !dirty && it != m_values.cend(); ++it)
        dirty = !it.value().trimmed().isEmpty();
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged();
}

void RecordProposePageState::setSending(bool value)
{
    if (m_sending == value)
        return;
    m_sending = value;
    Q_EMIT sendingChanged();
}

RecordChanges RecordProposePageState::changes() const
{
    RecordChanges map;
    // Walking the offered fields, not m_values, leaves out texts stored for keys that are no
    // longer editable. For example, " 123 " under "phone" becomes the pair phone and "123", while
    // a blank text adds nothing.
    for (const QVariant &field : fields()) {
        const QString key = field.toMap().value(QStringLiteral("key")).toString();
        const QString text = m_values.value(key).trimmed();
        if (!text.isEmpty())
            map.append({key, text});
    }
    // The level is sent only when education is offered, even if an index was chosen before. The
    // range check in setEducationIndex() keeps the lookup within the table.
    if (offersEducation() && m_educationIndex >= 0)
        map.append({QStringLiteral("education"),
                    QString::fromUtf16(levels[std::size_t(m_educationIndex)].first)});
    return map;
}

QString RecordProposePageState::emptyMessage()
{
    return tr("Hech bo'lmasa bitta maydon kiriting");
}

QString RecordProposePageState::sentMessage()
{
    return tr("Taklif kadrlar bo'limiga yuborildi");
}

void RecordProposePageState::submit()
{
    if (m_sending || !m_repository)
        return;
    // Gathered before the send starts, so edits made while it runs are not part of this proposal.
    RecordChanges map = changes();
    if (map.isEmpty()) {
        Messages::instance().show(emptyMessage());
        return;
    }
    runSubmit(std::move(map));
}

// Takes the changes by value because the coroutine's frame must own what it uses; a reference to
// submit()'s local would dangle after the first wait.
QCoro::Task<> RecordProposePageState::runSubmit(RecordChanges changes)
{
    QPointer<RecordProposePageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setSending(true);
    try {
        co_await repository->proposeRecordChange(std::move(changes));
        if (!self)
            co_return;
        Messages::instance().show(sentMessage());
        // Reset before sent() is emitted, so whoever handles that signal finds the page idle.
        self->setSending(false);
        Q_EMIT self->sent();
        co_return;
    } catch (const ApiException &e) {
        // The error is shown only while the page exists; a failure that arrives after it was
        // closed stays silent.
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // Nothing to show for an answer we could not read.
    }
    if (self)
        self->setSending(false);
}
