/*
 * Gives accessibility clients a view of secret-holding text inputs that is built from the
 * displayed text. Once the factory is installed, Qt asks it for an interface by class name, and it
 * answers only for text inputs whose holdsSecret property is true. The interface keeps no copy of
 * the field's state: each query reads the live item through its properties or invokes its methods
 * by name. Tree queries look up the neighbours' interfaces through Qt, so this object fits in
 * among Qt Quick's own.
 */
#include "SecretFieldAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

namespace {

// Qt Quick's accessible items, the password fields among them, are the ones
// its factory answers for; every other item is skipped over in the tree.
QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Finds the nearest accessible descendants. The descent stops at an accessible child, which
// reports its own children, and goes through the others: a plain wrapper holding two buttons
// yields the two buttons in its place.
void collectAccessibleChildren(QQuickItem *item, QList<QQuickItem *> &into)
{
    for (QQuickItem *child : item->childItems()) {
        if (accessibleOf(child))
            into.append(child);
        else
            collectAccessibleChildren(child, into);
    }
}

class SecretFieldAccessible : public QAccessibleObject,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface
{
public:
    explicit SecretFieldAccessible(QQuickItem *field) : QAccessibleObject(field) {}

    // The cast holds because the constructor accepts nothing but a QQuickItem.
    QQuickItem *field() const { return static_cast<QQuickItem *>(object()); }

    QWindow *window() const override { return field()->window(); }

    // Climbs past items without an interface, the reverse of collectAccessibleChildren(), so that
    // both directions describe the same tree. The window answers in place of its content item.
    // Null when the climb ends without finding either.
    QAccessibleInterface *parent() const override
    {
        QQuickWindow *window = field()->window();
        QQuickItem *content = window ? window->contentItem() : nullptr;
        for (QQuickItem *up = field()->parentItem(); up; up = up->parentItem()) {
            if (up == content)
                return accessibleOf(window);
            if (QAccessibleInterface *found = accessibleOf(up))
                return found;
        }
        return nullptr;
    }

    // Built anew on each call, so an index is good only until the item tree changes. childCount(),
    // child() and indexOfChild() all go through this list and therefore agree on the order.
    QList<QQuickItem *> children() const
    {
        QList<QQuickItem *> found;
        collectAccessibleChildren(field(), found);
        return found;
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const auto kids = children();
        return index >= 0 && index < kids.size() ? accessibleOf(kids.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An object that is not an item casts to null, which is not in the list, and gives -1 like
        // a null child.
        return child ? int(children().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    bool hidesCharacters() const
    {
        // TextInput.Normal is 0; every other echo mode hides the characters.
        return field()->property("echoMode").toInt() != 0;
    }

    QRect rect() const override
    {
        QQuickItem *item = field();
        // The null rectangle returned here is what state() reads as invisible.
        if (!item->window() || !item->isVisible() || qFuzzyIsNull(item->opacity()))
            return {};
        // Before its layout has sized it, the field reads at its implicit
        // size, as Qt Quick's other items do; else it would not count as
        // showing for that moment.
        QSizeF size = item->size();
        if (size.isEmpty())
            size = QSizeF(item->implicitWidth(), item->implicitHeight());
        const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
        // Rounds outwards so that the whole field is covered: x 10.4 with width 39.8 ends at 50.2
        // and becomes x 10 with width 41.
        return QRectF(topLeft, size).toAlignedRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QQuickItem *item = field();
        const QRect here = rect();
        QQuickWindow *window = item->window();
        // Invisible and offscreen exclude each other. In an 800x600 window, a field scrolled to y
        // = 700 is offscreen, while one with zero opacity is invisible.
        if (here.isNull() || !window || !window->isVisible())
            state.invisible = true;
        else if (!QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(here))
            state.offscreen = true;
        state.focusable = item->isEnabled();
        state.focused = item->hasActiveFocus();
        state.editable = !item->property("readOnly").toBool();
        // Follows the echo mode at each query, so a field switched to show its characters stops
        // being reported as a password.
        state.passwordEdit = hidesCharacters();
        state.disabled = !item->isEnabled();
        return state;
    }

    // The name and description the QML gave the field (its Accessible
    // attached object, a child of the field).
    QString attachedText(const char *property) const
    {
        // The attached type is private to Qt, so it is recognised by its class name. A field
        // without one reads as an empty text.
        for (QObject *child : field()->children()) {
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                return child->property(property).toString();
        }
        return {};
    }

    // The one source of text here: the value, the character count and text ranges all come from
    // displayText, so they agree in length and none of them touches the `text` property.
    QString shownText() const { return field()->property("displayText").toString(); }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return attachedText("name");
        case QAccessible::Description:
            return attachedText("description");
        case QAccessible::Value:
            return shownText();
        default:
            return {};
        }
    }

    // Each base class sits at its own address within the object. The casts pick the right one
    // before the type is lost in void *; a bare `this` would point callers at the wrong part.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // ---- text: what the screen shows, the bullets while hidden ----------
    int characterCount() const override { return int(shownText().size()); }
    // The end is exclusive: text(2, 5) gives the three characters from index 2.
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { field()->setProperty("cursorPosition", position); }
    int selectionCount() const override
    {
        // Equal ends mean that nothing is selected; the field has at most one selection.
        return field()->property("selectionStart") != field()->property("selectionEnd") ? 1 : 0;
    }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1) {
            *start = field()->property("selectionStart").toInt();
            *end = field()->property("selectionEnd").toInt();
        }
    }
    // The index is ignored because there is only one selection, which is also why addSelection()
    // replaces it.
    void setSelection(int, int start, int end) override
    {
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, start), Q_ARG(int, end));
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { QMetaObject::invokeMethod(field(), "deselect"); }
    QRect characterRect(int offset) const override
    {
        QRectF local;
        QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, local),
                                  Q_ARG(int, offset));
        // positionToRectangle answers in the field's own coordinates, while clients expect screen
        // coordinates.
        return QRectF(field()->mapToGlobal(local.topLeft()), local.size()).toAlignedRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPointF local = field()->mapFromGlobal(QPointF(point));
        // Stays -1 if the call cannot be made.
        int offset = -1;
        QMetaObject::invokeMethod(field(), "positionAt", Q_RETURN_ARG(int, offset),
                                  Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
        return offset;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

    // ---- action: only taking the focus -----------------------------------
    QStringList actionNames() const override
    {
        // A disabled field cannot take the focus, so it offers no action.
        return field()->isEnabled() ? QStringList{setFocusAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (name == setFocusAction())
            field()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// Returning null passes the question on, so ordinary fields keep Qt's own interface. An object
// that never declared holdsSecret gives an invalid variant, which reads as false. Qt takes over
// the interface returned here and deletes it.
QAccessibleInterface *secretFieldFactory(const QString &className, QObject *object)
{
    // Every text input reaches its Qt Quick base class before Qt's own
    // factory answers for it at the item level.
    if (className != QLatin1String("QQuickTextInput"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !object->property("holdsSecret").toBool())
        return nullptr;
    return new SecretFieldAccessible(item);
}

} // namespace

void installSecretFieldAccessibility()
{
    // The initialiser of a local static runs once, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&secretFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
