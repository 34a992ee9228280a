# Lakeside, before the boss.
[at lakeside; intro; music musCutNormal]
d> sad: Ugh. That's the same lake. That's the same duck. {lina} always did the map. [voice v_d_conv_ugh]
(dezeda?)<: HOLD, foul beast! Stir not another claw!
d> shocked: A foul beast? Where? Get behind me, whoever you are!
dezeda<: I address THEE, serpent! Wait there. I shall emerge from this bush. ...Oh, my back.
dezeda< smug: Behold! Dezeda, the White Knight! So dubbed by myself, in a moving ceremony! [inR dezeda]
d>: Oh! How do you do? I'm not a beast, sir, I'm a dragon. Which way is east, please? [voice v_d_conv_huh]
dezeda< angry: A dragon! The very worst sort of beast! Fifty years have I guarded this wood, and no monster has passed. Or come, till now.
d> sad: Sir, I am in a dreadful hurry, and I don't want to hurt you.
dezeda< happy: It threatens me! At last! Have at thee, fiend, and taste my icy steel!
[outro]
