#pragma once

#include <QString>

// The high-score table the game ships with: ten 28-byte records, names in Windows-1250.
bool saveTop10(const QString& path);
