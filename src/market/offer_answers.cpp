/*
 * Stores the user's offers as dated table rows and turns them into transfers and news on the day
 * they fall due. Each daily pass walks its table and hands the rows dated today to an answer
 * function, which checks that the player is where the offer found him, clears his pending mark,
 * and then refuses, cancels or completes the deal. The answer itself was fixed when the row was
 * made; only contracts face further tests, on roster size and wage bill, on the answer day. Since
 * answered rows stay in the table, the date match is what keeps them from being answered on other
 * days.
 */
#include "market/offer_answers.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/news.h"
#include "core/table_parking.h"
#include "platform/rounding.h"
#include "season/wages.h"

namespace tarvolin {
namespace {

// Appends a row at the one the count names, the table grown to hold it: its index in column
// 0 and the values in the columns after it, in order; the count goes up by one.
template <class Col>
void append_row(Grid<Col>& t, double& count, std::initializer_list<double> values) {
  // The count, not the table's height, names the next row, so spare rows are filled before the
  // table grows. A table of the wrong width is resized too, because the writes below go by column
  // number.
  const int row = count_of(count);
  if (t.width() != Grid<Col>::columns || t.height() <= row)
    t.resize(Grid<Col>::columns, std::max(t.height(), row + 1));
  count = row + 1;
  t.Table::set(0, row, row);
  // The values carry no column names, so a caller's list must follow the table's column order
  // exactly, starting at column 1.
  int col = 1;
  for (double v : values) t.Table::set(col++, row, v);
}

// The date must match exactly, not merely be past: a row is answered only by a pass run on its own
// day.
template <class Col>
bool due_today(const Db& db, const Grid<Col>& t, int row) {
  return t.num(Col::giorno, row) == db.giorno_curr && t.num(Col::mese, row) == db.mese_curr &&
         t.num(Col::anno, row) == db.anno_curr;
}

// The offer found the player at `club`; the mark the offer set is gone only when his row has
// been given to a new player.
bool still_there(const Db& db, double player, double club) {
  return db.team_from_player(player) == club && db.impegnato_from_player(player) == 1;
}

std::string full_name(const Db& db, double player) {
  return db.surname_from_player(player) + " " + db.name_from_player(player);
}

// Three languages of one item: English, Italian, Spanish.
struct Texts {
  std::string title[3], body[3];
};

// rif1 is the player, or kLinkNoPlayer when the offer lapsed; rif2 is the user's club for
// contracts and the seller for purchases.
void file(Game& g, const Texts& t, double rif1, double rif2) {
  const int l = language_index(g.db);
  news_today(g, t.title[l], t.body[l], rif1, rif2);
}

// The tests run in a fixed order: lapsed, refused, roster full, wage bill too high. The first that
// applies files its news and returns, so a due row gives exactly one item, and the player's club,
// contract and value change only after all of them have passed.
void answer_contract(Game& g, int row) {
  Db& db = g.db;
  const IngaggioTable& t = db.grid_ingaggio;
  const double p = t.num(IngaggioCol::player, row);
  const int user = row_of(db.squadra_id);
  const std::string s = db.surname_from_player(p), n = full_name(db, p);
  const std::string club = db.name_from_team(user);
  // Must run before the mark is cleared, because still_there reads impegnato and would otherwise
  // report every offer as lapsed.
  if (!still_there(db, p, t.num(IngaggioCol::seller_team, row))) {
    // The mark goes even though the deal is off; otherwise the player would go on counting as
    // having an offer pending.
    db.grid_player.set(PlayerCol::impegnato, row_of(p), 0.0);
    file(g,
         {{"Sign offer lapsed", "Offerta d'ingaggio decaduta", "Oferta de fichaje anulada"},
          {"Your sign offer can't be answered: the player is no longer a free agent.",
           "La tua offerta d'ingaggio non può avere risposta: il giocatore non è più un free "
           "agent.",
           "Tu oferta de fichaje no puede tener respuesta: el jugador ya no es un free agent."}},
         kLinkNoPlayer, user);
    return;
  }
  db.grid_player.set(PlayerCol::impegnato, row_of(p), 0.0);
  // Anything but 1 counts as a refusal.
  if (t.num(IngaggioCol::risp, row) != 1) {
    file(g,
         {{s + " rejected the offer by " + club, s + " rifiuta l'offerta di " + club,
           s + " declina la oferta de " + club},
          {n + " rejected your sign offer, saying that his talent needs more moneys.",
           n + " ha rifiutato la tua offerta d'ingaggio, dichiarando che il suo talento merita "
               "un maggiore compenso.",
           n + " declinò tu oferta de fichaje, declarando que su talento merece una mejor "
               "recompensa."}},
         p, user);
    return;
  }
  // Uses the stored head count, which a signing below raises at once. With 14 players and two
  // accepted offers due today, the first fills place 15 and the second is cancelled here.
  if (db.numgioc_from_team(user) >= 15) {
    file(g,
         {{"Canceled sign of " + s, "Salta l'ingaggio di " + s, "Anulado el fichaje de " + s},
          {"It's impossible to proceed signing " + n + ", because " + club +
               " has passed the limit of maximum 15 players in roster.",
           "Non è possibile effettuare l'ingaggio di " + n +
               ", a causa del superamento del limite di 15 giocatori in squadra da parte di " +
               club + ".",
           "No es posible efectuar el fichaje de " + n +
               ", a causa de la superacion del limite de 15 jugadores en equipo de " + club + "."}},
         p, user);
    return;
  }
  // A signing earlier in the same pass writes the player's salary but not the club's wage total,
  // so the total is brought up to date before it is tested.
  Stipendi_Correnti_Single(g, user);
  // The bill is tested without the new salary. Reaching the limit already cancels: with a cap of
  // 100,000, a bill of 120,000 is refused and 119,999 passes, even if the signing then takes it
  // over.
  if (!(db.stip_from_team(user) < 1.2 * db.tetto_from_team(user))) {
    // The first cancellation, with the counter at 0, only sets it to 1; one that finds it at 1
    // costs a point of fiducia, unless that is 1 or less. The penalty is tested before the counter
    // is set, so one cancellation can't do both.
    if (db.conta_news_tipo == 1 && db.fiducia_from_team(user) > 1)
      db.grid_team.add(TeamCol::fiducia, user, -1);
    if (db.conta_news_tipo == 0) db.conta_news_tipo = 1;
    file(g,
         {{"Canceled sign of " + s, "Saltato l'ingaggio di " + s, "Anulado el fichaje de " + s},
          {"It's impossible to proceed signing " + n + ", because " + club +
               " has passed salary cap.#CEO think that you have to be aware and pay attention "
               "to this thing.",
           "Non è possibile effettuare l'ingaggio di " + n +
               ", a causa del superamento del limite del tetto stipendiale da parte di " + club +
               ".#La dirigenza crede non sia il caso di tirare troppo la corda.",
           "No es posible efectuar el fichaje de " + n +
               ", por haber superado el limite "
               "salarial de " +
               club +
               ".#El Ejecutivo cree no es el caso de superar dicho "
               "limite."}},
         p, user);
    return;
  }
  PlayerTable& pl = db.grid_player;
  const int id = row_of(p);
  // Signing raises the player's worth: under 32, a value of 200 becomes 220 and an ask of 1,000
  // becomes 1,150; from 32 on both rise by 5 per cent. The price is set to the new value.
  const bool young = db.age_from_player(p) < 32;
  const double value = game_round(pl.num(PlayerCol::valore_reale, id) * (young ? 1.1 : 1.05));
  pl.set(PlayerCol::valore_reale, id, value);
  pl.set(PlayerCol::ingaggio_voluto, id,
         game_round(pl.num(PlayerCol::ingaggio_voluto, id) * (young ? 1.15 : 1.05)));
  pl.set(PlayerCol::prezzo, id, value);
  const double years = t.num(IngaggioCol::dur, row);
  pl.set(PlayerCol::team, id, user);
  // Contract length is kept in days, so 3 years are stored as 1,095.
  pl.set(PlayerCol::scadenza, id, years * 365);
  pl.set(PlayerCol::stip, id, t.num(IngaggioCol::offer, row));
  db.grid_team.add(TeamCol::numgioc, user, 1);
  const std::string y = number_text(years);
  file(g,
       {{s + " accepted your offer", s + " accetta la tua offerta", s + " acepta tu oferta"},
        {n +
             " accepted contract that you offered him, saying he's satisfied can play in your "
             "team. #Contract's lenght is " +
             y + " years.",
         n +
             " ha accettato il contratto che gli hai offerto, dichiarandosi soddisfatto di poter "
             "giocare nella tua squadra. #La durata del contratto è di " +
             y + " anni.",
         n +
             " aceptò el contrato que le ofreciste, declarandose contento de poder jugar en tu "
             "equipo. #La duracion del contrato es de " +
             y + " anos."}},
       p, user);
}

// Follows the order of answer_contract without the roster and wage tests. An accepted deal changes
// the player's club, the two budgets and the two head counts; his contract days, salary and stato
// stay as they were.
void answer_purchase(Game& g, int row) {
  Db& db = g.db;
  const AcquistoTable& t = db.grid_acquisto;
  const double p = t.num(AcquistoCol::player, row);
  const double seller = t.num(AcquistoCol::seller_team, row);
  const int user = row_of(db.squadra_id);
  const std::string s = db.surname_from_player(p), n = full_name(db, p);
  const std::string club = db.name_from_team(seller);
  if (!still_there(db, p, seller)) {
    db.grid_player.set(PlayerCol::impegnato, row_of(p), 0.0);
    file(g,
         {{club + " can't answer your buy offer",
           club + " non può rispondere alla tua offerta d'acquisto",
           club + " no puede contestar tu oferta de fichaje"},
          {club + " can't answer your buy offer: the player is no longer part of their team.",
           club + " non può rispondere alla tua offerta d'acquisto: il giocatore non fa più "
                  "parte della sua squadra.",
           club + " no puede contestar tu oferta de fichaje: el jugador ya no hace parte del "
                  "equipo."}},
         kLinkNoPlayer, seller);
    return;
  }
  db.grid_player.set(PlayerCol::impegnato, row_of(p), 0.0);
  if (t.num(AcquistoCol::risp, row) != 1) {
    // The text goes by the player's state now, whatever decided the answer.
    const bool important = db.stato_from_player(p) == 1;
    file(g,
         {{club + " rejected buy offer for " + s, club + " rifiuta l'offerta d'acquisto per " + s,
           club + " declina la oferta de fichaje para " + s},
          {club + " rejected your buy offer for " + n +
               (important ? ", saying that that player is too important for them."
                          : ", saying that they will accept only good offers."),
           club + " ha rifiutato la tua offerta d'acquisto per il suo giocatore, " + n +
               (important ? ", poichè questo giocatore è troppo importante per loro."
                          : ", facendo notare che accetteranno solo buone offerte."),
           club + " declinò tu oferta de fichaje para su jugador, " + n +
               (important ? ", avisando que este jugador es demasiado importante por el equipo."
                          : ", avisando que aceptaran solo buenas ofertas.")}},
         p, seller);
    return;
  }
  const double fee = t.num(AcquistoCol::off_sa, row);
  db.grid_player.set(PlayerCol::team, row_of(p), user);
  // The same fee enters one budget and leaves the other, and the head counts move by one in
  // opposite directions, so both totals are unchanged.
  db.grid_team.add(TeamCol::budget, row_of(seller), fee);
  db.grid_team.add(TeamCol::budget, user, -fee);
  db.grid_team.add(TeamCol::numgioc, user, 1);
  db.grid_team.add(TeamCol::numgioc, row_of(seller), -1);
  file(g,
       {{club + " accepted buy offer for " + s, club + " accetta l'offerta d'acquisto per " + s,
         club + " acepta la oferta de fichaje para " + s},
        {club + " accepted your buy offer for " + n + ". #Now " + s + " is part of your team.",
         club + " ha accettato la tua offerta d'acquisto per il suo giocatore, " + n + ". #Ora " +
             s + " fa parte del tuo team.",
         club + " aceptò tu oferta de fichaje para su jugador, " + n + ". #Ahora " + s +
             " hace parte de tu equipo."}},
       p, seller);
}

}  // namespace

// Writes only the row. The impegnato mark that still_there demands on the answer day has to be set
// by the caller.
void Crea_Ingaggio(Game& g, double day, double month, double year, double player, double seller,
                   double salary, double fee, double answer, double years) {
  append_row(g.db.grid_ingaggio, g.db.tot_ingaggio,
             {day, month, year, player, seller, salary, fee, answer, years});
}

void Crea_Acquisto(Game& g, double day, double month, double year, double player, double seller,
                   double fee, double answer) {
  append_row(g.db.grid_acquisto, g.db.tot_acquisto,
             {day, month, year, player, seller, fee, answer});
}

void Ingaggio_News(Game& g) {
  const Db& db = g.db;
  // The smaller of count and height bounds the scan, so a count larger than the table can't lead
  // to reads past its last row.
  const int rows = std::min(count_of(db.tot_ingaggio), db.grid_ingaggio.height());
  for (int r = 0; r < rows; ++r)
    if (due_today(db, db.grid_ingaggio, r)) answer_contract(g, r);
}

// When two rows due today name the same player, the first clears his mark, so the second finds him
// unmarked and is reported as lapsed. Contract offers behave the same way.
void Acquisto_News(Game& g) {
  const Db& db = g.db;
  const int rows = std::min(count_of(db.tot_acquisto), db.grid_acquisto.height());
  for (int r = 0; r < rows; ++r)
    if (due_today(db, db.grid_acquisto, r)) answer_purchase(g, r);
}

void Pulisci_grid_acquisto(Game& g) {
  D_GRID_ACQUISTO(g);
  C_GRID_ACQUISTO(g);
}

}  // namespace tarvolin
