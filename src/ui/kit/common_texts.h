// Words several screens share.
#pragma once

#include "ui/kit/texts.h"

namespace tarvolin {

inline constexpr Text3 kYes{"YES", "SI", "SI"};
inline constexpr Text3 kNo{"NO", "NO", "NO"};
inline constexpr Text3 kCancel{"CANCEL", "ANNULLA", "ANULA"};
inline constexpr Text3 kOk{"OK", "OK", "OK"};

inline TextTable common_texts() {
  static constexpr Text3 rows[] = {kYes, kNo, kCancel, kOk};
  return {"common", rows};
}

}  // namespace tarvolin
