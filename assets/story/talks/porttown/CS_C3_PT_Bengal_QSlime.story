bengal> shocked: Queen Slime! Keep your voice down. She is the Slime King's wife, and the reason he lives so far away. [at tavern-port; stand bengal>; inR d]
bengal>: She chooses his crowns. She tells him when to wobble.
bengal>: She ambushed me once on the road to Vitrenne. She said that I had been a bad influence, and look at the state of my boots.
bengal> smug: I drew myself up. I looked her in what I believe was the eye. And I read aloud from a teleport scroll.
bengal>: It was not fleeing. I simply attacked somewhere else.
