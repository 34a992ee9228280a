# Lakeside, after the boss.
[guest DEZEDA; at lakeside; intro; music musCutNormal]
dezeda< happy: I yield! What a bout! And thou didst stop to hand me back my spectacles. No monster fights so. [inL d]
d>: That's what I have been saying, sir. Now I really must go. My friend has been kidnapped.
dezeda< shocked: Kidnapped! This friend... is it, perchance, a maiden?
d>: Well, yes. A witch has taken her to a tower.
dezeda< happy: A maiden! A witch! A TOWER! Oh, be still, my heart. No, not that still.
d>: She isn't the usual kind of maiden. She has probably got the witch's watch by now.
dezeda< smug: Say no more! Thou hast begged, and I consent. I shall lead this rescue.
d> shocked: I didn't beg! It's very kind, but there's a mountain, and your knees are making a noise.
dezeda<: That is the armour. Mostly. Onward, squire! Green Pass lies east, which is the way thou wert not going.
d>: Squire? Sir, wait, I haven't agreed to... [voice v_d_conv_huh]
narrator: Dezeda has joined the party. Nobody could stop him. [outR dezeda]
d> sad: She told me not to get adopted by anybody. That's twice in one day. [voice v_d_conv_ugh]
[outro]
