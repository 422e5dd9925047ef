#include "core/db.h"

#include "core/game.h"
#include "platform/rounding.h"

namespace tarvolin {
namespace {

// Colour numbers hold red in the low byte, then green, then blue.
double colour(int r, int g, int b) { return r + 256.0 * g + 65536.0 * b; }

// The colour a fraction of the way from one colour to another, channel by
// channel, each channel rounded by the game's one rule.
double merge_colour(double from, double to, double amount) {
  auto channel = [](double c, int shift) {
    return static_cast<double>((to_int64(c) >> shift) & 0xff);
  };
  double out = 0;
  for (int shift : {0, 8, 16}) {
    double a = channel(from, shift), b = channel(to, shift);
    out += game_round(a + (b - a) * amount) * static_cast<double>(1LL << shift);
  }
  return out;
}

void release_career_tables(Db& db) {
  // Made by the new-career load or by loading a saved game.
  db.grid_coach.release();
  db.grid_player.release();
  db.grid_stat.release();
  db.grid_sponsor.release();
  db.grid_match.release();
  db.grid_new.release();
  db.grid_ingaggio.release();
  db.grid_acquisto.release();
}

}  // namespace

Db::Db() {
  // Set by the creation event itself, before the other defaults.
  match_score = -1;
  mem_trad.fill(kNoPlayer);
  mem_trad[0] = 5;

  c_dkgray_darker = merge_colour(colour(0, 0, 0), colour(64, 64, 64), 0.5);
  c_green_acceso = merge_colour(colour(0, 128, 0), colour(0, 255, 0), 0.5);

  sponsor_scaduto.fill(kNoClub);
  selected.fill(kNoPlayer);
  selected[0] = 999;
  selected[1] = 999;
  selected[3] = 0;
  // Every entry is 1 again at a new career; 1 keeps a stray read harmless before.
  trainin.fill(1);
  release_career_tables(*this);
}

void Create_Db1(Game& g) {
  Db& db = g.db;
  // The values themselves live in Db's initialisers; creation copies them in
  // its own order and leaves alone what others set (match_score, mem_trad,
  // trainin, opz1, opz2, the tips).
  const Db d;

  db.c_dkgray_darker = d.c_dkgray_darker;
  db.c_green_acceso = d.c_green_acceso;

  db.giorno_curr = d.giorno_curr;
  db.mese_curr = d.mese_curr;
  db.anno_curr = d.anno_curr;

  db.squadra_id = d.squadra_id;
  db.id_allenatore = d.id_allenatore;
  db.coachname = d.coachname;
  db.coachsurname = d.coachsurname;
  db.coachage = d.coachage;
  db.coachface = d.coachface;

  db.soldi = d.soldi;
  db.dmds = d.dmds;
  db.impegnati = d.impegnati;

  db.simulazione = d.simulazione;
  db.questalasimulo = d.questalasimulo;
  db.autosave = d.autosave;
  db.PENALIZ = d.PENALIZ;
  db.PROPOSTA = d.PROPOSTA;

  db.pause = d.pause;

  db.pag_situa = d.pag_situa;
  db.pag_situaz = d.pag_situaz;
  db.tm_opz_sel = d.tm_opz_sel;
  db.cl_offset = d.cl_offset;
  db.cl_height = d.cl_height;
  db.rk_offset = d.rk_offset;
  db.rk_height = d.rk_height;
  db.rc_offset = d.rc_offset;
  db.rc_height = d.rc_height;
  db.rc_cond1 = d.rc_cond1;
  db.rc_cond2a = d.rc_cond2a;
  db.rc_cond2b = d.rc_cond2b;
  db.rc_cond2c = d.rc_cond2c;
  db.rc_cond2d = d.rc_cond2d;
  db.rc_cond2e = d.rc_cond2e;
  db.rc_cond2 = d.rc_cond2;
  db.rc_e01_texto = d.rc_e01_texto;
  db.rc_e02_texto = d.rc_e02_texto;
  db.rc_e03_texto = d.rc_e03_texto;
  db.rc_e04_texto = d.rc_e04_texto;
  db.rc_e05_texto = d.rc_e05_texto;
  db.rc_e06_texto = d.rc_e06_texto;

  db.selected = d.selected;
  db.sponsor_scaduto = d.sponsor_scaduto;
  db.lista_selezionati = d.lista_selezionati;
  db.tot_ore = d.tot_ore;

  db.risultati_off = d.risultati_off;
  db.risultati_n1 = d.risultati_n1;
  db.risultati_n2 = d.risultati_n2;
  db.risultati_c1 = d.risultati_c1;
  db.risultati_c2 = d.risultati_c2;
  db.Ads_Partita = d.Ads_Partita;
  db.COSAGUADAGNERAI = d.COSAGUADAGNERAI;
  db.max_news = d.max_news;
  db.conta_news_tipo = d.conta_news_tipo;

  db.tot_team = d.tot_team;
  db.tot_coach = d.tot_coach;
  db.tot_player = d.tot_player;
  db.tot_lineup = db.tot_team;
  db.tot_stat = db.tot_player;
  db.tot_match = d.tot_match;
  db.tot_news = d.tot_news;
  db.tot_ingaggio = d.tot_ingaggio;
  db.tot_acquisto = d.tot_acquisto;
  db.tot_sponsor = d.tot_sponsor;

  // The other-courts header is English whatever language is chosen later.
  db.language = 0;
  db.risultati2 = d.risultati2;

  release_career_tables(db);
  g.rng.reseed_from_clock();
}

}  // namespace tarvolin
