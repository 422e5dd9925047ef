// Words several screens share.
#pragma once

#include "ui/kit/texts.h"

namespace tarvolin {

// Each row of this table gives the English, Italian and Spanish wording, in that order.
inline constexpr Text3 kYes{"YES", "SI", "SI"};
inline constexpr Text3 kNo{"NO", "NO", "NO"};
inline constexpr Text3 kCancel{"CANCEL", "ANNULLA", "ANULA"};
inline constexpr Text3 kOk{"OK", "OK", "OK"};

// Roles 1 to 5, as the player rows name them.
inline constexpr Text3 kRoleNames[5] = {{"Playmaker", "Playmaker", "Base"},
                                        {"Guard", "Guardia", "Escolta"},
                                        {"Small Forward", "Ala Piccola", "Alero"},
                                        {"Power Forward", "Ala Grande", "Ala Pivot"},
                                        {"Center", "Centro", "Pivot"}};
// The figures of a player row.
inline constexpr Text3 kOvr{"OVR", "OVR", "OVR"};
inline constexpr Text3 kCond{"COND", "COND", "COND"};
inline constexpr Text3 kAge{"AGE", "ETA'", "EDAD"};

// The rows are static because TextTable keeps only a span of them, which must stay valid after the
// call. The list is kept by hand: 4 answers, 5 roles and 3 figures make its 12 rows, and a
// constant added above joins the table only when it is named here too.
inline TextTable common_texts() {
  static constexpr Text3 rows[] = {kYes,          kNo,           kCancel,       kOk,
                                   kRoleNames[0], kRoleNames[1], kRoleNames[2], kRoleNames[3],
                                   kRoleNames[4], kOvr,          kCond,         kAge};
  return {"common", rows};
}

}  // namespace tarvolin
