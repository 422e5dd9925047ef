// The question dialog: three buttons and a close box, its left button running the action its
// situation code names (0 quit, 1 take over the previewed club, 2 to 8 the diamond purchases,
// 9 and 10 the rating questions).
#pragma once

#include <string>

#include "ui/kit/dialog_form.h"
#include "ui/kit/style.h"
#include "ui/kit/texts.h"

namespace tarvolin {

class question : public DialogForm {
 public:
  explicit question(Game& g, float x = kDialogX, float y = kDialogY) : DialogForm(g, x, y) {}

  // Set by the opener right after creating the dialog.
  int situation = 0;
  int parametro = -1;   // situations 2 to 8: the row of the chosen item of the diamond list
  int parametro1 = -1;  // situation 3: the coach-table column of the chosen skill
  // The club preview of situation 1: the club's name, the column of labels, the column of
  // values and the closing question, lined up by their line breaks.
  std::string qsd0, qs1, qd1, qsd1;

 protected:
  void opened() override;
  void closed() override;
  void on_choice(int area) override;
  void draw_body(Canvas& c) const override;
  void body_slots(Canvas& c, std::vector<TextSlot>& slots) const override;
};

// The left button's own actions.
// Quits: the tables are freed once the program has stopped, the lock comes down with the
// dialog, the program ends.
void Quest_Exit(question& q);
// Starts the career at the previewed club (db.squadra_id) and goes to the hub.
void Quest_Choose_Team(question& q);

// The texts of the dialog, for the check of every text table.
TextTable question_texts();

}  // namespace tarvolin
