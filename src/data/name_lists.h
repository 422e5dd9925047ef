// The given-name and family-name lists that generated players and weak
// coaches draw from. Compiled into the game, written to "names.txt" and
// "surnames.txt" at every start, and held in memory for the draws.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "platform/text_file.h"

namespace tarvolin {

const std::vector<std::string>& given_names();
const std::vector<std::string>& family_names();

// Writes both list files into the working directory, entries joined by CR LF,
// each as the save is written (a temp file beside it, then a rename). Reports
// the first that could not be written.
FileStatus Nomi_Cognomi_Db2(Game& g);

// Position k = random_round(N), drawn again while k is N; entry 0 is half as likely.
std::string random_surname(Game& g);
std::string random_name(Game& g);

}  // namespace tarvolin
