#pragma once
// The two sides as the drawn board shows them, and its dice areas. Black is the local
// side (checkers.h).

enum class BoardSide { Black, White };
enum class DiceArea { Both, Black, White };
