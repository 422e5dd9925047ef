// What the match screens share: the slot labels of the call-up, the line-up panels and the box
// score, the eight statistics captions of the panels and the box score with the line they draw,
// the short player name and the clubs' red and blue.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/db.h"
#include "platform/color.h"
#include "ui/kit/text_slot.h"
#include "ui/kit/texts.h"

namespace tarvolin {

// Home is drawn in red and away in blue on every match screen.
inline constexpr Color kHomeRed{196, 30, 36, 255};
inline constexpr Color kAwayBlue{28, 64, 170, 255};

// Slots 1..10 (index 0 unused); the labels of slots 1..5 are also the role labels.
inline constexpr Text3 kSlotLabels[11] = {
    {"-", "-", "-"},    {"PM", "PM", "B"},  {"G", "G", "ES"},   {"SF", "AP", "AL"},
    {"PF", "AG", "AP"}, {"C", "C", "P"},    {"R1", "R1", "R1"}, {"R2", "R2", "R2"},
    {"R3", "R3", "R3"}, {"R4", "R4", "R4"}, {"R5", "R5", "R5"}};
// Points, rebounds, assists, steals, blocks, turnovers, two- and three-point shots.
inline constexpr Text3 kStatCaptions[8] = {
    {"PT", "PT", "PT"}, {"RB", "RB", "RB"}, {"AS", "AS", "AS"}, {"ST", "RC", "RO"},
    {"BL", "ST", "TP"}, {"TU", "PP", "BP"}, {"T2", "T2", "T2"}, {"T3", "T3", "T3"}};

TextTable match_kit_texts();

// The label of a slot 1..10 ("" outside), and of a role 1..5 ("" outside).
std::string_view slot_label(int slot, double language);
std::string_view role_label(double role, double language);

// The player standing in slot 1..10 of a club's line-up row, 999999 for none.
double slot_player(const Db& db, double club, int slot);

// The surname, a blank, the first letter of the first name and a point.
std::string short_name(const Db& db, double player);

// The eight values under the captions: the counts of kinds 3..8, then made/attempted of kinds
// 9 and 10 and of 11 and 12. An empty slot shows "-" under the five counts, nothing under the
// turnovers and "-/-" under the shots.
std::array<std::string, 8> stat_values(const std::array<double, 15>& kinds);
std::array<std::string, 8> empty_stat_values();

// The captions over the values across [left, left + width): six narrow columns, then two wider
// ones for the shots. Captions are centred on y = caption_y, values on y = value_y.
struct StatLineLook {
  float caption_size = 16, value_size = 20;
  Color caption = Color{90, 98, 112, 255}, value = kBlack;
};
void stat_line_slots(std::vector<TextSlot>& out, double language,
                     const std::array<std::string, 8>& values, float left, float width,
                     float caption_y, float value_y, const StatLineLook& look = {});

}  // namespace tarvolin
