#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class SystemColorScheme;

// The theme mode for this run. Not persisted: every run starts following
// the system.
class ThemeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    // The operating system's preference, followed live.
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
    // Whether the dark theme is shown: the mode, or the system's preference
    // when the mode follows the system.
    Q_PROPERTY(bool effectiveDark READ isDark NOTIFY darkChanged)

public:
    enum class Mode { system, light, dark };
    Q_ENUM(Mode)

    // Without a system source the system counts as light.
    explicit ThemeController(QObject *parent = nullptr);
    explicit ThemeController(std::unique_ptr<SystemColorScheme> system, QObject *parent = nullptr);
    ~ThemeController() override;

    static ThemeController &instance();

    Mode mode() const { return m_mode; }
    Q_INVOKABLE Mode set(Mode mode);

    bool systemDark() const;
    bool isDark() const;

Q_SIGNALS:
    void modeChanged();
    void systemDarkChanged();
    void darkChanged();

private:
    void update(Mode mode, bool systemDark);

    std::unique_ptr<SystemColorScheme> m_system;
    Mode m_mode = Mode::system;
    bool m_systemDark = false;
};

// QML's ThemeController is the one instance(). Qt 6.4 would construct a
// fresh object for a default-constructible singleton and ignore its create(),
// so the registration goes through this wrapper.
struct ThemeControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ThemeController)
    QML_NAMED_ELEMENT(ThemeController)
    QML_SINGLETON
public:
    static ThemeController *create(QQmlEngine *, QJSEngine *);
};
