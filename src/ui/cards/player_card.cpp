/*
 * Shows the player named by selected[2] and turns taps into messages, dialogs or navigation. A
 * press in the header goes from on_press through the area table to one handler, while the club and
 * transfer rows of the info tab are answered in update through the list's tap. Free functions
 * build the texts from db, and an empty text means there is nothing to show, a test that the
 * handlers and the drawing share. The player is looked up anew through player(), and
 * names_a_player guards the entry points, since -1 must not reach the tables. Drawing puts the
 * header and the tabs over the scrolled rows.
 */
#include "ui/cards/player_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/favourites.h"
#include "core/money.h"
#include "platform/rounding.h"
#include "promo/adverts.h"
#include "ui/art/badges.h"
#include "ui/art/faces.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/browse/browse_look.h"
#include "ui/cards/card_dialogs.h"
#include "ui/cards/card_look.h"
#include "ui/cards/skill_names.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"
#include "ui/kit/tab_bar.h"
#include "ui/kit/text_slot.h"

namespace tarvolin {

namespace {

// clang-format off
constexpr Text3 kInjuryTitle{"##Injury##", "##Infortunio##", "##Lesion##"};
// Closes a bracket that the text before it has opened; used for injuries, for loans and for the
// salary's remaining days.
constexpr Text3 kDaysShut{" days)", " giorni)", " dias)"};
constexpr Text3 kNationalityTitle{"##Nationality##", "##Nazionalità##", "##Nacionalidad##"};
constexpr Text3 kPot{"POT", "POT", "POT"};
// Ordered by ability number less one, so ability 1 is the first entry; 0 stands for no ability and
// has no text.
constexpr Text3 kAbilityTexts[art::kAbilities] = {
    {"ABILITY#STRONG REBOUNDER#He can fight more strongly to catch rebounds!",
     "ABILITA'#RIMBALZISTA TENACE#Lotta più duramente su ogni rimbalzo!",
     "ABILIDAD#REBOTE TENAZ#Lucha con mas fuerza en cada rebote!"},
    {"ABILITY#SNIPER#He can shoot particularly precise to basket!",
     "ABILITA'#CECCHINO#Particolarmente preciso nel tiro a canestro!",
     "ABILIDAD#FRANCOTIRADOR#Muy preciso en el tiro a canasta!"},
    {"ABILITY#3-POINT SPECIALIST#He can be lethal from the arch!",
     "ABILITA'#SPECIALISTA DA 3-PUNTI#Può rivelarsi letale nel tiro dall'arco!",
     "ABILIDAD#ESPECIALISTA DE LOS 3 PUNTOS#Puede ser letal en el tiro desde el arco!"},
    {"ABILITY#TENACIOUS DEFENDER#He can defende very hardly against opponents!",
     "ABILITA'#DIFENSORE ACCANITO#Sa difendere particolarmente bene sugli avversari!",
     "ABILIDAD#DEFENSA ENCARNIZADO#Sabe defender muy bien contra los adversarios!"},
    {"ABILITY#GENERAL ON COURT#When he is on court, his teammates play better in offense!",
     "ABILITA'#GENERALE IN CAMPO#Quando è in campo, i suoi compagni giocano meglio in attacco!",
     "ABILIDAD#JEFE DEL CAMPO#Cuando juega, sus companeros dan lo mejor atacando!"},
    {"ABILITY#DEFENSE'S ANCHOR#When he is on court, his teammates play better in defense!",
     "ABILITA'#ANCORA DELLA DIFESA#Quando è in campo, i suoi compagni giocano meglio in difesa!",
     "ABILIDAD#ANCLA DE LA DEFENSA#Cuando juega, sus companeros dan lo mejor defendiendo !"},
    {"ABILITY#CLOSER#He is more efficient and on fire in the last minutes of the match!",
     "ABILITA'#CLOSER#Negli ultimi minuti della partita è particolarmente caldo ed efficiente!",
     "ABILIDAD#CLOSER#Durante los ultimos minutos del partido consigue ser muy eficiente y tenaz!"},
};
constexpr Text3 kTabTexts[4] = {
    {"SKILLS", "SKILLS", "SKILLS"}, {"STATS", "STATS", "STATS"}, {"INFO", "INFO", "INFO"},
    {"MANAGE", "GESTISCI", "MANEJAR"}};
// The order stat_figures fills: games played at 0, the seven per-game figures at 1 to 7, and the
// shooting at 8 to 10.
constexpr Text3 kStatLabels[11] = {
    {"Played", "Giocate", "Jugados"}, {"Minutes", "Minuti", "Minutos"},
    {"Points", "Punti", "Puntos"}, {"Rebounds", "Rimbalzi", "Rebotes"},
    {"Assists", "Assist", "Asistencias"}, {"Steals", "Rubate", "Robo"},
    {"Blocks", "Stoppate", "Tapon"}, {"Turnovers", "Perse", "Perdidos"},
    {"T2", "T2", "T2"}, {"T3", "T3", "T3"}, {"FT", "TL", "TL"}};
// Nine captions for ten rows: the tenth, the loan, has none and is drawn as a single line.
constexpr Text3 kInfoCaptions[9] = {
    {"Team", "Team", "Team"},
    {"Transfer State", "Stato di trasferimento", "Estado de trasferencia"},
    {"Price", "Prezzo", "Precio"}, {"Salary", "Stipendio", "Salario"},
    {"From", "Nazionalità", "Nacionalidad"}, {"Injuries", "Infortuni", "Lesiones"},
    {"Squalify", "Squalifiche", "Descalificiones"},
    {"Birthyear", "Anno di nascita", "Ano de nacimiento"}, {"Position", "Ruolo", "Rol"}};
constexpr Text3 kFreeAgent{"Free Agent", "Free Agent", "Free Agent"};
// Indexed by the transfer state, 0 to 2.
constexpr Text3 kStates[3] = {{"Not declared", "Non impostato", "No declarado"},
                              {"Not on Sale", "Incedibile", "Incedible"},
                              {"On Sale", "In Vendita", "En Venta"}};
constexpr Text3 kSqualifiedFor{"Squalified for ", "Squalificato per ", "Descalificado por "};
constexpr Text3 kDays{" days", " giorni", " dias"};
constexpr Text3 kLoanFrom{"Loan from ", "In prestito da ", "En prestamo desde "};
constexpr Text3 kSalaryFor{" Dn. for ", " Dn. per ", " Dn. por "};
constexpr Text3 kYears{" years (", " anni (", " anos ("};
constexpr Text3 kPendingOffer{
    "You've already done a offert to this player. Wait his reply!!",
    "Hai già fatto un'offerta per questo giocatore.##Attendi la sua risposta prima di farne di nuove!!",
    "Ya hiciste una oferta para este jugador .##Espera su respuesta antes de hacer nuevas ofertas!!"};

// The entries are written out one by one, so a text added to an array above is missing from
// player_card_texts until it is listed here.
constexpr Text3 kRows[] = {
    kInjuryTitle, kDaysShut, kNationalityTitle, kPot, kAbilityTexts[0], kAbilityTexts[1],
    kAbilityTexts[2], kAbilityTexts[3], kAbilityTexts[4], kAbilityTexts[5], kAbilityTexts[6],
    kTabTexts[0], kTabTexts[1], kTabTexts[2], kTabTexts[3],
    kPlayerSkills[0].name, kPlayerSkills[1].name, kPlayerSkills[2].name, kPlayerSkills[3].name,
    kPlayerSkills[4].name, kPlayerSkills[5].name, kPlayerSkills[6].name, kPlayerSkills[7].name,
    kPlayerSkills[8].name, kPlayerSkills[9].name, kPlayerSkills[10].name, kPlayerSkills[11].name,
    kPlayerSkills[12].name, kPlayerSkills[13].name, kPlayerSkills[14].name,
    kStatLabels[0], kStatLabels[1], kStatLabels[2], kStatLabels[3], kStatLabels[4],
    kStatLabels[5], kStatLabels[6], kStatLabels[7], kStatLabels[8], kStatLabels[9],
    kStatLabels[10], kInfoCaptions[0], kInfoCaptions[1], kInfoCaptions[2], kInfoCaptions[3],
    kInfoCaptions[4], kInfoCaptions[5], kInfoCaptions[6], kInfoCaptions[7], kInfoCaptions[8],
    kFreeAgent, kStates[0], kStates[1], kStates[2], kSqualifiedFor, kDays, kLoanFrom,
    kSalaryFor, kYears, kPendingOffer};

constexpr float kTabW = kViewWidth / 4;
// An entry's position must equal its id: draw_header reads kAreas[kStar], kAreas[kEmblem] and
// others by id, and draw takes the tabs as the entries from kTabSkills to the end.
constexpr TapArea kAreas[] = {
    {player_card::kStar, 618, 122, 706, 190},
    {player_card::kEmblem, 536, 202, 700, 374},
    {player_card::kFlag, 206, 205, 306, 275},
    {player_card::kAbility, 372, 292, 464, 384},
    {player_card::kTabSkills, 0, player_card::kTabTop, kTabW, player_card::kTabBottom,
     When::Press, Edge::Strict, false, &kTabTexts[0]},
    {player_card::kTabStats, kTabW, player_card::kTabTop, 2 * kTabW, player_card::kTabBottom,
     When::Press, Edge::Strict, false, &kTabTexts[1]},
    {player_card::kTabInfo, 2 * kTabW, player_card::kTabTop, 3 * kTabW, player_card::kTabBottom,
     When::Press, Edge::Strict, false, &kTabTexts[2]},
    {player_card::kTabManage, 3 * kTabW, player_card::kTabTop, kViewWidth,
     player_card::kTabBottom, When::Press, Edge::Strict, false, &kTabTexts[3]},
};
// clang-format on

constexpr float kFaceX = 28, kFaceY = 206, kFaceSide = 160;
constexpr float kBuildX = 206, kBuildY = 292, kBuildW = 150, kBuildH = 92;
constexpr float kSkillBarX = 430, kSkillBarRight = 686;
constexpr Color kBuildFill{40, 52, 78, 255};
constexpr Color kAbilityMat{28, 36, 56, 255};
constexpr Color kPlus{96, 200, 122, 255};
constexpr Color kStatValue{24, 30, 42, 255};

// False for infinities and for NaN too, so a value that passes can be used as an index once its
// range is checked.
bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

std::string whole_text(double v) { return number_text(game_round(v)); }

// An injury kind of the injuries table, not one of the other availability codes.
bool injury_kind(double code) { return whole(code) && code >= 0 && code <= 34; }

// Rounds to tenths by game_round first, so that snprintf only prints the result and its own
// rounding rule does not decide: 7.26 becomes 73 tenths and reads "7.3".
std::string one_decimal(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", game_round(v * 10) / 10);
  return buf;
}

// A player without games gets "-" and no division by zero: 234 points in 20 games read "11.7", in
// none "-".
std::string per_game(double total, double games) {
  return games > 0 ? stat_figure_text(total / games) : "-";
}

// Nothing tried gives "- %"; 9 made of 20 gives "45.0 %".
std::string shooting(double made, double tried) {
  return (tried > 0 ? stat_figure_text(made / tried * 100) : std::string("-")) + " %";
}

}  // namespace

TextTable player_card_texts() { return {"player_card", kRows}; }

std::span<const TapArea> player_card::areas() { return kAreas; }

// The first grade covers 0 to 10 and each later one ten points: 11 to 20 is "C-", 91 to 100 is
// "A+". For 75, (75 - 1) / 10 is 7, which gives "A-". A fraction or a value outside 0 to 100 is
// shown as the plain number.
std::string potential_grade(double potential) {
  static constexpr const char* kGrades[10] = {"D", "C-", "C",  "C+", "B-",
                                              "B", "B+", "A-", "A",  "A+"};
  if (!whole(potential) || potential < 0 || potential > 100) return number_text(potential);
  const int p = to_int(potential);
  return kGrades[p <= 10 ? 0 : (p - 1) / 10];
}

// Only the whole numbers 0 to 9 go without a decimal: 7 reads "7", but 7.5 reads "7.5" and 12
// reads "12.0".
std::string stat_figure_text(double v) {
  if (whole(v) && v >= 0 && v <= 9) return number_text(v);
  return one_decimal(v);
}

// The positions in the result matter: draw_stats splits the eleven figures into lines by index.
std::array<StatFigure, 11> stat_figures(const Db& db, int player) {
  const double lang = db.language, g = db.giocate_from_stat(player);
  auto label = [lang](int k) { return std::string(pick(kStatLabels[k], lang)); };
  auto total = [](double v) { return whole_text(v) + " TOT"; };
  auto tries = [](double made, double tried) {
    return "TOT " + whole_text(made) + "/" + whole_text(tried);
  };
  // In the order of kStatLabels 1 to 7, from minutes to turnovers; a swap here would put a total
  // under the wrong label.
  const double totals[7] = {db.min_from_stat(player), db.pti_from_stat(player),
                            db.reb_from_stat(player), db.ass_from_stat(player),
                            db.rec_from_stat(player), db.blo_from_stat(player),
                            db.pp_from_stat(player)};
  std::array<StatFigure, 11> out;
  // Games played have no average or total of their own, so the line under the figure is a dash.
  out[0] = {label(0), stat_figure_text(g), "-"};
  for (int k = 0; k < 7; ++k)
    out[static_cast<size_t>(k + 1)] = {label(k + 1), per_game(totals[k], g), total(totals[k])};
  // Made and tried pair by index, for twos, threes and free throws in turn.
  const double made[3] = {db.t2r_from_stat(player), db.t3r_from_stat(player),
                          db.tlr_from_stat(player)};
  const double tried[3] = {db.t2t_from_stat(player), db.t3t_from_stat(player),
                           db.tlt_from_stat(player)};
  // Without a game the percentage is a dash whatever the counts say; the line under it still gives
  // the recorded made and tried.
  for (int k = 0; k < 3; ++k)
    out[static_cast<size_t>(k + 8)] = {label(k + 8), g > 0 ? shooting(made[k], tried[k]) : "- %",
                                       tries(made[k], tried[k])};
  return out;
}

// With 400 days left, 400 / 365 is about 1.1: English says 2 years, Italian and Spanish 1. The
// exact days follow in brackets in all three.
std::string salary_line(const Db& db, int player) {
  const double lang = db.language, days = db.scadenza_from_player(player);
  // English counts a year begun as a year; Italian and Spanish round.
  const double years = lang == 1 || lang == 2 ? game_round(days / 365) : std::ceil(days / 365);
  return string_thousands(db.stip_from_player(player)) + std::string(pick(kSalaryFor, lang)) +
         number_text(years) + std::string(pick(kYears, lang)) + whole_text(days) +
         std::string(pick(kDaysShut, lang));
}

// Roles run from 1 to 5; anything else gives an empty text, so no role appears instead of a wrong
// index being read.
std::string role_name(double role, double language) {
  if (!whole(role) || role < 1 || role > 5) return {};
  return std::string(pick(kRoleNames[to_int(role) - 1], language));
}

// The row order is shared with update, which answers taps by row number, and with draw_info. A
// free agent has no state, price or salary, so those three rows hold a dash.
std::array<InfoRow, 10> info_rows(const Db& db, int player) {
  const double lang = db.language;
  const double club = db.team_from_player(player), code = db.inj_from_player(player);
  const std::string days = whole_text(db.grid_player.num(PlayerCol::dd_inj, player));
  const bool free = club == kNoClub;
  std::array<InfoRow, 10> rows;
  // Fills nine captions and leaves the tenth empty, which is how draw_info recognises the loan
  // row.
  for (int k = 0; k < 9; ++k) rows[static_cast<size_t>(k)].caption = pick(kInfoCaptions[k], lang);
  rows[0].value = free ? std::string(pick(kFreeAgent, lang)) : db.name_from_team(club);
  const double state = db.stato_from_player(player);
  // A state outside 0 to 2 is shown as its number, so that kStates is not read past its end.
  rows[1].value = free ? "-"
                  : whole(state) && state >= 0 && state <= 2
                      ? std::string(pick(kStates[to_int(state)], lang))
                      : number_text(state);
  rows[2].value = free ? "-" : string_thousands(db.prezzo_from_player(player)) + " Denarius";
  rows[3].value = free ? "-" : salary_line(db, player);
  rows[4].value = db.grid_nation.str(NationCol::name, row_of(db.nation_from_player(player)));
  // Injury and suspension share one code and one count of days, dd_inj; the code decides which of
  // the two rows shows them and the other keeps its dash.
  rows[5].value = injury_kind(code) ? db.grid_inj.str(InjCol::name, to_int(code)) + " (" + days +
                                          std::string(pick(kDaysShut, lang))
                                    : "-";
  rows[6].value = code == kSuspended ? std::string(pick(kSqualifiedFor, lang)) + days +
                                           std::string(pick(kDays, lang))
                                     : "-";
  rows[7].value = whole_text(db.born_from_player(player));
  rows[8].value = role_name(db.ruolo_from_player(player), lang);
  const double loan = db.pres_from_player(player);
  // The loan row is filled only when a lending club is recorded. Otherwise it stays empty in both
  // parts and is not drawn.
  if (loan != kNoClub)
    rows[9].value = std::string(pick(kLoanFrom, lang)) + db.name_from_team(loan) + " (" +
                    whole_text(db.grid_player.num(PlayerCol::dur_pre, player)) +
                    std::string(pick(kDaysShut, lang));
  return rows;
}

std::string card_name_line(const Db& db, int player) {
  return db.surname_from_player(player) + " " + db.name_from_player(player);
}

// Empty for a player who is fit or suspended, since only the codes 0 to 34 name a row of the
// injuries table; press_emblem then opens nothing.
std::string injury_message(const Db& db, int player) {
  const double code = db.inj_from_player(player), lang = db.language;
  if (!injury_kind(code)) return {};
  return std::string(pick(kInjuryTitle, lang)) + db.grid_inj.str(InjCol::name, to_int(code)) +
         " (" + whole_text(db.grid_player.num(PlayerCol::dd_inj, player)) +
         std::string(pick(kDaysShut, lang));
}

std::string nationality_message(const Db& db, int player) {
  return std::string(pick(kNationalityTitle, db.language)) +
         db.grid_nation.str(NationCol::name, row_of(db.nation_from_player(player)));
}

// Also serves as the test for a known ability: draw_header draws the icon only when this text is
// not empty, so an icon on show has a message behind it.
std::string ability_message(double ability, double language) {
  if (!whole(ability) || ability < 1 || ability > art::kAbilities) return {};
  return std::string(pick(kAbilityTexts[to_int(ability) - 1], language));
}

std::string_view pending_offer_message(double language) { return pick(kPendingOffer, language); }

player_card::player_card(Game& g) : g_(g), list_({kListTop, kViewHeight}) {}

int player_card::player() const {
  return selected_row(g_.db.selected[2], g_.db.grid_player, g_.db.tot_player);
}

bool player_card::names_a_player() const { return player() >= 0; }

// The info tab counts ten rows even when the player is not on loan and the last one is blank.
float player_card::content_height() const {
  switch (opz_sel) {
    case nav::kCardSkills:
      return 15 * kSkillRow;
    case nav::kCardInfo:
      return 10 * kInfoRow;
    default:
      return 0;  // the figures fit: no scroll
  }
}

// Follows the navigation at once, without the timer that the coach card uses.
void player_card::on_back() { follow(runtime(), g_, nav::Control::BackOnPlayer, this); }

// True means that the press fell on an area of the card, even when its handler finds nothing to
// do, as with the emblem of a fit player.
bool player_card::on_press(double x, double y) {
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr || !names_a_player()) return false;
  switch (a->id) {
    case kStar:
      press_star();
      return true;
    case kEmblem:
      press_emblem();
      return true;
    case kFlag:
      press_flag();
      return true;
    case kAbility:
      press_ability();
      return true;
    case kTabSkills:
    case kTabStats:
    case kTabInfo:
      // The tab ids follow one another in the order of the values of opz_sel, so the difference is
      // the tab itself; draw adds kTabSkills back to mark the chosen one.
      choose_tab(a->id - kTabSkills);
      return true;
    case kTabManage:
      // Opens a dialog and leaves opz_sel alone, so the tab beneath stays as it was.
      manage();
      return true;
    default:
      return false;
  }
}

