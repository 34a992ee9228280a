# Sepulcher, before the boss.
[at sepulcher; intro; music musCutEvil]
rita< happy: Fools! Back for seconds? I heard all about it. Eleven seconds! I've had longer sneezes. [voice v_ri_fools2]
mari> angry: Where's Zozizu? Is that the portal? Move, or I'll arrest you again!
rita< smug: It didn't take the first time, dearie. Yes, she's in there somewhere. One hears the occasional thud.
d>: Rita, you wanted to be a queen. Why are you fetching and carrying for him?
rita<: Because I know a winner when one picks me up by the neck. It was his portal all along, pet. I only did the stitching.
rita< happy: Ohohoho! And you cleared the throne for him so nicely! All those Dargons, and nobody to tell them what to do! [voice v_ri_laugh1]
kaz> angry: So we were used. Again. I am growing very tired of it. [outR mari]
lina> angry: Is there anything you've ever told us that was true? [outR kaz]
rita< smug: The hip. Now stand up straight for my king. They're all yours, Your Majesty. I'll be behind this tomb.
z<: I paid you with your lives. It is poor economy to bring them back. [outL rita]
d>: I know who you are, sir. They tell us about you in school. They say you were the best of us.
z<: Do they say that I called for help one hundred times?
d> sad: ...They say you did splendidly.
z< angry: Splendidly. I held a mountain pass until my sword wore down to the hilt. And when I fell, I heard the door lock.
z<: They cast me out to save themselves the cost of a rescue. I lay among the Dargons for an age, and I did the accounts.
z<: The Elder Dragons owe me one life. With interest, it comes to all of theirs.
lina>: So you build an army of half-Dargons, knock a hole back home, and set them loose. [outR d]
z<: The witch supplies thread. The orcs supply meat. But the revenge is my own work, and I will sign it.
mari> sad: But the orcs never did anything to you! And there'll be children there! Little dragons in little scarves!
z<: Yes. Waiting for their turn to be thrown away.
z<: You, initiate. They gave you four words and a one-way door. You, of all creatures, should be standing beside me.
d> sad: They were wrong. What they did to you was shameful, and I should like to tell them so. [outR lina mari]
d> angry: But my mother lives there, sir. And my friend is behind you. So, no, thank you.
z< angry: Then you will learn what I learned. When it matters, nobody comes. A dragon stands alone.
lina> smug: Sorry, is he counting? I thought he was good at sums.
lina>: I came. I didn't even get asked. I followed him into a cave with a skull on it.
mari> angry: I came too! And I'll keep on coming, however many times you knock my hat off!
kaz>: I stood alone once, and made speeches about it. It is not strength. It is merely quiet.
kaz> angry: This dragon does not stand alone. Amend your books.
d>: I'm sorry that nobody came for you, sir. Truly. We would have.
z<: ...
z< angry: That is an age too late to be worth anything.
z< angry: The account is reopened. I will close it in ten seconds.
[outro]
