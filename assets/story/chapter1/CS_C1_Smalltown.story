# Arriving in Smalltown: Mercenary Inc, and a lead.
[heal; leave lina; at smalltown; intro]
lina< happy: Ta-da! Smalltown. We had a contest to name it, and only one person entered. [inL d]
lina<: Inn for your bruises, shop for your gold, and wind for your hair. Or, in your case, for no reason.
d> happy: It's lovely! All the houses are on the ground. Doesn't anybody worry about them getting stepped on?
lina< smug: Someday you're going to tell me where you come from, and I'm going to need a chair.
lina<: That's us over there: Mercenary Inc. Knock loudly. It's about the time the boss rests his eyes.
[outro]

[at guild-hall; intro]
lina< happy: Hey, boss! Road's clear! And look what followed me home! [inR d lina; voice v_lina_conv_hey]
duzeraz: Hrmph? I was awake. {lina}, if it's another goat, the answer is still no. [inL duzeraz]
duzeraz> shocked: ...Well, bless my bad knee. That is no goat.
duzeraz>: Horns, scales, and wiped his feet at the door. You're a dragon, lad. I haven't seen one of you in a very long time.
d< happy: Yes, sir! Oh, what a relief. Everything else here has taken me for lunch. [slideL lina; slideR d]
duzeraz>: Duzeraz is the name. I run this outfit. And dragons don't drop in for the scenery, so what has gone wrong?
d< shocked: How did you...? I'm only to tell the Oracle, sir. Do you know where I might find one? [voice v_d_conv_huh]
duzeraz>: The Oracle! Ah, the Oracle. Yes. Hmm. The Oracle... No. Never heard of him.
duzeraz>: But you helped {lina} shift that cow, and I don't like owing people. It spoils my naps.
lina< happy: He was great, boss. And so was I, thanks for noticing. [voice v_l_thanks2]
d<: Then has anything strange happened lately? If I can't find the Oracle, I might at least find the trouble.
duzeraz>: Trouble I have in stock. There's a cave west of town that has started growling at night.
lina< shocked: The Evil Cave? You're sending him to the Evil Cave? He got here this morning!
duzeraz>: It's only a name. It was called that long before all the evil.
duzeraz>: Mysterious types love a cave. If I were an Oracle, that's where I'd sit.
duzeraz> smug: And if it's merely something horrible, you can tell me what kind, and I'll know what to charge for it.
duzeraz>: West, remember. Big sign with a skull on it. You can't miss it, though many have wished they had.
d< sad: A skull. Yes. Thank you, sir. That's... very clear. [voice v_d_conv_ugh]
duzeraz>: Good lad. Now, if you'll excuse me, I have an important meeting with a cushion.
lina<: And he's gone. Four minutes awake! He must really like you. [outR duzeraz]
lina<: Well, Scales, I said I'd get you to town, and this is town. I guess that's our deal done. [slideR lina d>]
d> sad: Oh. Yes, of course. You must have a great many things to steal.
lina<: Heaps. Listen: rest at the inn when you're hurt, and look at our job board if you run short of gold.
lina<: And if something in that cave shows you its teeth, it isn't smiling. Okay?
d> happy: I'll remember. You are the first friend I've made in this world. Thank you.
lina< happy: Oh, don't make the face. Go on, shoo. See you around, Scales!
d>: Goodbye! ...Goodbye. Right. On my own again.
[outro]

[at smalltown; intro]
d>: West, to the Evil Cave. But the shop first, I think. One shouldn't visit a skull without potions. [voice v_d_conv_okay]
