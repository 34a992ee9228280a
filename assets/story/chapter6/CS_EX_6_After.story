# The Rift, after the last boss. The party wakes in Smalltown.
[at rift; intro; music musCutEvil; wake SMALLTOWN]
z< sad: Everything. I spent everything I had. And you are still standing there, being polite.
d>: It's over, sir. You needn't go on with it. Come back with us. There's a company that takes all sorts.
mari>: It really does. There's a pension.
z<: You would offer that. After what I have done.
kaz>: He offered it to me. It is no use arguing; he only makes a face.
z< sad: ...No. I have carried this debt too long. Without it I do not know what would be left.
z< angry: The rift is failing, but it will take one more. The Elders will keep. So will you, initiate.
d> shocked: Don't! You're hurt! There's nothing in there but the dark!
z< smug: I know. I have lived there before.
d> sad: He jumped. I nearly had his sleeve. [outL z]
lina< shocked: Be sad later, Scales! It's shrinking, and Zozizu's still inside!
carl> angry: Excuse me! Coming through! I have a packed lunch to deliver! [outR mari kaz]
d< shocked: Carl! You can't go in alone! It could shut at any moment!
carl>: She'd go in for me. And she'll never find the way out by herself, but she can smell a scone at twenty miles.
d<: Then run. We'll hold this side. And this time we really shall.
rita<: How sweet. It would be such a pity if somebody gave that rift a little push. [outR carl; slideR d> lina>]
kaz> angry: Witch. I wondered which stone you were under.
rita< angry: You've cost me two kings and a hip. I've one spell left, dearies, and I think I'll spend it on spite.
mari> angry: You'd have to get it past us.
rita< smug: You? You can barely stand. There isn't a potion left between the four of you.
lina> smug: That's true. We're worn out. We only just managed to beat the one you were scared of.
kaz> angry: Go on. Raise your hand. I am asking you as a favour.
d> angry: We are not moving, madam.
rita<: ...
rita< shocked: The little one isn't even crying. Oh, I don't like that at all.
rita< happy: Ohoho! Well! Is that the time? I've just remembered that I've retired. Don't write, dearies! [voice v_ri_laugh1]
mari> sad: Has she gone? Good. Waaah. [outL rita]
lina> shocked: The rift's down to a doorway. Come on, Carl. Come on, come on.
kaz>: A window, now. ...A letterbox.
d> sad: Please. Not again. Not on the wrong side of the door.
mari> shocked: Wait! Shh! Does anybody else hear a sort of thud?
zozizu< happy: WOOOOOOO! ZOZIZU MADE IT BIGGER! [music musBattleNormal; voice v_p_woo2]
d> happy: Miss Zozizu! Oh, I have never been so glad to be deafened!
carl< happy: Found her. She was having quite a nice time, actually. Sorry if we kept you. [outR mari kaz]
lina> happy: Kept us? She's been in there for days!
zozizu<: DAYS? NO! ZOZIZU ONLY JUST HAD LUNCH! THEN SHE HIT THE HOLE FROM BEHIND, LIKE AUNTIE SAID!
carl>: She did. Rather hard. In fact, I wonder if we oughtn't to step back a little. Say, a mile. [outR lina]
d> shocked: Why? What happens when one hits a rift?
mari> shocked: THAT does! Everything's falling into it! [outR carl; shake 999 3]
kaz> angry: Just once, I would like to leave a place at a walk. RUN! [outL zozizu; outR mari]
[outR d; outL kaz; outro]

[at guild-hall; intro; steady]
d> happy: ...and then it closed behind us with a sort of hiccup, sir. All done. The orcs are back at their baskets. [music musCutNormal; voice v_d_alldone]
duzeraz< happy: A mad dragon, a witch, and a hole in the world. Fine work, all four of you. The finest this company has seen.
duzeraz<: The kingdom put up a bounty, too. Largest I ever handled. I had to have the floor strengthened.
lina> happy: Oh, boss. Oh, say the number. Say it slowly.
duzeraz<: "Payable to whoever closes the rift." So, here you are: Zozizu and Carl.
zozizu< happy: ZOZIZU IS RICH! SHE WILL BUY HAMMER A LITTLE HAMMER TO LOOK AFTER!
carl> happy: Goodness. I could open a tea shop. With a reinforced door.
lina> shocked: But... we... the dragon... twice... we were HIT by a CEILING... [outR carl]
duzeraz< smug: Always read the contract, girl. You get the satisfaction of a job well done, less tax. [outL zozizu]
mari> happy: Never mind! Mrs Pickett's got her teeth, and we've got each other!
kaz>: And no money. I was a prince, you know.
duzeraz<: There's a job board in every town, and it's never empty. Off you go. I feel a meeting coming on.
lina> sad: Fine. Side quests. Somebody, somewhere, has rats in a cellar and more gold than sense. [outL duzeraz]
kaz>: He is not dead, dragon. That one will be back, once he has done his sums.
d>: I know. We shall keep watch, and we'll be ready for him.
d>: And when he comes, I'm going to ask him again. He only has to say yes once.
lina> happy: You would, too. Come on, Scales. You pick the job, and I'll hold the map.
d> happy: Then I pick the nearest one. There's a whole world out there, and I've hardly said good morning to any of it.
[outro]