void player_card::choose_tab(int tab) {
  if (tab == opz_sel) return;  // the list stays where it was scrolled
  opz_sel = tab;
  // A fresh list drops the old tab's scroll, which would mean nothing with other row heights. Its
  // content height is set again by the next update.
  list_ = DragList({kListTop, kViewHeight});
}

// A toggle: the player is taken off the favourites if he is there and added if not. The star needs
// no refresh, because the drawing asks is_favourite each time.
void player_card::press_star() {
  const int p = player();
  if (Verifica_Selezionati(g_, p) == 1)
    Elimina_Selezionati(g_, p);
  else
    Aggiungi_Selezionati(g_, p);
}

void player_card::press_emblem() {
  const std::string text = injury_message(g_.db, player());
  if (!text.empty()) message_box(g_, text);
}

void player_card::press_flag() { message_box(g_, nationality_message(g_.db, player())); }

// Three outcomes: an ability shows its text, an empty slot on one of the user's own players leads
// to buying one, and an empty slot on anyone else does nothing. An ability number without a text
// does nothing either.
void player_card::press_ability() {
  const Db& db = g_.db;
  const int p = player();
  const double ab = db.ab_from_player(p);
  if (ab != 0) {
    const std::string text = ability_message(ab, db.language);
    if (!text.empty()) message_box(g_, text);
    return;
  }
  if (db.team_from_player(p) != db.squadra_id) return;
  // Leaves the hub for the abilities on sale; the hub reopens the card on the way back.
  input().consume();
  follow(runtime(), g_, nav::Control::PlayerPlus);
}

