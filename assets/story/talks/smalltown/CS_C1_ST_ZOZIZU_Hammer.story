zozizu> smug: WHAT IS THAT? IS IT FOR BUTTER? [at guild-hall; stand zozizu>; inR d]
d<: It's my sword.
zozizu> happy: HA! A SWORD IS JUST A HAMMER THAT HAS BEEN ILL! HAMMER HAS NO WRONG END! HAMMER NEVER GETS BLUNT! IT STARTS BLUNT!
d<: I had never thought of it like that.
zozizu> happy: HERE! YOU HOLD HER!
d< shocked: Oh, no, really, I don't think I... hnnnnnng... [slideL zozizu]
narrator: KA-SMASH! Mercenary Inc now has a cellar. [shake 10 3]
zozizu>: TAIL BOY HAS NOODLE ARMS. LIFT A COW EVERY MORNING. START WITH A SMALL COW.
