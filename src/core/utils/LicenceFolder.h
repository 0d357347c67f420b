#pragma once

#include <QString>

// Where the installed program keeps the licence texts it ships with; empty
// when it runs from a build tree and none are installed.
QString installedLicenceFolder();
