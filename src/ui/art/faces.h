// Faces: player faces 0 to 103 and coach faces 0 to 106 (94 to 106 the faces a new coach picks
// from). Each number gives one fixed face: skin, hair, features and clothes drawn from it.
#pragma once

#include "ui/art/painter.h"

namespace tarvolin::art {

inline constexpr int kPlayerFaces = 104;  // 0..103
inline constexpr int kCoachFaces = 107;   // 0..106

void paint_face(Painter& pt, int number, bool coach);

// The face picture of a player or a computer coach id: the id, less 103 (93 for coaches) as
// often as it stays above that.
int player_face(long long id);
int coach_face(long long id);

}  // namespace tarvolin::art
