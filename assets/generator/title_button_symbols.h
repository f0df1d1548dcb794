#pragma once

#include <QPainterPath>

// Line drawings for the three window buttons, in the 16 × 16 space of one button.
QPainterPath aboutSymbol();
QPainterPath minimiseSymbol();
QPainterPath closeSymbol();
