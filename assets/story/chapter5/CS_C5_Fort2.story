# Frost Fort, before the boss.
[at ice-fort; intro; music musCutEvil]
d>: Listen! Somebody is fighting up ahead. [voice v_d_conv_huh]
lina> shocked: Somebody's losing up ahead. Look out, she's coming this way, and not on purpose!
dodir<: ...Ow.
mari> shocked: Um, miss? You've just come through a wall. You're hurt all over! [outR d lina; voice v_mari_conv_um]
dodir<: Fine. Don't need help.
dodir<: Go away. She's coming.
kaz>: Who is? What could flood a fortress at this temperature? [outR mari]
d> shocked: That light on her brow... That's no monster. That is the Water Guardian! [outR kaz]
koras< angry: BOARDERS ON DECK! SINK THEM! SINK THEM ALL, FOR ADMIRAL RITA! [outL dodir]
dodir>: Koras. Not herself. [outR d]
dodir<: Witch came. Said words. Eyes went purple. [outL koras]
mari> shocked: She's bewitched! And you've been keeping her away from the town? For three days?
dodir<: Four. Skipped lunch.
dodir< sad: Hard knock. Might wake her. Can't. Arm's done.
d>: Then please sit down, miss, and let us do the knocking. You have done more than enough. [outR mari]
dodir<: ...Fine. Yours. Don't break her.
lina> smug: One guardian, lightly thumped. It's practically how we say hello. Here comes the tide! [outL dodir; inR koras; pose koras angry]
[outro]
