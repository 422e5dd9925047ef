// The fixed numbers of the game's screens. The save file stores the number of
// the screen that was showing, so a number never changes once given; none from
// which the game can be saved is 0.
#pragma once

namespace tarvolin {

enum Room : int {
  kRoomNone = 0,
  kRoomStartup = 1,
  kRoomMainMenu = 2,
  kRoomHub = 3,
  kRoomNewCoach = 4,
  kRoomLoading = 5,
  kRoomChampionshipChoice = 6,
  kRoomTeamChoice = 7,
  kRoomCallUp = 8,
  kRoomLiveMatch = 9,
  kRoomSponsorChoice = 10,
  kRoomLevelUp = 11,
  kRoomCurrency = 12,
  kRoomDiamondSpending = 13,
  // The market's offer screens: a contract to a free agent, a renewal, a purchase.
  kRoomSigningOffer = 20,
  kRoomRenewalOffer = 21,
  kRoomPurchaseOffer = 22,
};

// The screens a saved game may reopen.
inline bool is_saved_room(int room) {
  return room == kRoomHub || room == kRoomSponsorChoice || room == kRoomLevelUp;
}

// The screens of a career under way: the hub and every screen reached from it or from its
// days, not the main menu and the steps of a new career.
inline bool is_career_room(int room) {
  return room == kRoomHub || (room >= kRoomCallUp && room <= kRoomDiamondSpending) ||
         (room >= kRoomSigningOffer && room <= kRoomPurchaseOffer);
}

}  // namespace tarvolin
