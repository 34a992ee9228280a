# Frost Fort, after the boss: the Water Crystal.
[give QUEST_WATER 1; at ice-fort; intro; music musCutNormal]
koras< sad: Ooh, my head. Who's been steering me? ...Oh, barnacles. I remember. I am so sorry, all of you.
d> happy: Thank goodness. Please don't mention it, madam. You only drowned us a little. [voice v_d_conv_relief]
koras<: And you, Dodir. Four days you stood between me and that town. I'll not forget it.
dodir>: Was passing. [outR d]
koras< happy: As for you, dragon, I'd set you a trial, but I seem to have just been it. Catch! [outR dodir; inL d]
narrator: Received the Crystal of Water!
koras< angry: That's all four. But Rita never wanted mine. She only wanted me in your way while she made sail.
lina>: Hmmm. Again with the stalling. Made sail for where? [outR d; voice v_lina_conv_hmmm]
lina>: We've done the desert, the swamp, the sky and the freezer. We're running out of world.
lina> shocked: Unless it's somewhere that isn't on the map. Oh, no. It's not the one from the nursery rhyme?
koras<: Aye. Aurora Island. It drifts above the clouds, where the sky is worn thinnest. [inL d]
koras<: That's where she means to open the portal to the Dargons' world. Right overhead, like a hatch.
koras<: Bring the four crystals to it, and they should seal it tight.
koras<: You'll need a lift. Go back through Warm Yeti and ride the snowboard run west, to the Landing on the northern cliff.
koras< smug: There's an old friend waiting there who can get you aloft. Try not to squeal.
d>: West to the Landing. Won't you come with us, madam?
koras<: I must muster the other guardians. If this goes badly, you'll want someone standing by with a rope. Fair winds!
narrator: Koras pours herself down the stairs and is gone. [outL koras]
dodir>: You. Why did you come? [outR lina d]
d<: Why, your friend sent us. The little girl in the tavern. She has been dreadfully worried.
dodir> shocked: ...Girl.
mari< happy: She said you'd say you didn't need help, and you did! She knows you ever so well.
dodir>: Don't have friends. Had one.
dodir> sad: Long time ago.
mari<: Well, she's still very fond of you. You should go and see her. Are you all right? You've gone white.
dodir> sad: This girl. ...What did she look like?
[outro]