void player_card::manage() { open_manage(runtime(), g_, player(), card_dialogs()); }

// Takes the player and the dialogs as arguments instead of reading the card's state, so it can be
// called without a card.
void open_manage(Runtime& rt, Game& g, int p, CardDialogs& dialogs) {
  const Db& db = g.db;
  const double club = db.team_from_player(p);
  const bool pending = db.impegnato_from_player(p) != 0;
  // The user's own club is tested first, then having no club; what remains is a player of another
  // club.
  const CardDialog which = club == db.squadra_id ? CardDialog::RosterMioPlayer
                           : club == kNoClub     ? CardDialog::RosterFreePlayer
                                                 : CardDialog::RosterAltriPlayer;
  // Comes before the message and the advert, so a repeated tap with the dialog already up causes
  // neither.
  if (dialogs.showing(rt, which)) return;
  // A pending offer blocks only free agents and other clubs' players; the dialog of the user's own
  // player opens regardless.
  if (which != CardDialog::RosterMioPlayer && pending) {
    message_box(g, pending_offer_message(db.language));
    return;
  }
  // The free agent's dialog asks for its interstitial itself as it opens: once, not twice.
  if (which == CardDialog::RosterMioPlayer) Ads_Second_Wall(g);
  dialogs.open(rt, g, which);
}

