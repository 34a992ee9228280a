lina> smug: I'm going to be the greatest thief in the world. They'll tell stories about me, and then notice their wallets are gone. [at guild-hall; stand lina>; inR d]
d<: Forgive me, but aren't thieves bad people?
lina> angry: That's BANDITS! Bandits hit you and take your lunch. Totally different!
lina>: I'm a noble thief. I go after hidden treasure. Lost artefacts. Things lying in tombs with nobody to appreciate them.
d<: So you take things that don't belong to anybody.
lina> happy: Exactly! With maps, and research, and a little brush!
d<: Doesn't that make you a treasure hunter?
lina> shocked: ...
lina> sad: ...No. It's different. I've got a cape.
