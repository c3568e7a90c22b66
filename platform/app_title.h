// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, shown in the task bar and on every message box.
#pragma once

#include <QString>

inline QString applicationTitle() { return QStringLiteral("Veltrix"); }
