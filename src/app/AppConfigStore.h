#pragma once

#include "data/models/AppConfigData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

// The remote configuration of this run: written once at start-up when the
// fetch succeeded, otherwise empty for the whole run.
class AppConfigStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY configChanged)
    Q_PROPERTY(AppConfigData config READ configValue NOTIFY configChanged)
    Q_PROPERTY(bool oneidEnabled READ oneidEnabled NOTIFY configChanged)

public:
    // No default constructor: Qt 6.4 would let QML build its own copy
    // instead of asking create() for the one instance.
    explicit AppConfigStore(QObject *parent) : QObject(parent) {}

    static AppConfigStore &instance();
    static AppConfigStore *create(QQmlEngine *, QJSEngine *);

    const std::optional<AppConfigData> &config() const { return m_config; }
    bool hasConfig() const { return m_config.has_value(); }
    AppConfigData configValue() const { return m_config.value_or(AppConfigData{}); }
    bool oneidEnabled() const { return m_config && m_config->oneidEnabled(); }

    // Only the first configuration is kept; nothing replaces it later.
    void set(AppConfigData config);

Q_SIGNALS:
    void configChanged();

private:
    std::optional<AppConfigData> m_config;
};
