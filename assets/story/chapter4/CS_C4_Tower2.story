# Wind Tower, before the boss.
[at wind-tower-top; intro; music musCutEvil]
rita< smug: Visitors! And all out of puff. Come in, dearies. Mind the edge; I'm saving it for later.
rita< happy: So this is the Elders' great champion. Ohohoho! I've had bigger things in my tea. [voice v_ri_laugh2]
d> angry: You are Rita. I have come for my friend. Let her go!
rita<: Your friend? The princess? She's tied up just now. Ghastly girl. She's had my rings off me twice.
d> angry: If you have hurt her, madam, I shall forget my manners entirely.
rita<: Hurt her? I've hardly had a word in. Two days she's been "just remembering" how to open the seal.
rita< angry: First it needed moonlight. Then it needed a sandwich.
rita< smug: But no matter. I've been picking at it myself, and I'm nearly through.
mari> angry: She can't open it because she's not the princess! You got the wrong one, you mean old... oh. I shouldn't have said that. [outR d]
rita<: Not the princess? With that nose? Are you quite sure, dearie? How very interesting.
rita< smug: Well, then she's no use at all. Thank you. You've saved me a sandwich.
kaz> angry: Enough. Look at me, witch. Do you remember this face? [outR mari]
rita< happy: Why, it's the little prince! I remember the back of your head better. How's the horn?
kaz> angry: You took my city and burned her forest. Your reign ends on this roof.
rita< angry: Get in line, pet. First I smash the crystal. Then I drop the girl. Then I'll see if I've time for you.
dezeda> angry: Not while... hhh... Dezeda... hhh... draws breath! Which he will! Presently! CHARGE! [outR kaz]
[outro]
