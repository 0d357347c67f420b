#include "features/about/ShippedComponent.h"

// The Debian package uses the system's Qt and runtime, which bring their own
// copyright files.
QList<ShippedComponent> shippedOnPlatform()
{
    return {};
}
