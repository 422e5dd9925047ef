/*
 * Copies constant tables into the grids of g.db, with the row number serving as the id in each of
 * them. The build functions first create a grid and then write its cells. For nations, injuries
 * and championships the writing is done by fill helpers, which the Car_ functions call again,
 * without create, to put the names into the current language. A build therefore has to run before
 * its relabel. The helpers take the text column from lang_index, while categories and calendar
 * days hold no text and are only built.
 */
#include "data/reference_tables.h"

#include <array>

namespace tarvolin {
namespace {

// Indexed directly by the result of lang_index, so the three strings must keep this order: with
// language 1, the row for Germany gives "Germania".
struct Names3 {
  const char* text[3];  // English, Italian, Spanish
};

// Falls back to English for a code outside 0 to 2, so that text[l] stays inside its three entries:
// language 2 gives 2, while 3 or -1 gives 0.
int lang_index(const Db& db) {
  int l = to_int(db.language);
  return (l >= 0 && l <= 2) ? l : 0;
}

// The row is the category number. The base rises with every category while the spread peaks at 60
// in rows 7 and 8, and base plus spread climbs from 55 in category 1 to 100 in category 15. Row 0
// is all zeros; the club draw treats category 0 as not yet assigned. Cat_Db3 reads rows up to
// Db::tot_cat, so that count must not go past these 16.
constexpr std::array<std::array<int, 2>, 16> kCategories = {{
    // spread, base
    {0, 0}, {50, 5}, {51, 8}, {53, 12}, {57, 15}, {58, 17}, {59, 24}, {60, 28},
    {60, 30}, {59, 35}, {56, 39}, {54, 42}, {51, 46}, {48, 50}, {45, 54}, {42, 58},
}};

// The position is the nation's id, so a row inserted in the middle renumbers all the rows after
// it, and an id stored elsewhere would then name another country. The order is roughly
// alphabetical by Italian name: Germany (Germania) is 42 and comes before Jamaica (Giamaica) at
// 44.
const Names3 kNations[] = {
    {"Afghanistan", "Afghanistan", "Afganistan"},  // 0
    {"Albania", "Albania", "Albania"},  // 1
    {"Algeria", "Algeria", "Argelia"},  // 2
    {"Angola", "Angola", "Angola"},  // 3
    {"Saudi Arabia", "Arabia Saudita", "Arabia Saudita"},  // 4
    {"Argentina", "Argentina", "Argentina"},  // 5
    {"Australia", "Australia", "Australia"},  // 6
    {"Austria", "Austria", "Austria"},  // 7
    {"Azerbaijan", "Azerbaigian", "Azerbaiyan"},  // 8
    {"Bahamas", "Bahamas", "Bahamas"},  // 9
    {"Bangladesh", "Bangladesh", "Bangladesh"},  // 10
    {"Belgium", "Belgio", "Belgica"},  // 11
    {"Belarus", "Bielorussia", "Bielorrusia"},  // 12
    {"Bosnia", "Bosnia", "Bosnia"},  // 13
    {"Brazil", "Brasile", "Brasil"},  // 14
    {"Bulgaria", "Bulgaria", "Bulgaria"},  // 15
    {"Burundi", "Burundi", "Burundi"},  // 16
    {"Cambodia", "Cambogia", "Camboya"},  // 17
    {"Cameroon", "Camerun", "Camerun"},  // 18
    {"Canada", "Canada", "Canada"},  // 19
    {"Chad", "Ciad", "Chad"},  // 20
    {"Chile", "Cile", "Chile"},  // 21
    {"China", "Cina", "China"},  // 22
    {"Colombia", "Colombia", "Colombia"},  // 23
    {"Congo", "Congo", "Congo"},  // 24
    {"North Korea", "Corea del Nord", "Corea del Norte"},  // 25
    {"South Korea", "Corea del Sud", "Corea del Sur"},  // 26
    {"Ivory Coast", "Costa d'Avorio", "Costa d'Avorio"},  // 27
    {"Costa Rica", "Costa Rica", "Costa Rica"},  // 28
    {"Croatia", "Croazia", "Croacia"},  // 29
    {"Cuba", "Cuba", "Cuba"},  // 30
    {"Denmark", "Danimarca", "Dinamarca"},  // 31
    {"Ecuador", "Ecuador", "Ecuador"},  // 32
    {"Egypt", "Egitto", "Egipto"},  // 33
    {"Estonia", "Estonia", "Estonia"},  // 34
    {"Ethiopia", "Etiopia", "Etiopia"},  // 35
    {"Fiji", "Figi", "Fiji"},  // 36
    {"Filippine", "Filippine", "Filippine"},  // 37
    {"Finland", "Finlandia", "Finlandia"},  // 38
    {"France", "Francia", "Francia"},  // 39
    {"Gambia", "Gambia", "Gambia"},  // 40
    {"Georgia", "Georgia", "Georgia"},  // 41
    {"Germany", "Germania", "Alemania"},  // 42
    {"Ghana", "Ghana", "Ghana"},  // 43
    {"Jamaica", "Giamaica", "Jamaica"},  // 44
    {"Japan", "Giappone", "Japon"},  // 45
    {"Jordan", "Giordania", "Jordania"},  // 46
    {"Greece", "Grecia", "Grecia"},  // 47
    {"Guatemala", "Guatemala", "Guatemala"},  // 48
    {"Guyana", "Guyana", "Guyana"},  // 49
    {"Haiti", "Haiti", "Haiti"},  // 50
    {"Honduras", "Honduras", "Honduras"},  // 51
    {"India", "India", "India"},  // 52
    {"Indonesia", "Indonesia", "Indonesia"},  // 53
    {"Iran", "Iran", "Iran"},  // 54
    {"Iraq", "Iraq", "Irak"},  // 55
    {"Ireland", "Irlanda", "Irlanda"},  // 56
    {"Iceland", "Islanda", "Islanda"},  // 57
    {"Isole Salomone", "Isole Salomone", "Isole Salomone"},  // 58
    {"Israel", "Israele", "Israel"},  // 59
    {"Italy", "Italia", "Italia"},  // 60
    {"Kazakhstan", "Kazakistan", "Kazajistan"},  // 61
    {"Kenya", "Kenya", "Kenia"},  // 62
    {"Laos", "Laos", "Laos"},  // 63
    {"Latvia", "Lettonia", "Letonia"},  // 64
    {"Lebanon", "Libano", "Libano"},  // 65
    {"Liberia", "Liberia", "Liberia"},  // 66
    {"Lithuania", "Lituania", "Lituania"},  // 67
    {"Malaysia", "Malesia", "Malasia"},  // 68
    {"Morocco", "Marocco", "Marruecos"},  // 69
    {"Macedonia", "Macedonia", "Macedonia"},  // 70
    {"Mexico", "Messico", "Mexico"},  // 71
    {"Moldova", "Moldavia", "Moldavia"},  // 72
    {"Montenegro", "Montenengro", "Montenegro"},  // 73
    {"Mozambique", "Mozambico", "Mozambique"},  // 74
    {"Namibia", "Namibia", "Namibia"},  // 75
    {"Nigeria", "Nigeria", "Nigeria"},  // 76
    {"Norway", "Norvegia", "Noruega"},  // 77
    {"Netherlands", "Paesi Bassi", "Paises Bajos"},  // 78
    {"Pakistan", "Pakistan", "Paquistan"},  // 79
    {"Panama", "Panama", "Panama"},  // 80
    {"Peru", "Perù", "Perù"},  // 81
    {"Poland", "Polonia", "Polonia"},  // 82
    {"Portugal", "Portogallo", "Portugal"},  // 83
    {"United Kingdom", "Regno Unito", "Reino Unido"},  // 84
    {"Czech Republic", "Repubblica Ceca", "Republica Checa"},  // 85
    {"South Africa", "Repubblica Sudafricana", "Republica de Sudafrica"},  // 86
    {"Romania", "Romania", "Rumania"},  // 87
    {"Russia", "Russia", "Rusia"},  // 88
    {"Samoa", "Samoa", "Samoa"},  // 89
    {"San Marino", "San Marino", "San Marino"},  // 90
    {"Sao Tomé and Principe", "Sao Tomé e Principe", "Santo Tomé y Principe"},  // 91
    {"Senegal", "Senegal", "Senegal"},  // 92
    {"Serbia", "Serbia", "Serbia"},  // 93
    {"Sierra Leone", "Sierra Leone", "Sierra Leona"},  // 94
    {"Syria", "Siria", "Siria"},  // 95
    {"Slovenia", "Slovenia", "Eslovenia"},  // 96
    {"Somalia", "Somalia", "Somalia"},  // 97
    {"Spain", "Spagna", "Espana"},  // 98
    {"United States", "Stati Uniti", "Estados Unidos"},  // 99
    {"Sudan", "Sudan", "Sudan"},  // 100
    {"Sweden", "Svezia", "Suezia"},  // 101
    {"Switzerland", "Svizzera", "Suiza"},  // 102
    {"Tanzania", "Tanzania", "Tanzania"},  // 103
    {"Thailand", "Thailandia", "Tailandia"},  // 104
    {"Togo", "Togo", "Togo"},  // 105
    {"Trinidad and Tobago", "Trinidad e Tobago", "Trinidad y Tobago"},  // 106
    {"Tunisia", "Tunisia", "Tunez"},  // 107
    {"Turkey", "Turchia", "Turquia"},  // 108
    {"Tuvalu", "Tuvalu", "Tuvalu"},  // 109
    {"Ukraine", "Ucraina", "Ucrania"},  // 110
    {"Uganda", "Uganda", "Uganda"},  // 111
    {"Hungary", "Ungheria", "Hungria"},  // 112
    {"Uruguay", "Uruguay", "Uruguay"},  // 113
    {"Vanuatu", "Vanuatu", "Vanuatu"},  // 114
    {"Venezuela", "Venezuela", "Venezuela"},  // 115
    {"Vietnam", "Vietnam", "Vietnam"},  // 116
    {"Zambia", "Zambia", "Zambia"},  // 117
    {"Zimbabwe", "Zimbabwe", "Zimbabue"},  // 118
};
// Stops the build when the row count and Db::tot_nation differ, since fill_nations loops up to
// that constant and would otherwise read past the array or leave rows out. It does not notice two
// rows that were swapped.
static_assert(sizeof(kNations) / sizeof(kNations[0]) == Db::tot_nation);

// Only the name depends on the language; imin and imax are the same numbers in all three.
struct InjuryKind {
  Names3 name;
  int imin, imax;
};

// Each imin is at most its imax, and row 32 has 15 for both, a range with a single value. A new
// kind added at the end, with Db::tot_infortunio raised to match, leaves the existing ids as they
// are.
const InjuryKind kInjuries[] = {
    {{"Dislocated Wrist", "Polso slogato", "Pulso dislocado"}, 10, 30},  // 0
    {{"Fractured Wrist", "Polso fratturato", "Pulso fracturado"}, 20, 60},  // 1
    {{"Dislocated Shoulder", "Spalla lussata", "Escapulario luxado"}, 20, 55},  // 2
    {{"Shoulder out of place", "Spalla fuori posto", "Escapulario fuera lugar"}, 15, 50},  // 3
    {{"Dislocated Ankle", "Caviglia slogata", "Tobillo dislocado"}, 5, 20},  // 4
    {{"Fractured Ankle", "Caviglia fratturata", "Tobillo fracturado"}, 20, 75},  // 5
    {{"Tennis elbow", "Gomito del tennista", "Codo del tenista"}, 7, 25},  // 6
    {{"Fractured Femur", "Frattura femorale", "Femur fracturado"}, 40, 100},  // 7
    {{"Cerebral Concussion", "Commozione cerebrale", "Conmocion cerebral"}, 2, 9},  // 8
    {{"Finger wounded", "Ferita a un dito", "Herida a un dedo"}, 1, 3},  // 9
    {{"Flu", "Influenza", "Gripe"}, 2, 10},  // 10
    {{"Arm fractured", "Frattura del braccio", "Brazo fracturado"}, 20, 70},  // 11
    {{"Hernia", "Ernia del disco", "Hernia"}, 20, 60},  // 12
    {{"Diarrhea", "Diarrea", "Diarrea"}, 2, 6},  // 13
    {{"Groin pain", "Pubalgia", "Pubalgia"}, 3, 22},  // 14
    {{"Groin inflammation", "Infiammazione dell'inguine", "Inflamacion del ingle"}, 8, 25},  // 15
    {{"Quad pulled", "Quadricipite stirato", "Estiramiento del cuadriceps"}, 8, 35},  // 16
    {{"Sprain", "Distorsione", "Distorsion"}, 1, 15},  // 17
    {{"Pork Fever", "Febbre suina", "Fiebre del cerdo"}, 3, 23},  // 18
    {{"HPPD", "HPPD", "HPPD"}, 2, 21},  // 19
    {{"Ethylic Coma", "Coma etilico", "Coma etilico"}, 2, 15},  // 20
    {{"Food poisoning", "Intossicazione alimentare", "Intoxicación alimentaria"}, 2, 5},  // 21
    {{"Heavy Conjunctivitis", "Congiuntivite Grave", "Conjuntivitis Grave"}, 1, 4},  // 22
    {{"Triceps pulled", "Tricipite stirato", "Estiramiento del Triceps"}, 6, 25},  // 23
    {{"Biceps pulled", "Bicipite stirato", "Estiramiento del Biceps"}, 6, 25},  // 24
    {{"Otitis", "Otite", "Otitis"}, 3, 9},  // 25
    {{"Urinal infection", "Infezione delle vie urinarie", "Infeccion de las vias urinarias"}, 3, 12},  // 26
    {{"Gout", "Gotta", "Gota"}, 10, 25},  // 27
    {{"Rabies", "Rabbia", "Rabia"}, 12, 33},  // 28
    {{"Problems", "Problemi", "Problemas"}, 1, 4},  // 29
    {{"Contusions", "Contusioni", "Contusiones"}, 2, 5},  // 30
    {{"Abrasions", "Abrasioni", "Abrasiones"}, 1, 5},  // 31
    {{"Marriage", "Matrimonio", "Se Casò"}, 15, 15},  // 32
    {{"Mental confusion", "Confusione mentale", "Confusion mental"}, 1, 4},  // 33
    {{"Psychosis", "Psicosi", "Psicosis"}, 3, 14},  // 34
};
static_assert(sizeof(kInjuries) / sizeof(kInjuries[0]) == Db::tot_infortunio);

struct Championship {
  Names3 name;
  int max_team, livello;
};

// The row is the league number that the club draw uses: its entry for league 5, with categories 15
// down to 12, means League A here. The max_team values, 14 + 14 + 4 x 16, add up to 92, as many
// categories as that draw deals, so the two tables have to change together. Rows 0 and 1 share
// livello 1; from row 1 on, livello equals the row number.
const Championship kChampionships[] = {
    {{"First Division Gr.A", "Prima Divisione Gir.A", "Primera Division Gr.A"}, 14, 1},
    {{"First Division Gr.B", "Prima Divisione Gir.B", "Primera Division Gr.B"}, 14, 1},
    {{"League D", "Serie D", "Liga D"}, 16, 2},
    {{"League C", "Serie C", "Liga C"}, 16, 3},
    {{"League B", "Serie B", "Liga B"}, 16, 4},
    {{"League A", "Serie A", "Liga A"}, 16, 5},
};
static_assert(sizeof(kChampionships) / sizeof(kChampionships[0]) == Db::tot_champ);

// A date without a year: next_year is added to Db::anno_partenza when the grid is built, so the
// rows themselves do not depend on the year.
struct CalendarDay {
  int giornata, tipo, giorno, mese, next_year;  // next_year: 1 for January to June
};

// Rows are grouped by tipo, not by date: 0 to 29 have tipo 0, 30 to 33 tipo 3, 34 to 39 tipo 5 and
// 40 to 46 tipo 1. Row 34, 12 July, thus falls before row 0, 6 September of the same year, and a
// search for the next day cannot rely on row order. giornata restarts at 1 in each group, so it
// identifies a day only together with tipo.
const CalendarDay kCalendarDays[] = {
    {1, 0, 6, 9, 0},  // 0
    {2, 0, 13, 9, 0},  // 1
    {3, 0, 20, 9, 0},  // 2
    {4, 0, 27, 9, 0},  // 3
    {5, 0, 4, 10, 0},  // 4
    {6, 0, 11, 10, 0},  // 5
    {7, 0, 18, 10, 0},  // 6
    {8, 0, 25, 10, 0},  // 7
    {9, 0, 1, 11, 0},  // 8
    {10, 0, 8, 11, 0},  // 9
    {11, 0, 15, 11, 0},  // 10
    {12, 0, 22, 11, 0},  // 11
    {13, 0, 29, 11, 0},  // 12
    {14, 0, 6, 12, 0},  // 13
    {15, 0, 13, 12, 0},  // 14
    {16, 0, 10, 1, 1},  // 15
    {17, 0, 17, 1, 1},  // 16
    {18, 0, 24, 1, 1},  // 17
    {19, 0, 31, 1, 1},  // 18
    {20, 0, 7, 2, 1},  // 19
    {21, 0, 14, 2, 1},  // 20
    {22, 0, 21, 2, 1},  // 21
    {23, 0, 28, 2, 1},  // 22
    {24, 0, 6, 3, 1},  // 23
    {25, 0, 13, 3, 1},  // 24
    {26, 0, 20, 3, 1},  // 25
    {27, 0, 27, 3, 1},  // 26
    {28, 0, 3, 4, 1},  // 27
    {29, 0, 10, 4, 1},  // 28
    {30, 0, 17, 4, 1},  // 29
    {1, 3, 14, 1, 1},  // 30
    {2, 3, 3, 2, 1},  // 31
    {3, 3, 25, 2, 1},  // 32
    {4, 3, 16, 3, 1},  // 33
    {1, 5, 12, 7, 0},  // 34
    {2, 5, 19, 7, 0},  // 35
    {3, 5, 26, 7, 0},  // 36
    {4, 5, 2, 8, 0},  // 37
    {5, 5, 9, 8, 0},  // 38
    {6, 5, 16, 8, 0},  // 39
    {1, 1, 7, 5, 1},  // 40
    {2, 1, 12, 5, 1},  // 41
    {3, 1, 17, 5, 1},  // 42
    {4, 1, 22, 5, 1},  // 43
    {5, 1, 27, 5, 1},  // 44
    {6, 1, 1, 6, 1},  // 45
    {7, 1, 6, 6, 1},  // 46
};
static_assert(sizeof(kCalendarDays) / sizeof(kCalendarDays[0]) == Db::tot_gior);

// Sets cells but does not create the grid, so that Car_Db1 can reuse it on rows that are already
// there; the caller must have Db::tot_nation rows in place.
void fill_nations(Db& db) {
  int l = lang_index(db);
  for (int i = 0; i < to_int(Db::tot_nation); ++i) {
    db.grid_nation.set(NationCol::id, i, i);
    db.grid_nation.set(NationCol::name, i, kNations[i].text[l]);
  }
}

// On a relabel the bounds are written again along with the name, so a bound changed in the grid
// meanwhile goes back to the value in kInjuries.
void fill_injuries(Db& db) {
  int l = lang_index(db);
  for (int i = 0; i < to_int(Db::tot_infortunio); ++i) {
    db.grid_inj.set(InjCol::id, i, i);
    db.grid_inj.set(InjCol::name, i, kInjuries[i].name.text[l]);
    db.grid_inj.set(InjCol::imin, i, kInjuries[i].imin);
    db.grid_inj.set(InjCol::imax, i, kInjuries[i].imax);
  }
}

// A relabel passes through here too, so max_team and livello return to the constants and spare4 to
// 0, whatever the grid held before.
void fill_championships(Db& db) {
  int l = lang_index(db);
  for (int i = 0; i < to_int(Db::tot_champ); ++i) {
    db.grid_champ.set(ChampCol::id, i, i);
    db.grid_champ.set(ChampCol::name, i, kChampionships[i].name.text[l]);
    db.grid_champ.set(ChampCol::max_team, i, kChampionships[i].max_team);
    db.grid_champ.set(ChampCol::livello, i, kChampionships[i].livello);
    db.grid_champ.set(ChampCol::spare4, i, 0.0);
  }
}

}  // namespace

void Cat_Db3(Game& g) {
  CatTable& t = g.db.grid_cat;
  t.create(to_int(Db::tot_cat));
  for (int i = 0; i < to_int(Db::tot_cat); ++i) {
    t.set(CatCol::id, i, i);
    t.set(CatCol::spare1, i, 0.0);
    // coeffmax takes the spread and coeffmin the base, so the two are not the upper and lower ends
    // of a range: category 15 stores coeffmax 42 and coeffmin 58.
    t.set(CatCol::coeffmax, i, kCategories[i][0]);
    t.set(CatCol::coeffmin, i, kCategories[i][1]);
  }
}

void Nat_Db4(Game& g) {
  // The rows have to exist before fill_nations writes to them; the injury and championship builds
  // keep the same order.
  g.db.grid_nation.create(to_int(Db::tot_nation));
  fill_nations(g.db);
}

void Inj_Db5(Game& g) {
  g.db.grid_inj.create(to_int(Db::tot_infortunio));
  fill_injuries(g.db);
}

void Chamo_Db6(Game& g) {
  g.db.grid_champ.create(to_int(Db::tot_champ));
  fill_championships(g.db);
}

void Gior_Db8(Game& g) {
  GiorTable& t = g.db.grid_gior;
  t.create(to_int(Db::tot_gior));
  for (int i = 0; i < to_int(Db::tot_gior); ++i) {
    const CalendarDay& d = kCalendarDays[i];
    t.set(GiorCol::id, i, i);
    t.set(GiorCol::giornata, i, d.giornata);
    t.set(GiorCol::tipo, i, d.tipo);
    t.set(GiorCol::giorno, i, d.giorno);
    t.set(GiorCol::mese, i, d.mese);
    // Row 14, 13 December, gets anno_partenza itself and row 15, 10 January, gets anno_partenza +
    // 1, so the dates run on across the new year.
    t.set(GiorCol::anno, i, Db::anno_partenza + d.next_year);
  }
}

// The numbers of the relabels do not follow those of the builds: Car_Db1 belongs to Nat_Db4,
// Car_Db2 to Chamo_Db6 and Car_Db3 to Inj_Db5.
void Car_Db1(Game& g) { fill_nations(g.db); }
void Car_Db2(Game& g) { fill_championships(g.db); }
void Car_Db3(Game& g) { fill_injuries(g.db); }

}  // namespace tarvolin
