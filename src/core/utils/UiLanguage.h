#pragma once

#include <QObject>
#include <QString>

// The language the screens' texts are in. Texts that C++ composes for a
// screen are made again when `changed` fires: it comes after the new
// catalogues are installed, so tr() already answers in the new language.
class UiLanguage : public QObject
{
    Q_OBJECT

public:
    static UiLanguage &instance();

    // "uz" (the source language), "ru" or "en".
    QString code() const { return m_code; }
    void announce(const QString &code);

    // Re-emits an object's change signals after every language change, so
    // the texts its properties compose are read again in the new language.
    template<typename Object, typename... Signals>
    static void follow(Object *object, Signals... notifiers)
    {
        connect(&instance(), &UiLanguage::changed, object,
                [object, notifiers...] { (Q_EMIT(object->*notifiers)(), ...); });
    }

Q_SIGNALS:
    void changed();

private:
    using QObject::QObject;

    QString m_code = QStringLiteral("uz");
};
