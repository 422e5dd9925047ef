// The career's flows by taps, for the career test and the page's benchmark. Taps are at the
// game's view coordinates, from the screens' own tables: the main menu (ui/start/main_menu.cpp),
// the coach form (ui/start/nuovo_coach.cpp), the dialog form (ui/kit/dialog_form.h, at kDialogX
// 10, kDialogY 261), the championship and club lists (ui/start/), the sponsors
// (ui/season/sponsor_choice.h), the hub's CONTINUE bar (ui/hub/news_inbox.h) and menu
// (ui/hub/hub_menu.h), the call-up (ui/match/call_up_list.h).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { frames, root, state, until } from './browser.mjs';

// The game's screens (core/rooms.h).
export const room = {
  mainMenu: 2, hub: 3, newCoach: 4, championshipChoice: 6, teamChoice: 7, callUp: 8,
  liveMatch: 9, sponsorChoice: 10,
};

export const kNewGame = [360, 695];
export const kContinueCareer = [360, 840];
export const kCoachOk = [360, 1065];
export const kDialogLeft = [130, 916];    // YES, SAVE, PLAY MATCH
export const kDialogMiddle = [363, 916];  // OK
export const kDialogClose = [647, 323];   // the close box
export const kLeagueA = [360, 325];
export const kFirstClub = [360, 250];
export const kFirstSponsor = [300, 197];
export const kHubContinue = [620, 1221];
export const kHubLogo = [60, 60];
export const kSaveExitEntry = [300, 1233];  // the menu's last entry, once the list is dragged up
export const kGoToMatch = [600, 85];
// The call-up's k-th player.
export const callUpPlayer = (k) => [200, 170 + 104 * k + 52];

export const screens = join(root, 'build-web', 'screens');  // beside the desktop's build/screens
mkdirSync(screens, { recursive: true });

export async function openGame(page, url) {
  await page.goto(url);
  return until(page, 'the main menu', (s) => s.room === room.mainMenu && !s.dialog);
}

export async function closeMessages(page, finger) {
  for (let s = await state(page); s.messages.length > 0; s = await state(page)) {
    await finger.tap(...kDialogMiddle);
  }
}

// The coach form opened from the main menu, its welcome closed.
export async function openCoachForm(page, finger) {
  await finger.tap(...kNewGame);
  await until(page, 'the coach form', (s) => s.room === room.newCoach && s.dialog);
  await finger.tap(...kDialogMiddle);
  await until(page, 'the welcome closed', (s) => !s.dialog);
}

// From the coach form: OK with the coach's defaults, League A, its first club, YES; the hub's
// first messages closed.
export async function startCareer(page, finger) {
  await finger.tap(...kCoachOk);
  await until(page, 'the championship choice', (s) => s.room === room.championshipChoice, 120000);
  await finger.tap(...kLeagueA);
  await until(page, 'the club list', (s) => s.room === room.teamChoice);
  await finger.tap(...kFirstClub);
  await until(page, "the club's preview", (s) => s.dialog);
  await finger.tap(...kDialogLeft);
  await until(page, 'the hub', (s) => s.room === room.hub);
  await frames(page, 2);
  await closeMessages(page, finger);
}

// CONTINUE, and whatever the day asks on the way (its messages, the sponsor of 3 July), until
// the next day stands on the hub with no day under way, or `stop(state)` holds.
export async function playDay(page, finger, stop = () => false) {
  const start = await state(page);
  const next = (s) => s.day !== start.day || s.month !== start.month;
  for (let tries = 0; tries < 400; tries++) {
    const s = await state(page);
    if (stop(s)) return s;
    if (s.room === room.sponsorChoice && !s.dialog) {
      await finger.tap(...kFirstSponsor);
    } else if (s.messages.length > 0) {
      await finger.tap(...kDialogMiddle);
    } else if (s.dialog && s.room === room.hub) {
      await finger.tap(...kDialogClose);  // a question of the day (an offer, say): let it go
    } else if (s.room === room.hub && !s.dayUnderWay) {
      if (next(s)) return s;
      await finger.tap(...kHubContinue);
    } else {
      await frames(page, 5);
    }
  }
  await page.screenshot({ path: join(screens, 'web_stuck.png') });
  throw new Error(`the day after ${start.day}/${start.month} never came (build-web/screens/web_stuck.png): ` +
                  JSON.stringify(await state(page)));
}

// The menu's Save/Exit, then SAVE: the message the game answers with.
export async function save(page, finger) {
  await finger.tap(...kHubLogo);
  await frames(page, 40);  // the menu slides in
  await finger.drag(300, 1200, 700, 10);  // its last entries lie below the view
  await frames(page, 60);
  await finger.tap(...kSaveExitEntry);
  await until(page, 'the save dialog', (s) => s.dialog);
  await finger.tap(...kDialogLeft);
  const s = await until(page, "the save's message", (s) => s.messages.length > 0);
  return s.messages.join(' ');
}

// Days with CONTINUE until the user's first match, its call-up filled and the live match on.
export async function playToLiveMatch(page, finger) {
  for (let day = 0; day < 30; day++) {
    const s = await playDay(page, finger, (s) => s.room === room.callUp);
    if (s.room === room.callUp) break;
  }
  await until(page, 'the call-up', (s) => s.room === room.callUp && s.dialog);
  await finger.tap(...kDialogLeft);  // PLAY MATCH
  await until(page, 'SET YOUR TEAM', (s) => s.messages.length > 0);
  await closeMessages(page, finger);
  for (let k = 0; k < 8; k++) await finger.tap(...callUpPlayer(k));
  await finger.tap(...kGoToMatch);
  return until(page, 'the live match', (s) => s.room === room.liveMatch);
}
