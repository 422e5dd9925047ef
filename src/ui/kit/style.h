// The look every screen shares: colours, the three text sizes and the depths objects stand at.
#pragma once

#include "platform/color.h"

namespace tarvolin {

// Text sizes in view units: small (captions, long messages), medium, large (short messages,
// the hub's menu entries, the questions).
inline constexpr float kTextSmall = 25;
inline constexpr float kTextMedium = 31;
inline constexpr float kTextLarge = 40;

// Depth: lower is nearer. Dialogs over screens, the keyboard over everything.
inline constexpr int kDepthScreen = 0;
inline constexpr int kDepthField = -5;    // a screen's text fields, over its panel
inline constexpr int kDepthHeader = -10;  // the hub's header and menu, over its screens
inline constexpr int kDepthRunner = -20;  // the off-screen runner's panel and tip, over the header
inline constexpr int kDepthToast = -50;   // a reward card on its way to the header
inline constexpr int kDepthDialog = -100;
inline constexpr int kDepthKeyboard = -200;

// Where a dialog of the three-button form stands when its opener has no place of its own: the
// 700 x 758 box in the middle of the view.
inline constexpr float kDialogX = 10;
inline constexpr float kDialogY = 261;

// Dialogs.
inline constexpr Color kDialogTop{38, 50, 74, 255};
inline constexpr Color kDialogBottom{20, 27, 42, 255};
inline constexpr Color kDialogEdge{214, 168, 64, 255};
inline constexpr Color kDialogText{226, 230, 236, 255};  // the light grey of every dialog text
inline constexpr Color kButtonTop{58, 92, 146, 255};
inline constexpr Color kButtonBottom{36, 60, 104, 255};
inline constexpr Color kButtonEdge{120, 156, 214, 255};
inline constexpr Color kCloseRed{196, 58, 48, 255};
inline constexpr Color kShadow{0, 0, 0, 255};
inline constexpr Color kTintOrange{255, 168, 72, 255};
inline constexpr Color kTintRed{255, 110, 100, 255};
inline constexpr Color kTintYellow{255, 222, 96, 255};
inline constexpr Color kCaptionBar{10, 12, 16, 255};
inline constexpr Color kCaptionText{255, 220, 60, 255};

// The hub and its screens.
inline constexpr Color kHubBackTop{34, 46, 70, 255};
inline constexpr Color kHubBackBottom{14, 19, 30, 255};
inline constexpr Color kHeaderTop{22, 30, 48, 255};
inline constexpr Color kHeaderBottom{10, 14, 24, 255};
inline constexpr Color kGoldLine{214, 168, 64, 255};
inline constexpr Color kTitleBar{72, 80, 94, 255};  // the grey bar of a screen's title
inline constexpr Color kRowLight{240, 243, 248, 255};
inline constexpr Color kRowDark{218, 224, 234, 255};
inline constexpr Color kRowText{24, 30, 42, 255};
inline constexpr Color kRowSubtle{96, 106, 122, 255};
inline constexpr Color kUserBlue{22, 52, 150, 255};  // the user's club in a table
inline constexpr Color kPressed{255, 226, 140, 255};

// Fields and the keyboard.
inline constexpr Color kFieldFill{250, 251, 253, 255};
inline constexpr Color kFieldEdge{150, 160, 176, 255};
inline constexpr Color kPlaceholder{140, 146, 156, 255};
inline constexpr Color kHighlightBlue{40, 120, 230, 255};

}  // namespace tarvolin
