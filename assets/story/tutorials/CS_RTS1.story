# The first visit to the mercenary defence.
[at defence-front; intro]
d>: Tents, barricades, a great many people sharpening things... Excuse me, is this a festival?
duzeraz<: Better, lad. It's a contract. Mind the tripwire.
d> shocked: Mr Duzeraz! You're outdoors! And upright!
duzeraz<: Don't remind me. Monsters are pouring down from the north, wave after wave, all along the same few roads.
duzeraz< smug: The kingdom of Vitrenne has hired Mercenary Inc to stop them. By the monster. I nearly wept.
d>: Then shouldn't someone be charging at them?
duzeraz<: Charging is for the invoice. You post mercenaries along the way, train them up, and let the monsters do the walking.
duzeraz<: I have the fighters. What I lack is a commander who can stay awake past noon. What do you say?
d> happy: If there are people behind this line, sir, then nothing is getting over it. Show me where to begin.
[outro]
