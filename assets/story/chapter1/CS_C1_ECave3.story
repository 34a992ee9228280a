# Evil Cave, after the boss. The party wakes in Smalltown.
[wake SMALLTOWN; music musCutEvil; at evil-cave; stand dargon< d> lina>; intro]
dargon< angry: I AM ONLY THE FIRST, DRAGON... AND IF I MUST BURN OUT, YOU BURN WITH ME!
d> angry: It's going to burst! {LINA}, GET BACK! [voice v_d_rage]
lina> shocked: What are you doing? Don't stand in front of it, you idiot! {D}!
[outro]
