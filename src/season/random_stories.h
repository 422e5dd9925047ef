// Random news stories of every day: deaths, gossip, insults and long bans.
#pragma once

#include "core/game.h"

namespace tarvolin {

// Now and then a player dies; his row comes back as a young free agent.
void Morte(Game& g);
// Now and then a gossip story about a player with a club.
void Notizia_Ganza(Game& g);
// Now and then a computer coach insults a club of his championship.
void Notizia_Ganza_Coach(Game& g);
// Now and then a long ban; a banned player with a club is released.
void Squalifiche_Varie(Game& g);

}  // namespace tarvolin
