/*
 * Collects a new coach's names, age and face and writes them to the game state. on_create opens
 * the welcome message and builds the three fields, which keep the typed text until OK is pressed;
 * the face number lives in the form itself and changes with the arrows. ok() is where the form
 * writes to Db: it passes the raw texts through coach_entries and then leaves for the loading
 * room. The table kAreas serves the press test, the drawing and the OK label alike, so a control
 * is drawn where it is pressed.
 */
#include "ui/start/nuovo_coach.h"

#include <algorithm>

#include "core/rooms.h"
#include "core/save_layout.h"
#include "platform/runtime.h"
#include "ui/art/backdrops.h"
#include "ui/art/frames.h"
#include "ui/art/icons.h"
#include "ui/art/sprite_book.h"
#include "ui/dialogs/message.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/style.h"

namespace tarvolin {

namespace {

constexpr Text3 kWelcome{"A new game is starting! Insert your generalities, dear rookie coach!",
                         "Inizia una nuova partita! Inserisci i tuoi dati, caro coach esordiente!",
                         "Empieza un nueva partido! Escribe tus datos, querido entrenador novato!"};
constexpr Text3 kSurnameHint{"Insert coach's surname (only letters please!)",
                             "Inserisci il cognome del coach (solo lettere grazie!)",
                             "Escribe el apellido del coach (solo letras gracias!)"};
constexpr Text3 kNameHint{"Insert coach's name (only letters please!)",
                          "Inserisci il nome del coach (solo lettere grazie!)",
                          "Escribe el nombre del coach (solo letras gracias!)"};
constexpr Text3 kAgeHint{"Insert coach's age (only numbers from 18 to 100 please!)",
                         "Inserisci l'età del coach (solo numeri da 1 a 100 grazie!)",
                         "Escribe la edad del entrenador (solo numeros de 1 a 100 gracias!)"};
constexpr Text3 kHeading{"YOUR COACH", "IL TUO COACH", "TU ENTRENADOR"};
constexpr Text3 kRows[] = {kWelcome, kSurnameHint, kNameHint, kAgeHint, kHeading};

// Counted in characters, not bytes, so accented letters cost no more than plain ones;
// first_characters does the counting.
constexpr size_t kNameLength = 18;
constexpr std::string_view kDefaultSurname = "Shfiga-Shfiga", kDefaultName = "Edit";
constexpr double kDefaultAge = 40;

// The face between the arrows, the arrows, OK; all on the press, strict.
constexpr float kFaceSide = 280, kFaceX = (kViewWidth - kFaceSide) / 2, kFaceY = 560;
// Centres the arrows on the face's height: 560 + (280 - 120) / 2 = 640.
constexpr float kArrowSide = 120, kArrowY = kFaceY + (kFaceSide - kArrowSide) / 2;
constexpr float kOkW = 300, kOkH = 110, kOkX = (kViewWidth - kOkW) / 2, kOkY = 1010;
// Kept in the order of Area, because text_slots indexes the table with kOk. In the last row
// nuovo_coach::kOk is the area's id, while &kOk points at the label text of the same name declared
// outside the class.
constexpr TapArea kAreas[] = {
    {nuovo_coach::kArrowLeft, 40, kArrowY, 40 + kArrowSide, kArrowY + kArrowSide},
    {nuovo_coach::kArrowRight, kViewWidth - 40 - kArrowSide, kArrowY, kViewWidth - 40,
     kArrowY + kArrowSide},
    {nuovo_coach::kOk, kOkX, kOkY, kOkX + kOkW, kOkY + kOkH, When::Press, Edge::Strict, false,
     &kOk},
};

// The first n characters of a UTF-8 text, each kept whole.
std::string first_characters(std::string_view s, size_t n) {
  // Each turn takes one lead byte and then the continuation bytes (10xxxxxx) that follow it, so a
  // cut cannot split a character. With n = 2, "Été" (five bytes) stops at byte 3 and gives "Ét"; a
  // text shorter than n comes back whole.
  size_t at = 0, count = 0;
  while (at < s.size() && count < n) {
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    ++count;
  }
  return std::string(s.substr(0, at));
}

}  // namespace

TextTable nuovo_coach_texts() { return {"new coach form", kRows}; }
std::span<const TapArea> nuovo_coach::areas() { return kAreas; }

// Works on plain texts without touching the form or Db. The cut comes before the test for empty,
// and the default names are put in as they stand, so a longer default would not be shortened to
// kNameLength.
CoachEntries coach_entries(std::string_view surname, std::string_view name, std::string_view age) {
  CoachEntries e;
  e.surname = first_characters(surname, kNameLength);
  e.name = first_characters(name, kNameLength);
  if (e.surname.empty()) e.surname = kDefaultSurname;
  if (e.name.empty()) e.name = kDefaultName;
  // No range is asked of the age, but it must save: held to what the save keeps.
  e.age = std::min(static_cast<double>(typed_number(age, static_cast<int64_t>(kDefaultAge))),
                   kMaxCoachAge);
  return e;
}

void nuovo_coach::on_create() {
  Runtime& rt = runtime();
  const double lang = g_.db.language;
  open_message(rt, g_, pick(kWelcome, lang));
  // The fields are created through the runtime and the form keeps plain pointers to them; ok()
  // reads through these without a null test, so all three must exist before a press can reach it.
  surname = rt.create<input_text>(g_, kFieldX, kSurnameY, kFieldW);
  name = rt.create<input_text>(g_, kFieldX, kNameY, kFieldW);
  age = rt.create<input_number>(g_, kFieldX, kAgeY, kFieldW);
  surname->textodefault = pick(kSurnameHint, lang);
  name->textodefault = pick(kNameHint, lang);
  age->textodefault = pick(kAgeHint, lang);
  face = kFirstFace;
}

bool nuovo_coach::on_press(double x, double y) {
  // The lock is handed to hit, so while a message holds it no area answers and the press is
  // reported as not taken.
  const TapArea* a = hit(kAreas, When::Press, x, y, g_.db.pause != 0);
  if (a == nullptr) return false;
  switch (a->id) {
    case kArrowLeft:
      // The faces form a ring: left from 94 goes to 106, and right from 106 goes back to 94. face
      // therefore stays within the range the row of dots in draw counts on.
      face = face == kFirstFace ? kLastFace : face - 1;
      break;
    case kArrowRight:
      face = face == kLastFace ? kFirstFace : face + 1;
      break;
    case kOk:
      ok();
      break;
  }
  return true;
}

void nuovo_coach::ok() {
  // The fields are read before goto_room, while the form and its fields still belong to the
  // current room.
  const CoachEntries e = coach_entries(surname->texto, name->texto, age->texto);
  Db& db = g_.db;
  db.coachsurname = e.surname;
  db.coachname = e.name;
  db.coachage = e.age;
  db.coachface = face;
  runtime().goto_room(kRoomLoading);
}

void nuovo_coach::on_back() {
  // The lock is tested here by hand, since the back key does not pass through hit; with a message
  // open the key does nothing in this form.
  if (g_.db.pause == 0) runtime().goto_room(kRoomMainMenu);
}

std::vector<TextSlot> nuovo_coach::text_slots() const {
  // The language is read at each call, so the heading and the OK label follow a change at the next
  // draw, unlike the field hints, which are picked once in on_create.
  const double lang = g_.db.language;
  const TextStyle heading{.size = 56,
                          .bold = true,
                          .color = Color{255, 214, 120, 255},
                          .halign = HAlign::Center,
                          .valign = VAlign::Middle};
  const TextStyle ok{.size = kTextLarge,
                     .bold = true,
                     .color = kWhite,
                     .halign = HAlign::Center,
                     .valign = VAlign::Middle};
  // Inside the class kOk means the enumerator, 2, which is the third row of kAreas.
  const TapArea& b = kAreas[kOk];
  return {{std::string(pick(kHeading, lang)), heading, kViewWidth / 2.0f, 110, {20, 50, 700, 170}},
          {std::string(pick(*b.label, lang)),
           ok,
           (b.left + b.right) / 2,
           (b.top + b.bottom) / 2,
           {b.left, b.top, b.right, b.bottom}}};
}

void nuovo_coach::draw(Canvas& c) {
  art::draw_court_backdrop(c, 0.6f);
  art::draw_glow(c, kViewWidth / 2.0f, kFaceY + kFaceSide / 2, kFaceSide,
                 Color{120, 170, 255, 255});
  art::draw_mat_frame(c, kFaceX, kFaceY, kFaceSide);
  // The face number is used directly as the picture's index in its family, the same number ok()
  // stores as coachface.
  art::draw_picture(c, {art::Family::CoachFace, face}, kFaceX, kFaceY, kFaceSide);
  for (const TapArea& a : kAreas) {
    if (a.id == kOk) {
      art::draw_menu_button(c, a.left, a.top, a.right - a.left, a.bottom - a.top);
      continue;
    }
    const int icon = a.id == kArrowLeft ? art::kIconArrowLeft : art::kIconArrowRight;
    art::draw_picture(c, {art::Family::Icon, icon}, a.left, a.top, a.right - a.left);
  }
  // Which of the thirteen faces shows: a row of dots under the picture.
  const int faces = kLastFace - kFirstFace + 1;
  // Thirteen dots have twelve gaps, 12 * 26 = 312 wide, so the first dot stands 156 left of the
  // view's centre and the row is centred. The row's height is 560 + 280 + 50 = 890, between the
  // face and OK.
  const float gap = 26, x0 = kViewWidth / 2.0f - gap * (faces - 1) / 2, y = kFaceY + kFaceSide + 50;
  for (int k = 0; k < faces; ++k) {
    const bool on = kFirstFace + k == face;
    c.fill_circle(x0 + gap * k, y, on ? 8 : 5, on ? kTintYellow : kDialogText, on ? 1 : 0.45f);
  }
  draw_slots(c, text_slots());
}

}  // namespace tarvolin
