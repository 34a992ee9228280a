# A new game: the opening movie, and a dragon in a crater.
[startingParty; at darkness; movie intro-movie; music musIntroMovie]

[at landing-site; intro]
d: ...Grass. A sky with only one sun in it. And a large new hole, which I appear to have made with my face.
d sad: Ow. The Elders did say "gently". Thinking back, they may also have said "probably". [inL d; voice v_d_conv_ugh]
d: Horns, tail, scarf, sword: all here. And my instructions, which say, in full, "Find the Oracle. Hurry."
d happy: Then I had better hurry. There's a path through that small forest, and whoever I meet on it, I shall introduce myself properly.
[rename d]
[outro]
