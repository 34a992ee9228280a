# Small Bridge, after the boss.
[at small-bridge; intro; music musCutNormal]
bop< angry: That's seven. I'll have my revenge for this. Expect it within four to six weeks.
lina> happy: Yesss! Look at him go! Mind the river, kitty! [outL bop; voice v_lina_conv_yess]
mari> happy: We won! Thank you, thank you! I hit him twice, and once was on purpose! [voice v_m_thank1]
d> happy: You were splendid. The bridge is free, the villain has fled, and everything is put right.
lina< happy: A perfect job. I can't think of one thing we forgot.
mari> happy: Wait till I tell Papa we got all the money b...
mari> shocked: ...He was still holding the bag, wasn't he?
mari> sad: WAAAAAH! HE WAS STILL HOLDING THE BAAAG! [slideL lina; slideR d; voice v_mari_conv_waaah; shake]
lina< shocked: Errr. Okay. As a professional, that one's going to keep me up at night. [voice v_lina_conv_errr]
mari> sad: Mrs Pickett put in her teeth money! Now she'll have to have soup forever!
lina<: Hey, hey. What was the money for? Hiring heroes. And what have you got? Two heroes. Well, one and a thief.
mari> sad: Sniff... So it's a bit like I spent it? [voice v_mari_conv_cry]
d> happy: Just like. And we'll try very hard to be worth the teeth.
mari>: You're both so nice. Sorry about your scarf. Again.
lina< happy: Okay! Chin up, hat straight, Sheriff. Which way's home? [voice v_lina_conv_okay]
mari> happy: South over the Green Plains, then east through Orange Pass. Hold on, Papa. I'm bringing help!
[outro]
