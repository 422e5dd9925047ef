/*
 * Holds the wording of the daily random stories in English, Italian and Spanish, and turns it into
 * finished text. A caller first asks a selector for a set of forms, by kind number or by a yes/no
 * flag, and picks the title and body of one language. It then passes each string to fill_form with
 * the names and numbers of the day. For a ban, ban_reason and ban_years first make small pieces of
 * text that go in as fields, so they must be asked for in the language of the chosen form. The
 * tables are constants and no call changes anything, so calls may come in any order and the
 * returned references stay valid for the whole run.
 */
#include "season/random_story_texts.h"

#include <algorithm>

namespace tarvolin {

namespace {

// clang-format off
constexpr StoryForms kDeathOfClubPlayer = {
    {"{club} : one died!",
     "{SN}, from {club}, died last night sleeping. Yet unknown the reason of death. Funeral will "
     "be tomorrow afternoon.#Fans of {club}, and entire League, say goodbye to him."},
    {"{club} : è morto uno!",
     "{SN}, di {club}, è morto stanotte nel sonno. Ancora sconosciute le cause del decesso. I "
     "funerali si terranno domani pomeriggio.#I tifosi di {club} e tutta la Lega gli danno "
     "l'ultimo saluto."},
    {"{club} : un jugador  muriò!",
     "{SN}, de {club}, murió anoche mientras dormía. Todavía se desconoce la causa de la muerte. "
     "El funeral será mañana por la tarde.#La afición de {club} y toda la Liga le dan el último "
     "adiós."}};

// Used when the dead player had no club. The bodies take {SN} and nothing else, and the titles
// have no placeholder at all, so they come out of fill_form unchanged. A caller may still pass the
// same field list as for a club player, because fill_form ignores fields that the text doesn't ask
// for. The reverse doesn't hold: the club version given a list without club would print "{club}"
// with its braces. As in the other sets, the pairs stand in the order English, Italian, Spanish,
// with the title before the body.
constexpr StoryForms kDeathOfFreeAgent = {
    {"One Free Agent died!",
     "{SN}, currently free agent, died last night sleeping. Still unknown the reason of death. "
     "Funeral will be tomorrow afternoon.#The entire League, say goodbye to him."},
    {"Morto un giocatore tra le file dei free agents!",
     "{SN}, attualmente svincolato, è morto stanotte nel sonno. Ancora sconosciute le cause del "
     "decesso. I funerali si terranno domani pomeriggio.#Tutta la Lega gli dà l'ultimo saluto."},
    {"Muerto un jugador de los free agents!",
     "{SN}, actualmente agente libre, murió anoche mientras dormía. Todavía se desconoce la causa "
     "de la muerte. El funeral será mañana por la tarde.#Toda la Liga le da el último adiós."}};

// The title needs {club} and {surname}; the bodies also need {SN}, {days} and {reason}, and the
// English and Italian ones {years}. The Spanish body gives the length in days alone. The texts
// from ban_reason begin with a space and end with a full stop, which is why the Italian and
// Spanish bodies put {reason} straight after "di" and "por", and why the "#" follows it with no
// full stop of its own. With reason 2 the Italian body reads "a causa di uso di sostanze
// dopanti.#La sua squadra". Changing either side of that join means changing the other.
constexpr StoryForms kBan = {
    {"{club} : squalified {surname}!",
     "{SN}, from {club}, was squalified for about {years} ({days} days), from disciplinary "
     "committee because {reason}#His team, {club}, suddendly rescinded his contract. The player now "
     "is without hope in free agents list."},
    {"{club} : squalificato {surname}!",
     "{SN}, di {club}, è stato squalificato per circa {years} ({days} giorni) dalla "
     "commissione disciplinare a causa di{reason}#La sua squadra, {club}, gli ha rescisso il "
     "contratto all'istante. Ora il giocatore attende senza speranze nella lista degli svincolati."},
    {"{club} : descalificado {surname}!",
     "{SN}, de {club}, ha sido descalificado durante {days} días por el comité disciplinario "
     "por{reason}#Su equipo, {club}, le ha rescindido el contrato de inmediato. Ahora el jugador "
     "espera sin esperanza en la lista de agentes libres."}};

// Bank fraud, doping, a sentence for sexual abuse; by language.
constexpr const char* kBanReasons[3][3] = {
    {" bank fraud.", " frode bancaria.", " fraude bancario."},
    {" doping.", " uso di sostanze dopanti.", " uso de substancias  dopantes."},
    {" sentence for sexual abuses.", " condanna per abusi sessuali.",
     " una condena por abusos sexuales."}};

// A message to the club whose offer has fallen through, not a news story: it speaks to the reader
// as "your offer". The title takes {surname} and the body {SN}, so no club name, length or reason
// is needed. The text says outright that the player has died, so it must go with a death and not
// with another cause of withdrawal. withdrawn_offer_forms makes that choice from its flag. Keep
// the placeholders the same in the three languages, so that one field list fits whichever language
// the reader uses.
constexpr StoryForms kOfferWithdrawnDeath = {
    {"Offer for {surname} withdrawn",
     "Your offer for {SN} has been withdrawn: sadly, the player passed away last night."},
    {"Annullata l'offerta per {surname}",
     "La tua offerta per {SN} è stata annullata: purtroppo il giocatore è scomparso stanotte."},
    {"Anulada la oferta por {surname}",
     "Tu oferta por {SN} ha sido anulada: por desgracia, el jugador falleció anoche."}};

// The counterpart of the death message, with the same titles but a body that also takes {days}.
// The word for days is part of the sentence in each language, so the field must be the bare
// number: "400" gives "has banned him for 400 days." in English and "per 400 giorni." in Italian,
// while "400 days" would repeat the unit. Neither {years} nor {reason} appears here, so the
// results of ban_years and ban_reason aren't needed for this message, though passing them does no
// harm.
constexpr StoryForms kOfferWithdrawnBan = {
    {"Offer for {surname} withdrawn",
     "Your offer for {SN} has been withdrawn: the disciplinary committee has banned him for "
     "{days} days."},
    {"Annullata l'offerta per {surname}",
     "La tua offerta per {SN} è stata annullata: la commissione disciplinare lo ha squalificato "
     "per {days} giorni."},
    {"Anulada la oferta por {surname}",
     "Tu oferta por {SN} ha sido anulada: el comité disciplinario lo ha descalificado durante "
     "{days} días."}};
// clang-format on

// One row per kind: English, Italian, Spanish. Where an English body names the president, the
// Italian and Spanish ones speak of the management and name nobody.
// clang-format off
constexpr StoryForms kGossip[kGossipKinds] = {
    // 1: stopped for speeding
    {{"{club}, {SN} stopped at 190 an hour",
      "{SN} was pulled over by the traffic police at three in the morning, doing 190 km/h on the "
      "ring road in a borrowed car. The {club} player spent the night at the station and went "
      "home this morning with a heavy fine and six points off his licence."},
     {"{club}, {SN} fermato a 190 all'ora",
      "{SN} è stato fermato dalla polizia stradale alle tre di notte mentre sfrecciava a 190 km/h "
      "sulla tangenziale con un'auto presa in prestito. Il giocatore di {club} ha passato la notte "
      "in questura ed è tornato a casa stamattina con una multa salatissima e sei punti in meno "
      "sulla patente."},
     {"{club}, {SN} cazado a 190 por hora",
      "{SN} fue detenido por la policía de tráfico a las tres de la madrugada cuando circulaba a "
      "190 km/h por la circunvalación en un coche prestado. El jugador de {club} pasó la noche en "
      "comisaría y esta mañana volvió a casa con una multa durísima y seis puntos menos en el "
      "carné."}},
    // 2: thrown out of a nightclub
    {{"{SN} thrown out of a nightclub",
      "{SN} was shown the door of a nightclub at four in the morning, after an argument over the "
      "bill turned into a shoving match with two bouncers. Nobody at {club} is laughing.#President "
      "{pres} has summoned him to his office: “At {club} nobody is above the rules, whatever his "
      "average.”"},
     {"{SN} cacciato da una discoteca",
      "{SN} è stato accompagnato alla porta di una discoteca alle quattro del mattino, dopo che una "
      "lite sul conto è finita a spintoni con due buttafuori. In casa {club} nessuno ride.#La "
      "dirigenza lo ha convocato in sede: «A {club} nessuno è al di sopra delle regole, qualunque "
      "sia la sua media punti.»"},
     {"{SN}, expulsado de una discoteca",
      "{SN} fue invitado a salir de una discoteca a las cuatro de la madrugada, después de que una "
      "discusión por la cuenta acabara a empujones con dos porteros. En {club} nadie se ríe.#La "
      "directiva lo ha citado en sus oficinas: «En {club} nadie está por encima de las normas, por "
      "muchos puntos que meta.»"}},
    // 3: parking tickets
    {{"{SN} and his 212 parking tickets",
      "The city has towed away the car of {SN}: it had collected 212 unpaid parking tickets, most "
      "of them outside the {club} arena. The player says he took them for flyers.#President {pres} "
      "has paid the bill and will take it out of his salary, month by month. “A {club} player "
      "reads what is left on his windscreen,” he said."},
     {"{SN} e le sue 212 multe per divieto di sosta",
      "Il comune ha fatto rimuovere l'auto di {SN}: aveva accumulato 212 multe non pagate, quasi "
      "tutte davanti al palazzetto di {club}. Il giocatore sostiene di averle scambiate per "
      "volantini.#La dirigenza ha saldato il conto e lo tratterrà dallo stipendio, mese per mese: "
      "«Un giocatore di {club} legge quello che trova sul parabrezza.»"},
     {"{SN} y sus 212 multas de aparcamiento",
      "El ayuntamiento ha retirado con la grúa el coche de {SN}: acumulaba 212 multas de "
      "aparcamiento sin pagar, casi todas frente al pabellón de {club}. El jugador asegura que "
      "creía que eran folletos publicitarios.#La directiva ha pagado la deuda y se la descontará "
      "del sueldo, mes a mes: «Un jugador de {club} lee lo que le dejan en el parabrisas.»"}},
    // 4: knitting
    {{"{SN} knits his team-mates' scarves",
      "{SN} has found a new way to relax before games: knitting. He has already made a scarf in "
      "the club colours for every team-mate at {club}.#Now the fans want one too, and the {club} "
      "shop is thinking of selling them."},
     {"{SN} sferruzza le sciarpe dei compagni",
      "{SN} ha trovato un nuovo modo per rilassarsi prima delle partite: lavorare a maglia. Ha già "
      "confezionato una sciarpa con i colori sociali per ogni compagno di {club}.#Ora la vogliono "
      "anche i tifosi, e il negozio ufficiale di {club} pensa di metterle in vendita."},
     {"{SN} teje las bufandas de sus compañeros",
      "{SN} ha encontrado una nueva forma de relajarse antes de los partidos: tejer. Ya ha hecho "
      "una bufanda con los colores del club para cada compañero de {club}.#Ahora también la "
      "quieren los aficionados, y la tienda oficial de {club} piensa ponerlas a la venta."}},
    // 5: a wedding on match day
    {{"{SN} gets married on match day",
      "{SN} has set his wedding for a Sunday afternoon, exactly when {club} play at home. The "
      "bride will not hear of moving it.#In the {club} dressing room the bets are open: church or "
      "court?"},
     {"{SN} si sposa il giorno della partita",
      "{SN} ha fissato le nozze per una domenica pomeriggio, proprio quando {club} gioca in casa. "
      "La sposa non vuole sentir parlare di rinvii.#Nello spogliatoio di {club} sono aperte le "
      "scommesse: chiesa o parquet?"},
     {"{SN} se casa el día del partido",
      "{SN} ha fijado su boda para un domingo por la tarde, justo cuando {club} juega en casa. La "
      "novia no quiere ni oír hablar de cambiar la fecha.#En el vestuario de {club} ya hay "
      "apuestas: ¿iglesia o parqué?"}},
    // 6: a pilgrimage on foot
    {{"{SN} walks 300 km on a pilgrimage",
      "{SN} spent his days off walking 300 km to an old mountain sanctuary, to thank heaven for a "
      "season without injuries. He came back with blisters on both feet and a smile that {club} "
      "had not seen for months."},
     {"{SN} in pellegrinaggio a piedi per 300 km",
      "{SN} ha trascorso i giorni di riposo percorrendo a piedi 300 km fino a un antico santuario "
      "di montagna, per ringraziare il cielo di una stagione senza infortuni. È tornato con le "
      "vesciche a entrambi i piedi e un sorriso che a {club} non si vedeva da mesi."},
     {"{SN} camina 300 km en peregrinación",
      "{SN} ha pasado sus días libres caminando 300 km hasta un antiguo santuario de montaña, para "
      "dar gracias al cielo por una temporada sin lesiones. Volvió con ampollas en los dos pies y "
      "una sonrisa que en {club} no se veía desde hacía meses."}},
    // 7: a fire on a cooking show
    {{"{SN} sets the kitchen on fire on live TV",
      "Invited to a cooking show on local television, {SN} set fire to a pan of chips while "
      "explaining his defensive stance. The studio was evacuated, and the {club} player now has a "
      "nickname he will not like."},
     {"{SN} incendia la cucina in diretta TV",
      "Ospite di un programma di cucina su una TV locale, {SN} ha dato fuoco a una padella di "
      "patatine mentre spiegava la sua posizione difensiva. Lo studio è stato evacuato, e il "
      "giocatore di {club} ora ha un soprannome che non gli piacerà."},
     {"{SN} incendia la cocina en directo",
      "Invitado a un programa de cocina de la televisión local, {SN} prendió fuego a una sartén de "
      "patatas mientras explicaba su postura defensiva. El plató tuvo que ser evacuado, y el "
      "jugador de {club} ya tiene un apodo que no le va a gustar."}},
    // 8: an astronaut
    {{"{SN}: “One day I'll play on the Moon”",
      "{SN} has sent his application to the space agency's next astronaut course. “With the low "
      "gravity I would dunk from the free-throw line,” he explains. At {club} they are said to be "
      "keeping his contract well away from any rocket."},
     {"{SN}: «Un giorno giocherò sulla Luna»",
      "{SN} ha inviato la domanda per il prossimo corso per astronauti dell'agenzia spaziale. «Con "
      "la gravità ridotta schiaccerei dalla lunetta», spiega. A {club} pare che tengano il suo "
      "contratto ben lontano da qualsiasi razzo."},
     {"{SN}: «Algún día jugaré en la Luna»",
      "{SN} ha enviado su solicitud para el próximo curso de astronautas de la agencia espacial. "
      "«Con la gravedad reducida machacaría desde la línea de tiros libres», explica. Dicen que en "
      "{club} guardan su contrato bien lejos de cualquier cohete."}},
    // 9: the drums at night
    {{"{club}, neighbours take {SN} to court",
      "The neighbours of {SN} have taken him to court: he plays the drums every night until two. "
      "The {club} player says it helps him find his rhythm.#To bring back peace to the building, "
      "{club} will pay to soundproof his flat."},
     {"{club}, i vicini portano {SN} in tribunale",
      "I vicini di casa di {SN} lo hanno portato in tribunale: suona la batteria tutte le sere fino "
      "alle due. Il giocatore di {club} sostiene che lo aiuta a trovare il ritmo.#Per riportare la "
      "pace nel condominio, {club} pagherà l'insonorizzazione del suo appartamento."},
     {"{club}, los vecinos denuncian a {SN}",
      "Los vecinos de {SN} lo han denunciado: toca la batería todas las noches hasta las dos. El "
      "jugador de {club} asegura que le ayuda a encontrar el ritmo.#Para devolver la paz al "
      "edificio, {club} pagará la insonorización de su piso."}},
    // 10: a cigarette at half-time
    {{"{SN} caught smoking at half-time",
      "A photographer caught {SN} smoking a cigarette behind the stands during the half-time "
      "break. {club} have fined him and sent him on a course to quit.#The {club} doctor is not "
      "surprised: “Now I know why he is out of breath after two minutes.”"},
     {"{SN} sorpreso a fumare all'intervallo",
      "Un fotografo ha sorpreso {SN} a fumare una sigaretta dietro le tribune durante "
      "l'intervallo. {club} lo ha multato e iscritto a un corso per smettere.#Il medico di {club} "
      "non è sorpreso: «Ora capisco perché resta senza fiato dopo due minuti.»"},
     {"{SN}, pillado fumando en el descanso",
      "Un fotógrafo pilló a {SN} fumándose un cigarrillo detrás de las gradas durante el descanso. "
      "{club} lo ha multado y lo ha apuntado a un curso para dejarlo.#El médico de {club} no se "
      "sorprende: «Ahora entiendo por qué se queda sin aliento a los dos minutos.»"}},
    // 11: bees at practice
    {{"{club}, {SN} brings his bees to practice",
      "{SN} keeps bees, and this week he brought a hive to the training ground to show his {club} "
      "team-mates. Three players were stung and the session ended early.#{club} have now banned "
      "every animal from the gym, honey included."},
     {"{club}, {SN} porta le api all'allenamento",
      "{SN} è apicoltore, e questa settimana ha portato un'arnia al campo di allenamento per "
      "mostrarla ai compagni di {club}. Tre giocatori sono stati punti e la seduta è finita in "
      "anticipo.#Da oggi {club} vieta qualsiasi animale in palestra, miele compreso."},
     {"{club}, {SN} lleva sus abejas al entrenamiento",
      "{SN} es apicultor, y esta semana llevó una colmena al entrenamiento para enseñársela a sus "
      "compañeros de {club}. Tres jugadores sufrieron picaduras y la sesión terminó antes de "
      "tiempo.#Desde hoy {club} prohíbe cualquier animal en el gimnasio, miel incluida."}},
    // 12: triplets
    {{"{SN} is the father of triplets",
      "Three at once! {SN} became the father of triplets last night, two girls and a boy. He says "
      "they already cry in perfect time, and the whole {club} squad has promised to take turns at "
      "babysitting."},
     {"{SN} è diventato papà di tre gemelli",
      "Tre in un colpo solo! {SN} è diventato papà di tre gemelli stanotte, due femmine e un "
      "maschio. Dice che piangono già perfettamente a tempo, e tutta la rosa di {club} ha promesso "
      "di fare i turni da babysitter."},
     {"{SN} es padre de trillizos",
      "¡Tres de golpe! {SN} fue padre de trillizos anoche, dos niñas y un niño. Dice que ya lloran "
      "perfectamente sincronizados, y toda la plantilla de {club} ha prometido turnarse para "
      "cuidarlos."}},
    // 13: the lucky socks
    {{"{club}, {SN} and the socks that never get washed",
      "{SN} has not washed his lucky socks since the first day of the season and swears they are "
      "worth ten points a game. The {club} kit man keeps them in a sealed jar.#His team-mates at "
      "{club} have asked, politely, to change next to someone else."},
     {"{club}, {SN} e i calzini che non si lavano mai",
      "{SN} non lava i suoi calzini portafortuna dal primo giorno della stagione e giura che "
      "valgono dieci punti a partita. Il magazziniere di {club} li conserva in un barattolo "
      "sigillato.#I compagni di {club} hanno chiesto, con garbo, di potersi cambiare lontano da "
      "lui."},
     {"{club}, {SN} y los calcetines que nunca se lavan",
      "{SN} no ha lavado sus calcetines de la suerte desde el primer día de la temporada y jura "
      "que valen diez puntos por partido. El utillero de {club} los guarda en un tarro "
      "hermético.#Sus compañeros de {club} han pedido, con educación, cambiarse lejos de él."}},
    // 14: beaten by schoolchildren
    {{"{club}, schoolchildren beat {SN} at free throws",
      "{SN} visited a primary school to talk about sport, and the children challenged him to a "
      "free-throw contest. He lost 9 to 4 to a girl of ten.#{club} have invited her to the next "
      "home game, and some {club} fans would like to see her signed."},
     {"{club}, i bambini battono {SN} ai tiri liberi",
      "{SN} ha visitato una scuola elementare per parlare di sport, e i bambini lo hanno sfidato ai "
      "tiri liberi. Ha perso 9 a 4 contro una bambina di dieci anni.#{club} l'ha invitata alla "
      "prossima partita in casa, e qualche tifoso di {club} vorrebbe già tesserarla."},
     {"{club}, unos escolares ganan a {SN} en tiros libres",
      "{SN} visitó un colegio para hablar de deporte, y los niños lo retaron a un concurso de "
      "tiros libres. Perdió 9 a 4 contra una niña de diez años.#{club} la ha invitado al próximo "
      "partido en casa, y algunos aficionados de {club} ya quieren ficharla."}},
    // 15: a night at the casino
    {{"{club} in a flap over a night at the casino",
      "{SN} lost a whole month's salary at the roulette table in a single night, betting "
      "everything on number 23. {club} have had to advance him his pay for the rent.#The {club} "
      "board is not amused, and president {pres} has asked the casino to refuse him entry."},
     {"{club} in allarme per una notte al casinò",
      "{SN} ha perso un intero mese di stipendio alla roulette in una sola notte, puntando tutto "
      "sul 23. {club} ha dovuto anticipargli lo stipendio per pagare l'affitto.#Il consiglio di "
      "{club} non gradisce, e la dirigenza ha chiesto al casinò di non farlo più entrare."},
     {"{club}, en vilo por una noche en el casino",
      "{SN} perdió un mes entero de sueldo en la ruleta en una sola noche, apostándolo todo al 23. "
      "{club} ha tenido que adelantarle la nómina para que pueda pagar el alquiler.#En el consejo "
      "de {club} no ha sentado nada bien, y la directiva ha pedido al casino que no le deje volver "
      "a entrar."}},
    // 16: running for mayor
    {{"{SN} runs for mayor",
      "{SN} has put his name forward for mayor of his home town, promising a basketball court on "
      "every corner. His campaign posters show him in the {club} shirt.#President {pres} has "
      "reminded him that the shirt belongs to {club}, not to his party."},
     {"{SN} si candida a sindaco",
      "{SN} si è candidato a sindaco del suo paese natale, promettendo un campetto da basket a ogni "
      "angolo. I suoi manifesti elettorali lo ritraggono con la maglia di {club}.#La dirigenza gli "
      "ha ricordato che quella maglia appartiene a {club}, non alla sua lista."},
     {"{SN} se presenta a alcalde",
      "{SN} se ha presentado a alcalde de su pueblo natal con la promesa de una canasta en cada "
      "esquina. En sus carteles electorales aparece con la camiseta de {club}.#La directiva le ha "
      "recordado que esa camiseta pertenece a {club}, no a su candidatura."}},
    // 17: a tenor at the opera house
    {{"{SN} sings at the opera house",
      "Few knew that {SN} studied singing as a boy. Last night he sang a tenor aria at the city "
      "opera house and got a five-minute ovation. Some {club} fans say his voice is more reliable "
      "than his jump shot."},
     {"{SN} canta al teatro dell'opera",
      "Pochi sapevano che {SN} ha studiato canto da ragazzo. Ieri sera ha interpretato un'aria da "
      "tenore al teatro dell'opera della città, ricevendo cinque minuti di applausi. Alcuni tifosi "
      "di {club} dicono che la sua voce è più affidabile del suo tiro in sospensione."},
     {"{SN} canta en el teatro de la ópera",
      "Pocos sabían que {SN} estudió canto de niño. Anoche interpretó un aria de tenor en el "
      "teatro de la ópera de la ciudad y recibió cinco minutos de aplausos. Algunos aficionados de "
      "{club} dicen que su voz es más fiable que su tiro en suspensión."}},
    // 18: fishing without a licence
    {{"{SN} fined for fishing without a licence",
      "Wardens found {SN} fishing in a protected lake at dawn, with no licence and a bucket full of "
      "trout. He told them he was only feeding the fish. The {club} player will pay the fine and "
      "give a day of voluntary work to the nature reserve."},
     {"{SN} multato per pesca senza licenza",
      "Le guardie forestali hanno sorpreso {SN} a pescare all'alba in un lago protetto, senza "
      "licenza e con un secchio pieno di trote. Ha detto che stava solo dando da mangiare ai pesci. "
      "Il giocatore di {club} pagherà la multa e farà una giornata di volontariato nella riserva."},
     {"{SN}, multado por pescar sin licencia",
      "Los guardas sorprendieron a {SN} pescando al amanecer en un lago protegido, sin licencia y "
      "con un cubo lleno de truchas. Les dijo que solo estaba dando de comer a los peces. El "
      "jugador de {club} pagará la multa y hará una jornada de voluntariado en la reserva."}},
    // 19: a castle
    {{"{SN} buys a castle",
      "{SN} has bought a crumbling medieval castle in the hills, moat included. He plans to put a "
      "hoop in the great hall and invite the whole {club} team to a housewarming party, ghosts "
      "permitting."},
     {"{SN} si compra un castello",
      "{SN} ha acquistato un castello medievale in rovina sulle colline, fossato compreso. Vuole "
      "montare un canestro nel salone d'onore e invitare tutta la squadra di {club} per "
      "l'inaugurazione, fantasmi permettendo."},
     {"{SN} se compra un castillo",
      "{SN} ha comprado un castillo medieval en ruinas en las colinas, foso incluido. Piensa "
      "colgar una canasta en el gran salón e invitar a todo el equipo de {club} a la "
      "inauguración, si los fantasmas lo permiten."}},
    // 20: karaoke until dawn
    {{"{NS}, karaoke king until dawn",
      "{SN} was spotted in a karaoke bar until dawn, the night before a {club} game, singing love "
      "songs with a microphone in each hand.#President {pres} was not amused and has set an eleven "
      "o'clock curfew for the whole {club} squad."},
     {"{NS}, re del karaoke fino all'alba",
      "{SN} è stato visto in un karaoke fino all'alba, la notte prima di una partita di {club}, a "
      "cantare canzoni d'amore con un microfono per mano.#La dirigenza non ha gradito e ha imposto "
      "il coprifuoco alle undici a tutta la rosa di {club}."},
     {"{NS}, rey del karaoke hasta el amanecer",
      "{SN} fue visto en un karaoke hasta el amanecer, la noche antes de un partido de {club}, "
      "cantando baladas con un micrófono en cada mano.#A la directiva no le ha hecho ninguna "
      "gracia y ha impuesto el toque de queda a las once a toda la plantilla de {club}."}},
    // 21: flying lessons
    {{"{SN} takes flying lessons",
      "{SN} has started flying lessons, and last Sunday he circled over the {club} arena trailing a "
      "banner that read “Sign me for life”.#President {pres}, who was having lunch below, says "
      "{club} will discuss a new contract on the ground, thank you."},
     {"{SN} prende lezioni di volo",
      "{SN} ha iniziato a prendere lezioni di volo e domenica scorsa ha sorvolato il palazzetto di "
      "{club} trainando uno striscione con la scritta «Rinnovatemi a vita».#La dirigenza, che "
      "pranzava lì sotto, fa sapere che {club} parlerà di rinnovo con i piedi per terra, grazie."},
     {"{SN} aprende a pilotar aviones",
      "{SN} ha empezado a tomar clases de vuelo y el domingo pasado sobrevoló el pabellón de {club} "
      "con una pancarta que decía «Renovadme de por vida».#La directiva, que comía justo debajo, "
      "responde que {club} hablará de la renovación con los pies en el suelo, gracias."}},
    // 22: a week in a monastery
    {{"{NS} spends a week in a monastery",
      "{NS} has gone into a week of silence at a mountain monastery to find his inner peace. "
      "{club} gave him leave, as long as he keeps running every morning.#President {pres} hopes he "
      "comes back just as calm at the free-throw line, because {club} need the points."},
     {"{NS} trascorre una settimana in monastero",
      "{NS} si è ritirato per una settimana di silenzio in un monastero di montagna per ritrovare "
      "la pace interiore. {club} gli ha dato il permesso, purché continui a correre ogni "
      "mattina.#La dirigenza spera che torni altrettanto sereno in lunetta, perché a {club} "
      "servono punti."},
     {"{NS} pasa una semana en un monasterio",
      "{NS} se ha retirado una semana de silencio a un monasterio de montaña para encontrar la paz "
      "interior. {club} le ha dado permiso, siempre que siga corriendo cada mañana.#La directiva "
      "espera que vuelva igual de sereno a la línea de tiros libres, porque {club} necesita los "
      "puntos."}},
    // 23: a model railway
    {{"{NS} and his 400 metres of model railway",
      "{SN} has turned his whole house into a model railway: 400 metres of track, 60 locomotives "
      "and a tiny copy of the {club} arena with a working scoreboard. His girlfriend has moved to "
      "the garage."},
     {"{NS} e i suoi 400 metri di trenini",
      "{SN} ha trasformato tutta la casa in un plastico ferroviario: 400 metri di binari, 60 "
      "locomotive e una copia in miniatura del palazzetto di {club} con il tabellone funzionante. "
      "La sua fidanzata si è trasferita in garage."},
     {"{NS} y sus 400 metros de trenes en miniatura",
      "{SN} ha convertido toda su casa en una maqueta ferroviaria: 400 metros de vía, 60 "
      "locomotoras y una copia en miniatura del pabellón de {club} con el marcador funcionando. Su "
      "novia se ha mudado al garaje."}},
    // 24: a fall from the catwalk
    {{"{NS} falls off the catwalk",
      "{SN} made his debut as a model at a charity fashion show and tripped on the very first step "
      "of the catwalk, landing in the front row. He walked away unhurt; the {club} fans have "
      "already turned the video into a chant."},
     {"{NS} cade dalla passerella",
      "{SN} ha debuttato come modello a una sfilata di beneficenza ed è inciampato al primo passo "
      "sulla passerella, finendo in prima fila. Ne è uscito illeso; i tifosi di {club} hanno già "
      "trasformato il video in un coro."},
     {"{NS} se cae de la pasarela",
      "{SN} debutó como modelo en un desfile benéfico y tropezó en el primer paso de la pasarela, "
      "acabando en la primera fila. Salió ileso; los aficionados de {club} ya han convertido el "
      "vídeo en un cántico."}},
    // 25: a secret stash of sweets
    {{"{NS} and the secret stash of sweets",
      "{SN} was on a strict diet, or so he said: the {club} nutritionist has found four kilos of "
      "sweets hidden in his locker.#From now on every bag that enters the {club} dressing room "
      "will be searched."},
     {"{NS} e la scorta segreta di dolciumi",
      "{SN} era a dieta stretta, o almeno così diceva: il nutrizionista di {club} ha trovato "
      "quattro chili di dolciumi nascosti nel suo armadietto.#D'ora in poi ogni borsa che entra "
      "nello spogliatoio di {club} sarà perquisita."},
     {"{NS} y su alijo secreto de golosinas",
      "{SN} seguía una dieta estricta, o eso decía: el nutricionista de {club} ha encontrado "
      "cuatro kilos de golosinas escondidos en su taquilla.#A partir de ahora se registrará cada "
      "bolsa que entre en el vestuario de {club}."}},
    // 26: custody of the dog
    {{"{club}, {NS} gets custody of the dog",
      "After a long divorce, {SN} has won custody of his beloved bulldog. He celebrated by "
      "bringing the dog to practice, where it stole the ball twice and got more applause than the "
      "whole {club} bench."},
     {"{club}, a {NS} l'affidamento del cane",
      "Dopo un lungo divorzio, {SN} ha ottenuto l'affidamento del suo amato bulldog. Ha festeggiato "
      "portandolo all'allenamento di {club}, dove il cane ha rubato palla due volte.#Ha ricevuto "
      "più applausi di tutta la panchina di {club}."},
     {"{club}, {NS} se queda con la custodia del perro",
      "Tras un largo divorcio, {SN} ha obtenido la custodia de su querido bulldog. Lo celebró "
      "llevándolo al entrenamiento de {club}, donde el perro robó el balón dos veces.#Se llevó más "
      "aplausos que todo el banquillo de {club}."}},
    // 27: a restaurant
    {{"{NS} opens a restaurant",
      "{SN} has opened a small restaurant in the old town, where every dish is named after a move "
      "on the court: the double dribble soup is said to be excellent. Half of {club} was there on "
      "opening night."},
     {"{NS} apre un ristorante",
      "{SN} ha aperto un piccolo ristorante nel centro storico, dove ogni piatto porta il nome di "
      "un gesto tecnico: pare che la zuppa «doppio palleggio» sia ottima. All'inaugurazione c'era "
      "mezza squadra di {club}."},
     {"{NS} abre un restaurante",
      "{SN} ha abierto un pequeño restaurante en el casco antiguo, donde cada plato lleva el nombre "
      "de una jugada: dicen que la sopa «dobles» está buenísima. En la inauguración estaba medio "
      "equipo de {club}."}},
    // 28: a chess tournament
    {{"{NS} wins a chess tournament",
      "{SN} has won the regional amateur chess tournament without losing a game. He says the board "
      "taught him to read a defence two moves ahead; the {club} coach wonders why it never shows "
      "on the court."},
     {"{NS} vince un torneo di scacchi",
      "{SN} ha vinto il torneo regionale di scacchi per dilettanti senza perdere una partita. Dice "
      "che la scacchiera gli ha insegnato a leggere la difesa con due mosse d'anticipo; "
      "l'allenatore di {club} si chiede perché in campo non si veda."},
     {"{NS} gana un torneo de ajedrez",
      "{SN} ha ganado el torneo regional de ajedrez aficionado sin perder una sola partida. Dice "
      "que el tablero le enseñó a leer la defensa con dos jugadas de antelación; el entrenador de "
      "{club} se pregunta por qué no se nota en la pista."}},
    // 29: the motorway tolls
    {{"{NS} and the motorway tolls",
      "For two years {SN} slipped through the motorway toll gates behind other cars without "
      "paying. The bill, fines included, has now reached the {club} offices.#President {pres} paid "
      "it without a word, but {club} will hold it back from his bonuses."},
     {"{NS} e i pedaggi autostradali",
      "Per due anni {SN} è passato ai caselli dell'autostrada accodandosi alle altre auto senza "
      "pagare. Il conto, multe comprese, è arrivato ora negli uffici di {club}.#La dirigenza l'ha "
      "pagato in silenzio, ma {club} lo tratterrà dai suoi premi."},
     {"{NS} y los peajes de la autopista",
      "Durante dos años {SN} cruzó los peajes de la autopista pegado a otros coches sin pagar. La "
      "factura, multas incluidas, ha llegado ahora a las oficinas de {club}.#La directiva la ha "
      "pagado en silencio, pero {club} se la descontará de las primas."}},
    // 30: in through the window
    {{"{NS} climbs in through the hotel window",
      "Back after curfew on an away trip, {SN} tried to climb into his hotel room from the balcony "
      "next door and woke up the {club} assistant coach.#President {pres} has fined him a week's "
      "wages; in the {club} dressing room they now call him the Cat."},
     {"{NS} rientra in albergo dalla finestra",
      "Rientrato dopo il coprifuoco durante una trasferta, {SN} ha cercato di entrare in camera dal "
      "balcone accanto e ha svegliato il vice allenatore di {club}.#La dirigenza gli ha inflitto una "
      "multa pari a una settimana di stipendio; nello spogliatoio di {club} ora lo chiamano il "
      "Gatto."},
     {"{NS} entra en el hotel por la ventana",
      "De vuelta después del toque de queda en un desplazamiento, {SN} intentó entrar en su "
      "habitación desde el balcón de al lado y despertó al segundo entrenador de {club}.#La "
      "directiva le ha multado con una semana de sueldo; en el vestuario de {club} ya lo llaman el "
      "Gato."}},
    // 31: a reality show
    {{"{NS} wants to go on a reality show",
      "{NS} has been offered a place on a reality show set on a desert island and would love to "
      "accept, in the middle of the season. {club} say it is out of the question.#President "
      "{pres}: “If he wants an island, at {club} he can have the bench.”"},
     {"{NS} vuole partecipare a un reality",
      "A {NS} è stato proposto un posto in un reality su un'isola deserta e lui accetterebbe "
      "volentieri, a metà stagione. {club} dice che non se ne parla.#La dirigenza: «Se vuole "
      "un'isola, a {club} può avere la panchina.»"},
     {"{NS} quiere ir a un reality",
      "A {NS} le han ofrecido un puesto en un reality en una isla desierta y aceptaría encantado, "
      "en plena temporada. En {club} dicen que ni hablar.#La directiva: «Si quiere una isla, en "
      "{club} tiene el banquillo.»"}},
    // 32: an exhibition of paintings
    {{"{NS} exhibits his paintings",
      "{NS} is showing forty of his oil paintings at a gallery in town, mostly stormy seascapes. "
      "The critics speak of “raw talent”; his team-mates at {club} have bought one each, out of "
      "loyalty."},
     {"{NS} espone i suoi quadri",
      "{NS} espone quaranta suoi dipinti a olio in una galleria del centro, quasi tutti marine in "
      "tempesta. La critica parla di «talento grezzo»; i compagni di {club} ne hanno comprato uno a "
      "testa, per lealtà."},
     {"{NS} expone sus cuadros",
      "{NS} expone cuarenta de sus óleos en una galería del centro, casi todos marinas en plena "
      "tormenta. La crítica habla de «talento en bruto»; sus compañeros de {club} han comprado uno "
      "cada uno, por lealtad."}},
    // 33: a fortune teller
    {{"{NS} consults a fortune teller",
      "Before every game {NS} visits a fortune teller, who reads his future in the coffee grounds. "
      "She has predicted a triple-double for Sunday; {club} would be happy with a few rebounds."},
     {"{NS} si affida a una cartomante",
      "Prima di ogni partita {NS} va da una cartomante, che gli legge il futuro nei fondi del "
      "caffè. Per domenica gli ha predetto una tripla doppia; a {club} basterebbero un po' di "
      "rimbalzi."},
     {"{NS} consulta a una vidente",
      "Antes de cada partido {NS} visita a una vidente que le lee el futuro en los posos del café. "
      "Para el domingo le ha predicho un triple-doble; en {club} se conformarían con unos cuantos "
      "rebotes."}},
    // 34: the wedding ring in the pool
    {{"{NS} loses his wedding ring",
      "{NS} lost his wedding ring in the pool during a recovery session. Divers searched for two "
      "hours before finding it in a filter. His wife has asked {club} to make him train in gloves "
      "from now on."},
     {"{NS} perde la fede nuziale",
      "{NS} ha perso la fede nuziale in piscina durante una seduta di recupero. I sommozzatori "
      "l'hanno cercata per due ore prima di trovarla in un filtro. La moglie ha chiesto a {club} di "
      "farlo allenare con i guanti d'ora in poi."},
     {"{NS} pierde su anillo de boda",
      "{NS} perdió su anillo de boda en la piscina durante una sesión de recuperación. Los buzos lo "
      "buscaron durante dos horas hasta encontrarlo en un filtro. Su mujer ha pedido a {club} que "
      "a partir de ahora entrene con guantes."}},
    // 35: poker on the team bus
    {{"{club}, poker on the team bus",
      "{NS} runs a poker table at the back of the team bus on every away trip, and is said to have "
      "won a team-mate's car. {club} have had enough.#President {pres} has banned cards from the "
      "bus: at {club} the only game allowed is basketball."},
     {"{club}, poker sul pullman della squadra",
      "{NS} organizza un tavolo da poker in fondo al pullman in ogni trasferta e pare abbia vinto "
      "l'auto di un compagno. A {club} ne hanno abbastanza.#La dirigenza ha vietato le carte sul "
      "pullman: a {club} l'unico gioco ammesso è il basket."},
     {"{club}, póquer en el autobús del equipo",
      "{NS} monta una mesa de póquer al fondo del autobús en cada desplazamiento y, al parecer, le "
      "ha ganado el coche a un compañero. En {club} ya están hartos.#La directiva ha prohibido las "
      "cartas en el autobús: en {club} el único juego permitido es el baloncesto."}},
    // 36: a giant pumpkin
    {{"{club}, a 600-kilo pumpkin in the garden",
      "{NS} has grown a 600-kilo pumpkin in his garden and won the regional fair. He raises it with "
      "music, he says, just like his team-mates at {club}.#The pumpkin will be carved with the "
      "{club} badge for the next home game."},
     {"{club}, una zucca da 600 chili in giardino",
      "{NS} ha coltivato in giardino una zucca da 600 chili e ha vinto la fiera regionale. Dice che "
      "la fa crescere con la musica, come fa con i compagni di {club}.#La zucca sarà intagliata con "
      "lo stemma di {club} per la prossima partita in casa."},
     {"{club}, una calabaza de 600 kilos en el jardín",
      "{NS} ha cultivado en su jardín una calabaza de 600 kilos y ha ganado la feria regional. Dice "
      "que la hace crecer con música, igual que a sus compañeros de {club}.#La calabaza se tallará "
      "con el escudo de {club} para el próximo partido en casa."}},
    // 37: a part in a film
    {{"{NS} makes his film debut",
      "{NS} has a small part in a new crime film: he plays a security guard who falls asleep on "
      "duty. The critics find him very convincing. At {club} they say he has been rehearsing the "
      "part in defence all season."},
     {"{NS} debutta al cinema",
      "{NS} ha una piccola parte in un nuovo film poliziesco: interpreta una guardia giurata che si "
      "addormenta in servizio. La critica lo trova molto convincente. A {club} dicono che ha "
      "provato la parte in difesa per tutta la stagione."},
     {"{NS} debuta en el cine",
      "{NS} tiene un pequeño papel en una nueva película policiaca: interpreta a un vigilante que "
      "se queda dormido en su turno. La crítica lo encuentra muy convincente. En {club} dicen que "
      "lleva toda la temporada ensayando el papel en defensa."}},
    // 38: an autobiography
    {{"{NS} writes his autobiography",
      "{NS} has written a 700-page autobiography, and the first 500 pages cover his childhood. The "
      "chapter about {club} will come later, he says, “when I have won something”."},
     {"{NS} scrive la sua autobiografia",
      "{NS} ha scritto un'autobiografia di 700 pagine, e le prime 500 parlano della sua infanzia. "
      "Il capitolo su {club} arriverà più avanti, dice, «quando avrò vinto qualcosa»."},
     {"{NS} escribe su autobiografía",
      "{NS} ha escrito una autobiografía de 700 páginas, y las primeras 500 tratan de su infancia. "
      "El capítulo sobre {club} llegará más adelante, dice, «cuando haya ganado algo»."}},
    // 39: arrested by mistake
    {{"{NS} arrested by mistake",
      "{NS} spent three hours at the police station after a witness mistook him for a bank robber: "
      "same height, same hat. He was released with apologies and signed autographs for the whole "
      "shift. {club} have suggested a new hat."},
     {"{NS} arrestato per errore",
      "{NS} ha trascorso tre ore in questura dopo che un testimone lo aveva scambiato per un "
      "rapinatore di banche: stessa altezza, stesso cappello. È stato rilasciato con tante scuse e "
      "ha firmato autografi a tutto il turno. {club} gli ha consigliato di cambiare cappello."},
     {"{NS}, detenido por error",
      "{NS} pasó tres horas en comisaría después de que un testigo lo confundiera con un atracador "
      "de bancos: misma altura, mismo sombrero. Lo soltaron con disculpas y firmó autógrafos a todo "
      "el turno. En {club} le han aconsejado que cambie de sombrero."}},
    // 40: the missed flight
    {{"{NS} misses the team flight",
      "After a birthday party that went on until sunrise, {NS} slept through four alarms and missed "
      "the team flight. He reached the away game by train, two minutes before tip-off, still "
      "wearing a party hat. Nobody at {club} was laughing."},
     {"{NS} perde il volo della squadra",
      "Dopo una festa di compleanno andata avanti fino all'alba, {NS} non ha sentito quattro "
      "sveglie e ha perso il volo della squadra. È arrivato in trasferta in treno, due minuti prima "
      "della palla a due, ancora con il cappellino della festa. A {club} nessuno ha riso."},
     {"{NS} pierde el vuelo del equipo",
      "Tras una fiesta de cumpleaños que duró hasta el amanecer, {NS} no oyó cuatro despertadores y "
      "perdió el vuelo del equipo. Llegó al partido en tren, dos minutos antes del salto inicial y "
      "todavía con el gorro de fiesta. En {club} nadie se rio."}},
    // 41: living with the mother-in-law
    {{"{NS} moves in with his mother-in-law",
      "{SN} and his wife have moved in with her mother while their new house is being built. He "
      "has never eaten so well, he says, and has put on four kilos in a month. The {club} fitness "
      "coach is worried.#President {pres} has offered him a flat near the {club} training ground, "
      "free of charge."},
     {"{NS} va a vivere dalla suocera",
      "{SN} e la moglie si sono trasferiti dalla suocera mentre finiscono di costruire la casa "
      "nuova. Dice di non aver mai mangiato così bene, e in un mese ha messo su quattro chili. Il "
      "preparatore atletico di {club} è preoccupato.#La dirigenza gli ha offerto gratis un "
      "appartamento vicino al centro sportivo di {club}."},
     {"{NS} se va a vivir con su suegra",
      "{SN} y su mujer se han ido a vivir con la madre de ella mientras terminan de construir su "
      "casa nueva. Dice que nunca ha comido tan bien, y ha engordado cuatro kilos en un mes. El "
      "preparador físico de {club} está preocupado.#La directiva le ha ofrecido gratis un piso "
      "cerca de la ciudad deportiva de {club}."}},
    // 42: a blessed hoop
    {{"{NS} calls the priest to bless the hoop",
      "After missing twenty free throws in a row, {SN} asked the parish priest to bless the basket "
      "at the {club} arena. The next day he made nine out of ten.#At {club} nobody dares to call it "
      "a coincidence."},
     {"{NS} fa benedire il canestro",
      "Dopo venti tiri liberi sbagliati di fila, {SN} ha chiesto al parroco di benedire il canestro "
      "del palazzetto di {club}. Il giorno dopo ne ha segnati nove su dieci.#A {club} nessuno osa "
      "parlare di coincidenza."},
     {"{NS} pide al cura que bendiga la canasta",
      "Tras fallar veinte tiros libres seguidos, {SN} pidió al párroco que bendijera la canasta del "
      "pabellón de {club}. Al día siguiente metió nueve de diez.#En {club} nadie se atreve a hablar "
      "de casualidad."}},
    // 43: a heavy metal band
    {{"{NS} and his heavy metal band",
      "{SN} has formed a heavy metal band with three school friends, and their first concert "
      "emptied a village square in ten minutes. {club} fans came in numbers, with earplugs.#"
      "President {pres} has asked him never again to play the {club} anthem at that volume."},
     {"{NS} e la sua band heavy metal",
      "{SN} ha fondato una band heavy metal con tre amici di scuola, e il primo concerto ha svuotato "
      "la piazza di un paese in dieci minuti. I tifosi di {club} erano numerosi, con i tappi nelle "
      "orecchie.#La dirigenza gli ha chiesto di non suonare mai più l'inno di {club} a quel "
      "volume."},
     {"{NS} y su grupo de heavy metal",
      "{SN} ha formado un grupo de heavy metal con tres amigos del colegio, y su primer concierto "
      "vació la plaza de un pueblo en diez minutos. Había muchos aficionados de {club}, con tapones "
      "en los oídos.#La directiva le ha pedido que no vuelva a tocar nunca el himno de {club} a ese "
      "volumen."}},
    // 44: thirty parrots
    {{"{NS} and the thirty parrots",
      "Customs officers found thirty exotic parrots in the car of {SN} on his way back from "
      "holiday. He swears he has no idea how they got there. {club} have promised their full "
      "cooperation.#President {pres} only asks that none of them ends up in the {club} dressing "
      "room."},
     {"{NS} e i trenta pappagalli",
      "I doganieri hanno trovato trenta pappagalli esotici nell'auto di {SN} al rientro dalle "
      "vacanze. Lui giura di non sapere come ci siano finiti. {club} ha promesso piena "
      "collaborazione.#La dirigenza chiede soltanto che nessuno di loro finisca nello spogliatoio "
      "di {club}."},
     {"{NS} y los treinta loros",
      "Los aduaneros encontraron treinta loros exóticos en el coche de {SN} a la vuelta de sus "
      "vacaciones. Él jura que no sabe cómo llegaron allí. {club} ha prometido colaborar en "
      "todo.#La directiva solo pide que ninguno acabe en el vestuario de {club}."}},
    // 45: a television quiz
    {{"{NS} wins a TV quiz",
      "{SN} has won a television quiz show, answering questions on ancient history for a whole "
      "week. The prize is worth ten times his {club} salary.#President {pres} jokes that {club} "
      "will now ask him to pay for his own away trips."},
     {"{NS} vince un quiz in TV",
      "{SN} ha vinto un quiz televisivo rispondendo per una settimana intera a domande di storia "
      "antica. Il montepremi vale dieci volte il suo stipendio a {club}.#La dirigenza scherza: ora "
      "{club} gli chiederà di pagarsi le trasferte."},
     {"{NS} gana un concurso de la tele",
      "{SN} ha ganado un concurso de televisión respondiendo durante toda una semana a preguntas de "
      "historia antigua. El premio equivale a diez veces su sueldo en {club}.#La directiva bromea: "
      "ahora {club} le pedirá que se pague los desplazamientos."}},
    // 46: a marathon on a day off
    {{"{NS} runs a marathon on his day off",
      "On his day off, {SN} ran the city marathon in under three hours, just for fun. On Monday he "
      "asked to skip the warm-up because his legs were tired. The {club} coach is still lost for "
      "words."},
     {"{NS} corre una maratona nel giorno libero",
      "Nel giorno di riposo {SN} ha corso la maratona cittadina in meno di tre ore, solo per "
      "divertimento. Lunedì ha chiesto di saltare il riscaldamento perché aveva le gambe stanche. "
      "L'allenatore di {club} è ancora senza parole."},
     {"{NS} corre un maratón en su día libre",
      "En su día libre, {SN} corrió el maratón de la ciudad en menos de tres horas, solo por "
      "diversión. El lunes pidió saltarse el calentamiento porque tenía las piernas cansadas. El "
      "entrenador de {club} sigue sin palabras."}},
    // 47: engaged to the weather presenter
    {{"{NS} engaged to a weather presenter",
      "{SN} has announced his engagement to the weather presenter of the regional news. Their first "
      "date was rained off, he admits, although she had forecast sunshine. The {club} players have "
      "promised a guard of honour at the wedding."},
     {"{NS} fidanzato con la meteorologa della TV",
      "{SN} ha annunciato il fidanzamento con la meteorologa del telegiornale regionale. Il loro "
      "primo appuntamento è saltato per la pioggia, ammette, anche se lei aveva previsto sole. I "
      "giocatori di {club} hanno promesso un picchetto d'onore alle nozze."},
     {"{NS}, prometido con la chica del tiempo",
      "{SN} ha anunciado su compromiso con la presentadora del tiempo del informativo regional. Su "
      "primera cita se suspendió por la lluvia, reconoce, aunque ella había pronosticado sol. Los "
      "jugadores de {club} han prometido un pasillo de honor en la boda."}},
    // 48: asleep at practice
    {{"{NS} falls asleep at practice",
      "{SN} fell asleep on the bench during a morning session and snored through the whole "
      "shooting drill. He admits to playing video games until five every night. The {club} staff "
      "have taken away his console for the rest of the season."},
     {"{NS} si addormenta all'allenamento",
      "{SN} si è addormentato in panchina durante la seduta del mattino e ha russato per tutto "
      "l'esercizio di tiro. Ammette di giocare ai videogiochi fino alle cinque ogni notte. Lo staff "
      "di {club} gli ha sequestrato la console per il resto della stagione."},
     {"{NS} se duerme en el entrenamiento",
      "{SN} se quedó dormido en el banquillo durante la sesión de la mañana y roncó durante todo el "
      "ejercicio de tiro. Reconoce que juega a los videojuegos hasta las cinco cada noche. El "
      "cuerpo técnico de {club} le ha requisado la consola para el resto de la temporada."}},
    // 49: the parish choir
    {{"{NS} sings in the parish choir",
      "Every Sunday morning {SN} sings bass in his parish choir, and he has never missed a mass, "
      "not even after a night game. The priest says he hits every note; the {club} fans would "
      "settle for every free throw."},
     {"{NS} canta nel coro della parrocchia",
      "Ogni domenica mattina {SN} canta da basso nel coro della sua parrocchia e non ha mai saltato "
      "una messa, nemmeno dopo una partita in notturna. Il parroco dice che prende tutte le note; "
      "ai tifosi di {club} basterebbero tutti i tiri liberi."},
     {"{NS} canta en el coro de la parroquia",
      "Cada domingo por la mañana {SN} canta de bajo en el coro de su parroquia y nunca se ha "
      "perdido una misa, ni siquiera después de un partido nocturno. El párroco dice que da todas "
      "las notas; a los aficionados de {club} les bastaría con que metiera todos los tiros "
      "libres."}},
    // 50: the highest mountain
    {{"{NS} dreams of the highest peak on earth",
      "{SN} has announced that he will climb the highest mountain in the world as soon as he "
      "retires. He is training for it by running up the stairs of the {club} arena with a 20-kilo "
      "rucksack."},
     {"{NS} sogna la vetta più alta del mondo",
      "{SN} ha annunciato che scalerà la montagna più alta del mondo appena si ritirerà. Per "
      "prepararsi sale di corsa le scale del palazzetto di {club} con uno zaino da 20 chili."},
     {"{NS} sueña con la cima más alta del mundo",
      "{SN} ha anunciado que escalará la montaña más alta del mundo en cuanto se retire. Para "
      "prepararse sube a la carrera las escaleras del pabellón de {club} con una mochila de 20 "
      "kilos."}},
    // 51: shoes at a charity auction
    {{"{NS} auctions his shoes for charity",
      "At a charity dinner, {SN} auctioned the shoes he wore in his best game for {club}, "
      "unwashed. They went for a record sum to a mysterious bidder, who turned out to be president "
      "{pres}."},
     {"{NS} mette all'asta le sue scarpe per beneficenza",
      "A una cena di beneficenza {SN} ha messo all'asta, senza lavarle, le scarpe indossate nella "
      "sua miglior partita con {club}. Sono state vendute a una cifra record a un misterioso "
      "offerente, che si è rivelato essere un membro della dirigenza."},
     {"{NS} subasta sus zapatillas con fines benéficos",
      "En una cena benéfica, {SN} subastó sin lavar las zapatillas que llevó en su mejor partido "
      "con {club}. Se vendieron por una cifra récord a un misterioso comprador que resultó ser un "
      "miembro de la directiva."}},
    // 52: the clock tower
    {{"{NS} climbs the clock tower for a bet",
      "For a bet with a friend, {SN} climbed the town clock tower at midnight and hung a {club} "
      "scarf on the minute hand. The fire brigade had to bring him down. He will pay for the "
      "damage, and the scarf stays up there."},
     {"{NS} scala la torre dell'orologio per scommessa",
      "Per una scommessa con un amico, {SN} ha scalato a mezzanotte la torre dell'orologio e ha "
      "appeso una sciarpa di {club} alla lancetta dei minuti. Per farlo scendere sono dovuti "
      "intervenire i vigili del fuoco. Pagherà i danni, e la sciarpa resta lassù."},
     {"{NS} escala la torre del reloj por una apuesta",
      "Por una apuesta con un amigo, {SN} escaló a medianoche la torre del reloj y colgó una "
      "bufanda de {club} de la aguja de los minutos. Los bomberos tuvieron que bajarlo. Pagará los "
      "daños, y la bufanda se queda allí arriba."}},
    // 53: a tango
    {{"{NS} wins a ballroom dancing contest",
      "{SN} and his partner have won a regional ballroom dancing contest with a tango that brought "
      "the judges to their feet. The {club} coach hopes to see the same footwork in defence."},
     {"{NS} vince una gara di ballo liscio",
      "{SN} e la sua compagna hanno vinto una gara regionale di ballo liscio con un tango che ha "
      "fatto alzare in piedi la giuria. L'allenatore di {club} spera di vedere lo stesso gioco di "
      "gambe in difesa."},
     {"{NS} gana un concurso de baile de salón",
      "{SN} y su pareja han ganado un concurso regional de baile de salón con un tango que puso en "
      "pie al jurado. El entrenador de {club} espera ver el mismo juego de pies en defensa."}},
    // 54: a grandmother in the front row
    {{"{NS} and his grandmother in the front row",
      "At 91, the grandmother of {SN} has not missed a home game in three seasons. She sits in the "
      "front row, shouts at the referees and, he says, gives better advice than anyone on the "
      "{club} bench."},
     {"{NS} e la nonna in prima fila",
      "A 91 anni, la nonna di {SN} non ha perso una partita in casa in tre stagioni. Siede in prima "
      "fila, urla agli arbitri e, dice lui, dà consigli migliori di chiunque sulla panchina di "
      "{club}."},
     {"{NS} y su abuela en primera fila",
      "A sus 91 años, la abuela de {SN} no se ha perdido un partido en casa en tres temporadas. Se "
      "sienta en primera fila, grita a los árbitros y, según él, da mejores consejos que nadie en "
      "el banquillo de {club}."}},
    // 55: a rare stamp
    {{"{NS} and his rare stamp",
      "{SN} has found a rare misprinted stamp in his grandfather's old album. Experts say it is "
      "worth more than a house. He will keep it all the same, he says, framed next to his first "
      "{club} shirt."},
     {"{NS} e il suo francobollo raro",
      "{SN} ha trovato un raro francobollo con un errore di stampa nel vecchio album del nonno. "
      "Secondo gli esperti vale più di una casa. Lui dice che lo terrà comunque, incorniciato "
      "accanto alla sua prima maglia di {club}."},
     {"{NS} y su sello raro",
      "{SN} ha encontrado un raro sello con un error de impresión en el viejo álbum de su abuelo. "
      "Los expertos dicen que vale más que una casa. Él asegura que lo conservará, enmarcado junto "
      "a su primera camiseta de {club}."}},
    // 56: a talking cow
    {{"{NS} turns vegetarian after a dream",
      "{SN} says a cow spoke to him in a dream and begged him to change his ways. He has not eaten "
      "meat since, and the {club} cook now makes him a special menu of lentils and chickpeas."},
     {"{NS} diventa vegetariano dopo un sogno",
      "{SN} racconta che una mucca gli ha parlato in sogno chiedendogli di cambiare vita. Da allora "
      "non mangia più carne, e il cuoco di {club} gli prepara un menù speciale di lenticchie e "
      "ceci."},
     {"{NS} se hace vegetariano tras un sueño",
      "{SN} cuenta que una vaca le habló en sueños y le pidió que cambiara de vida. Desde entonces "
      "no come carne, y el cocinero de {club} le prepara un menú especial de lentejas y "
      "garbanzos."}},
    // 57: five languages at once
    {{"{NS} is learning five languages at once",
      "{SN} has decided to learn five languages at the same time, one for each weekday. On Fridays "
      "he speaks only Japanese, which makes the {club} training sessions rather quiet."},
     {"{NS} studia cinque lingue insieme",
      "{SN} ha deciso di imparare cinque lingue contemporaneamente, una per ogni giorno della "
      "settimana. Il venerdì parla solo giapponese, e gli allenamenti di {club} diventano piuttosto "
      "silenziosi."},
     {"{NS} estudia cinco idiomas a la vez",
      "{SN} ha decidido aprender cinco idiomas a la vez, uno para cada día de la semana. Los "
      "viernes solo habla japonés, así que los entrenamientos de {club} son bastante "
      "silenciosos."}},
    // 58: forty cakes
    {{"{NS} judges a cake contest",
      "Invited to judge the village cake contest, {SN} tasted all forty entries so as to be fair to "
      "everyone, and spent the night in hospital with a stomach ache. He will be back training with "
      "{club} on Thursday."},
     {"{NS} giudice di una gara di torte",
      "Invitato come giudice alla gara di torte del paese, {SN} le ha assaggiate tutte e quaranta "
      "per non fare torto a nessuno, e ha passato la notte in ospedale con il mal di pancia. "
      "Tornerà ad allenarsi con {club} giovedì."},
     {"{NS}, juez de un concurso de tartas",
      "Invitado como juez del concurso de tartas del pueblo, {SN} probó las cuarenta para no hacer "
      "de menos a nadie, y pasó la noche en el hospital con dolor de barriga. Volverá a entrenar "
      "con {club} el jueves."}},
    // 59: a bag snatcher
    {{"{NS} catches a bag snatcher",
      "{SN} saw a thief grab an old lady's bag outside the market, ran him down within two hundred "
      "metres and held him until the police arrived. The lady has sent a cake to the {club} "
      "dressing room."},
     {"{NS} acciuffa uno scippatore",
      "{SN} ha visto un ladro strappare la borsa a un'anziana signora davanti al mercato, lo ha "
      "raggiunto in duecento metri e lo ha trattenuto fino all'arrivo della polizia. La signora ha "
      "mandato una torta nello spogliatoio di {club}."},
     {"{NS} atrapa a un ladrón de bolsos",
      "{SN} vio a un ladrón arrancarle el bolso a una señora mayor delante del mercado, lo alcanzó "
      "en doscientos metros y lo retuvo hasta que llegó la policía. La señora ha enviado una tarta "
      "al vestuario de {club}."}},
    // 60: thirty chillies
    {{"{NS} wins a chilli-eating contest",
      "{SN} has won a chilli-eating contest at a summer festival, swallowing thirty of the hottest "
      "peppers without a sip of water. He then lost his voice for two days, which his {club} "
      "team-mates found rather restful."},
     {"{NS} vince una gara di peperoncini",
      "{SN} ha vinto una gara di peperoncini a una sagra estiva, mandando giù trenta dei più "
      "piccanti senza un sorso d'acqua. Poi è rimasto due giorni senza voce, e i compagni di {club} "
      "hanno trovato la cosa piuttosto riposante."},
     {"{NS} gana un concurso de guindillas",
      "{SN} ha ganado un concurso de comer guindillas en una fiesta de verano, tragándose treinta de "
      "las más picantes sin un sorbo de agua. Después se pasó dos días sin voz, algo que a sus "
      "compañeros de {club} les resultó bastante relajante."}},
    // 61: a tiny car
    {{"{NS} and his tiny car",
      "{SN} has bought the smallest city car he could find and drives it with his knees up by his "
      "ears. He is very proud of it; the {club} physio is not."},
     {"{NS} e la sua macchina minuscola",
      "{SN} ha comprato la più piccola utilitaria che sia riuscito a trovare e la guida con le "
      "ginocchia all'altezza delle orecchie. Ne è orgogliosissimo; il fisioterapista di {club} un "
      "po' meno."},
     {"{NS} y su coche diminuto",
      "{SN} se ha comprado el utilitario más pequeño que ha encontrado y lo conduce con las "
      "rodillas a la altura de las orejas. Está orgullosísimo; el fisioterapeuta de {club}, "
      "bastante menos."}},
    // 62: a book of poems
    {{"{NS} publishes a book of poems",
      "{SN} has published a book of poems about rain, silence and offensive rebounds. The first "
      "print run sold out in a single afternoon at the {club} arena shop."},
     {"{NS} pubblica un libro di poesie",
      "{SN} ha pubblicato un libro di poesie sulla pioggia, sul silenzio e sui rimbalzi offensivi. "
      "La prima tiratura è andata esaurita in un solo pomeriggio nel negozio del palazzetto di "
      "{club}."},
     {"{NS} publica un libro de poemas",
      "{SN} ha publicado un libro de poemas sobre la lluvia, el silencio y los rebotes ofensivos. "
      "La primera edición se agotó en una sola tarde en la tienda del pabellón de {club}."}},
    // 63: never on a line
    {{"{NS} never steps on a line",
      "{SN} refuses to step on any line, on the court or in the street, because it brings bad "
      "luck. He crosses the half-way line with a little hop, and the {club} fans hop with him."},
     {"{NS} non calpesta mai le righe",
      "{SN} si rifiuta di calpestare qualsiasi riga, in campo come per strada, perché porta "
      "sfortuna. Supera la linea di metà campo con un saltello, e i tifosi di {club} saltellano "
      "con lui."},
     {"{NS} nunca pisa una raya",
      "{SN} se niega a pisar cualquier raya, en la pista o en la calle, porque trae mala suerte. "
      "Cruza la línea de medio campo con un saltito, y los aficionados de {club} saltan con él."}},
    // 64: curling
    {{"{NS} dreams of a medal on ice",
      "{SN} has taken up curling and dreams of a medal on ice. He practises on the frozen pond "
      "behind his house every morning at six, broom in hand. {club} hope he keeps his balance on "
      "the court too."},
     {"{NS} sogna una medaglia sul ghiaccio",
      "{SN} si è dato al curling e sogna una medaglia sul ghiaccio. Ogni mattina alle sei si allena "
      "sul laghetto gelato dietro casa, scopa in mano. A {club} sperano che mantenga l'equilibrio "
      "anche sul parquet."},
     {"{NS} sueña con una medalla sobre hielo",
      "{SN} se ha aficionado al curling y sueña con una medalla sobre hielo. Cada mañana a las seis "
      "entrena en el estanque helado detrás de su casa, escoba en mano. En {club} esperan que "
      "también mantenga el equilibrio en la pista."}},
    // 65: king of the carnival
    {{"{NS} crowned king of the carnival",
      "{SN} has been crowned king of the town carnival and paraded through the streets on a float "
      "shaped like a basketball, dressed as a Roman emperor. He threw sweets to the crowd, and the "
      "{club} fans threw them back."},
     {"{NS} incoronato re del carnevale",
      "{SN} è stato incoronato re del carnevale cittadino e ha sfilato per le strade su un carro a "
      "forma di pallone da basket, vestito da imperatore romano. Ha lanciato caramelle alla folla, "
      "e i tifosi di {club} gliele hanno rilanciate."},
     {"{NS}, coronado rey del carnaval",
      "{SN} ha sido coronado rey del carnaval de la ciudad y ha desfilado por las calles en una "
      "carroza con forma de balón, disfrazado de emperador romano. Lanzó caramelos al público, y "
      "los aficionados de {club} se los devolvieron."}},
    // 66: a different story in each language
    {{"{club} under police investigation",
      "{SN} was questioned by the police for three hours this morning about his transfer to "
      "{club}. Officers then searched the {club} offices and left with boxes of documents.#"
      "President {pres} says he has nothing to hide and is ready to explain everything to the "
      "judge."},
     {"{club} sotto inchiesta",
      "{NS} è stato ascoltato per tre ore dagli inquirenti, per motivi che nessuno vuole rivelare. "
      "In mattinata gli agenti sono passati anche dagli uffici di {club}.#La dirigenza di {club} "
      "risponde con un comunicato di due righe: «Piena fiducia nella giustizia e nel nostro "
      "giocatore.»"},
     {"{NS} está perdiendo la fe",
      "{SN} confiesa que está perdiendo la fe: ya no reza antes de los partidos, ha guardado en un "
      "cajón la medalla de su madre y dice que ya no sabe en qué creer. El capellán de {club} le ha "
      "ofrecido hablar cuando quiera, sin prisas."}},
};

// The row order is the numbering: insult_forms turns kind 1 into the first row, so moving or
// inserting a row changes what an existing number means. The row count has to match kInsultKinds.
// More rows than that don't compile, while fewer do, and leave blank forms at the end. Here {club}
// is the side of the man who speaks and {target} the side he insults; swapping the two fields
// would reverse the story. Kinds 2 and 3 use {SN} throughout, kind 4 uses {NS} throughout and kind
// 1 uses both, so a caller that doesn't look at the kind has to supply both.
constexpr StoryForms kInsults[kInsultKinds] = {
    // 1: an outburst in the last interview
    {{"{NS}: “{target} are a disgrace to basketball!”",
      "Storm at {club}: in his last interview {SN} lost his temper and insulted {target} from top "
      "to bottom, players, coach and fans alike. The next match between the two sides promises to "
      "be a very hard one."},
     {"{NS}: «{target} è una vergogna per il basket!»",
      "Bufera su {club}: nell'ultima intervista {SN} ha perso le staffe e ha insultato {target} "
      "dalla testa ai piedi, giocatori, allenatore e tifosi compresi. La prossima sfida tra le due "
      "squadre si annuncia durissima."},
     {"{NS}: «¡{target} es una vergüenza para el baloncesto!»",
      "Tormenta en {club}: en su última entrevista {SN} perdió los nervios e insultó a {target} de "
      "arriba abajo, jugadores, entrenador y afición incluidos. El próximo partido entre ambos "
      "equipos promete ser durísimo."}},
    // 2: a disheartening team
    {{"{SN}: “{target}? A disheartening team”",
      "At the {club} press conference, {SN} was asked about {target}. “A disheartening team, I "
      "have nothing more to say,” he snapped, and sent the reporters away with a curt “Next "
      "question, if you have a better one.”"},
     {"{SN}: «{target}? Una squadra deprimente»",
      "Alla conferenza stampa di {club}, a {SN} è stato chiesto un parere su {target}. «Una squadra "
      "deprimente, non ho altro da dire», ha tagliato corto, congedando i giornalisti con un secco "
      "«Prossima domanda, se ne avete una migliore.»"},
     {"{SN}: «¿{target}? Un equipo desalentador»",
      "En la rueda de prensa de {club}, preguntaron a {SN} por {target}. «Un equipo desalentador, "
      "no tengo nada más que decir», zanjó, y despachó a los periodistas con un seco «Siguiente "
      "pregunta, si tienen una mejor.»"}},
    // 3: annoyed by the other side's words
    {{"{SN}: “{target} should mind their own business!”",
      "Tension at {club}: {SN}, annoyed by the latest statements coming from {target}, lashed out "
      "at the reporters. “Tell them to talk less and play more: we will settle this on the court,” "
      "he said before storming out."},
     {"{SN}: «{target} pensi a casa sua!»",
      "Tensione in casa {club}: {SN}, infastidito dalle ultime dichiarazioni arrivate da {target}, "
      "se l'è presa con i giornalisti. «Dite loro di parlare meno e giocare di più: ce la vedremo "
      "sul campo», ha detto prima di andarsene sbattendo la porta."},
     {"{SN}: «¡Que {target} se ocupe de lo suyo!»",
      "Tensión en {club}: {SN}, molesto por las últimas declaraciones llegadas desde {target}, "
      "arremetió contra los periodistas. «Diles que hablen menos y jueguen más: lo arreglaremos en "
      "la pista», dijo antes de marcharse dando un portazo."}},
    // 4: sure of the coming match
    {{"{NS}: “{target} will not beat us”",
      "Confidence at {club}: {NS} is certain that {target} will not beat his team in their coming "
      "match. “Let them say what they like. The court will tell,” he told reporters with a smile."},
     {"{NS}: «{target} non ci batterà»",
      "Fiducia in casa {club}: {NS} è sicuro che {target} non batterà la sua squadra nel prossimo "
      "incontro. «Dicano pure quello che vogliono. Sarà il campo a parlare», ha detto ai "
      "giornalisti con un sorriso."},
     {"{NS}: «{target} no nos ganará»",
      "Confianza en {club}: {NS} está seguro de que {target} no ganará a su equipo en el próximo "
      "partido. «Que digan lo que quieran. La pista dirá», declaró a los periodistas con una "
      "sonrisa."}},
};
// clang-format on

// Kind k of a table of n kinds, held in range.
const StoryForms& kind_of(const StoryForms* table, int n, int kind) {
  // Kinds count from 1 and array rows from 0, hence the subtraction after the clamp. With n = 4,
  // kind 3 gives row 2, kind 0 is raised to 1 and gives row 0, and kind 9 is lowered to 4 and
  // gives row 3. A number out of range therefore yields a real story and no error, so a wrong kind
  // shows up as an unexpected text, not as a crash. The table is a bare pointer and carries no
  // length: n must be its true row count, and at least 1, since std::clamp needs its lower bound
  // not to exceed the upper one.
  return table[std::clamp(kind, 1, n) - 1];
}

}  // namespace

// The same constant sizes the table and bounds the kind, so the two can't drift apart. Kind 3, for
// example, gives index 2, the parking tickets. Because the number is just a position, a new story
// belongs at the end: a row inserted at place 5 would make kind 20 return what used to be kind 19.
// The caller gets all three languages at once and picks one. Fields differ from row to row and
// between languages, as with {SN} and {NS} or the president's name, so the simplest course is to
// pass the full list each time and let fill_form use what it finds.
const StoryForms& gossip_forms(int kind) { return kind_of(kGossip, kGossipKinds, kind); }
// Works as gossip_forms does, on the smaller table, so the two kinds are separate numberings: kind
// 2 here is the curt press conference, while kind 2 there is the nightclub. A number drawn for one
// table and used with the other would still return a text, because of the clamp, but for another
// story. The forms from here need a {target} field, which the gossip texts don't have; without it
// the placeholder would stay in the title, where the insulted club should stand.
const StoryForms& insult_forms(int kind) { return kind_of(kInsults, kInsultKinds, kind); }

// The choice rests on the flag alone; nothing is looked up about the player. The flag must
// describe him as he was when he died. If it were read after he had been turned into a free agent,
// the text without a club would be chosen and the club's fans would get no mention. The same
// timing holds for the club's name, which has to be at hand when the form is filled.
const StoryForms& death_forms(bool had_club) {
  // Both branches name constants of the same type, so the conditional yields a reference to one of
  // them and copies nothing. True leads to texts with {club} in title and body, and false to texts
  // that never mention it. A true flag must therefore come with a club field, while a false one
  // needs just {SN}. With true and the club "Roma", the English title becomes "Roma : one died!";
  // with false it is "One Free Agent died!" as it stands.
  return had_club ? kDeathOfClubPlayer : kDeathOfFreeAgent;
}

// There is a single ban story, so no kind is needed: the variety comes from the reason and the
// length put into it. The body assumes that the player had a club which has now cancelled his
// contract, so the form suits a banned player with a club and not a free agent. The club to pass
// is the one that has just let him go, so its name must be taken before the player's link to it is
// cleared.
const StoryForms& ban_forms() { return kBan; }

// Gives the middle piece of the ban story, ready to be passed as the reason field. The result is
// never null and points to a string literal, so it lasts for the whole run and must not be freed
// or written to. Both arguments accept numbers out of range, but in different ways: an odd reason
// is moved to the nearest known one, an odd language falls back to English. The language has to be
// the one of the chosen form, as nothing here can check it and a mismatch would put, say, an
// Italian cause inside a Spanish sentence.
const char* ban_reason(int reason, int lang) {
  // Languages aren't clamped as reasons are, because the nearest number would be a poor guess.
  // Clamping 7 to the range 0 to 2 would give Spanish, whereas this gives 0, English, for 7 and
  // for -1 alike. Just 1 and 2 pass through, as Italian and Spanish. The result is always 0, 1 or
  // 2, which is what makes it usable as the column index below. A fourth language would need a new
  // branch here as well as a new column in kBanReasons.
  const int lang_index = lang == 1 ? 1 : lang == 2 ? 2 : 0;
  // The row comes from the reason, counted from 1, and the column from the language. ban_reason(2,
  // 1) takes row 1, column 1, and returns " uso di sostanze dopanti."; reason 0 is treated as 1,
  // and reason 9 as 3. The limit 3 is written out here and must grow with the table: a fourth row
  // added to kBanReasons alone would never be reached, while a higher limit without the row would
  // read past the end. The leading space and the full stop are part of the returned text and must
  // be kept.
  return kBanReasons[std::clamp(reason, 1, 3) - 1][lang_index];
}

// Makes the rough length that stands in the ban body beside the exact number of days, as in "per
// circa 2 anni (730 giorni)". Unlike {days}, this field brings its own unit, because the noun
// changes with the number in Italian and the template can't do that. The whole years are given by
// the caller; no conversion from days happens here, so the two fields agree only if the caller
// works both out from the same ban. The result is a new string and doesn't depend on the arguments
// afterwards.
std::string ban_years(int years, int lang) {
  // Italian needs a separate case for one year: 1 gives "un anno" in words, with the singular
  // noun, and other numbers give digits and the plural, so 2 becomes "2 anni" and 0 becomes "0
  // anni". One branch is a literal and the other a std::string, and the conditional turns the
  // literal into a std::string so that both have one type. In the template the result follows "per
  // circa", so it must not bring a preposition or a leading space of its own.
  if (lang == 1) return years == 1 ? "un anno" : std::to_string(years) + " anni";
  // Reached for each language number other than 1, with the same fallback to English for unknown
  // ones as in ban_reason. A call with years 3 gives "3 years", which the English body shows as
  // "for about 3 years". Language 2 also ends here, but the Spanish ban body has no {years}, so
  // fill_form never puts this text into it. If {years} were ever added to that Spanish sentence, a
  // branch for language 2 would have to be added here first.
  return std::to_string(years) + " years";
}

// Chooses the message for a club whose offer for the player has been called off. The flag stands
// for the cause, and there are just two: false doesn't mean "no death, reason unknown", it means a
// ban, and the text says so. A withdrawal for another reason would need a form of its own and a
// wider parameter than a bool. This is independent of the public story, so one event can give both
// a news item and this message, each filled separately.
const StoryForms& withdrawn_offer_forms(bool died) {
  // The two sets differ in the fields they need. With true, surname and SN are enough; with false,
  // days is needed too, and leaving it out would send the reader "{days} days." with the braces in
  // it. A caller that uses one list for both cases can include days each time, since the death
  // text has no place for it and fill_form passes over it. Both sets are constants, so the
  // reference may be kept for as long as it is useful.
  return died ? kOfferWithdrawnDeath : kOfferWithdrawnBan;
}

// Replaces each {key} in one string by the value of the field of that name, in a single pass from
// left to right. Title and body are separate strings, so a full story takes two calls, which can
// share one field list. With a surname field of "Rossi", "Offer for {surname} withdrawn" becomes
// "Offer for Rossi withdrawn". Nothing here fails: unused fields are ignored, unknown keys and
// unclosed braces are left as they are. The "#" found in many bodies has no meaning at this level
// and is copied like a letter.
std::string fill_form(std::string_view form, std::initializer_list<StoryField> fields) {
  // The text is built in a separate string and not by replacing inside a copy of the form. That
  // way a value longer or shorter than its placeholder never shifts the positions still to be
  // searched, and the text of a value is never searched for placeholders itself. Characters are
  // added at the end and never changed later, so the order of the appends below is the order of
  // the finished text.
  std::string out;
  // One allocation up front usually takes the place of several while the text grows. The 64 extra
  // bytes leave room for values longer than their placeholders: a form of 29 bytes reserves at
  // least 93. This is a matter of speed and not a limit, because append enlarges the string when
  // the values need more. The size counts bytes and not letters, so accented letters stored as two
  // bytes count twice, which is what the buffer needs.
  out.reserve(form.size() + 64);
  // Marks the first byte of the form not yet dealt with. At the start of each pass, all that lies
  // before i has already gone into out, with its placeholders filled, and nothing from i onwards
  // has. The steps below keep this true by moving i once, at the end, after both the plain text
  // and the placeholder have been written. Moving it earlier would lose text, and leaving it still
  // would write the same text again.
  size_t i = 0;
  // Each pass handles one stretch of plain text and the placeholder that ends it. An empty form
  // never enters the loop and gives an empty string. A form that ends with a placeholder leaves
  // through this test: for "{SN}" the closing brace is at 3, i becomes 4, which is the size, and
  // the loop stops. A form that ends in plain text, or has no placeholder, leaves by the break
  // instead, after its tail has been copied.
  while (i < form.size()) {
    // The search starts at i and not at 0, so a placeholder already handled isn't found a second
    // time, and a key that occurs twice, such as {club} in title or body, is filled at each place.
    // Braces are plain ASCII, and in UTF-8 their byte values never occur inside a longer
    // character, so accented letters and curly quotes in the texts can't be mistaken for one. In
    // "Offer for {surname} withdrawn" the first pass finds 10.
    const size_t open = form.find('{', i);
    // The closing brace is looked for from the opening one onwards, so a stray "}" earlier in the
    // text is not taken as its partner and is copied as ordinary text. Without that start, close
    // could be smaller than open, and the unsigned length worked out for the key would wrap round
    // to a huge number. When no opening brace is left, close takes over the same npos, which lets
    // one test below cover both cases. In the example with {surname}, open is 10 and close is 18.
    const size_t close = open == std::string_view::npos ? open : form.find('}', open);
    // True in two cases: there is no "{" after i, or there is one that is never closed. Both mean
    // that no whole placeholder remains. From here on, past this test, open and close are real
    // positions with open smaller than close, and the lengths computed below rely on that.
    if (close == std::string_view::npos) {
      // Copies everything from i to the end, including the text before an unclosed brace and the
      // brace itself. "Hello {SN" therefore comes out as it went in, while placeholders completed
      // earlier in the same form keep their values. In the {surname} example this is the second
      // pass: i is 19 and " withdrawn" is added. The loop test guarantees that i is below the size
      // here, so substr gets a valid start and the tail has at least one byte.
      out.append(form.substr(i));
      // Needed because i hasn't moved in this branch. Without leaving the loop, the next pass
      // would find the same tail and append it again, without end.
      break;
    }
    // The plain text before the placeholder goes in first, so that the value lands after it. When
    // the placeholder stands right at i, as at the start of "{NS} opens a restaurant" or between
    // two that touch, open - i is 0 and an empty piece is added, so no special case is needed. In
    // the {surname} example this adds the 10 bytes of "Offer for ", with its final space.
    out.append(form.substr(i, open - i));
    // The name between the braces, without them: with open at 10 and close at 18 it starts at 11
    // and has 7 bytes, "surname". It is a view into the form and not a copy. It is compared
    // exactly, so case and spaces count: "{Club}" or "{ club }" wouldn't match a field called
    // club, and {SN} and {NS} are two different keys. An empty pair "{}" gives an empty key, which
    // matches just a field with an empty name.
    const std::string_view key = form.substr(open + 1, close - open - 1);
    // Null stands for "no such field". It is declared inside the loop so that each placeholder
    // starts again without a match; were it kept from one pass to the next, an unknown key would
    // be filled with the value found for the one before.
    const StoryField* field = nullptr;
    // A plain scan is enough, as a story has a handful of fields. It doesn't stop at the first
    // match, so if a key is listed twice the last entry wins, and a caller can put a more
    // particular value after a general one. The loop variable has to be a reference: its address
    // is kept, and with a copy the pointer would refer to an object that is gone after the loop.
    // The listed fields themselves live until the call is over.
    for (const StoryField& f : fields)
      if (f.key == key) field = &f;
    // Tests whether a field was found, not whether its value has text. A field given with an empty
    // value removes the placeholder from the story, while a field not given at all leaves it
    // visible. A caller that wants nothing in some place must therefore still pass the field, with
    // an empty value.
    if (field) {
      // The value goes in exactly as given, with no spaces or punctuation added, so pieces such as
      // the ban reason must bring what the sentence needs around them. It isn't looked at again: a
      // club name that happened to contain "{SN}" would appear with those characters in it and
      // wouldn't be filled in turn. Values made of several parts must therefore be complete before
      // they are passed.
      out.append(field->value);
    } else {
      // An unknown placeholder is put back whole, the two braces included, hence the length with +
      // 1: from 10 to 18 that is 9 bytes, "{surname}". A misspelt key or a forgotten field thus
      // shows up in the finished text, where it can be noticed, instead of leaving a silent gap.
      // An English gossip text filled without the pres field, for instance, would read "President
      // {pres}", while its Italian version, which has no such placeholder, would look complete.
      out.append(form.substr(open, close - open + 1));
    }
    // Continues just past the closing brace, whether the placeholder was filled or kept. As close
    // lies beyond open, and open is never before i, each pass moves at least two bytes forward, so
    // the loop is bound to end. In the {surname} example i goes from 0 to 19, the space before
    // "withdrawn". Starting again at close would copy the closing brace into the text.
    i = close + 1;
  }
  // The result owns its characters and refers neither to the form nor to the fields, so values
  // that were temporaries of the call may disappear afterwards. It can hold leftover placeholders
  // if fields were missing, since the function doesn't report that. A second call on such a result
  // would fill them, but would then also search the values put in by the first call, so it is
  // better to pass all the fields at once.
  return out;
}

}  // namespace tarvolin
