// Every dialog kind, every keyboard page and the fields, drawn offscreen in every language:
// each text lies inside its box, and the English pictures (a few others too) are written to
// build/screens/ for a person to look at. Every character these texts use is in the shipped font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/asset_paths.h"
#include "ui/dialogs/input_fields.h"
#include "ui/dialogs/keyboard_obj.h"
#include "ui/dialogs/message.h"
#include "ui/dialogs/offerta.h"
#include "ui/dialogs/question.h"
#include "ui/dialogs/questionsave.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/screen_driver.h"
#include "ui/screen_tables.h"
#include "ui/start/choose_team_menu.h"

namespace tarvolin {
namespace {

using testing::ScreenDriver;

// The tests share one driver whose backdrop room stands behind every dialog. Each dialog is
// created, drawn for at least a frame so that its draw code runs, and then asked for its text
// slots, which are measured on the same canvas. It is destroyed before the next one opens, so that
// lookups by type and the next picture meet only the dialog under test.
class DialogPictures : public ::testing::Test {
 protected:
  void SetUp() override { d.rt.create<testing::HubBackdrop>(); }
  // Draws a frame, checks every text of the dialog, and writes the picture when named.
  void look(DialogForm* f, const std::string& what, const std::string& shot) {
    // Drawing is switched on for just this one frame, so a dialog without a picture still goes
    // through its draw code before its texts are measured.
    if (shot.empty()) {
      d.rt.set_drawing(true);
      d.frames(1);
      d.rt.set_drawing(false);
    } else {
      d.shot(shot);
    }
    testing::expect_texts_inside(*d.canvas, f->text_slots(*d.canvas), what);
  }
  // The plain destroy() runs the dialog's closing steps. A dialog whose closing opens another one
  // has to go through look() and be destroyed with Closing::Skip instead, or the follow-up would
  // stand over the next case.
  void check(DialogForm* f, const std::string& what, const std::string& shot = "") {
    look(f, what, shot);
    f->destroy();
    d.frames(1);
  }
  static std::string tag(double lang) { return lang == 0 ? "en" : lang == 1 ? "it" : "es"; }
  ScreenDriver d;
};

TEST_F(DialogPictures, EveryDialogKindInEveryLanguage) {
  for (double lang : {0.0, 1.0, 2.0}) {
    d.g.db.language = lang;
    const std::string l = tag(lang);
    // Every kind in English; the longest labels in the other two.
    auto name = [&](const std::string& n) {
      // An empty name means the dialog is checked but no picture is written. In Italian "question"
      // gives an empty name, while "save_or_exit" gives "dialog_save_or_exit_it".
      const bool shown = lang == 0 || n == "rating_second" || n == "save_or_exit";
      return shown ? "dialog_" + n + "_" + l : std::string();
    };

    check(d.rt.create<question>(d.g), "question " + l, name("question"));

    // The club choice's preview of the club of the career.
    check(open_club_preview(d.rt, d.g, ScreenDriver::kClub), "club preview " + l,
          name("club_preview"));

    // The rating call hands back no dialog, so it is looked up by type. That works because the
    // check before it has already destroyed its own dialog and run a frame.
    Rating_Google(d.rt, d.g, 0, nullptr);
    check(d.rt.find<question>(), "first rating question " + l, name("rating_first"));
    Rating_Google(d.rt, d.g, 1, nullptr);
    check(d.rt.find<question>(), "second rating question " + l, name("rating_second"));

    check(d.rt.create<questionsave>(d.g), "save or exit " + l, name("save_or_exit"));
    questionsimula* sim = d.rt.create<questionsimula>(d.g);
    look(sim, "play or simulate " + l, name("play_or_simulate"));
    sim->destroy(Closing::Skip);  // its closing would open the line-up message

    // The market's form: a club's bid, its text from y 130 down (offerta_test draws real ones).
    const Offerta bid{"Pallacanestro Verdana offered 1,250,000 Denarius to buy Rossini Marco.", 12,
                      40, 1000, 1250000};
    check(open_offerta(d.rt, d.g, bid), "offer " + l);
  }
}

TEST_F(DialogPictures, MessagesWithTheirLinks) {
  Db& db = d.g.db;
  // A first link equal to minus the user's coach id takes its picture from this field, so it is
  // set before the case that links to the user.
  db.coachface = 97;
  struct Case {
    std::string text, date;
    double link1, link2;
    std::string shot;
  };
  // The last two numbers choose the pictures. 999999 and -1 show nothing; as a first link, 12 is a
  // player, -40 is coach 40 and 1000002 is a trophy; as a second link, 3 is a club and 999 the
  // free agents.
  const Case cases[] = {
      {"###Game saved correctly", "", 999999, -1, "message_saved"},
      {"Welcome", "", 999999, -1, "message_short"},
      {"TRANSFER NEWS#The player has signed a three-year contract with the club and will join "
       "the team for the next training session. Fans are already queueing for the new shirt, "
       "which should sell out before the first match of the season.",
       "12/8/2017", 12, 3, "message_news_player_club"},
      {"COACH NEWS#The board confirms its trust in the coach after a run of four wins in a row.",
       "3/10/2017", -db.id_allenatore, d.g.db.squadra_id, "message_user_coach"},
      {"CUP NEWS#Più Tardi… the final is played at 20° in front of 9,000 fans: Ç £ º ¬ ® © ¶ "
       "and a literal \\# sign.",
       "16/3/2018", 1000002, 999, "message_trophy_free_agents"},
      {"A coach of another club", "1/7/2017", -40, 55, "message_coach_club"}};
  // The frame before the picture matters: a short text such as "Welcome" gets its leading line
  // break only then, and the picture should show the text where it finally rests.
  for (const Case& c : cases) {
    message* m = open_message(d.rt, d.g, c.text, c.date, c.link1, c.link2);
    d.frames(1);
    d.shot(c.shot);
    testing::expect_texts_inside(*d.canvas, m->text_slots(*d.canvas), c.shot);
    m->destroy();
    d.frames(1);
  }
  // Every club's name and a run of coaches' and players' names fit their caption bars.
  for (int t = 0; t < db.tot_team; ++t) {
    // The remainder keeps the player link in range at opening. The next line then replaces it:
    // club 3 opens with player 39 and is measured with coach 3, so odd clubs try coaches' names
    // and even ones players'.
    message* m = open_message(d.rt, d.g, "x", "", t * 13 % static_cast<int>(db.tot_player), t);
    m->ref1 = t % 2 ? -(t % static_cast<int>(db.tot_coach)) : t * 13;
    testing::expect_texts_inside(*d.canvas, m->text_slots(*d.canvas),
                                 "captions of " + db.name_from_team(t));
    m->destroy();
  }
}

TEST_F(DialogPictures, EveryKeyboardPage) {
  auto* f = d.rt.create<input_text>(d.g, 40, 160);
  d.frames(1);
  d.tap(200, 190);
  keyboard_obj* k = open_keyboard_of(d.rt);
  ASSERT_NE(k, nullptr);
  // The slide takes 25 frames at 0.04 each, so after 12 the panel is at 0.48 of its time and the
  // picture catches it on the way. The 20 frames after that picture bring it to rest for the
  // pages.
  d.frames(12);
  k->keystroke = "Rossini";
  d.shot("keyboard_sliding_in");
  d.frames(20);
  struct Page {
    int page, mayus;
    std::string text, shot;
  };
  const Page pages[] = {{0, 0, "Rossini", "keyboard_letters"},
                        {0, 1, "Rossini M", "keyboard_letters_one_capital"},
                        {0, 2, "ROSSINI", "keyboard_letters_caps_lock"},
                        {1, 0, "Age 42 \\# 100%", "keyboard_digits_symbols"},
                        {2, 0, "Ç£º¬®©¶ {x} [y]", "keyboard_other_symbols"}};
  // Page, shift state and text are written straight into the one open keyboard, so each picture
  // depends on its row alone and not on the keys tapped before it.
  for (const Page& p : pages) {
    k->shown_keys = p.page;
    k->mayus = p.mayus;
    k->keystroke = p.text;
    d.shot(p.shot);
    testing::expect_texts_inside(*d.canvas, k->text_slots(), p.shot);
  }
  // A key held down shows its bubble.
  k->shown_keys = 0;
  // Key positions belong to the page being shown, so the page is set back to the letters before
  // the rectangle is asked for. The finger stays down until the bubble has been drawn and
  // measured.
  keyboard_obj::KeyRect r;
  k->key_rect(4, &r);
  d.press((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_EQ(k->bubble_key(), 4);
  d.shot("keyboard_key_held");
  testing::expect_texts_inside(*d.canvas, k->text_slots(), "bubble");
  d.release((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  (void)f;
}

TEST_F(DialogPictures, FieldsWithPlaceholdersAndTexts) {
  auto* surname = d.rt.create<input_text>(d.g, 40, 200);
  surname->textodefault = "Insert coach's surname (only letters please!)";
  auto* name = d.rt.create<input_text>(d.g, 40, 320);
  name->texto = "Mario";
  auto* age = d.rt.create<input_number>(d.g, 40, 440);
  age->textodefault = "Insert coach's age (only numbers from 18 to 100 please!)";
  auto* low = d.rt.create<input_number2>(d.g, 40, 560, 300);
  low->texto = "0";
  auto* high = d.rt.create<input_number2>(d.g, 380, 560, 300);
  high->textodefault = "100";
  d.shot("fields");
  // Looking up the base class gathers the text and number fields alike, whether they show a typed
  // text or a placeholder.
  for (InputField* f : d.rt.find_all<InputField>())
    testing::expect_texts_inside(*d.canvas, {f->text_slot(*d.canvas)},
                                 "field at " + std::to_string(f->y()));
}

// Every character of the dialogs' texts and the keys' labels is one the shipped font draws.
TEST(DialogFont, HoldsEveryCharacterTheTextsUse) {
  ASSERT_EQ(TTF_Init(), 0);
  const std::string path = find_asset_dir() + "/fonts/DejaVuSans.ttf";
  TTF_Font* font = TTF_OpenFont(path.c_str(), 20);
  ASSERT_NE(font, nullptr) << path;
  std::string all;
  for (const TextTable& t :
       {question_texts(), questionsave_texts(), questionsimula_texts(), rating_texts()})
    for (const Text3& row : t.rows) {
      for (std::string_view s : {row.en, row.it, row.es}) {
        // An empty label would add no characters and so pass the font check unseen; it has to be
        // caught here.
        EXPECT_FALSE(s.empty()) << t.name;
        all += s;
      }
    }
  for (int page = 0; page < 3; ++page)
    for (int k = 0; k < keyboard_obj::kKeysPerPage; ++k) all += keyboard_obj::keymap(page, k);
  all += "…°";
  // Decodes UTF-8 by hand: the first byte gives the length and the top bits, and each further byte
  // adds six. "Ç" is C3 87, so 3 shifted by six plus 7 gives 199, which is U+00C7.
  for (size_t i = 0; i < all.size();) {
    const auto c0 = static_cast<unsigned char>(all[i]);
    uint32_t cp = c0;
    size_t n = 1;
    if (c0 >= 0xF0) {
      cp = c0 & 0x07, n = 4;
    } else if (c0 >= 0xE0) {
      cp = c0 & 0x0F, n = 3;
    } else if (c0 >= 0xC0) {
      cp = c0 & 0x1F, n = 2;
    }
    // The second condition keeps the read inside the string if a character is cut short at its
    // end.
    for (size_t k = 1; k < n && i + k < all.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(all[i + k]) & 0x3F);
    // Control characters such as a line break have no glyph of their own, so they are not looked
    // up.
    if (cp >= 0x20) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp;
    }
    i += n;
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
}  // namespace tarvolin
