# Doom Lair, after the boss of the last main quest: meanwhile, somewhere dark.
[at hidden-throne; intro; music musCutEvil]
rita>: Coo-ee. Your Majesty? It's only me. Might we have a candle? I've walked into the same urn twice.
(z?)<: Candles cost money. Report.
rita> smug: All done. The Dargon King is dead, his realm's in pieces, and the pieces are going spare.
(z?)<: Your instructions were to put a collar on him.
rita>: Yes, well. I improvised. There was a little dragon with some friends, so I had a cry and pointed them at the door.
rita> happy: They did the whole job for nothing! I told them I was frightened. I nearly believed it myself.
(z?)<: A dragon. So the Elders have spent another.
rita>: A sweet little thing. Shall I have him put in a pie?
(z?)<: No. He has done me a service, and I pay my debts. Both kinds.
(z?)<: Gather the bones. I have waited an age in the dark, and every day of it is written down.
(z?)<: The Dragons will suffer as I suffered. They will call for help, and they will be told that they are doing splendidly.
(z)<: They struck my name from their rolls. I have kept one letter. The last. I am Z.
[outro]
