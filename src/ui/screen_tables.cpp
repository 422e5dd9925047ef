#include "ui/screen_tables.h"

#include "ui/dialogs/question.h"
#include "ui/dialogs/questionsave.h"
#include "ui/dialogs/questionsimula.h"
#include "ui/dialogs/rating_prompt.h"
#include "ui/kit/common_texts.h"
#include "ui/kit/dialog_form.h"

namespace tarvolin {

std::vector<ScreenTable> all_screen_tables() {
  return {{"dialog form, on release", DialogForm::areas(When::Release), DialogForm::kWidth,
           DialogForm::kHeight},
          {"dialog form, on press", DialogForm::areas(When::Press), DialogForm::kWidth,
           DialogForm::kHeight}};
}

std::vector<TextTable> all_text_tables() {
  return {common_texts(), question_texts(), questionsave_texts(), questionsimula_texts(),
          rating_texts()};
}

}  // namespace tarvolin
