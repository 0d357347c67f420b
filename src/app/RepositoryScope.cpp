#include "app/RepositoryScope.h"

#include "app/TreeWalk.h"

#include <QSet>

namespace {

// The scopes not yet being destroyed. A scope's teardown reparents its items
// and so runs the walks below while it is only a QQuickItem; a QML object's
// meta-object would still call it a scope, and casting it would be undefined.
QSet<const QObject *> &liveScopes()
{
    static QSet<const QObject *> scopes;
    return scopes;
}

RepositoryScope *liveScope(QObject *object)
{
    return liveScopes().contains(object) ? static_cast<RepositoryScope *>(object) : nullptr;
}

} // namespace

RepositoryScope::RepositoryScope(QQuickItem *parent) : QQuickItem(parent)
{
    liveScopes().insert(this);
}

RepositoryScope::~RepositoryScope()
{
    liveScopes().remove(this);
}

void RepositoryScope::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

RepositoryScope *RepositoryScope::nearest(const QObject *object)
{
    return TreeWalk::nearest<RepositoryScope, &liveScope>(object);
}

RepositoryScopeAttached *RepositoryScope::qmlAttachedProperties(QObject *object)
{
    return new RepositoryScopeAttached(object);
}

RepositoryScopeAttached::RepositoryScopeAttached(QObject *attachee)
    : QObject(attachee), m_attachee(attachee)
{
    resolve();
}

void RepositoryScopeAttached::follow(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        m_watches.append(connect(item, &QQuickItem::parentChanged, this,
                                 &RepositoryScopeAttached::resolve));
        m_watches.append(connect(item, &QQuickItem::windowChanged, this,
                                 &RepositoryScopeAttached::resolve));
    }
}

// Screens are created before they are put into the tree, so the walk is
// repeated whenever a link of the chain moves.
void RepositoryScopeAttached::resolve()
{
    for (const auto &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();

    for (QObject *o = m_attachee; o && !liveScope(o);
         o = TreeWalk::up(o))
        follow(o);

    RepositoryScope *scope = RepositoryScope::nearest(m_attachee);
    if (scope != m_scope.data()) {
        if (m_scope)
            disconnect(m_scope, nullptr, this, nullptr);
        m_scope = scope;
        if (scope) {
            connect(scope, &RepositoryScope::repositoryChanged, this,
                    &RepositoryScopeAttached::resolve);
        }
    }

    RepositoryHandle *handle = scope ? scope->repository() : nullptr;
    const ZelvaroRepository *before = m_repository ? m_repository->get() : nullptr;
    const ZelvaroRepository *after = handle ? handle->get() : nullptr;
    m_repository = handle;
    // Identity, not equality: the same repository behind a new handle is no
    // reason for a screen to load again.
    if (before != after)
        Q_EMIT repositoryChanged();
}
