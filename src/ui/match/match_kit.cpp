/*
 * Turns line-up slots, player numbers and raw match counts into the short texts the match screens
 * draw. The functions keep no state of their own and work from their arguments and the constant
 * label tables. A caller formats its figures with stat_values, or takes the placeholders of
 * empty_stat_values, then hands the eight strings to stat_line_slots, which appends positioned
 * text boxes to the caller's list and draws nothing itself.
 */
#include "ui/match/match_kit.h"

#include "platform/rounding.h"

namespace tarvolin {

namespace {

// Slot index 0 is left out; a label or caption added to the header's tables must be listed here
// too to reach the text table.
constexpr Text3 kRows[] = {kSlotLabels[1],   kSlotLabels[2],   kSlotLabels[3],   kSlotLabels[4],
                           kSlotLabels[5],   kSlotLabels[6],   kSlotLabels[7],   kSlotLabels[8],
                           kSlotLabels[9],   kSlotLabels[10],  kStatCaptions[0], kStatCaptions[1],
                           kStatCaptions[2], kStatCaptions[3], kStatCaptions[4], kStatCaptions[5],
                           kStatCaptions[6], kStatCaptions[7]};

// The two shot columns are this much wider than the six counts.
constexpr float kWideColumn = 1.75f;

std::string whole(double v) { return number_text(game_round(v)); }

}  // namespace

TextTable match_kit_texts() { return {"match screens, shared", kRows}; }

std::string_view slot_label(int slot, double language) {
  return slot >= 1 && slot <= 10 ? pick(kSlotLabels[slot], language) : std::string_view();
}

// Comparing with the rounded value turns fractions away: 2.5 gives no label instead of passing for
// a neighbouring role.
std::string_view role_label(double role, double language) {
  return role >= 1 && role <= 5 && role == game_round(role) ? slot_label(to_int(role), language)
                                                            : std::string_view();
}

// The slot number doubles as the column number, so LineupCol must keep slots 1 to 10 at values 1
// to 10.
double slot_player(const Db& db, double club, int slot) {
  const int row = row_of(club);
  if (slot < 1 || slot > 10 || row < 0 || row >= db.grid_lineup.height()) return kNoPlayer;
  return db.grid_lineup.num(static_cast<LineupCol>(slot), row);
}

std::string short_name(const Db& db, double player) {
  std::string out = db.surname_from_player(player);
  out += ' ';
  // A whole UTF-8 character, since an accented initial takes more than one byte.
  out.append(utf8_first(db.name_from_player(player)));
  out += '.';
  return out;
}

std::array<std::string, 8> stat_values(const std::array<double, 15>& kinds) {
  std::array<std::string, 8> v;
  // Kind 3 + k lands under caption k, so kinds 3 to 8 must stay in the order of kStatCaptions.
  for (int k = 0; k < 6; ++k) v[k] = whole(kinds[3 + k]);
  v[6] = whole(kinds[9]) + "/" + whole(kinds[10]);
  v[7] = whole(kinds[11]) + "/" + whole(kinds[12]);
  return v;
}

std::array<std::string, 8> empty_stat_values() {
  return {"-", "-", "-", "-", "-", "", "-/-", "-/-"};
}

void stat_line_slots(std::vector<TextSlot>& out, double language,
                     const std::array<std::string, 8>& values, float left, float width,
                     float caption_y, float value_y, const StatLineLook& look) {
  // The columns add up to 9.5 units: a width of 380 gives 40 per count and 70 per shot column.
  const float unit = width / (6 + 2 * kWideColumn);
  float x = left;
  // Boxes reach 0.7 of the text size either way, so size 20 gets a box 28 high.
  const float half_caption = look.caption_size * 0.7f, half_value = look.value_size * 0.7f;
  for (int k = 0; k < 8; ++k) {
    const float w = k < 6 ? unit : unit * kWideColumn;
    const float cx = x + w / 2;
    TextStyle caption{.size = look.caption_size,
                      .bold = true,
                      .color = look.caption,
                      .halign = HAlign::Center,
                      .valign = VAlign::Middle};
    out.push_back({std::string(pick(kStatCaptions[k], language)),
                   caption,
                   cx,
                   caption_y,
                   {x, caption_y - half_caption, x + w, caption_y + half_caption}});
    TextStyle value = caption;
    value.size = look.value_size;
    value.color = look.value;
    out.push_back(
        {values[k], value, cx, value_y, {x, value_y - half_value, x + w, value_y + half_value}});
    x += w;
  }
}

}  // namespace tarvolin
