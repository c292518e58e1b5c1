#pragma once

#include <QString>

// The system's own text for an errno value ("No space left on device").
QString SystemErrorText(int error);
