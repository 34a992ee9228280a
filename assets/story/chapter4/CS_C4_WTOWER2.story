# Light Tower, after the boss.
[dismiss ZOZIZU2; at light-tower; intro; music musCutNormal]
rock< happy: Ow. Oh! Hey! It worked! Rock remembers!
d>: I'm so glad. Would you care to tell us?
rock< smug: Rock is DECOY! Rock keeps mercenaries busy in tower, so nobody is guarding castle!
d> shocked: The castle? Why, what is happening at the castle?
rock< happy: Kuh-idnapping the princess! That was the kuh! And on thumb it said: "Do not tell them."
rock< shocked: ...Rock has to go.
d> shocked: Stop! Come back! Oh, no. {lina} went to the castle. [outL rock]
zozizu> shocked: A TRICK?! ON ZOZIZU?! BOSS MUST KNOW AT ONCE!
zozizu>: STAIRS ARE SLOW! ZOZIZU WILL TAKE THE WINDOW!
narrator: Zozizu has left the party, and a hole in the lawn. [outR zozizu]
d> sad: On my own again. I'll take the stairs, I think. Back to Vitrenne, as fast as I can! [voice v_d_conv_ugh]
[outro]
