// The fifteen player skills in the order the card and the training planner list them (stamina
// last, although its column lies between speed and elevation), with their names.
#pragma once

#include "core/columns.h"
#include "ui/kit/texts.h"

namespace tarvolin {

struct SkillName {
  PlayerCol column;
  Text3 name;
};

// clang-format off
inline constexpr SkillName kPlayerSkills[15] = {
    {PlayerCol::tirolibero, {"Free Throws", "Tiro libero", "Tiro libre"}},
    {PlayerCol::tiroinside, {"Inside Shot", "Tiro da dentro", "Tiro de breve distancia"}},
    {PlayerCol::tirooutside, {"Outside Shot", "Tiro da fuori", "Tiro de media distancia"}},
    {PlayerCol::tiro3, {"3-point Shot", "Tiro da 3", "Triple"}},
    {PlayerCol::palleggio, {"Dribbling", "Palleggio", "Driblar"}},
    {PlayerCol::passaggio, {"Passing", "Passaggio", "Pasaje"}},
    {PlayerCol::difesa, {"Defense", "Difesa", "Defensa"}},
    {PlayerCol::stoppata, {"Blocks", "Stoppata", "Tapon"}},
    {PlayerCol::velocita, {"Speed", "Velocità", "Velocidad"}},
    {PlayerCol::elevazione, {"Elevation", "Elevazione", "Elevacion"}},
    {PlayerCol::tagliafuori, {"Boxing-out", "Tagliafuori", "Bloqueo"}},
    {PlayerCol::intelligenza, {"Intelligence", "Intelligenza", "Inteligencia"}},
    {PlayerCol::visione, {"Game view", "Visione di gioco", "Vision de juego"}},
    {PlayerCol::intuito, {"Intuition", "Intuito", "Intuicion"}},
    {PlayerCol::resistenza, {"Stamina", "Resistenza", "Resistencia"}},
};
// clang-format on

}  // namespace tarvolin
