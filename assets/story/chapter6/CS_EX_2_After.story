# Coral Skull, after the boss: an old acquaintance.
[at coral-island; intro; music musCutEvil]
rita<: Oh, bother. You've broken him. And that one took me all of Thursday.
d> shocked: Rita! You said you were frightened! You said you lived here too!
rita< smug: And so I do, dearie, thanks to you. It seemed a shame to waste it being good.
rita< happy: Ohohoho! When you popped that portal it rained bones for a week. I only had to put out a bucket! [voice v_ri_laugh1]
kaz> angry: Tch. I knew we should have looked under things. [outR d; voice v_kaz_conv_tch]
rita< smug: Little {kaz}! I hear you've gone into trade. Your poor ancestors.
rita<: A whole Dargon was too much to handle, I admit. But grind one fine, stir it into somebody sturdy, and you get a hybrid.
kaz> angry: Grrr. You have been putting those things inside people. [voice v_kaz_conv_grr]
mari> angry: That's horrible! Did you even ask them? [outR kaz]
rita<: Of course I asked. I said, "Who'd like to be big and strong?" And now the whole clan does as it's told.
lina> angry: You tried the crown and the collar and flopped both times. Who's this for? You don't do Thursdays for nothing. [outR mari]
zozizu> angry: STOP TALKING TO THE GOOSE LADY! HOLD HER STILL! [outR lina]
rita< happy: Ohoho! Not that hammer again, thank you. Do call at the tower, dearies. There's someone dying to meet you. [voice v_ri_laugh2]
narrator: Rita vanishes, a moment before the place where she stood does. [outL rita]
orc> sad: The whole clan. The little ones, too. I should have come sooner. I was doing a batch. [music musCutSad]
zozizu> sad: ZOZIZU HIT THE COUSIN AND THE BAD DID NOT ALL COME OUT.
zozizu> sad: HAMMER HAS NEVER NOT WORKED BEFORE. ZOZIZU HAS A FEELING, AND SHE CANNOT HIT IT.
orc>: That's called worry. I get it a lot. It helps to talk to somebody wise.
zozizu>: ...AUNTIE. AUNTIE KNOWS THINGS. ZOZIZU WILL GO AND ASK FOR COUNSEL.
orc> shocked: It's five hundred miles, and there's a sea in the way.
zozizu> angry: THEN THE SEA HAD BETTER MOVE.
lina< shocked: Errr. She's running on it. Is that allowed? [outR zozizu; voice v_lina_conv_errr]
orc>: She's very fond of us all, you know. She has never once hit any of us as hard as she could.
mari< sad: Your cousin's breathing easier now. I think he's just asleep. I put my blanket on as much of him as it would go.
orc> happy: Thank you, miss. I'll sit with him until he wakes. He'll want a cup of tea.
d<: And the others? Rita spoke of a tower.
orc>: The Orc Tower, just south of here. It used to be where they dried the reeds. Now there's a light on top, all night.
orc>: Whatever is changing them, it comes from there. Go ahead of me. I'll catch you up.
d< angry: We'll put a stop to it. Your cousins will be making baskets again by the end of the week. [voice v_d_conv_okay]
orc> happy: You're very good. Do mind the stairs. They're wicker.
[outro]
