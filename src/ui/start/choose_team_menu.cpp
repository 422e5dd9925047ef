/*
 * Lists the clubs of one championship and composes the preview that the question dialog shows for
 * a tapped one. on_create filters the clubs once into clubs_, and the index there is the row
 * number shared by taps, names and drawing. update moves the list and turns a tap into
 * open_club_preview, which writes squadra_id and fills a new question. A nonzero db.pause blocks
 * the tap and the back key and leaves only the header on the backdrop.
 */
#include "ui/start/choose_team_menu.h"

#include "core/club_preview.h"
#include "core/rooms.h"
#include "platform/rounding.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/badges.h"
#include "ui/dialogs/question.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

// Labels and values are separate strings kept level by their # marks, so a change here needs the
// same care in qd1. Finances come after 2 marks in both and the star after 7 in both; the goal's
// label comes after 4 and its value after 5, one further down.
constexpr Text3 kLabels{"OVERALL AVERAGE:##FINANCES:##LIKELY GOAL:###STAR:#",
                        "OVERALL MEDIO:##FINANZE:##PROBABILE OBIETTIVO:###STELLA:#",
                        "MEDIA OVERALL:##FINANZAS:##PROBABLE OBJETIVO:###ESTRELLA:#"};
constexpr Text3 kClosing{"############WANT TO TRAIN THIS TEAM?",
                         "############VUOI ALLENARE QUESTO TEAM?",
                         "############QUIERES ENTRENAR ESTE EQUIPO?"};
// Indexed by the goal less one: goal 1 reads the championship win, goal 5 the last row. The index
// is not checked, so Probabile_Obiettivo has to give 1 to 5.
constexpr Text3 kGoals[5] = {{"Championship Win", "Vittoria del Campionato", "Victoria de la Liga"},
                             {"Promotion", "Promozione di categoria", "Promocion de categoria"},
                             {"Dignified Position", "Dignitosa posizione", "Calificacion digna"},
                             {"Quiet Position", "Tranquilla posizione", "Calificacion tranquila"},
                             {"Anchor", "Salvezza", "Permanencia en la categoria"}};
constexpr Text3 kHeading{"CHOOSE YOUR TEAM", "SCEGLI LA TUA SQUADRA", "ELIGE TU EQUIPO"};
constexpr Text3 kRows[] = {kLabels,   kClosing,  kGoals[0], kGoals[1],
                           kGoals[2], kGoals[3], kGoals[4], kHeading};

// What a club without players shows for its average and its star.
constexpr std::string_view kNone = "-";

constexpr float kBadgeSide = 96, kBadgeX = 34;
constexpr Color kRowTop{40, 56, 92, 255};
constexpr Color kRowBottom{24, 32, 56, 255};
constexpr Color kRowPressed{90, 140, 230, 255};

}  // namespace

TextTable choose_team_texts() { return {"club choice", kRows}; }

ClubPreviewTexts club_preview_texts(const Game& g, double club) {
  const Db& db = g.db;
  const double lang = db.language;
  const double star = Stella_Team(g, club), average = Ovr_Medio(g, club);
  const double goal = Probabile_Obiettivo(g, club);
  std::string star_label(kNone);
  // Without a star player the label stays "-". Otherwise it is the surname, the first character of
  // the name and the rounded overall, in the form "SURNAME N. (87/100)".
  if (star != kNoPlayer) {
    star_label = db.surname_from_player(star) + " ";
    star_label.append(utf8_first(db.name_from_player(star)));
    star_label += ". (" + number_text(game_round(db.ovr_from_player(star))) + "/100)";
  }
  ClubPreviewTexts t;
  t.qsd0 = db.name_from_team(club);
  t.qs1 = pick(kLabels, lang);
  // Only the number is replaced when the average is not set, so such a club reads "-/100". The
  // order of the values must follow that of kLabels: average, finances, goal, star.
  t.qd1 = (average == kNotSet ? std::string(kNone) : number_text(average)) + "/100##" +
          Finanze_Simbolo(g, club) + "###" + std::string(pick(kGoals[to_int(goal) - 1], lang)) +
          "##" + star_label + "#";
  t.qsd1 = pick(kClosing, lang);
  return t;
}

question* open_club_preview(Runtime& rt, Game& g, int club) {
  // The club is written at the tap, before the user has answered the question. The preview's words
  // go into the four separate fields, which is why question_text is emptied.
  g.db.squadra_id = club;
  question* q = rt.create<question>(g);
  q->situation = 1;
  const ClubPreviewTexts t = club_preview_texts(g, club);
  q->question_text.clear();
  q->qsd0 = t.qsd0;
  q->qs1 = t.qs1;
  q->qd1 = t.qd1;
  q->qsd1 = t.qsd1;
  return q;
}

choose_team_menu::choose_team_menu(Game& g)
    : g_(g), list_(DragList::Area{kListTop, static_cast<float>(kViewHeight)}) {}

