#pragma once

#include "theme/ShadowBox.h"

// The shadow under the form's floating cards (the calendar, the picker
// lists): a neutral, soft shadow instead of the blue one of the hero cards;
// deeper on a dark page, where a light one would not show.
class CvPopupShadow : public ShadowBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit CvPopupShadow(QQuickItem *parent = nullptr);

    bool dark() const { return m_dark; }
    void setDark(bool dark);

Q_SIGNALS:
    void darkChanged();

private:
    bool m_dark = false;
};
