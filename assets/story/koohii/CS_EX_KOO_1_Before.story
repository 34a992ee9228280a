# Beach, before the boss: who stole Zozizu's hammer.
[at shore; intro; music musCutNormal]
koohii?< angry: Crack, you stupid thing! Biggest hammer in the world and not even a chip! Why isn't it WORKING?
lina> shocked: I know that tantrum. Koohii? Koohii! It's me! Look at you, you haven't grown a bit!
koohii< shocked: You.
lina> happy: It's been years! How are you? How's the guild? Why have you got Zozizu's hammer? Do you want to live?
koohii< angry: Don't you how-are-you me, TRAITOR! You don't get to stroll up with your same old goggles and be pleased!
lina> sad: Ah. So you're still upset.
koohii< angry: Upset? I'm calm! I've had nine coffees and I'm perfectly calm! Have a bomb!
d> shocked: Your friend has thrown you something. It's fizzing. Is that a greeting here?
koohii< angry: And there's her new partner! A newt in knitwear! Bombs for him too! Bombs for EVERYBODY!
d> angry: I don't think that talking is going to stop her. Duck!
[outro]
