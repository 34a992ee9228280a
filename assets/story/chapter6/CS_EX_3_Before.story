# Orc Tower, before the boss: another portal.
[at orc-tower; intro]
lina> shocked: Top floor. And there's our night light. Oh, you have got to be joking.
mari> shocked: It's a portal! Just like the one on Aurora Island, only indoors!
kaz> angry: Tch. So that is where the essence comes from. She has tapped what is left of their world like a barrel. [voice v_kaz_conv_tch]
d> sad: Then it must be shut from the inside, like the last. I had better get ready.
zozizu> happy: WOOO! ZOZIZU IS BACK! AUNTIE SAYS, "HIT THE HOLE FROM BEHIND"! [outR lina mari kaz d; voice v_p_woo2]
zozizu>: ALSO SHE SAYS, "TAKE A PACKED LUNCH"! SO ZOZIZU BROUGHT HIM!
orc>: Hello again. I think I'm carrying the lunch, rather than being it.
d< shocked: Hey, wait! You can't mean to go in there! It's my job, and it's terribly dangerous. [voice v_d_conv_hey]
zozizu> angry: TAIL BOY HAD HIS TURN! THESE ARE ZOZIZU'S ORCS!
lina< shocked: Wah, hold on! You can't march into the void when we don't even know your name! You look like a Carl. Are you a Carl? [voice v_lina_conv_wah]
carl> happy: It's Gharzhulakk the Unending, actually. But do you know, I much prefer Carl.
kaz< smug: Heh. Consider yourself lucky. {lina} named me Sunshine. [outL d; voice v_kaz_conv_heh]
mari> sad: But how will you get out again? We needed a whole flying boat! [outL lina]
zozizu> happy: IT IS A SMALL HOLE! ZOZIZU WILL HIT IT, THEN RUN FASTER THAN IT CAN SHUT!
kaz<: That is the stupidest plan I have ever heard. From her, it may work.
zozizu> happy: THANK YOU, SUNSHINE! [outR mari]
d<: Very well. We'll guard this side until you are back. Nothing shall get near it. [outL kaz; voice v_d_conv_okay]
zozizu> happy: COME, CARL! LAST ONE IN IS A ROTTEN EGG!
carl>: If I'm not back, there's a sourdough in my kitchen that needs feeding. Coming! [outR zozizu]
d<: Good luck! ...There go two very brave people. [outR carl]
unseen<: WHO HAS BEEN TOUCHING MY PORTAL? [shake 10 5]
lina> shocked: Errr. I thought that was a pillar. The pillar's getting up. [slideR d>; voice v_lina_conv_errr]
unseen<: I WILL GO IN AND FETCH THEM OUT. IN HANDFULS. [shake 10 5]
kaz< angry: The master of the tower. He does not reach that portal.
mari> angry: This doorway is closed by order of the sheriff! [voice v_mari_conv_mad]
lina> smug: All we have to do is be more annoying than Zozizu. Tall order, but I've been training.
d> angry: Hold the line, everyone! For as long as they need!
[outro]
