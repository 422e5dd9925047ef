/*
 * Holds hints and competition rules in English, Italian and Spanish, and decides which one to
 * show. Crea_Suggerimenti copies the built-in table into three lists in Db, which tip_text later
 * reads. tip_choice turns the date, or the league of the current club, into a row index; tip_text
 * turns that index into words, and tip_cup_code turns a cup row into a code. The index links these
 * steps, so the order of the table is part of the logic: rows 0 to 37 are general hints, 38 to 42
 * league rules and 43 to 45 cup rules.
 */
#include "data/tips.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"

namespace tarvolin {

namespace {

// One hint in the three languages. A row must give all three texts: a row with only two would
// still compile and leave the third pointer null, and building a std::string from a null pointer
// in Crea_Suggerimenti is undefined behaviour. The pointers refer to string literals, so nothing
// here owns or frees memory.
struct Tip {
  // Goes to suggerimenti0, the list that tip_text also falls back on for a language code it
  // doesn't know. The fields are filled by position, so the order en, it, es must match the order
  // of the texts in each row.
  const char* en;
  // Goes to suggerimenti1, read when the language code is 1.
  const char* it;
  // Goes to suggerimenti2, read when the language code is 2.
  const char* es;
};

// One row per tip: the same index is the same tip in the three languages. Menu entries are
// written as the menu shows them in that language, tied to "Menu" and the arrow by no-break
// spaces so that a wrapped line never starts with the arrow.
constexpr Tip kTips[] = {
    // 0: training hours
    {"Spread your weekly training hours over the 15 skills in Menu\u00A0->\u00A0Training.#More "
     "hours make "
     "a skill grow faster, but a skill left with no hours can even drop!",
     "Distribuisci le ore settimanali di allenamento sulle 15 abilità in "
     "Menu\u00A0->\u00A0Training.#Più "
     "ore fanno crescere un'abilità più in fretta, ma un'abilità senza ore può persino calare!",
     "Reparte las horas semanales de entrenamiento entre las 15 habilidades en Menú\u00A0->\u00A0"
     "Entrenamiento.#Más horas hacen crecer una habilidad más rápido, ¡pero una habilidad sin "
     "horas puede incluso bajar!"},
    // 1: the search
    {"Menu\u00A0->\u00A0Search finds players all over the world with five filters: free agents "
     "only, "
     "role, overall, price and height.",
     "Menu\u00A0->\u00A0Ricerca trova giocatori in tutto il mondo con cinque filtri: solo "
     "svincolati, "
     "ruolo, overall, prezzo e altezza.",
     "Menú\u00A0->\u00A0Busqueda encuentra jugadores de todo el mundo con cinco filtros: solo "
     "agentes "
     "libres, rol, media, precio y altura."},
    // 2: favourites
    {"Tap the star on a player's card to add him to your favourites, up to 50 players.#Find "
     "them again in Menu\u00A0->\u00A0Favorite Players.",
     "Tocca la stella sulla scheda di un giocatore per aggiungerlo ai preferiti, fino a 50 "
     "giocatori.#Li ritrovi in Menu\u00A0->\u00A0Giocatori Preferiti.",
     "Toca la estrella en la ficha de un jugador para añadirlo a tus favoritos, hasta 50 "
     "jugadores.#Los encontrarás en Menú\u00A0->\u00A0Jugadores Favoritos."},
    // 3: transfer state
    {"On the INFO tab of one of your players, tap Transfer State: declare a key man NOT ON SALE "
     "and no club will bid for him.",
     "Nella scheda INFO di un tuo giocatore tocca Stato di trasferimento: dichiaralo INCEDIBILE "
     "e nessun club farà offerte per lui.",
     "En la pestaña INFO de uno de tus jugadores, toca Estado de trasferencia: decláralo "
     "INCEDIBLE y ningún club hará ofertas por él."},
    // 4: offering a player on the market
    {"Need to sell? While the market is open, tap MANAGE on your player's card and choose OFFER "
     "ON MARKET: a club that wants him will make you an offer.",
     "Vuoi vendere? A mercato aperto tocca GESTISCI sulla scheda del tuo giocatore e scegli "
     "OFFRI SUL MERCATO: un club interessato ti farà un'offerta.",
     "¿Quieres vender? Con el mercado abierto, toca MANEJAR en la ficha de tu jugador y elige "
     "HAZ TU OFERTA EN MERCADO: un club interesado te hará una oferta."},
    // 5: seven special abilities
    {"There are seven special abilities, from STRONG REBOUNDER and SNIPER to CLOSER.#A player "
     "who has one is a real weapon on court!",
     "Esistono sette abilità speciali, da RIMBALZISTA TENACE e CECCHINO fino a CLOSER.#Un "
     "giocatore che ne ha una è un'arma in più in campo!",
     "Hay siete habilidades especiales, de REBOTE TENAZ y FRANCOTIRADOR a CLOSER.#¡Un jugador "
     "que tiene una es un arma más en la cancha!"},
    // 6: coin exchange
    {"Your coach's salary can become diamonds: tap the money box at the top of the screen and "
     "change 5,000 Denarius into 1 diamond.",
     "Lo stipendio del tuo coach può diventare diamanti: tocca il riquadro dei soldi in alto e "
     "cambia 5,000 Denarius in 1 diamante.",
     "El sueldo de tu entrenador puede convertirse en diamantes: toca la casilla del dinero "
     "arriba y cambia 5,000 Denarius por 1 diamante."},
    // 7: buying a special ability
    {"One of your players has no special ability? He can learn one: buy it with diamonds and "
     "watch him make the difference.",
     "Un tuo giocatore non ha abilità speciali? Può impararne una: comprala con i diamanti e "
     "guarda la differenza in campo.",
     "¿Un jugador tuyo no tiene habilidad especial? Puede aprender una: cómprala con diamantes "
     "y verás la diferencia."},
    // 8: coach skills
    {"Diamonds can make your coach better too: on his coach card, tap the + beside a skill to "
     "buy one more point.",
     "I diamanti rendono migliore anche il tuo coach: nella sua scheda tocca il + accanto a "
     "un'abilità per comprare un punto in più.",
     "Los diamantes también mejoran a tu entrenador: en su ficha, toca el + junto a una "
     "habilidad para comprar un punto más."},
    // 9: coach profiles
    {"Curious about a rival coach? Open his profile from Menu\u00A0->\u00A0Coach Ranking, or from "
     "the "
     "info tab of his club, which Menu\u00A0->\u00A0Search leads you to.",
     "Vuoi conoscere un allenatore rivale? Apri il suo profilo da Menu\u00A0->\u00A0Coach Ranking, "
     "oppure dalla scheda info del suo club, che raggiungi da Menu\u00A0->\u00A0Ricerca.",
     "¿Quieres conocer a un entrenador rival? Abre su perfil desde Menú\u00A0->\u00A0Coach "
     "Ranking, o "
     "desde la ficha info de su club, a la que llegas con Menú\u00A0->\u00A0Busqueda."},
    // 10: the two transfer windows
    {"The Basket-Market opens twice a season: in July and August, and again in January.#Only "
     "then can you buy players and offer yours on the market.",
     "Il Basket-Mercato apre due volte a stagione: a luglio e agosto, e di nuovo a gennaio.#Solo "
     "allora puoi comprare giocatori e offrire i tuoi sul mercato.",
     "El mercado abre dos veces por temporada: en julio y agosto, y otra vez en enero.#Solo "
     "entonces puedes comprar jugadores y ofrecer los tuyos en el mercado."},
    // 11: free agents all year
    {"Free agents have no club: you can sign them in any month of the year, even while the "
     "market is closed.",
     "Gli svincolati non hanno squadra: puoi ingaggiarli in qualsiasi mese dell'anno, anche a "
     "mercato chiuso.",
     "Los agentes libres no tienen equipo: puedes ficharlos en cualquier mes del año, incluso "
     "con el mercado cerrado."},
    // 12: trades
    {"In Menu\u00A0->\u00A0Trades you can look for clubs ready to swap players with you.#Like the "
     "deal? "
     "Accept it and the exchange is done at once.",
     "In Menu\u00A0->\u00A0Scambi puoi cercare i club disposti a scambiare giocatori con "
     "te.#L'affare ti "
     "piace? Accettalo e lo scambio è immediato.",
     "En Menú\u00A0->\u00A0Cambios puedes buscar clubes dispuestos a intercambiar jugadores "
     "contigo.#¿Te "
     "gusta el trato? Acéptalo y el cambio es inmediato."},
    // 13: simulation
    {"Short of time? Menu\u00A0->\u00A0Enable Simulation lets the game call up and play your "
     "matches for "
     "you. Switch it off whenever you want to coach again.",
     "Poco tempo? Menu\u00A0->\u00A0Attiva Simulazione fa convocare e giocare le tue partite dalla "
     "app. "
     "Disattivala quando vuoi tornare in panchina.",
     "¿Poco tiempo? Menú\u00A0->\u00A0Activa Simulacion hace que el juego convoque y juegue tus "
     "partidos. "
     "Desactívala cuando quieras volver al banquillo."},
    // 14: everyone to rebound
    {"During a match, EVERYONE TO REBOUND sends your players to fight for every rebound, but it "
     "tires them faster.",
     "In partita, TUTTI A RIMBALZO manda i tuoi giocatori a lottare su ogni rimbalzo, ma li "
     "stanca di più.",
     "En el partido, TODOS AL REBOTE manda a tus jugadores a luchar cada rebote, pero los cansa "
     "más."},
    // 15: press defence
    {"With PRESS-DEFENSE your defenders hunt for steals on passes and dribbles, but they tire "
     "faster.#Use it when you need the ball back!",
     "Con il PRESSING i tuoi difensori cercano di rubare palla su passaggi e palleggi, ma si "
     "stancano prima.#Usalo quando devi recuperare!",
     "Con el PRESSING tus defensores buscan robar balones en pases y dribles, pero se cansan "
     "antes.#¡Úsalo cuando necesites recuperar el balón!"},
    // 16: time-outs
    {"You have five time-outs in every match: tap the clock at the top right to call one. Your "
     "players get their breath back a little.",
     "Hai cinque time-out a partita: tocca il cronometro in alto a destra per chiamarne uno. I "
     "tuoi giocatori riprendono un po' di fiato.",
     "Tienes cinco tiempos muertos por partido: toca el reloj arriba a la derecha para pedir "
     "uno. Tus jugadores recuperan un poco el aliento."},
    // 17: pause
    {"You can pause a match whenever you like, to think about tactics and substitutions in "
     "peace.",
     "Puoi mettere in pausa la partita quando vuoi, per pensare con calma a tattiche e cambi.",
     "Puedes pausar el partido cuando quieras, para pensar con calma en tácticas y cambios."},
    // 18: shooting range
    {"Move the slider towards SHOOT INSIDE or SHOOT OUTSIDE: the match leans towards shots near "
     "the basket or towards long and three-point shots.",
     "Sposta il cursore verso TIRI DA DENTRO o TIRI DA FUORI: la partita pende verso i tiri "
     "vicino a canestro o verso quelli dalla distanza e da tre.",
     "Mueve el cursor hacia TIROS CORTOS o TIROS DE 3: el partido se inclina hacia los tiros "
     "cerca del aro o hacia los tiros lejanos y de tres."},
    // 19: post play or pick play
    {"The other slider goes from PICK PLAY to POST PLAY: choose whether attacks run through "
     "screens or through players backing in near the basket.",
     "L'altro cursore va da BLOCCHI a GIOCO IN POST: scegli se gli attacchi passano dai blocchi "
     "o dal gioco spalle a canestro.",
     "El otro cursor va de BLOQUEOS a JUEGO EN POST: elige si los ataques pasan por los "
     "bloqueos o por el juego de espaldas al aro."},
    // 20: fouls
    {"Watch the fouls: each player's fouls are shown beside the whistle.#At his fifth foul he "
     "has to leave the court!",
     "Occhio ai falli: quelli di ogni giocatore sono indicati accanto al fischietto.#Al quinto "
     "fallo deve lasciare il campo!",
     "¡Cuidado con las faltas! Las de cada jugador aparecen junto al silbato.#¡Con la quinta "
     "falta tiene que dejar la cancha!"},
    // 21: substitutions
    {"To make a substitution, tap the player on court, then tap the reserve who takes his "
     "place.",
     "Per fare un cambio, tocca il giocatore in campo e poi la riserva che prenderà il suo "
     "posto.",
     "Para hacer un cambio, toca al jugador en la cancha y luego al reserva que ocupará su "
     "lugar."},
    // 22: saving
    {"Save often! Menu\u00A0->\u00A0Save/Exit keeps your career safe, or choose "
     "Menu\u00A0->\u00A0Enable Autosave.",
     "Salva spesso! Menu\u00A0->\u00A0Salva/Esci mette al sicuro la tua carriera, oppure scegli "
     "Menu\u00A0->\u00A0"
     "Attiva Autosave.",
     "¡Guarda a menudo! Menú\u00A0->\u00A0Salvar/Salir pone a salvo tu carrera, o elige "
     "Menú\u00A0->\u00A0Activa "
     "Autosave."},
    // 23: diamonds belong to the career
    {"Diamonds belong to your current career: start a new game and the diamonds of the old one "
     "are lost.",
     "I diamanti appartengono alla carriera in corso: se inizi una nuova partita, quelli della "
     "vecchia carriera vanno persi.",
     "Los diamantes pertenecen a la carrera actual: si empiezas un juego nuevo, los de la "
     "carrera anterior se pierden."},
    // 24: coach levels
    {"Every 50 experience points your coach goes up a level, and you get 5 points to spread "
     "over his skills.",
     "Ogni 50 punti esperienza il tuo coach sale di livello e ricevi 5 punti da distribuire "
     "sulle sue abilità.",
     "Cada 50 puntos de experiencia tu entrenador sube de nivel y recibes 5 puntos para "
     "repartir entre sus habilidades."},
    // 25: one save slot
    {"Only one career can be saved at a time: saving a new career writes over the old one.",
     "Si può salvare una sola carriera alla volta: salvando una nuova carriera sovrascrivi la "
     "precedente.",
     "Solo se puede guardar una carrera a la vez: al guardar una carrera nueva se borra la "
     "anterior."},
    // 26: after a dismissal
    {"Fired? Don't give up: a dismissed coach gets an offer from another club and can start "
     "again on a new bench.",
     "Esonerato? Non mollare: un coach esonerato riceve l'offerta di un altro club e può "
     "ripartire da una nuova panchina.",
     "¿Te despidieron? No te rindas: un entrenador despedido recibe la oferta de otro club y "
     "puede empezar de nuevo en otro banquillo."},
    // 27: job offers
    {"When your board trusts you a lot (7 or more), in June other clubs may offer you their "
     "bench. Move to a new club or stay where you are.",
     "Se la dirigenza ha molta fiducia in te (7 o più), a giugno altri club potrebbero offrirti "
     "la loro panchina. Puoi cambiare squadra o restare.",
     "Si tu directiva confía mucho en ti (7 o más), en junio otros clubes podrían ofrecerte su "
     "banquillo. Puedes cambiar de equipo o quedarte."},
    // 28: the sponsor's two payments
    {"Your sponsor pays twice: in July into your transfer budget, and on 30 December into the "
     "club's finances. Miss its minimum target and you give the money back!",
     "Lo sponsor paga due volte: a luglio nel budget per il mercato e il 30 dicembre nelle "
     "finanze del club. Se manchi il suo obiettivo minimo, restituisci i soldi!",
     "El patrocinador paga dos veces: en julio en el presupuesto de mercado y el 30 de "
     "diciembre en las finanzas del club. ¡Si fallas su objetivo mínimo, devuelves el dinero!"},
    // 29: coach ranking
    {"Menu\u00A0->\u00A0Coach Ranking ranks every coach of the game: see how high you can climb!",
     "Menu\u00A0->\u00A0Coach Ranking mostra la classifica di tutti gli allenatori: vedi fin dove "
     "riesci "
     "a salire!",
     "Menú\u00A0->\u00A0Coach Ranking muestra la clasificación de todos los entrenadores: ¡a ver "
     "hasta "
     "dónde llegas!"},
    // 30: no limit of seasons
    {"A career has no limit of seasons: play as long as you like and build a dynasty!",
     "Una carriera non ha limite di stagioni: gioca quanto vuoi e costruisci una dinastia!",
     "Una carrera no tiene límite de temporadas: ¡juega todo lo que quieras y construye una "
     "dinastía!"},
    // 31: cup refunds
    {"Every round passed in a cup earns your club a small refund in Denarius, paid into its "
     "finances.",
     "Ogni turno superato in una coppa fa guadagnare al tuo club un piccolo rimborso in "
     "Denarius, versato nelle sue finanze.",
     "Cada ronda superada en una copa le da a tu club un pequeño reembolso en Denarius, "
     "ingresado en sus finanzas."},
    // 32: cup prizes
    {"Winning a cup pays a rich prize: Denarius 250,000 for the Universal Cup, 200,000 for the "
     "Paradiso Cup, 150,000 for the Purgatorio Cup, 50,000 for the Inferno Cup.",
     "Vincere una coppa vale un ricco premio: Denarius 250,000 la Universal Cup, 200,000 la "
     "Paradiso Cup, 150,000 la Purgatorio Cup, 50,000 la Inferno Cup.",
     "Ganar una copa da un rico premio: Denarius 250,000 la Universal Cup, 200,000 la Paradiso "
     "Cup, 150,000 la Purgatorio Cup, 50,000 la Inferno Cup."},
    // 33: release penalty
    {"Releasing a player is not free: you pay a penalty of 85% of the salary he still has to "
     "receive.",
     "Tagliare un giocatore non è gratis: paghi una penale pari all'85% dello stipendio che "
     "deve ancora ricevere.",
     "Rescindir a un jugador no es gratis: pagas una cláusula del 85% del sueldo que todavía "
     "debe cobrar."},
    // 34: the "+" of a missing ability
    {"See a + beside the empty special ability of one of your players? Tap it to buy him a new "
     "ability with diamonds.",
     "Vedi un + accanto all'abilità speciale vuota di un tuo giocatore? Toccalo per comprargli "
     "una nuova abilità con i diamanti.",
     "¿Ves un + junto a la habilidad especial vacía de tu jugador? Tócalo para comprarle una "
     "nueva habilidad con diamantes."},
    // 35: free agents cost no transfer budget
    {"Signing a free agent takes nothing from your transfer budget: just offer him a contract "
     "he likes, within your salary cap.",
     "Ingaggiare uno svincolato non costa nulla al budget per il mercato: basta offrirgli un "
     "contratto che gli piaccia, entro il tetto salariale.",
     "Fichar a un agente libre no cuesta nada del presupuesto de mercado: basta ofrecerle un "
     "contrato que le guste, dentro del tope salarial."},
    // 36: where the instructions are
    {"The full instructions of the game are on its information page: tap the information "
     "button of the main menu.",
     "Le istruzioni complete del gioco sono sulla sua pagina informativa: tocca il pulsante "
     "informazioni del menu principale.",
     "Las instrucciones completas del juego están en su página de información: toca el botón "
     "de información del menú principal."},
    // 37: training hours again
    {"Plan the week! In Menu\u00A0->\u00A0Training, ten or more hours on one skill make it the "
     "skill your "
     "players work on most.",
     "Programma la settimana! In Menu\u00A0->\u00A0Training, dieci o più ore su un'abilità la "
     "rendono "
     "quella su cui i tuoi giocatori lavorano di più.",
     "¡Planifica la semana! En Menú\u00A0->\u00A0Entrenamiento, diez o más horas en una habilidad "
     "la "
     "convierten en la que más trabajan tus jugadores."},
    // 38: League A
    {"From 7 May League A plays the playoff for the title and the playout.##"
     "- The 1st to the 8th play the playoff: 1st v 8th, 2nd v 7th, 3rd v 6th, 4th v 5th.#"
     "- Quarter-finals and semi-finals go to two wins out of three; the final is one game.#"
     "- The better-placed club hosts games 1 and 3, and the final.#"
     "- The winner of the final is the champion of League A.##"
     "- 12th v 15th and 13th v 14th play the playout, best of three: both losers go down to "
     "League B.#"
     "- The 16th goes down directly.",
     "Dal 7 maggio la Serie A gioca i playoff per il titolo e i playout.##"
     "- Dalla 1ª all'8ª giocano i playoff: 1ª-8ª, 2ª-7ª, 3ª-6ª, 4ª-5ª.#"
     "- Quarti e semifinali si vincono con due vittorie su tre; la finale è una gara secca.#"
     "- La squadra meglio piazzata gioca in casa gara 1 e gara 3, e la finale.#"
     "- Chi vince la finale è campione della Serie A.##"
     "- 12ª-15ª e 13ª-14ª giocano i playout al meglio delle tre gare: le due perdenti scendono "
     "in Serie B.#"
     "- La 16ª retrocede direttamente.",
     "Desde el 7 de mayo la Liga A juega el playoff por el título y el playout.##"
     "- Del 1º al 8º juegan el playoff: 1º-8º, 2º-7º, 3º-6º, 4º-5º.#"
     "- Cuartos y semifinales se ganan con dos victorias de tres; la final es a partido único.#"
     "- El mejor clasificado juega en casa los partidos 1 y 3, y la final.#"
     "- El ganador de la final es el campeón de la Liga A.##"
     "- 12º-15º y 13º-14º juegan el playout al mejor de tres: los dos perdedores bajan a la "
     "Liga B.#"
     "- El 16º baja directamente."},
    // 39: League B
    {"At the end of League B three clubs go up to League A and three go down to League C.##"
     "- The 1st is promoted directly.#"
     "- 2nd v 5th and 3rd v 4th play the playoff, best of three: both winners are promoted.##"
     "- 12th v 15th and 13th v 14th play the playout, best of three: both losers are "
     "relegated.#"
     "- The 16th is relegated directly.##"
     "The series start on 7 May; the better-placed club hosts games 1 and 3.",
     "Alla fine della Serie B tre squadre salgono in Serie A e tre scendono in Serie C.##"
     "- La 1ª è promossa direttamente.#"
     "- 2ª-5ª e 3ª-4ª giocano i playoff al meglio delle tre gare: le due vincenti sono "
     "promosse.##"
     "- 12ª-15ª e 13ª-14ª giocano i playout al meglio delle tre gare: le due perdenti "
     "retrocedono.#"
     "- La 16ª retrocede direttamente.##"
     "Le serie iniziano il 7 maggio; la squadra meglio piazzata gioca in casa gara 1 e gara 3.",
     "Al final de la Liga B tres equipos suben a la Liga A y tres bajan a la Liga C.##"
     "- El 1º asciende directamente.#"
     "- 2º-5º y 3º-4º juegan el playoff al mejor de tres: los dos ganadores ascienden.##"
     "- 12º-15º y 13º-14º juegan el playout al mejor de tres: los dos perdedores descienden.#"
     "- El 16º desciende directamente.##"
     "Las series empiezan el 7 de mayo; el mejor clasificado juega en casa los partidos 1 y 3."},
    // 40: League C
    {"At the end of League C three clubs go up to League B and three go down to League D.##"
     "- The 1st is promoted directly.#"
     "- 2nd v 5th and 3rd v 4th play the playoff, best of three: both winners are promoted.##"
     "- 12th v 15th and 13th v 14th play the playout, best of three: both losers are "
     "relegated.#"
     "- The 16th is relegated directly.##"
     "The series start on 7 May; the better-placed club hosts games 1 and 3.",
     "Alla fine della Serie C tre squadre salgono in Serie B e tre scendono in Serie D.##"
     "- La 1ª è promossa direttamente.#"
     "- 2ª-5ª e 3ª-4ª giocano i playoff al meglio delle tre gare: le due vincenti sono "
     "promosse.##"
     "- 12ª-15ª e 13ª-14ª giocano i playout al meglio delle tre gare: le due perdenti "
     "retrocedono.#"
     "- La 16ª retrocede direttamente.##"
     "Le serie iniziano il 7 maggio; la squadra meglio piazzata gioca in casa gara 1 e gara 3.",
     "Al final de la Liga C tres equipos suben a la Liga B y tres bajan a la Liga D.##"
     "- El 1º asciende directamente.#"
     "- 2º-5º y 3º-4º juegan el playoff al mejor de tres: los dos ganadores ascienden.##"
     "- 12º-15º y 13º-14º juegan el playout al mejor de tres: los dos perdedores descienden.#"
     "- El 16º desciende directamente.##"
     "Las series empiezan el 7 de mayo; el mejor clasificado juega en casa los partidos 1 y 3."},
    // 41: League D
    {"At the end of League D three clubs go up to League C and four go down to the First "
     "Division.##"
     "- The 1st is promoted directly.#"
     "- 2nd v 5th and 3rd v 4th play the playoff, best of three: both winners are promoted.##"
     "- 12th v 13th play the playout, best of three: the loser is relegated.#"
     "- The 14th, 15th and 16th are relegated directly.##"
     "The series start on 7 May; the better-placed club hosts games 1 and 3.",
     "Alla fine della Serie D tre squadre salgono in Serie C e quattro scendono in Prima "
     "Divisione.##"
     "- La 1ª è promossa direttamente.#"
     "- 2ª-5ª e 3ª-4ª giocano i playoff al meglio delle tre gare: le due vincenti sono "
     "promosse.##"
     "- 12ª e 13ª giocano il playout al meglio delle tre gare: la perdente retrocede.#"
     "- 14ª, 15ª e 16ª retrocedono direttamente.##"
     "Le serie iniziano il 7 maggio; la squadra meglio piazzata gioca in casa gara 1 e gara 3.",
     "Al final de la Liga D tres equipos suben a la Liga C y cuatro bajan a la Primera "
     "División.##"
     "- El 1º asciende directamente.#"
     "- 2º-5º y 3º-4º juegan el playoff al mejor de tres: los dos ganadores ascienden.##"
     "- 12º y 13º juegan el playout al mejor de tres: el perdedor desciende.#"
     "- 14º, 15º y 16º descienden directamente.##"
     "Las series empiezan el 7 de mayo; el mejor clasificado juega en casa los partidos 1 y 3."},
    // 42: First Division
    {"Each First Division group sends two clubs up to League D.##"
     "- The 1st is promoted directly.#"
     "- The 2nd and the 3rd play the playoff, best of three: the winner is promoted too.##"
     "The series starts on 7 May and the 2nd hosts games 1 and 3. Nobody goes down from the "
     "First Division.",
     "Ogni girone di Prima Divisione manda due squadre in Serie D.##"
     "- La 1ª è promossa direttamente.#"
     "- 2ª e 3ª giocano i playoff al meglio delle tre gare: anche la vincente è promossa.##"
     "La serie inizia il 7 maggio e la 2ª gioca in casa gara 1 e gara 3. Dalla Prima Divisione "
     "non retrocede nessuno.",
     "Cada grupo de Primera División manda dos equipos a la Liga D.##"
     "- El 1º asciende directamente.#"
     "- El 2º y el 3º juegan el playoff al mejor de tres: el ganador también asciende.##"
     "La serie empieza el 7 de mayo y el 2º juega en casa los partidos 1 y 3. Nadie desciende "
     "de la Primera División."},
    // 43: Paradiso Cup
    {"The Paradiso Cup is the winter cup of League A and League B.##"
     "- On 20 December the first 8 of each of the two leagues enter it.#"
     "- Every round is one game: round of 16 on 14 January, quarter-finals on 3 February, "
     "semi-finals on 25 February, final on 16 March.#"
     "- Each round passed pays a small refund; the winner takes Denarius 200,000.",
     "La Paradiso Cup è la coppa d'inverno di Serie A e Serie B.##"
     "- Il 20 dicembre vi entrano le prime 8 di ciascuna delle due serie.#"
     "- Ogni turno è una gara secca: ottavi il 14 gennaio, quarti il 3 febbraio, semifinali il "
     "25 febbraio, finale il 16 marzo.#"
     "- Ogni turno superato vale un piccolo rimborso; chi vince si prende Denarius 200,000.",
     "La Paradiso Cup es la copa de invierno de la Liga A y la Liga B.##"
     "- El 20 de diciembre entran los 8 primeros de cada una de las dos ligas.#"
     "- Cada ronda es a partido único: octavos el 14 de enero, cuartos el 3 de febrero, "
     "semifinales el 25 de febrero, final el 16 de marzo.#"
     "- Cada ronda superada da un pequeño reembolso; el ganador se lleva Denarius 200,000."},
    // 44: Purgatorio Cup
    {"The Purgatorio Cup is the winter cup of League C and League D.##"
     "- On 20 December the first 8 of each of the two leagues enter it.#"
     "- Every round is one game: round of 16 on 14 January, quarter-finals on 3 February, "
     "semi-finals on 25 February, final on 16 March.#"
     "- Each round passed pays a small refund; the winner takes Denarius 150,000.",
     "La Purgatorio Cup è la coppa d'inverno di Serie C e Serie D.##"
     "- Il 20 dicembre vi entrano le prime 8 di ciascuna delle due serie.#"
     "- Ogni turno è una gara secca: ottavi il 14 gennaio, quarti il 3 febbraio, semifinali il "
     "25 febbraio, finale il 16 marzo.#"
     "- Ogni turno superato vale un piccolo rimborso; chi vince si prende Denarius 150,000.",
     "La Purgatorio Cup es la copa de invierno de la Liga C y la Liga D.##"
     "- El 20 de diciembre entran los 8 primeros de cada una de las dos ligas.#"
     "- Cada ronda es a partido único: octavos el 14 de enero, cuartos el 3 de febrero, "
     "semifinales el 25 de febrero, final el 16 de marzo.#"
     "- Cada ronda superada da un pequeño reembolso; el ganador se lleva Denarius 150,000."},
    // 45: Inferno Cup
    {"The Inferno Cup is the winter cup of the two First Division groups.##"
     "- On 20 December the first 8 of each group enter it.#"
     "- Every round is one game: round of 16 on 14 January, quarter-finals on 3 February, "
     "semi-finals on 25 February, final on 16 March.#"
     "- Each round passed pays a small refund; the winner takes Denarius 50,000.",
     "La Inferno Cup è la coppa d'inverno dei due gironi di Prima Divisione.##"
     "- Il 20 dicembre vi entrano le prime 8 di ciascun girone.#"
     "- Ogni turno è una gara secca: ottavi il 14 gennaio, quarti il 3 febbraio, semifinali il "
     "25 febbraio, finale il 16 marzo.#"
     "- Ogni turno superato vale un piccolo rimborso; chi vince si prende Denarius 50,000.",
     "La Inferno Cup es la copa de invierno de los dos grupos de Primera División.##"
     "- El 20 de diciembre entran los 8 primeros de cada grupo.#"
     "- Cada ronda es a partido único: octavos el 14 de enero, cuartos el 3 de febrero, "
     "semifinales el 25 de febrero, final el 16 de marzo.#"
     "- Cada ronda superada da un pequeño reembolso; el ganador se lleva Denarius 50,000."},
};
// Ties the table to the count used by the loops and range checks below, so adding or removing a
// row without changing kTipCount stops the build. With rows 0 to 45 the count is 46. Only the
// number of rows is checked: two swapped rows, or a new one inserted in the middle, can still
// compile and make playoff_tip, cup_tip and tip_cup_code point at the wrong text. Some facts also
// stand in more than one row, such as the cup prizes in row 32 and in rows 43 to 45, and have to
// be changed together.
static_assert(std::size(kTips) == kTipCount);

// A date or code held as a game number, as a whole number; anything else reads as -1.
int whole(double v) { return (v >= -1e6 && v <= 1e6) ? to_int(v) : -1; }

// Maps a league code to the row with its promotion and relegation rules. Codes run from 5 for
// League A down to 2 for League D, with 0 and 1 for the two First Division groups. The mapping is
// written out because a formula such as 43 - champ would fit codes 1 to 5 but turn 0 into 43, the
// row of the Paradiso Cup.
int playoff_tip(int champ) {
  switch (champ) {
    // League A has rules of its own: its playoff runs through quarter-finals and semi-finals to a
    // final and decides the title, not a promotion.
    case 5:
      return 38;
    // Rows 39 and 40 describe the same format, but they name different leagues above and below, so
    // League B and League C can't share one row.
    case 4:
      return 39;
    case 3:
      return 40;
    // League D differs from the two leagues above it: four clubs go down instead of three, and the
    // playout is a single pairing.
    case 2:
      return 41;
    // Both First Division groups follow the same rules, so two codes share row 42. That is why six
    // league codes need only five rows.
    case 0:
    case 1:
      return 42;
    // Also catches the -1 that whole gives for a value it rejects. The caller tests for a negative
    // index, so an unknown league ends as an empty choice and not as the rules of another league.
    default:
      return -1;
  }
}

// Maps a league code to the row of the winter cup its clubs can enter. It takes the same codes as
// playoff_tip, but here they go in pairs: by the texts, the first 8 of two leagues or groups make
// up the 16 clubs of the first round. Code 4, for example, gives 39 in playoff_tip and 43 here.
// The three results are also the case labels of tip_cup_code, so both switches must change if the
// cup rows move.
int cup_tip(int champ) {
  switch (champ) {
    // League A and League B share the Paradiso Cup.
    case 5:
    case 4:
      return 43;
    // League C and League D share the Purgatorio Cup.
    case 3:
    case 2:
      return 44;
    // The two First Division groups meet in the Inferno Cup.
    case 0:
    case 1:
      return 45;
    // An unknown code gives -1, which tip_choice rejects just as it does for playoff_tip.
    default:
      return -1;
  }
}

}  // namespace

// Fills the three language lists of the game from the table. Whatever the lists held before is
// replaced, so a second call gives the same result and not a doubled list. The replacement also
// invalidates references handed out earlier by tip_text, which point into these lists, so a caller
// must not keep one across this call.
void Crea_Suggerimenti(Game& g) {
  Db& db = g.db;
  // Each list gets its full length first, because the loop below writes by index and does not
  // append. All three end up with kTipCount entries, so an index that is valid in one language is
  // valid in the others.
  db.suggerimenti0.assign(kTipCount, {});
  db.suggerimenti1.assign(kTipCount, {});
  db.suggerimenti2.assign(kTipCount, {});
  // The bound is kTipCount and not the size of the table; the static_assert above makes them
  // equal, so kTips is never read past its last row.
  for (int k = 0; k < kTipCount; ++k) {
    // Copies the text as it is written in the table. The # marks and the no-break spaces go into
    // the list unchanged, and nothing here turns them into line breaks.
    db.suggerimenti0[k] = kTips[k].en;
    db.suggerimenti1[k] = kTips[k].it;
    db.suggerimenti2[k] = kTips[k].es;
  }
}

// Picks the row to show, from one of three sources. Outside the list place the day alone decides
// and rule is ignored. In the list place a negative rule asks for a general hint chosen by day and
// month, while 1 asks for the league rules and 2 for the cup rules of the current club. Nothing is
// random and db is not changed, so the same date, club and arguments give the same choice each
// time the function is called.
TipChoice tip_choice(const Db& db, int place, int rule) {
  // The date parts are stored as floating-point numbers. A NaN or a value beyond a million either
  // way becomes -1 here, which the range test below then refuses.
  const int day = whole(db.giorno_curr);
  const int month = whole(db.mese_curr);
  // A date outside the calendar (a damaged save) shows nothing rather than a wrong tip.
  const bool dated = day >= 1 && day <= 31 && month >= 1 && month <= 12;
  // The later assignments fill this by position, with the row index first. The second value is
  // false just for the league rules. The third is true for both kinds of rules and false for the
  // general hints. A rule of 0, or one above 2, matches no branch in the list place and leaves t
  // as it was built here.
  TipChoice t;
  // This test comes first so that a caller in another place gets a daily hint whatever it passes
  // as rule.
  if (place != kTipPlaceList) {
    // The date is tested inside the two branches that use it and not once at the top, because the
    // rules depend on the club alone. They can still be shown when the stored date is unusable.
    if (!dated) return {};
    // The day of the month is the row index, so this gives rows 1 to 31 and repeats the same
    // sequence every month. On the 12th, for instance, it is row 12, about trades. The test on the
    // date has no need to know the length of each month: 31 in a shorter month would still be a
    // valid row.
    t = {day, true, false};
  } else if (rule < 0) {
    if (!dated) return {};
    // The month shifts the hint, so the list shows a different row from the other places on the
    // same day: on 12 March they use row 12 and the list uses 12 + 3 = 15. The shift stops at 6 to
    // stay inside the general hints. The highest result is 31 + 6 = 37, the last row before the
    // league rules, while 31 December without the limit would give 31 + 12 = 43, the Paradiso Cup.
    // The lowest is 1 + 1 = 2. From June to December the shift is the same, so 10 July and 10
    // December both give row 16.
    t = {day + std::min(month, 6), true, false};
  } else if (rule == 1 || rule == 2) {
    // The league is looked up from the club on each call and not remembered, so the rules follow
    // squadra_id and the league that champ_from_team reports at that moment. whole turns an
    // unusable answer into -1, which neither helper accepts.
    const int champ = whole(db.champ_from_team(db.squadra_id));
    // The same league code leads to two different rows. For a club in League C the code is 3, so
    // rule 1 gives row 40 and rule 2 gives row 44.
    const int index = rule == 1 ? playoff_tip(champ) : cup_tip(champ);
    // The playoff rules fill the whole box; the cup rules sit beside the cup's trophy.
    t = {index, rule == 2, true};
  }
  // The one exit for leagues without a row: playoff_tip and cup_tip report them as -1, and the
  // choice is dropped here even though its other two values were already set. Hints chosen by date
  // always pass, since they lie between 1 and 37. A new branch above is covered too, as long as it
  // puts its index in t and doesn't return by itself.
  if (t.index < 0 || t.index >= kTipCount) return {};
  return t;
}

// Returns the text of a row in the language set in db. The result is a reference and not a new
// string: it points into one of the lists in db, or to the shared empty string. It is therefore
// good only while db exists and that list is not refilled or resized; copy the text to keep it
// longer.
const std::string& tip_text(const Db& db, int index) {
  // Static because the function returns a reference to it. An ordinary local string would be
  // destroyed on return and leave the caller with a dangling reference.
  static const std::string kNone;
  const int lang = whole(db.language);
  // Code 1 selects Italian and 2 Spanish; 0, any other number and the -1 of a rejected value all
  // give English. tip_heading makes the same choice in its own switch, so a new language has to be
  // added in both functions, as well as in Tip and Crea_Suggerimenti.
  const std::vector<std::string>& tips = lang == 1   ? db.suggerimenti1
                                         : lang == 2 ? db.suggerimenti2
                                                     : db.suggerimenti0;
  // The limit is the real length of the list and not kTipCount, because the lists live in db and
  // may be empty if Crea_Suggerimenti has not run. In that case, and for a negative index, the
  // caller gets an empty text and no out-of-range read takes place.
  if (index < 0 || index >= static_cast<int>(tips.size())) return kNone;
  return tips[index];
}

// Gives the title that goes with the hints. Unlike tip_text it takes the language as an argument,
// so the caller has to pass db.language if title and text are to agree. The returned view refers
// to a string literal, which lives as long as the program, so it can be kept without a copy.
std::string_view tip_heading(double language) {
  // A switch needs an integer, and the language is held as a double, so it goes through whole as
  // in tip_text. That keeps both functions in step even for odd values: a NaN becomes -1 and gives
  // the English title above an English text.
  switch (whole(language)) {
    case 1:
      return "LO SAPEVI CHE...?";
    case 2:
      return "SABIAS QUE...?";
    // English is the default here as well, not a case of its own, so code 0 and unknown codes both
    // end up here.
    default:
      return "DO YOU KNOW THAT...?";
  }
}

// Gives the code that belongs to a cup row, or 0 for a row that is not about one cup. It works
// from the index alone, so it can be called on the result of tip_choice without asking for the
// league again. For a club in League B, rule 2 leads from code 4 to row 43 in cup_tip and from
// there to 1001 here.
int tip_cup_code(int index) {
  switch (index) {
    case 43:
      return 1001;
    case 44:
      return 1002;
    case 45:
      return 1003;
    // Covers the general hints, the league rules and any index outside the table. Row 32 falls
    // here too: it lists the prizes of several cups, so no single code would fit it.
    default:
      return 0;
  }
}

}  // namespace tarvolin
