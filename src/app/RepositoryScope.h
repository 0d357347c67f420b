#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZelvaroRepository;

// A non-owning QML handle to a repository. The repository outlives every
// handle (it lives for the run, or for a test).
class RepositoryHandle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Repository)
    QML_UNCREATABLE("Handed out by RepositoryScope")

public:
    explicit RepositoryHandle(ZelvaroRepository *repository, QObject *parent = nullptr)
        : QObject(parent), m_repository(repository)
    {
    }

    ZelvaroRepository *get() const { return m_repository; }
    ZelvaroRepository &operator*() const { return *m_repository; }
    ZelvaroRepository *operator->() const { return m_repository; }

private:
    ZelvaroRepository *m_repository;
};

class RepositoryScopeAttached;

// How screens reach the repository. The root puts one scope at the top; a
// test wraps a screen in its own scope over a fake. A screen state takes it
// through the attached property of the nearest enclosing scope:
//
//     LoginPageState { repository: RepositoryScope.repository }
//
// The binding resolves once the screen is in the tree, i.e. before its first
// frame; the state starts its first load in the property's setter, and again
// only when a different repository instance arrives.
class RepositoryScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(RepositoryScopeAttached)
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)

public:
    explicit RepositoryScope(QQuickItem *parent = nullptr);
    ~RepositoryScope() override;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);

    // The nearest scope around object: its visual and object parents first,
    // else (for popups, which live in the window's overlay) the scope at the
    // top of its window.
    static RepositoryScope *nearest(const QObject *object);

    static RepositoryScopeAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void repositoryChanged();

private:
    QPointer<RepositoryHandle> m_repository;
};

class RepositoryScopeAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RepositoryHandle *repository READ repository NOTIFY repositoryChanged)

public:
    explicit RepositoryScopeAttached(QObject *attachee);

    RepositoryHandle *repository() const { return m_repository; }

Q_SIGNALS:
    void repositoryChanged();

private:
    void resolve();
    void follow(QObject *object);

    QObject *m_attachee;
    // Held as a plain object: the scope's own destruction reparents its
    // items, which runs resolve() while it is no longer a RepositoryScope.
    QPointer<QObject> m_scope;
    QPointer<RepositoryHandle> m_repository;
    QList<QMetaObject::Connection> m_watches;
};
