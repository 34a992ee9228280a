lina>: The Necropolis. Home of the demons. Black towers, bottomless pits, dead people walking about like they own the place. [at tavern-port; stand lina>; inR d]
lina>: They say nobody who goes in ever comes out, and the ones who do are on fire.
lina> happy: I can't WAIT. Think of it: a whole city where everyone was buried with their jewellery!