void player_card::club_row() {
  Db& db = g_.db;
  const double club = db.team_from_player(player());
  if (club == kNoClub) return;
  // The code depends on where the card came from, told by selected[1] before it changes.
  const nav::Step step = nav::navigate(nav_state(g_), nav::Control::PlayerTeamRow);
  // Written after the step is fixed and before it is followed, so the route uses the old selection
  // and the next screen finds the new club.
  db.selected[1] = club;
  follow_step(runtime(), g_, step, this);
}

// Answers only for the user's own players; for the others the row just shows its value.
void player_card::state_row() {
  const Db& db = g_.db;
  if (db.team_from_player(player()) != db.squadra_id) return;
  CardDialogs& dialogs = card_dialogs();
  if (dialogs.showing(runtime(), CardDialog::TransferState)) return;
  dialogs.open(runtime(), g_, CardDialog::TransferState);
}

void player_card::update() {
  const bool unlocked = g_.db.pause == 0;
  // Set on every update because the chosen tab decides the height; it comes before the step so
  // that the list moves within the current tab's bounds.
  list_.set_content_height(content_height());
  list_.step(input(), unlocked);
  // Only the info tab has rows that answer a tap. With no player selected, club_row and state_row
  // would look up row -1.
  if (!unlocked || opz_sel != nav::kCardInfo || !names_a_player()) return;
  switch (list_.tapped_row(kInfoRow)) {
    case kClubRow:
      club_row();
      break;
    case kStateRow:
      state_row();
      break;
    default:
      break;
  }
}

