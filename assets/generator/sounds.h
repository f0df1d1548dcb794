#pragma once

#include <QString>

// Writes start, down, line, rotace and konec .wav into `folder`.
bool saveSounds(const QString& folder);