// Needs selected[0] to be set already. It appends to clubs_ without clearing it, so it is meant to
// run once for each object. The content height follows from the count: 16 clubs make 16 * 120 =
// 1920.
void choose_team_menu::on_create() {
  const double champ = g_.db.selected[0];
  for (int club = 0; club < count_of(g_.db.tot_team); ++club)
    if (g_.db.champ_from_team(club) == champ) clubs_.push_back(club);
  list_.set_content_height(kRowHeight * static_cast<float>(clubs_.size()));
}

void choose_team_menu::update() {
  // The lock is read once, and the list is stepped even while it is held, with the flag passed
  // along. The tap is asked for after the step, and a row outside clubs_, such as the empty space
  // under a short list, opens nothing.
  const bool unlocked = g_.db.pause == 0;
  list_.step(input(), unlocked);
  const int k = list_.tapped_row(kRowHeight);
  if (!unlocked || k < 0 || k >= static_cast<int>(clubs_.size())) return;
  // Spends the tap before the dialog exists, so that the same touch is not left for the question's
  // buttons.
  input().consume();
  open_club_preview(runtime(), g_, clubs_[k]);
}

void choose_team_menu::on_back() {
  if (g_.db.pause == 0) runtime().goto_room(kRoomChampionshipChoice);
}

std::vector<TextSlot> choose_team_menu::text_slots() const {
  std::vector<TextSlot> slots;
  const double lang = g_.db.language;
  const TextStyle champ{.size = 52,
                        .bold = true,
                        .color = Color{255, 214, 120, 255},
                        .halign = HAlign::Center,
                        .valign = VAlign::Middle};
  const TextStyle heading{.size = kTextMedium,
                          .bold = true,
                          .color = kDialogText,
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
  // The championship's name and the heading must stay the first two slots: draw counts on it to
  // paint them last, over the scrolled names.
  slots.push_back({g_.db.grid_champ.str(ChampCol::name, row_of(g_.db.selected[0])),
                   champ,
                   kViewWidth / 2.0f,
                   72,
                   {10, 20, 710, 124}});
  slots.push_back(
      {std::string(pick(kHeading, lang)), heading, kViewWidth / 2.0f, 148, {10, 124, 710, 180}});
  if (g_.db.pause != 0) return slots;
  const TextStyle name{.size = kTextMedium + 3,
                       .bold = true,
                       .color = kWhite,
                       .valign = VAlign::Middle,
                       .wrap_width = kViewWidth - 200};
  for (size_t k = 0; k < clubs_.size(); ++k) {
    const float top = row_top(static_cast<int>(k));
    // Skips rows wholly outside the list, by the same test as in draw, so that names and panels
    // agree. At an offset of -240 row 0 spans -50 to 70 and is skipped, while row 1 spans 70 to
    // 190 and just stays. Once rows are skipped, a slot's place no longer tells the club's index.
    if (top + kRowHeight < kListTop || top > kViewHeight) continue;
    slots.push_back({g_.db.name_from_team(clubs_[k]),
                     name,
                     kBadgeX + kBadgeSide + 30,
                     top + kRowHeight / 2,
                     {kBadgeX + kBadgeSide + 20, top, kViewWidth - 20, top + kRowHeight}});
  }
  return slots;
}

void choose_team_menu::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.4f);
  if (g_.db.pause == 0) {
    const int held = list_.held_row(kRowHeight);
    for (size_t k = 0; k < clubs_.size(); ++k) {
      const float top = row_top(static_cast<int>(k));
      if (top + kRowHeight < kListTop || top > kViewHeight) continue;
      const bool pressed = held == static_cast<int>(k);
      c.vertical_gradient(0, top + 2, kViewWidth, kRowHeight - 4, pressed ? kRowPressed : kRowTop,
                          kRowBottom, 0.9f);
      c.fill_rect(0, top + kRowHeight - 2, kViewWidth, 2, kDialogEdge, 0.35f);
      // A light plate reaching 4 units past the badge on each side. In a row of 120 the badge of
      // 96 starts 12 down, so the plate runs from 8 to 112.
      c.fill_round_rect(kBadgeX - 4, top + (kRowHeight - kBadgeSide) / 2 - 4, kBadgeSide + 8,
                        kBadgeSide + 8, 14, kWhite, 0.92f);
      art::draw_badge(c, g_.db, clubs_[k], kBadgeX, top + (kRowHeight - kBadgeSide) / 2,
                      kBadgeSide);
    }
  }
  const std::vector<TextSlot> slots = text_slots();
  // The club names (from the third slot on), then the header over the list that slides under it.
  for (size_t k = 2; k < slots.size(); ++k)
    c.draw_text(slots[k].x, slots[k].y, slots[k].text, slots[k].style);
  c.vertical_gradient(0, 0, kViewWidth, kListTop, Color{22, 34, 62, 255}, Color{14, 20, 40, 255});
  c.fill_rect(0, kListTop - 3, kViewWidth, 3, kDialogEdge);
  for (size_t k = 0; k < 2; ++k) c.draw_text(slots[k].x, slots[k].y, slots[k].text, slots[k].style);
  if (g_.db.pause == 0) list_.draw_bar(c, kViewWidth - DragList::kBarWidth);
}

}  // namespace tarvolin
