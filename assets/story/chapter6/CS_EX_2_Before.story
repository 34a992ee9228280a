# Coral Skull, before the boss.
[at coral-island; intro]
d> shocked: There! By the rocks. Good afternoon, sir! Are you... quite well?
lina> shocked: Scales, he's smoking. He's got spines. That is not a normal orc.
d> sad: It's a Dargon's shadow with an orc inside it. I don't think he can even hear us.
lina<: Hey, does anyone else hear a sort of whistling? Getting louder? From above? [voice v_lina_conv_hey]
zozizu> happy: ZOZIZU HAS LANDED! IS THAT THE PROBLEM? IT LOOKS LIKE THE PROBLEM! [outL lina; outR d]
orc> shocked: Sorry we're late, she threw me most of the... oh. Oh, no. That's Cousin Grum.
orc> sad: He made me a bread basket. What have they done to him? What have they done to my people?
zozizu> angry: SOMEBODY MADE THE SCONE ORC SAD. NOW ZOZIZU IS NOT PLAYING. KNOCK THE BAD OUT OF HIM!
[outro]