// Without a valid player only the backdrop is painted. Otherwise the order is content, scroll bar,
// header, tabs: rows scrolled above the list's top are hidden by what is drawn after them.
void player_card::draw(Canvas& c) {
  draw_backdrop(c, kTop, kViewHeight);
  if (!names_a_player()) return;
  switch (opz_sel) {
    case nav::kCardSkills:
      draw_skills(c);
      break;
    case nav::kCardStats:
      draw_stats(c);
      break;
    default:
      draw_info(c);
      break;
  }
  list_.draw_bar(c, kViewWidth - 12);
  draw_header(c);
  // The slice holds the four tabs, but the chosen tab and the button are passed as full area ids,
  // hence kTabSkills + opz_sel.
  draw_tab_bar(c, std::span<const TapArea>(kAreas).subspan(kTabSkills), kTabSkills + opz_sel,
               g_.db.language, kTabManage);
}

void player_card::draw_header(Canvas& c) const {
  const Db& db = g_.db;
  const double lang = db.language;
  const int p = player();
  draw_card_panel(c, kTop, kTabTop);

  // The name and the star.
  draw_name_bar(c, kTop, card_name_line(db, p), 580);
  // The name starts at 24 and is fitted to 580, so it ends by 604, short of the star's area at
  // 618.
  const TapArea& star = kAreas[kStar];
  art::draw_picture(c,
                    {art::Family::Icon, is_favourite(db, p) ? art::kIconStar : art::kIconStarEmpty},
                    star.left + 12, star.top + 4, 60);

  // The face with the shirt number, the emblem or the injury cross.
  draw_card_face(c, kFaceX, kFaceY, kFaceSide, {art::Family::PlayerFace, art::player_face(p)});
  // Drawn after the face, so that the number sits on top of its lower left corner.
  draw_value_disc(c, kFaceX + 18, kFaceY + kFaceSide - 14, 26, db.numero_from_player(p));
  const TapArea& emblem = kAreas[kEmblem];
  // The area is 172 high, so the picture is 164, with 4 left above and below.
  const float es = emblem.bottom - emblem.top - 8;
  // Any code other than kAvailable puts the cross in the badge's place, a suspension included.
  if (db.inj_from_player(p) != kAvailable) {
    art::draw_picture(c, {art::Family::Icon, art::kIconInjury}, emblem.left + 4, emblem.top + 4,
                      es);
  } else {
    const double club = db.team_from_player(p);
    art::draw_badge(c, db, club == kNoClub ? art::kFreeAgentsBadge : club, emblem.left + 4,
                    emblem.top + 4, es);
  }

  // Flag, role, build, ability.
  const TapArea& flag = kAreas[kFlag];
  // The flag's area is 70 high and the picture 100, so it starts 15 higher to stay centred on the
  // area.
  art::draw_picture(c, {art::Family::NationFlag, to_int(db.nation_from_player(p))}, flag.left,
                    flag.top - 15, 100);
  const std::string role = role_name(db.ruolo_from_player(p), lang);
  const TextStyle role_style{.size = 30, .bold = true, .color = kWhite, .valign = VAlign::Middle};
  // From 318 with a width of 210 the role ends by 528, before the emblem's area at 536.
  c.draw_text(318, (flag.top + flag.bottom) / 2, role, fitted(c, role, role_style, 210, 18));
  c.fill_round_rect(kBuildX, kBuildY, kBuildW, kBuildH, 14, kBuildFill);
  const TextStyle build{.size = 27,
                        .bold = true,
                        .color = kWhite,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  c.draw_text(kBuildX + kBuildW / 2, kBuildY + 26, whole_text(db.altezza_from_player(p)) + " cm",
              build);
  c.draw_text(kBuildX + kBuildW / 2, kBuildY + 66, whole_text(db.peso_from_player(p)) + " kg",
              build);
  const TapArea& ab = kAreas[kAbility];
  const float side = ab.right - ab.left;
  c.fill_round_rect(ab.left, ab.top, side, side, 14, kAbilityMat);
  c.outline_round_rect(ab.left, ab.top, side, side, 14, kGoldLine, 2);
  const double ability = db.ab_from_player(p);
  if (!ability_message(ability, lang).empty()) {
    // Ability numbers start at 1, so the first icon used is the one after kIconAbility.
    art::draw_picture(c, {art::Family::Icon, art::kIconAbility + to_int(ability)}, ab.left + 6,
                      ab.top + 6, side - 12);
  } else if (ability == 0 && db.team_from_player(p) == db.squadra_id) {
    // The "+" appears under the same condition in which press_ability leads to the abilities on
    // sale.
    const TextStyle plus{.size = 64,
                         .bold = true,
                         .color = kPlus,
                         .halign = HAlign::Center,
                         .valign = VAlign::Middle};
    c.draw_text(ab.left + side / 2, ab.top + side / 2 - 4, "+", plus);
  }

  // Age, condition, overall, potential.
  const Text3* captions[4] = {&kAge, &kCond, &kOvr, &kPot};
  const std::string figures[4] = {
      whole_text(db.age_from_player(p)), whole_text(db.cond_from_player(p)),
      whole_text(db.ovr_from_player(p)), potential_grade(db.potenziale_from_player(p))};
  // Tiles 162 wide stand 172 apart, at 20, 192, 364 and 536, which leaves gaps of 10.
  for (int k = 0; k < 4; ++k)
    draw_figure_tile(c, 20 + k * 172.0f, kFiguresTop, 162, kFiguresHeight, pick(*captions[k], lang),
                     figures[k]);
}

void player_card::draw_skills(Canvas& c) const {
  const Db& db = g_.db;
  const int held = db.pause == 0 ? list_.held_row(kSkillRow) : -1;
  for (int k = 0; k < 15; ++k) {
    const float y = row_top(k, kSkillRow);
    // Rows wholly outside the list are skipped; one partly above it is drawn in full and then
    // covered by the header.
    if (y + kSkillRow < kListTop || y > kViewHeight) continue;
    draw_skill_row(c, y, kSkillRow, kViewWidth - 24, pick(kPlayerSkills[k].name, db.language),
                   db.grid_player.num(kPlayerSkills[k].column, player()), k, k == held, kSkillBarX,
                   kSkillBarRight);
  }
}

void player_card::draw_stats(Canvas& c) const {
  const std::array<StatFigure, 11> figures = stat_figures(g_.db, player());
  // Three to a line; the blocks and turnovers line holds two, centred.
  constexpr int kFirst[5] = {0, 3, 6, 8, 11};
  const TextStyle label{.size = 24,
                        .bold = true,
                        .color = kRowSubtle,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const TextStyle value{.size = 40,
                        .bold = true,
                        .color = kStatValue,
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const TextStyle under{
      .size = 21, .color = kRowSubtle, .halign = HAlign::Center, .valign = VAlign::Middle};
  constexpr float kColumn = kViewWidth / 3;
  for (int line = 0; line < 4; ++line) {
    const int n = kFirst[line + 1] - kFirst[line];
    // Centres the line by its own count: three figures start at the left edge, two start half a
    // column in.
    const float top = kListTop + line * kStatsLine, left = (kViewWidth - n * kColumn) / 2;
    for (int k = 0; k < n; ++k) {
      const StatFigure& f = figures[static_cast<size_t>(kFirst[line] + k)];
      const float x = left + k * kColumn;
      // The plate's index grows by one both across and down, so neighbours within a line or a
      // column get different ones.
      draw_row_plate(c, x + 10, top + 12, x + kColumn - 10, top + kStatsLine - 8, line + k);
      const float mid = x + kColumn / 2;
      c.draw_text(mid, top + 44, f.label, fitted(c, f.label, label, kColumn - 36));
      c.draw_text(mid, top + 92, f.value, fitted(c, f.value, value, kColumn - 36, 20));
      c.draw_text(mid, top + 136, f.under, fitted(c, f.under, under, kColumn - 36, 14));
    }
  }
}

void player_card::draw_info(Canvas& c) const {
  const Db& db = g_.db;
  const std::array<InfoRow, 10> rows = info_rows(db, player());
  const int held = db.pause == 0 ? list_.held_row(kInfoRow) : -1;
  const TextStyle caption{.size = 22, .bold = true, .color = kRowSubtle, .valign = VAlign::Middle};
  const TextStyle value{.size = 28, .bold = true, .color = kRowText, .valign = VAlign::Middle};
  for (int k = 0; k < 10; ++k) {
    const float y = row_top(k, kInfoRow);
    if (y + kInfoRow < kListTop || y > kViewHeight) continue;
    const InfoRow& r = rows[static_cast<size_t>(k)];
    // Leaves out the loan row of a player who is not on loan, plate included.
    if (r.caption.empty() && r.value.empty()) continue;
    const bool link = k == kClubRow || k == kStateRow;
    draw_row_plate(c, 12, y + 5, kViewWidth - 24, y + kInfoRow - 5, k, k == held);
    // The text starts at 34. A row with a link gives up 40 at its right, so the value ends before
    // the mark; the others give up 12.
    const float width = kViewWidth - 24 - 34 - (link ? 40 : 12);
    // The loan row has no caption, so its one line is centred in the row's height.
    if (r.caption.empty()) {
      c.draw_text(34, y + kInfoRow / 2, r.value, fitted(c, r.value, value, width, 16));
    } else {
      c.draw_text(34, y + 32, r.caption, caption);
      c.draw_text(34, y + 66, r.value, fitted(c, r.value, value, width, 16));
    }
    if (link) draw_link_mark(c, kViewWidth - 54, y + kInfoRow / 2);
  }
}

}  // namespace tarvolin
